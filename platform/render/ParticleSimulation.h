#pragma once
#include <cstdint>
#include <vector>

#include "platform/engine/FrameSystem.h"
#include "platform/engine/WorldService.h"
#include "platform/math/RandomSource.h"

namespace engine {

class ParticleSystem;
class World;

// Steps every enabled particle system in the frame's animation step (order 200, after the
// animators), then sends the stopped reports.
class ParticleSimulation : public WorldService, public FrameSystem {
public:
    static constexpr int ORDER = 200;

    explicit ParticleSimulation(World& world);
    ~ParticleSimulation() override;

    void Add(ParticleSystem* system);
    void Remove(ParticleSystem* system);
    // Seeds for systems that choose their own, in a fixed sequence per world (runs repeat).
    std::uint64_t NextSeed() { return m_seeds.NextUInt32(); }

    void Animate(float dt) override;
    void Shutdown() override { m_systems.clear(); }

private:
    World& m_world;
    std::vector<ParticleSystem*> m_systems;
    RandomSource m_seeds{0x5eed};
};

}  // namespace engine
