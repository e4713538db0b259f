#pragma once
#include <cstdint>

namespace engine {

// Names one object of one world: a slot of the world's object table plus the slot's generation.
// Generation 0 is never issued, so a default id names nothing.
struct ObjectId {
    uint32_t world = 0;
    uint32_t index = 0;
    uint32_t generation = 0;

    bool operator==(const ObjectId&) const = default;
};

}  // namespace engine
