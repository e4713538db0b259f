#pragma once
#include <functional>
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/spline/SplineAnimate.h"
#include "platform/spline/SplineContainer.h"

namespace engine {
template <class T>
class TypeInfo;
}  // namespace engine

// Moves its object onto a spline smoothly: a short Bezier bridge from where the object stands,
// leaving along its forward, to the joining point, arriving along the spline's direction; at the
// bridge's end the object's spline controller carries on along the joined spline.
class SplineFollower : public engine::Behaviour {
public:
    using Switched = std::function<void()>;

    static constexpr float ADDED_CONTROLLER_SPEED = 5.0f;

    static void Reflect(engine::TypeInfo<SplineFollower>& t);

    static std::string BridgeName(const std::string& splineName) {
        return "- Bridge Spline to [" + splineName + "]";
    }

    // At the point of the spline nearest the object.
    void JoinSpline(engine::SplineContainer* spline, Switched onSwitched = nullptr);
    // At `pointTF` (a fraction of its length; negative: the nearest point).
    void JoinSpline(engine::SplineContainer* spline, float pointTF, Switched onSwitched);
    // At the nearest point, kept within [minPointTF, maxPointTF].
    void JoinSpline(engine::SplineContainer* spline, float minPointTF, float maxPointTF, Switched onSwitched);

    bool IsOnBridge() const { return m_isOnBridge; }
    engine::SplineAnimate* GetController() const { return m_controller.Get(); }
    engine::SplineContainer* GetBridge() const { return m_bridge.Get(); }
    float GetTargetPosition() const { return m_targetPosition; }

protected:
    void Start() override;

private:
    void Join(engine::SplineContainer* spline, float t, Switched onSwitched);
    void LeaveBridge();
    void BridgeEnded();

    engine::Ref<engine::SplineContainer> m_spline;
    float m_smoothness = 5.0f;
    engine::Ref<engine::SplineAnimate> m_controller;
    engine::Ref<engine::SplineContainer> m_originalSpline;
    engine::Ref<engine::SplineContainer> m_bridge;
    Switched m_onSwitched;
    float m_targetPosition = 0.0f;
    bool m_isOriginallyBackward = false;
    bool m_isOnBridge = false;
    engine::Subscription m_bridgeEnd;
};
