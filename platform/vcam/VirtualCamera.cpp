/*
 * Works out the pose a virtual camera asks for and keeps the world's registry informed of it.
 * Enabling and disabling add and remove the camera there, and setting a priority draws a sequence
 * number from the same registry. A CameraBrain then has the registry choose and calls ComputePose
 * on the winner.
 */
#include "platform/vcam/VirtualCamera.h"

#include <cmath>
#include <string>

#include "platform/engine/Error.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeInfo.h"
#include "platform/engine/World.h"
#include "platform/vcam/VirtualCameraRegistry.h"

namespace engine {

// m_prioritySequence is not bound here, so it stays 0 until SetPriority runs.
void VirtualCamera::Reflect(TypeInfo<VirtualCamera>& t) {
    t.Field("m_priority", &VirtualCamera::m_priority)
        .Field("m_follow", &VirtualCamera::m_follow)
        .Field("m_followOffset", &VirtualCamera::m_followOffset)
        .Field("m_followOffsetSpace", &VirtualCamera::m_followOffsetSpace)
        .Field("m_lookAt", &VirtualCamera::m_lookAt)
        .Field("m_lookAtOffset", &VirtualCamera::m_lookAtOffset)
        .Field("m_fieldOfView", &VirtualCamera::m_fieldOfView)
        .Method("SetPriority", &VirtualCamera::SetPriority);
}

void VirtualCamera::SetPriority(int priority) {
    m_priority = priority;
    m_prioritySequence = GetWorld()->Service<VirtualCameraRegistry>().NextSequence();
}

void VirtualCamera::SetFieldOfView(float degrees) {
    // NaN compares false with both limits, so isfinite has to catch it. The limits 0 and 180 are
    // refused too.
    if (!std::isfinite(degrees) || degrees <= 0.0f || degrees >= 180.0f) {
        throw Error("a virtual camera's field of view must lie between 0 and 180 degrees, not " +
                    std::to_string(degrees));
    }
    m_fieldOfView = degrees;
}

CameraPose VirtualCamera::ComputePose() const {
    const Transform* own = GetTransform();
    CameraPose pose;
    pose.fieldOfView = m_fieldOfView;
    if (const Transform* follow = m_follow.Get()) {
        const Vector3 offset = m_followOffsetSpace == OffsetSpace::TargetLocal
                                   ? follow->GetRotation() * m_followOffset
                                   : m_followOffset;
        // With the target at (0, 0, 10) and an offset of (0, 2, -5), World gives (0, 2, 5);
        // TargetLocal with the target turned 180 degrees about y gives (0, 2, 15).
        pose.position = follow->GetPosition() + offset;
    } else {
        pose.position = own->GetPosition();
    }
    pose.rotation = own->GetRotation();
    if (const Transform* lookAt = m_lookAt.Get()) {
        // Measured from the position set above, so that step must come first. The test below is on
        // squared length: 1e-10 means a distance of 1e-5.
        const Vector3 direction = lookAt->GetPosition() + m_lookAtOffset - pose.position;
        // Standing on the aim point leaves no direction: keep the authored orientation.
        if (direction.SqrMagnitude() > 1e-10f) pose.rotation = Quaternion::LookRotation(direction);
    }
    return pose;
}

void VirtualCamera::OnEnable() {
    GetWorld()->Service<VirtualCameraRegistry>().Add(this);
}

void VirtualCamera::OnDisable() {
    // Without a registry there is no entry to take out.
    if (auto* registry = GetWorld()->FindService<VirtualCameraRegistry>()) registry->Remove(this);
}

}  // namespace engine
