/*
 * Puts the program together from its modules in two steps. RegisterModules makes the authored
 * types known to the process and needs no world; StartModules then prepares one world, with its
 * input, boot factories, analytics makers and backend hooks, before it applies the launch options
 * to the network, link and audio services. The makers and hooks are callbacks, so lower modules
 * can send events whose classes live in modules above them.
 */
#include "apps/rotharvester/Modules.h"

#include <memory>
#include <string>

#include "apps/rotharvester/AutoDriver.h"
#include "apps/rotharvester/BackendWiring.h"
#include "apps/rotharvester/bridges/RemoteLevelServerBackend.h"
#include "apps/rotharvester/bridges/TournamentSettingsFromDocument.h"
#include "apps/rotharvester/sample/SampleComponents.h"
#include "backend/config/BackendTypes.h"
#include "backend/config/ServerConfig.h"
#include "backend/player/BackendBoot.h"
#include "core/audio/AudioManager.h"
#include "core/audio/CoreAudioTypes.h"
#include "core/audio/ToggleEvents.h"
#include "core/boot/CoreTypes.h"
#include "core/brenlo/BrenloTypes.h"
#include "core/debugger/DebuggerService.h"
#include "core/debugger/DebuggerTypes.h"
#include "core/device/DeviceSettingsManager.h"
#include "core/device/DeviceTypes.h"
#include "core/haptics/HapticsManager.h"
#include "core/haptics/HapticsTypes.h"
#include "core/network/NetworkSettingsManager.h"
#include "core/platformmanagers/BNIDFAManager.h"
#include "core/platformmanagers/LocalPushNotification.h"
#include "core/platformmanagers/PlatformManagersTypes.h"
#include "core/progress/LevelProgressEvents.h"
#include "core/settingspopup/SettingsPopupTypes.h"
#include "core/splash/SplashTypes.h"
#include "core/ui/CoreUI.h"
#include "core/ui/CoreUITypes.h"
#include "core/usestats/UseStatsManager.h"
#include "core/webresources/WebImage.h"
#include "core/webresources/WebResourcesManager.h"
#include "economy/EconomyTypes.h"
#include "framework/FrameworkTypes.h"
#include "framework/cameras/CamerasTypes.h"
#include "framework/extensions/ExtensionsTypes.h"
#include "framework/outline/OutlineTypes.h"
#include "game/GameTypes.h"
#include "game/adcreative/AdCreativeTypes.h"
#include "game/shop/ShopTypes.h"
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
#include "settings/analytics/AnalyticsTypes.h"
#include "settings/analytics/GameLevelProgressSchema.h"
#include "settings/analytics/PlayerInteractionSchema.h"
#include "settings/attribution/AttributionTypes.h"
#include "settings/gdpr/GDPRTypes.h"
#include "settings/inert/InertTypes.h"
#include "settings/popups/PlayerPopupAnalytics.h"
#include "settings/remote/RemoteSettingsTypes.h"

namespace {

// The events of modules above the core, which the core builds through small makers.
void InstallAnalyticsMakers(engine::World& world) {
    // Popups report "player_popup" events.
    BNAnalytics::InstallPopupAnalytics(world);
    // Progress reports level events.
    world.Service<BNGameCore::LevelProgressEvents>().SetMaker([](int32_t level, int32_t stage, auto state) {
        // The state is carried over by its number, not its name: a state numbered 2 becomes the
        // schema's state numbered 2. The two enums must therefore keep the same values, and the
        // compiler will not notice if one is reordered.
        return std::make_shared<BNAnalytics::GameLevelProgressSchema>(
            level, stage, static_cast<BNAnalytics::GameLevelProgressSchema::ProgressState>(state));
    });
    // Sound, music and haptics switches report "player_interaction" events.
    world.Service<BNCore::ToggleEvents>().SetMaker([](const std::string& context, int32_t value) {
        // The action is TOGGLED for each switch; context tells which switch it was and value is
        // passed on unchanged.
        return std::make_shared<BNAnalytics::PlayerInteractionSchema>(
            context, BNAnalytics::PlayerInteractionSchema::InteractionAction::TOGGLED, value);
    });
}

// The services the boot makes through its factories.
void RegisterBootServices(engine::World& world) {
    // These calls leave the factories with the boot, which makes the services later. A new boot
    // service needs its own line here, or the boot has no factory for it.
    BNCore::CoreUI::RegisterWithBoot(world);
    BNCore::UseStatsManager::RegisterWithBoot(world);
    BNCore::DeviceSettingsManager::RegisterWithBoot(world);
    BNCore::NetworkSettingsManager::RegisterWithBoot(world);
    BNCore::RegisterSplashWithBoot(world);
    BNCore::IDFA::BNIDFAManager::RegisterWithBoot(world);
    BNCore::Debugging::DebuggerService::RegisterWithBoot(world);
    BNCore::WebResources::WebResourcesManager::RegisterWithBoot(world);
    BNCore::LocalPushNotification::RegisterWithBoot(world);
    // WebImage is installed into the world directly, unlike its neighbours, which register with
    // the boot.
    BNCore::WebImage::Install(world);
    BNServer::RegisterWithBoot(world);
    BNGameSettings::RegisterWithBoot(world);
    BNAudio::AudioManager::RegisterWithBoot(world);
    BNHaptics::HapticsManager::RegisterWithBoot(world);
    BNAnalytics::RegisterWithBoot(world);
    BNGDPR::RegisterWithBoot(world);
    BNAttribution::RegisterWithBoot(world);
}

}  // namespace

