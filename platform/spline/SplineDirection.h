#pragma once
#include <span>

#include "platform/engine/EnumNames.h"

namespace engine {

// Which way a spline controller travels: Forward from t = 0 toward 1, Backward from 1 toward 0.
enum class SplineDirection { Forward, Backward };

std::span<const EnumName<SplineDirection>> EnumNames(SplineDirection);

}  // namespace engine
