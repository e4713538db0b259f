/*
 * Turns its object every frame along the line from the main camera to itself. The camera is looked
 * up once in Start, and Update does nothing while that reference is empty.
 */
#include "game/cameras/FaceCamera.h"

#include "platform/engine/TypeInfo.h"
#include "platform/render/Camera.h"

void FaceCamera::Reflect(engine::TypeInfo<FaceCamera>& t) {
    t.Field("m_canRotateY", &FaceCamera::m_canRotateY);
}

void FaceCamera::Start() {
    m_camera = engine::Camera::GetMain();
}

void FaceCamera::Update() {
    const engine::Camera* camera = m_camera.Get();
    if (!camera) return;
    engine::Vector3 direction = GetTransform()->GetPosition() - camera->GetTransform()->GetPosition();
    // Without the height difference the forward vector is level, which keeps the object upright.
    if (!m_canRotateY) direction.y = 0.0f;
    // Straight above or below the camera there is no direction to face.
    if (direction.SqrMagnitude() < 1e-12f) return;
    GetTransform()->SetForward(direction);
}
