#pragma once

namespace engine {

// Base of a module's per-world state, owned by the World (see World::Service<T>()). A service that
// takes part in the frame also derives from FrameSystem and registers itself in its constructor.
class WorldService {
public:
    virtual ~WorldService() = default;
};

}  // namespace engine