// The calls run from the platform's types up through core, framework, backend and settings to the
// game's own. A new module's types have to be added here before a scene that uses them loads.
void RegisterModules() {
    engine::RegisterAnimTypes();
    engine::RegisterAudioTypes();
    engine::RegisterPhysicsTypes();
    // AttachPresentation registers the render types too; repeating the call is harmless, so either
    // may run first.
    engine::RegisterRenderTypes();
    engine::RegisterSplineTypes();
    engine::RegisterUiTypes();
    engine::RegisterVcamTypes();
    BNCore::RegisterCoreTypes();
    BNCore::RegisterCoreUITypes();
    BNCore::RegisterBrenloTypes();
    BNCore::Debugging::RegisterDebuggerTypes();
    BNCore::RegisterPlatformManagersTypes();
    BNCore::RegisterDeviceTypes();
    BNAudio::RegisterCoreAudioTypes();
    BNHaptics::RegisterHapticsTypes();
    BNUserInterface::RegisterSettingsPopupTypes();
    BNGameplay::RegisterFrameworkTypes();
    BNGameplay::RegisterExtensionsTypes();
    BNGameplay::RegisterCamerasTypes();
    BNGameplay::RegisterOutlineTypes();
    BNServer::RegisterBackendTypes();
    BNServer::RegisterBackendClientTypes();
    BNCore::RegisterSplashTypes();
    BNGameSettings::RegisterRemoteSettingsTypes();
    BNGDPR::RegisterGDPRTypes();
    BNAttribution::RegisterAttributionTypes();
    BNAds::RegisterInertTypes();
    RegisterEconomyTypes();
    RegisterGameTypes();
    RegisterAdCreativeTypes();
    RegisterShopAndGuidesTypes();
    RegisterSampleComponents();
}

// Runs once for each world. Most of what it sets up belongs to that world, but the two Install
// calls below take no world.
void StartModules(engine::World& world, const engine::LaunchOptions& options) {
    // Asking for the service is enough to make it, so the returned reference is dropped.
    world.Service<engine::InputSystem>();
    // The driver's constructor adds it to the world's frame systems, so nothing else has to hold
    // or call it. Its place in the frame comes from its ORDER of 50, ahead of input sampling at
    // 100, and not from the position of this line.
    if (options.autoplay) world.Service<AutoDriver>();
    RegisterBootServices(world);
    InstallAnalyticsMakers(world);
    // Fills hooks on a world service, so the backend client finds them whenever it is made.
    InstallBackendHooks(world);
    // The remote level source and the tournaments read the backend and the settings document.
    BNGameplay::RemoteLevelServerBackend::Install();
    BNGameplay::TournamentSettingsFromDocument::Install();
    // A bad backend address on the command line is an error the runner reports (exit status 2).
    world.Service<BNServer::ServerConfig>().ApplyLaunchOptions(options);
    auto& requests = world.Service<engine::WebRequests>();
    // An empty path means the option was not given, and the requests then keep their own
    // certificate setting.
    if (!options.backendCa.empty()) requests.SetCaFile(options.backendCa);
    // A headless run records the pages it would open instead of starting a browser.
    world.Service<engine::UrlOpener>().SetHeadless(options.headless);
    // Headless runs are silent; a window plays through SDL (silence when no device opens).
    world.Service<engine::AudioSystem>().UseBackend(
        options.headless ? engine::AudioSystem::BackendKind::Silent : engine::AudioSystem::BackendKind::Sdl);
}
