#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/math/Vector2.h"

namespace engine {
class Canvas;
template <class T>
class TypeInfo;
}  // namespace engine

// Keeps a UI element over a world object: each frame its local position is the target's point on
// the canvas plus an offset.
class UIFollowWorldSpaceObject : public engine::Behaviour {
public:
    static void Reflect(engine::TypeInfo<UIFollowWorldSpaceObject>& t);

    void SetTarget(engine::Transform* target) { m_followTarget = target; }
    void SetCanvas(engine::Canvas* canvas);

protected:
    void Start() override;
    void Update() override;

private:
    void Place();

    engine::Ref<engine::Transform> m_followTarget;
    engine::Ref<engine::Canvas> m_canvas;
    bool m_follow = true;
    engine::Vector2 m_offset;
};
