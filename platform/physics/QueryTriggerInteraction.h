#pragma once

namespace engine {

// Whether a 3D query meets trigger colliders; UseGlobal means it does.
enum class QueryTriggerInteraction { UseGlobal = 0, Ignore = 1, Collide = 2 };

}  // namespace engine
