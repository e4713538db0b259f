#pragma once
#include <cstdint>
#include <vector>

#include "platform/engine/Ref.h"
#include "platform/engine/WorldService.h"

namespace engine {

class VirtualCamera;
class World;

// The enabled virtual cameras of one world, and the choice among them. Cameras join when enabled
// on an active object and leave when disabled, deactivated or destroyed, so the choice never walks
// the rest of the world.
class VirtualCameraRegistry : public WorldService {
public:
    explicit VirtualCameraRegistry(World& world);

    void Add(VirtualCamera* camera);
    void Remove(VirtualCamera* camera);
    // A number larger than every one handed out before in this world: priority sets and enables
    // are ordered by it.
    uint64_t NextSequence() { return ++m_sequence; }

    // The highest priority among enabled cameras on active, live objects. On a tie, the camera
    // whose priority was set last wins; among cameras whose priority was never set at run time,
    // the one enabled last. Null when there is none.
    VirtualCamera* Choose() const;
    // The live, enabled cameras, in the order they were enabled.
    std::vector<VirtualCamera*> Cameras() const;

private:
    struct Entry {
        Ref<VirtualCamera> camera;
        uint64_t enabledSequence;
    };
    std::vector<Entry> m_entries;
    uint64_t m_sequence = 0;
};

}  // namespace engine
