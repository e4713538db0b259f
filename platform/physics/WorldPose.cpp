/*
 * Walks a transform's parent chain and multiplies local positions, rotations and scales into one
 * pose. Compose builds a pose that can serve as a parent, with axes filled; OfChild does the last
 * step and leaves the axes at their defaults, so its result must not be passed on as a parent. Of
 * starts the chain at the root, InBodyFrame at the given body.
 */
#include "platform/physics/WorldPose.h"

#include <cmath>

#include "platform/engine/Transform.h"

namespace engine {

WorldPose WorldPose::Compose(const WorldPose& up, const Transform& transform) {
    const Quaternion local = transform.GetLocalRotation();
    const Vector3 scale = transform.GetLocalScale();
    // The local axes, scaled and then turned, in the parent's space; lines below map them through
    // the parent's axes. Skew from a non-uniform parent scale thus survives in the axes, though
    // not in the scale product.
    const Vector3 x = local * Vector3{scale.x, 0.0f, 0.0f};
    const Vector3 y = local * Vector3{0.0f, scale.y, 0.0f};
    const Vector3 z = local * Vector3{0.0f, 0.0f, scale.z};
    const Vector3 p = transform.GetLocalPosition();
    WorldPose pose;
    pose.position = up.position + up.axisX * p.x + up.axisY * p.y + up.axisZ * p.z;
    pose.rotation = up.rotation * local;
    pose.scale = Vector3::Scale(up.scale, scale);
    pose.axisX = up.axisX * x.x + up.axisY * x.y + up.axisZ * x.z;
    pose.axisY = up.axisX * y.x + up.axisY * y.y + up.axisZ * y.z;
    pose.axisZ = up.axisX * z.x + up.axisY * z.y + up.axisZ * z.z;
    return pose;
}

WorldPose WorldPose::OfParent(const Transform& transform) {
    const Transform* parent = transform.GetParent();
    // Recurses up to the root, whose parent is the identity pose.
    return Compose(parent ? OfParent(*parent) : WorldPose{}, transform);
}

WorldPose WorldPose::OfChild(const WorldPose* parent, const Transform& transform) {
    WorldPose pose;
    const Vector3 p = transform.GetLocalPosition();
    if (!parent) {
        pose.position = p;
        pose.rotation = transform.GetLocalRotation();
        pose.scale = transform.GetLocalScale();
        return pose;
    }
    // Must stay term for term the same as in Compose, or poses reached by different ways stop
    // comparing equal.
    pose.position = parent->position + parent->axisX * p.x + parent->axisY * p.y + parent->axisZ * p.z;
    pose.rotation = parent->rotation * transform.GetLocalRotation();
    pose.scale = Vector3::Scale(parent->scale, transform.GetLocalScale());
    return pose;
}

WorldPose WorldPose::Of(const Transform& transform) {
    const Transform* parent = transform.GetParent();
    if (!parent) return OfChild(nullptr, transform);
    const WorldPose up = OfParent(*parent);
    return OfChild(&up, transform);
}

// The recursion ends on the body's address, so `transform` must be the body or one of its
// descendants.
WorldPose WorldPose::BodyFrameParent(const Transform& body, const Transform& transform) {
    if (&transform == &body) {
        WorldPose pose;
        pose.scale = body.GetLossyScale();
        pose.axisX = {pose.scale.x, 0.0f, 0.0f};
        pose.axisY = {0.0f, pose.scale.y, 0.0f};
        pose.axisZ = {0.0f, 0.0f, pose.scale.z};
        return pose;
    }
    return Compose(BodyFrameParent(body, *transform.GetParent()), transform);
}

WorldPose WorldPose::InBodyFrame(const Transform& body, const Transform& transform) {
    if (&transform == &body) {
        WorldPose pose;
        pose.scale = body.GetLossyScale();
        return pose;
    }
    const WorldPose up = BodyFrameParent(body, *transform.GetParent());
    return OfChild(&up, transform);
}

// A quarter turn, q = (0, 0, 0.707, 0.707), gives atan2(1, 0), about 1.571.
float WorldPose::PlaneAngleOf(Quaternion q) {
    return std::atan2(2.0f * (q.x * q.y + q.z * q.w), 1.0f - 2.0f * (q.y * q.y + q.z * q.z));
}

}  // namespace engine
