/*
 * Connects the settings document to the engine, the backend and the boot through three separate
 * registration functions. The boot step installs callbacks, not values: each reader looks the
 * document up through one shared helper at the time it is called, so a document that is replaced
 * later is seen without registering again. The readers answer nullopt when the world, the access
 * object, the document or the wanted record is missing.
 */
#include "settings/remote/RemoteSettingsTypes.h"

#include <memory>

#include "backend/mapping/ServerObjectFactory.h"
#include "core/boot/BootFactories.h"
#include "core/facade/GameSettingsAccess.h"
#include "core/facade/Umbrella.h"
#include "core/network/ForceConnectionRule.h"
#include "core/settingspopup/PrivacyPolicyLinkSource.h"
#include "core/splash/SplashSettingsHooks.h"
#include "core/webresources/ImageCacheTimeoutSource.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/World.h"
#include "settings/analytics/GameLoadedSchema.h"
#include "settings/remote/ForceConnectionSettings.h"
#include "settings/remote/GDPR.h"
#include "settings/remote/GameSettings.h"
#include "settings/remote/GameSettingsInterface.h"
#include "settings/remote/GameSettingsManager.h"
#include "settings/remote/GameSettingsScriptable.h"
#include "settings/remote/LoadGameSettings.h"
#include "settings/remote/WebImageSettings.h"

namespace BNGameSettings {

namespace {
// The document the running services hold now (asking may start a fetch), or none.
GameSettings* Current() {
    // Comes before the Umbrella is touched, so a reader that runs with no current world stops here
    // with null.
    if (!engine::World::Current()) return nullptr;
    BNCore::GameSettingsAccess* access = BNCore::Umbrella::Instance().GameSettings();
    // The pointer is borrowed: the readers below use it at once and return values, and none of
    // them stores it.
    return access ? access->GetGameSettings() : nullptr;
}
}  // namespace

void RegisterRemoteSettingsTypes() {
    engine::TypeRegistry::Register<GameSettingsScriptable>();
    engine::TypeRegistry::Register<GameSettingsInterface>();
}

void RegisterGameSettingsType() {
    BNServer::ServerObjectFactory::RegisterType<GameSettings>(GameSettings::OBJECT_TYPE);
}

void RegisterWithBoot(engine::World& world) {
    // Registers a recipe and builds nothing yet; each call of the lambda makes a new manager and
    // hands over shared ownership.
    world.Service<BNCore::BootFactories>().Register<BNCore::IGameSettingsManager>(
        [] { return std::make_shared<GameSettingsManager>(); });

    world.Service<BNCore::ForceConnectionRuleSource>().SetReader(
        []() -> std::optional<BNCore::ForceConnectionRule> {
            GameSettings* settings = Current();
            // A missing document and a missing record both end as a null pointer, so the single
            // test below covers the two cases.
            const ForceConnectionSettings* record =
                settings ? settings->forceConnectionSettings.get() : nullptr;
            if (!record) return std::nullopt;
            // These arguments are positional, with enabled first and then boots, sessions and
            // games; a change to the order of the rule's fields has to be repeated here.
            return BNCore::ForceConnectionRule{record->enabled, record->showAfterXBoots,
                                               record->showAfterXSessions, record->showAfterXGames};
        });
    world.Service<BNUserInterface::PrivacyPolicyLinkSource>().SetReader([]() -> std::optional<std::string> {
        GameSettings* settings = Current();
        if (!settings || !settings->gdpr) return std::nullopt;
        // The link is passed on as it stands: an empty one is not turned into nullopt.
        return settings->gdpr->privacyPolicyLink;
    });
    world.Service<BNCore::ImageCacheTimeoutSource>().SetReader([]() -> std::optional<int64_t> {
        GameSettings* settings = Current();
        if (!settings || !settings->webImageSettings) return std::nullopt;
        // A record still at its default gives 0 milliseconds, which reaches the caller as a real
        // value and not as nullopt.
        return settings->webImageSettings->imageCacheTimeout;
    });

    auto& splash = world.Service<BNGameCore::SplashSettingsHooks>();
    splash.SetTimeoutReader([]() -> std::optional<int64_t> {
        GameSettings* settings = Current();
        if (!settings || !settings->loadGameSettings) return std::nullopt;
        // A record still at its default gives 1000 here, so nullopt is left to mean that there is
        // no document or no such record.
        return settings->loadGameSettings->timeoutOnSubsequentBoots;
    });
    // Unlike the readers above, this one does not ask for the document; it passes on only its two
    // arguments.
    splash.SetGameLoadedMaker(
        [](int32_t bootCount, bool received) -> std::shared_ptr<BNAnalytics::BaseSchema> {
            return std::make_shared<BNAnalytics::GameLoadedSchema>(bootCount, received);
        });
}

}  // namespace BNGameSettings
