#pragma once
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace engine {

class Transform;

// A transform's world pose computed along its parent chain with the same arithmetic whichever way
// it is reached, so that a pose computed once for a shared parent and one computed from scratch
// compare equal. The axes (the world images of the local unit axes, scale included) are only
// filled where a child's position needs them.
struct WorldPose {
    Vector3 position;
    Quaternion rotation = Quaternion::identity;
    Vector3 scale{1.0f, 1.0f, 1.0f};
    Vector3 axisX{1.0f, 0.0f, 0.0f}, axisY{0.0f, 1.0f, 0.0f}, axisZ{0.0f, 0.0f, 1.0f};

    // With axes: a parent's pose.
    static WorldPose OfParent(const Transform& transform);
    // Without axes: the pose of `transform` given its parent's (null for a root).
    static WorldPose OfChild(const WorldPose* parent, const Transform& transform);
    // Without axes, from scratch.
    static WorldPose Of(const Transform& transform);
    // Without axes: the pose of `transform` in the frame of its ancestor `body`, as the body's
    // shapes see it (the body's own position and turn left out, its world scale kept). Independent
    // of where the body is, so a body moving about does not disturb its colliders.
    static WorldPose InBodyFrame(const Transform& body, const Transform& transform);

    // The turn about z in radians (the plane's angle of the rotated x axis).
    float PlaneAngle() const { return PlaneAngleOf(rotation); }
    static float PlaneAngleOf(Quaternion rotation);

private:
    // With axes: `transform` under a parent posed `up`.
    static WorldPose Compose(const WorldPose& up, const Transform& transform);
    static WorldPose BodyFrameParent(const Transform& body, const Transform& transform);
};

}  // namespace engine
