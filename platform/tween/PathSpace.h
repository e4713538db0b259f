#pragma once

namespace engine {

// The frame a path tween's points are given in: world positions, or local positions (in the
// target's parent frame).
enum class PathSpace { World, Local };

}  // namespace engine
