/*
 * Moves one leaf along its local z, by a tween or by setting the position outright. Awake records
 * the authored position, and both Open and Close measure from it, so repeated opening does not add
 * up. A new movement first kills the running tween, which would otherwise keep writing the same z.
 */
#include "game/gates/Gate.h"

#include "platform/engine/Transform.h"
#include "platform/engine/TypeInfo.h"
#include "platform/tween/Tweens.h"

void Gate::Reflect(engine::TypeInfo<Gate>& t) {
    t.Field("m_movementTimer", &Gate::m_movementTimer);
}

void Gate::Awake() {
    m_initPos = GetTransform()->GetLocalPosition();
}

void Gate::OnDestroy() {
    m_tween.Kill();
}

void Gate::Open(engine::Vector3 direction, bool instantly) {
    // With an authored z of 2, a direction.z of 1 gives 11 and -1 gives -7.
    const float target = direction.z * MOVEMENT_Z + m_initPos.z;
    if (instantly) {
        m_tween.Kill();
        engine::Vector3 position = GetTransform()->GetLocalPosition();
        position.z = target;
        GetTransform()->SetLocalPosition(position);
        return;
    }
    SlideTo(target);
}

void Gate::Close(bool instantly) {
    if (instantly) {
        m_tween.Kill();
        GetTransform()->SetLocalPosition(m_initPos);
        return;
    }
    SlideTo(m_initPos.z);
}

void Gate::SlideTo(float z) {
    m_tween.Kill();
    // A negative authored time would be refused by the tween library: it means "at once".
    const float duration = m_movementTimer > 0.0f ? m_movementTimer : 0.0f;
    m_tween = engine::Tweens::MoveLocalZ(GetTransform(), z, duration);
    m_tween.SetLink(GetGameObject());
}
