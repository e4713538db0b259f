#pragma once
#include <span>

#include "platform/engine/EnumNames.h"

namespace engine {

// How a 2D body moves: by forces and contacts, only by its velocity, or not at all.
enum class RigidbodyType2D { Dynamic = 0, Kinematic = 1, Static = 2 };

std::span<const EnumName<RigidbodyType2D>> EnumNames(RigidbodyType2D);

}  // namespace engine
