/*
 * Blends two camera poses, using one weight for position, rotation and field of view.
 */
#include "platform/vcam/CameraPose.h"

#include "platform/math/Mathf.h"

namespace engine {

CameraPose CameraPose::Lerp(const CameraPose& from, const CameraPose& to, float t) {
    CameraPose pose;
    pose.position = Vector3::LerpUnclamped(from.position, to.position, t);
    pose.rotation = Quaternion::SlerpUnclamped(from.rotation, to.rotation, t);
    // From 60 to 40 degrees, a weight of 1.1 gives 38.
    pose.fieldOfView = Mathf::LerpUnclamped(from.fieldOfView, to.fieldOfView, t);
    return pose;
}

}  // namespace engine
