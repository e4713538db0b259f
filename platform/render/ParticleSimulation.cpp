#include "platform/render/ParticleSimulation.h"

#include <algorithm>

#include "platform/engine/Ref.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"
#include "platform/render/ParticleSystem.h"

namespace engine {

ParticleSimulation::ParticleSimulation(World& world) : m_world(world) {
    m_world.AddSystem(this, ORDER);
}

ParticleSimulation::~ParticleSimulation() {
    m_world.RemoveSystem(this);
}

void ParticleSimulation::Add(ParticleSystem* system) {
    if (std::find(m_systems.begin(), m_systems.end(), system) == m_systems.end()) m_systems.push_back(system);
}

void ParticleSimulation::Remove(ParticleSystem* system) {
    std::erase(m_systems, system);
}

void ParticleSimulation::Animate(float dt) {
    const float unscaled = Time::unscaledDeltaTime();
    for (ParticleSystem* system : m_systems) system->Simulate(system->m_useUnscaledTime ? unscaled : dt);
    // Reports after every system has stepped, so that a parent sees its children's state of this
    // frame; a report may switch objects off or destroy them, so the list is copied as handles.
    std::vector<Ref<ParticleSystem>> pending;
    for (ParticleSystem* system : m_systems) {
        if (system->ReportPending() && !system->IsAlive(true)) pending.emplace_back(system);
    }
    for (const Ref<ParticleSystem>& system : pending) {
        if (system) system->DeliverStopped();
    }
}

}  // namespace engine
