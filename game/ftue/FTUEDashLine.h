#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace engine {
class LineRenderer;
class Transform;
template <class T>
class TypeInfo;
}  // namespace engine

// One guide line on the ground, from one transform to another, following both every frame. When
// either end no longer exists the line destroys itself.
class FTUEDashLine : public engine::Behaviour {
public:
    // Both points lie this far above the ground (the ground's "up" is negative z).
    static constexpr float POSITION_OFFSET_Z = 0.02f;

    static void Reflect(engine::TypeInfo<FTUEDashLine>& t);

    // Stores both ends, shows or hides the line, places its two points and starts following.
    void Config(engine::Transform* from, engine::Transform* to, bool show);
    void SetTarget(engine::Transform* target);
    // Shows or hides the drawn line; a hidden line keeps following, so it is in place when shown.
    void ToggleActive(bool active);
    bool IsShown() const;
    // Stops following and destroys the line's object.
    void Destroy();

    engine::LineRenderer* GetLineRenderer() const { return m_lineRenderer.Get(); }

protected:
    void Update() override;

private:
    // False when an end is gone.
    bool PlacePoints();

    engine::Ref<engine::LineRenderer> m_lineRenderer;
    engine::Ref<engine::Transform> m_fromTarget;
    engine::Ref<engine::Transform> m_toTarget;
    bool m_canUpdate = false;
};
