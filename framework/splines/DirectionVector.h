#pragma once
#include <span>

#include "platform/engine/EnumNames.h"
#include "platform/math/Vector3.h"

namespace engine {
class Transform;
}

namespace BNGameplay {

// The up vector chosen for facing along a spline, taken from a transform's axes.
enum class DirectionVector { UP = 0, DOWN = 1, FORWARD = 2, BACKWARD = 3, LEFT = 4, RIGHT = 5 };

std::span<const engine::EnumName<DirectionVector>> EnumNames(DirectionVector);

engine::Vector3 AxisOf(const engine::Transform& transform, DirectionVector direction);

}  // namespace BNGameplay
