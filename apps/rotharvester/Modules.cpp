#include "apps/rotharvester/Modules.h"

#include "apps/rotharvester/sample/SampleComponents.h"
#include "platform/engine/World.h"
#include "platform/host/CommandLine.h"
#include "platform/input/InputSystem.h"

void RegisterModules() {
    RegisterSampleComponents();
}

void StartModules(engine::World& world, const engine::LaunchOptions&) {
    world.Service<engine::InputSystem>();
}
