#include "apps/rotharvester/Modules.h"

#include "apps/rotharvester/sample/SampleComponents.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/AudioTypes.h"
#include "platform/engine/World.h"
#include "platform/host/CommandLine.h"
#include "platform/input/InputSystem.h"

void RegisterModules() {
    engine::RegisterAudioTypes();
    RegisterSampleComponents();
}

void StartModules(engine::World& world, const engine::LaunchOptions& options) {
    world.Service<engine::InputSystem>();
    // Headless runs are silent; a window plays through SDL (silence when no device opens).
    world.Service<engine::AudioSystem>().UseBackend(options.headless ? engine::AudioSystem::BackendKind::Silent
                                                                      : engine::AudioSystem::BackendKind::Sdl);
}
