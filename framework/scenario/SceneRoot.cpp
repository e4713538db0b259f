/*
 * Turns a root's authored offsets into rotated ones for chaining, and on waking uses them to join
 * the root to the chain. Awake reads the handler's pending position and direction, moves the
 * transform, then registers so that the next root continues from here.
 */
#include "framework/scenario/SceneRoot.h"

#include "framework/scenario/SceneHandler.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeInfo.h"

namespace BNGameplay {

void SceneRoot::Reflect(engine::TypeInfo<SceneRoot>& t) {
    t.Field("m_endPosition", &SceneRoot::m_endPosition)
        .Field("m_startPosition", &SceneRoot::m_startPosition)
        .Field("m_endPointForward", &SceneRoot::m_endPointForward);
}

engine::Vector3 SceneRoot::StartPoint() const {
    return GetTransform()->GetRotation() * m_startPosition;
}

engine::Vector3 SceneRoot::EndPoint() const {
    return GetTransform()->GetRotation() * m_endPosition;
}

engine::Vector3 SceneRoot::EndPointForward() const {
    return GetTransform()->GetRotation() * m_endPointForward;
}

engine::Vector3 SceneRoot::StartPointEditor() const {
    return GetTransform()->GetPosition() + m_startPosition;
}

void SceneRoot::StartPointEditor(engine::Vector3 world) {
    // The inverse of the getter above: both leave rotation out, so a point written and read back
    // is unchanged while the root stays put.
    m_startPosition = world - GetTransform()->GetPosition();
}

engine::Vector3 SceneRoot::EndPointEditor() const {
    return GetTransform()->GetPosition() + m_endPosition;
}

void SceneRoot::EndPointEditor(engine::Vector3 world) {
    m_endPosition = world - GetTransform()->GetPosition();
}

void SceneRoot::Awake() {
    // Placed only inside a scenario; a root opened on its own stays where it was authored.
    if (!SceneHandler::Exist()) return;
    SceneHandler* handler = SceneHandler::Instance();
    if (!handler) return;
    engine::Transform* transform = GetTransform();
    // Rotation comes first, because StartPoint depends on it. With a pending position of z = 0 and
    // a start offset of -5, the root goes to z = 5 and its start point falls on 0.
    if (handler->IsUsingOrientation()) transform->SetForward(handler->OrientationForNextRoot());
    transform->SetPosition(handler->PositionForNextRoot() - StartPoint());
    handler->RegisterRoot(this);
}

}  // namespace BNGameplay
