/*
 * Moves the text through its animator states and turns it toward the camera while it is shown.
 * Showing chains the appearing state into the steady pulse. Hiding clears the showing flag only
 * when the upward state has finished, so the text keeps facing the camera on its way out.
 */
#include "game/trunk/CarCapacityText.h"

#include <utility>

#include "framework/extensions/AnimatorHelper.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeInfo.h"
#include "platform/render/Camera.h"

void CarCapacityText::Reflect(engine::TypeInfo<CarCapacityText>& t) {
    t.Field("m_animatorHelper", &CarCapacityText::m_animatorHelper);
}

void CarCapacityText::Awake() {
    m_isShowing = false;
    Play(ANIM_HIDDEN);
}

void CarCapacityText::Start() {
    if (engine::Camera* camera = engine::Camera::GetMain()) m_cameraTransform = camera->GetTransform();
}

void CarCapacityText::Update() {
    if (!m_isShowing || !m_cameraTransform) return;
    engine::Transform* self = GetTransform();
    const engine::Vector3 camera = m_cameraTransform->GetPosition();
    const engine::Vector3 here = self->GetPosition();
    // The direction points from the camera to the text with x left at 0, so the text tilts but
    // does not turn sideways. With the camera at y 10, z -10 and the text at the origin it is (0,
    // -10, 10). A zero vector gives no direction and is skipped.
    const engine::Vector3 forward(0.0f, -(camera.y - here.y), -(camera.z - here.z));
    if (forward.SqrMagnitude() > 0.0f) self->SetForward(forward);
}

void CarCapacityText::ShowCarFullText() {
    m_isShowing = true;
    const engine::Ref<CarCapacityText> self(this);
    Play(ANIM_NOTIFICATION_APPEAR_PULSE, [self] {
        if (self) self->Play(ANIM_NOTIFICATION_PULSE);
    });
}

void CarCapacityText::HideCarFullText() {
    const engine::Ref<CarCapacityText> self(this);
    Play(ANIM_NOTIFICATION_UP, [self] {
        if (!self) return;
        self->m_isShowing = false;
        self->Play(ANIM_HIDDEN);
    });
    // Without an animator nothing calls back: the text is simply hidden.
    if (!m_animatorHelper) m_isShowing = false;
}

void CarCapacityText::PositionTextToStack(engine::Vector3 localPosition) {
    GetTransform()->SetLocalPosition(localPosition);
}

void CarCapacityText::Play(const std::string& state, std::function<void()> onFinished) {
    if (m_animatorHelper) m_animatorHelper->Play(state, std::move(onFinished));
}
