/*
 * Splits the control between two callbacks: Update reads the pointer and stores a direction, and
 * FixedUpdate turns that direction into force and rotation. m_directionVec is the link between
 * them, and zero in it means that nothing is held.
 */
#include "game/widgets/InfinityControls.h"

#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeInfo.h"
#include "platform/input/Input.h"
#include "platform/input/Screen.h"
#include "platform/math/Quaternion.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"

namespace {

constexpr engine::EnumName<InfinityControls::Direction> DIRECTION_NAMES[] = {
    {InfinityControls::Direction::NON_INVERT, "NON_INVERT"},
    {InfinityControls::Direction::INVERT, "INVERT"},
};

}  // namespace

std::span<const engine::EnumName<InfinityControls::Direction>> EnumNames(InfinityControls::Direction) {
    return DIRECTION_NAMES;
}

void InfinityControls::Reflect(engine::TypeInfo<InfinityControls>& t) {
    t.Field("m_speed", &InfinityControls::m_speed)
        .Field("m_rotationLerp", &InfinityControls::m_rotationLerp)
        .Field("m_direction", &InfinityControls::m_direction)
        .Field("m_setLookAt", &InfinityControls::m_setLookAt);
}

void InfinityControls::Awake() {
    m_body = GetComponent<engine::Rigidbody>();
    m_camera = engine::Camera::GetMain();
}

engine::Vector3 InfinityControls::ViewportPointer() const {
    const engine::Vector3 pointer = engine::Input::mousePosition();
    if (const engine::Camera* camera = m_camera.Get()) return camera->ScreenToViewportPoint(pointer);
    // Without a camera the whole screen stands for the viewport.
    const float width = static_cast<float>(engine::Screen::width());
    const float height = static_cast<float>(engine::Screen::height());
    return {width > 0 ? pointer.x / width : 0.0f, height > 0 ? pointer.y / height : 0.0f, 0.0f};
}

void InfinityControls::Update() {
    // The origin is stored before the drag is measured, so a drag starts from zero on the frame of
    // the press.
    if (engine::Input::GetMouseButtonDown(0)) m_initialMousePress = ViewportPointer();
    if (engine::Input::GetMouseButton(0)) {
        const engine::Vector3 drag = ViewportPointer() - m_initialMousePress;
        // Normalizing drops the length of the drag, so it steers but does not set the strength: a
        // drag of (0.3, 0.4) becomes (0.6, 0, 0.8).
        m_directionVec = engine::Vector3(drag.x, 0.0f, drag.y).Normalized();
    } else {
        m_directionVec = engine::Vector3::zero;
    }
}

void InfinityControls::FixedUpdate() {
    if (m_directionVec == engine::Vector3::zero) return;
    // The enum's values, 1 and -1, serve as the factor, so they must stay as they are. It is
    // applied here and not in m_directionVec, so GetMoveDirecrtion reports the direction before
    // inversion.
    const float sign = static_cast<float>(static_cast<int>(m_direction));
    if (engine::Rigidbody* body = m_body.Get())
        body->AddForce(m_directionVec * m_speed * sign * engine::Time::fixedDeltaTime());
    if (m_setLookAt) {
        engine::Transform* transform = GetTransform();
        const engine::Quaternion look =
            engine::Quaternion::LookRotation({m_directionVec.x * sign, 0.0f, m_directionVec.z * sign});
        // Each physics step covers a fraction of the turn that is left: at 0.5, a gap of 90
        // degrees shrinks to 45, then 22.5.
        transform->SetRotation(engine::Quaternion::Slerp(transform->GetRotation(), look, m_rotationLerp));
    }
}
