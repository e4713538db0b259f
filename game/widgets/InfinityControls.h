#pragma once
#include <span>

#include "platform/engine/Behaviour.h"
#include "platform/engine/EnumNames.h"
#include "platform/engine/Ref.h"
#include "platform/math/Vector3.h"

namespace engine {
class Camera;
class Rigidbody;
template <class T>
class TypeInfo;
}  // namespace engine

// Drag-to-push controls: while the pointer is held, the drag from where it was pressed (in viewport
// units, screen up read as world forward) pushes the object's 3D body each physics step, and the
// object can turn toward where it is pushed.
class InfinityControls : public engine::Behaviour {
public:
    enum class Direction { NON_INVERT = 1, INVERT = -1 };

    static void Reflect(engine::TypeInfo<InfinityControls>& t);

    engine::Vector3 GetMoveDirecrtion() const { return m_directionVec; }
    float GetSpeed() const { return m_speed; }

protected:
    void Awake() override;
    void Update() override;
    void FixedUpdate() override;

private:
    engine::Vector3 ViewportPointer() const;

    float m_speed = 10.0f;
    float m_rotationLerp = 0.5f;
    Direction m_direction = Direction::NON_INVERT;
    bool m_setLookAt = false;
    engine::Ref<engine::Rigidbody> m_body;
    engine::Vector3 m_initialMousePress;
    engine::Vector3 m_directionVec;
    engine::Ref<engine::Camera> m_camera;
};

std::span<const engine::EnumName<InfinityControls::Direction>> EnumNames(InfinityControls::Direction);
