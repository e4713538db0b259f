/*
 * Every JoinSpline overload ends in Join, which builds a temporary bridge spline, puts the
 * controller on it and subscribes to its end. BridgeEnded then destroys the bridge and moves the
 * controller to the target spline at the stored position. A new join during a bridge goes through
 * LeaveBridge first. m_isOnBridge marks the time between, and m_isOriginallyBackward remembers a
 * direction that must be given back.
 */
#include "game/widgets/SplineFollower.h"

#include <algorithm>
#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeInfo.h"
#include "platform/math/Mathf.h"
#include "platform/spline/SplineAnimate.h"
#include "platform/spline/SplineContainer.h"

void SplineFollower::Reflect(engine::TypeInfo<SplineFollower>& t) {
    t.Field("m_spline", &SplineFollower::m_spline).Field("m_smoothness", &SplineFollower::m_smoothness);
}

void SplineFollower::Start() {
    // Already joining one (asked before the first frame): that request stands.
    if (m_isOnBridge) return;
    if (engine::SplineContainer* spline = m_spline.Get()) {
        JoinSpline(spline);
        return;
    }
    // With no spline of its own set, the object joins the one its controller already holds, so it
    // glides there from where it stands.
    if (engine::SplineAnimate* controller = GetComponent<engine::SplineAnimate>())
        if (engine::SplineContainer* spline = controller->GetContainer()) JoinSpline(spline);
}

void SplineFollower::JoinSpline(engine::SplineContainer* spline, Switched onSwitched) {
    // Join takes a negative position as a request for the nearest point.
    Join(spline, -1.0f, std::move(onSwitched));
}

void SplineFollower::JoinSpline(engine::SplineContainer* spline, float pointTF, Switched onSwitched) {
    Join(spline, pointTF, std::move(onSwitched));
}

void SplineFollower::JoinSpline(engine::SplineContainer* spline, float minPointTF, float maxPointTF,
                                Switched onSwitched) {
    if (!spline) return;
    const float nearest = spline->GetNearestPoint(GetTransform()->GetPosition());
    // The limits may come in either order: with 0.8 and 0.2, a nearest point of 0.9 becomes 0.8.
    Join(spline,
         engine::Mathf::Clamp(nearest, std::min(minPointTF, maxPointTF), std::max(minPointTF, maxPointTF)),
         std::move(onSwitched));
}

// Abandons an unfinished bridge without calling its callback, which Join then replaces. The
// Backward direction is restored here so that Join reads the controller's real direction again,
// not the Forward it was given for the bridge.
void SplineFollower::LeaveBridge() {
    if (engine::SplineContainer* bridge = m_bridge.Get()) engine::Object::Destroy(bridge->GetGameObject());
    m_bridge = nullptr;
    m_bridgeEnd.Unsubscribe();
    engine::SplineAnimate* controller = m_controller.Get();
    if (controller && m_isOriginallyBackward) controller->SetDirection(engine::SplineDirection::Backward);
    m_isOriginallyBackward = false;
    m_isOnBridge = false;
}

void SplineFollower::Join(engine::SplineContainer* spline, float t, Switched onSwitched) {
    // An unusable spline is refused before anything changes, so a bridge already under way carries
    // on.
    if (!spline || spline->SplineCount() == 0 || spline->GetSpline().Count() == 0) return;
    if (m_isOnBridge) LeaveBridge();
    engine::SplineAnimate* controller = GetComponent<engine::SplineAnimate>();
    if (!controller) {
        controller = GetGameObject()->AddComponent<engine::SplineAnimate>();
        controller->SetSpeed(ADDED_CONTROLLER_SPEED);
    }
    m_controller = controller;
    // The controller stays disabled while its direction, container and position are being
    // exchanged.
    controller->SetEnabled(false);

    const engine::Transform* self = GetTransform();
    if (t < 0.0f) t = spline->GetNearestPoint(self->GetPosition());
    t = engine::Mathf::Clamp01(t);
    engine::Vector3 tangent = spline->EvaluateTangent(t);
    // The bridge is travelled from its first knot to its second, so a backward controller runs
    // forward for that stretch. The tangent is flipped to make the object arrive in the direction
    // it will travel after the switch.
    if (controller->GetDirection() == engine::SplineDirection::Backward) {
        tangent = -tangent;
        controller->SetDirection(engine::SplineDirection::Forward);
        m_isOriginallyBackward = true;
    }
    const engine::Vector3 from = self->GetPosition();
    // Smoothness scales the Bezier handles: at 5, a forward of (0, 0, 1) gives a handle of (0, 0,
    // 5), and larger values make a wider curve.
    const engine::Vector3 outgoing = self->GetForward() * m_smoothness;
    const engine::Vector3 incoming = -tangent * m_smoothness;
    engine::Spline bridgeSpline({engine::BezierKnot(from, -outgoing, outgoing),
                                 engine::BezierKnot(spline->EvaluatePosition(t), incoming, -incoming)});
    engine::SplineContainer* bridge =
        engine::SplineContainer::Create(BridgeName(spline->GetName()), std::move(bridgeSpline));
    m_bridge = bridge;
    m_originalSpline = spline;
    m_targetPosition = t;
    m_onSwitched = std::move(onSwitched);
    m_isOnBridge = true;

    controller->SetContainer(bridge);
    controller->SetNormalizedPosition(0.0f);
    // Guarded by m_bridgeEnd, which this component owns.
    m_bridgeEnd = controller->EndReached().Subscribe([this] { BridgeEnded(); });
    controller->SetEnabled(true);
}

void SplineFollower::BridgeEnded() {
    // Read before the flag is cleared below, as the direction can be restored just once the
    // controller is on the target spline.
    const bool wasBackward = m_isOriginallyBackward;
    if (engine::SplineContainer* bridge = m_bridge.Get()) engine::Object::Destroy(bridge->GetGameObject());
    m_bridge = nullptr;
    m_isOnBridge = false;
    m_isOriginallyBackward = false;
    if (engine::SplineAnimate* controller = m_controller.Get()) {
        controller->SetContainer(m_originalSpline.Get());
        controller->SetNormalizedPosition(m_targetPosition);
        if (wasBackward) controller->SetDirection(engine::SplineDirection::Backward);
    }
    // Moved to a local so that the callback may itself call JoinSpline, which stores a new
    // callback in the member, without replacing the function that is running.
    Switched onSwitched = std::move(m_onSwitched);
    m_onSwitched = nullptr;
    // Last, since the subscription owns the handler now running.
    m_bridgeEnd.Unsubscribe();
    // By now the bridge state is cleared and the old subscription dropped, so a join started in
    // here keeps its own.
    if (onSwitched) onSwitched();
}
