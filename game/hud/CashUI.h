#pragma once
#include <memory>

#include "framework/pool/Pool.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/math/Vector3.h"

namespace engine {
class Canvas;
class RectTransform;
class Transform;
template <class T>
class TypeInfo;
}  // namespace engine

// One flying coin icon: it grows at a world point (following it on screen as the camera moves),
// then flies to the coin counter and goes back to its pool.
class CashUI : public engine::Behaviour {
public:
    static constexpr float SCALE_TIMER = 0.1f;
    static constexpr float MOVEMENT_TIMER = 0.5f;
    static constexpr float RANDOM_CIRCLE_OFFSET = 1.0f;
    static constexpr float DELAY_TIMER = 0.005f;  // not used
    static constexpr float MAX_TIMER = 1.0f;      // not used

    static void Reflect(engine::TypeInfo<CashUI>& t);

    // The pool the icon goes back to (a BNGameplay::Pool<CashUI>, held weakly: the controller owns it).
    void SetPool(std::weak_ptr<void> pool) { m_pool = std::move(pool); }
    // `start` is a world point (jittered inside a unit sphere), `end` a point in `parent`'s frame.
    void MoveToTarget(engine::Vector3 start, engine::Vector3 end, engine::Transform* parent);

    engine::Vector3 GetInitWorldPos() const { return m_initWorldPos; }
    engine::Vector3 GetEndLocalPos() const { return m_endLocalPos; }

protected:
    void Awake() override;

private:
    engine::Routine Fly();
    // The start point on the root canvas; false (with a message) when it cannot be placed.
    bool StartOnCanvas(engine::Vector3& out) const;
    void ReturnToPool();

    engine::Ref<engine::RectTransform> m_rectTransform;
    engine::Ref<engine::Canvas> m_canvas;
    engine::Vector3 m_initScale = engine::Vector3::one;
    engine::Vector3 m_initWorldPos;
    engine::Vector3 m_endLocalPos;
    std::weak_ptr<void> m_pool;
};

using CashUIPool = BNGameplay::Pool<CashUI>;
