/*
 * Ties each direction to its name for the engine's enum lookup and to an axis of a transform,
 * which the spline movement uses as its up vector when it orientates its target.
 */
#include "framework/splines/DirectionVector.h"

#include "platform/engine/Transform.h"

namespace BNGameplay {

namespace {

constexpr engine::EnumName<DirectionVector> DIRECTION_NAMES[] = {
    {DirectionVector::UP, "UP"},           {DirectionVector::DOWN, "DOWN"},
    {DirectionVector::FORWARD, "FORWARD"}, {DirectionVector::BACKWARD, "BACKWARD"},
    {DirectionVector::LEFT, "LEFT"},       {DirectionVector::RIGHT, "RIGHT"},
};

}  // namespace

// The argument only picks the overload; the span stays valid because the table has static storage.
std::span<const engine::EnumName<DirectionVector>> EnumNames(DirectionVector) {
    return DIRECTION_NAMES;
}

engine::Vector3 AxisOf(const engine::Transform& transform, DirectionVector direction) {
    switch (direction) {
        case DirectionVector::DOWN:
            return -transform.GetUp();
        case DirectionVector::FORWARD:
            return transform.GetForward();
        case DirectionVector::BACKWARD:
            return -transform.GetForward();
        case DirectionVector::LEFT:
            return -transform.GetRight();
        case DirectionVector::RIGHT:
            return transform.GetRight();
        case DirectionVector::UP:
            // Handled after the switch, so a value outside the enum also gives the up axis.
            break;
    }
    return transform.GetUp();
}

}  // namespace BNGameplay
