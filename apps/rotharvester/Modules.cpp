#include "apps/rotharvester/Modules.h"

#include "apps/rotharvester/sample/SampleComponents.h"
#include "core/boot/CoreTypes.h"
#include "core/brenlo/BrenloTypes.h"
#include "core/progress/LevelProgressEvents.h"
#include "core/ui/CoreUI.h"
#include "core/ui/CoreUITypes.h"
#include "framework/FrameworkTypes.h"
#include "framework/extensions/ExtensionsTypes.h"
#include "platform/anim/AnimTypes.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/AudioTypes.h"
#include "platform/engine/World.h"
#include "platform/host/CommandLine.h"
#include "platform/input/InputSystem.h"
#include "platform/net/UrlOpener.h"
#include "platform/net/WebRequests.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/render/RenderTypes.h"
#include "platform/spline/SplineTypes.h"
#include "platform/ui/UiTypes.h"
#include "platform/vcam/VcamTypes.h"
#include "settings/analytics/GameLevelProgressSchema.h"
#include "settings/popups/PlayerPopupAnalytics.h"

void RegisterModules() {
    engine::RegisterAnimTypes();
    engine::RegisterAudioTypes();
    engine::RegisterPhysicsTypes();
    engine::RegisterRenderTypes();
    engine::RegisterSplineTypes();
    engine::RegisterUiTypes();
    engine::RegisterVcamTypes();
    BNCore::RegisterCoreTypes();
    BNCore::RegisterCoreUITypes();
    BNCore::RegisterBrenloTypes();
    BNGameplay::RegisterFrameworkTypes();
    BNGameplay::RegisterExtensionsTypes();
    RegisterSampleComponents();
}

void StartModules(engine::World& world, const engine::LaunchOptions& options) {
    world.Service<engine::InputSystem>();
    // The boot's core UI step makes its CoreUI through the world's boot factories.
    BNCore::CoreUI::RegisterWithBoot(world);
    // Popups report "player_popup" events through the analytics module, which sits above core.
    BNAnalytics::InstallPopupAnalytics(world);
    // Progress reports level events of the analytics module, which sits above core.
    world.Service<BNGameCore::LevelProgressEvents>().SetMaker([](int32_t level, int32_t stage, auto state) {
        return std::make_shared<BNAnalytics::GameLevelProgressSchema>(
            level, stage, static_cast<BNAnalytics::GameLevelProgressSchema::ProgressState>(state));
    });
    auto& requests = world.Service<engine::WebRequests>();
    if (!options.backendCa.empty()) requests.SetCaFile(options.backendCa);
    // A headless run records the pages it would open instead of starting a browser.
    world.Service<engine::UrlOpener>().SetHeadless(options.headless);
    // Headless runs are silent; a window plays through SDL (silence when no device opens).
    world.Service<engine::AudioSystem>().UseBackend(
        options.headless ? engine::AudioSystem::BackendKind::Silent : engine::AudioSystem::BackendKind::Sdl);
}
