/*
 * Connects the backend client to the settings and analytics modules by filling in its hooks with
 * small functions. Each lambda looks up what it needs through the Umbrella when it is called, not
 * at installation, so the hooks can be set before those services exist.
 */
#include "apps/rotharvester/BackendWiring.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/player/BackendHooks.h"
#include "core/facade/AnalyticsAccess.h"
#include "core/facade/GameSettingsAccess.h"
#include "core/facade/Umbrella.h"
#include "platform/engine/World.h"
#include "settings/analytics/AdvertisingIDSchema.h"
#include "settings/analytics/PlayerCreatedSchema.h"
#include "settings/remote/GameSettings.h"
#include "settings/remote/Links.h"
#include "settings/remote/RemoteSettingsTypes.h"

void InstallBackendHooks(engine::World& world) {
    auto& hooks = world.Service<BNServer::BackendHooks>();
    hooks.registerGameSettings = &BNGameSettings::RegisterGameSettingsType;
    // Without an analytics service the event is dropped, not queued.
    hooks.sendPlayerCreated = [](const std::string& country, const std::vector<std::string>& segments) {
        if (BNCore::AnalyticsAccess* analytics = BNCore::Umbrella::Instance().Analytics())
            analytics->AddEvent(std::make_shared<BNAnalytics::PlayerCreatedSchema>(country, segments));
    };
    hooks.sendHashedAdvertisingId = [](const std::string& hash) {
        if (BNCore::AnalyticsAccess* analytics = BNCore::Umbrella::Instance().Analytics())
            analytics->AddEvent(std::make_shared<BNAnalytics::AdvertisingIDSchema>(hash));
    };
    // nullopt covers each missing step: no settings access, no settings record yet, or a record
    // without links. The checks run in that order because each pointer is reached through the one
    // before.
    hooks.storeLink = []() -> std::optional<std::string> {
        BNCore::GameSettingsAccess* access = BNCore::Umbrella::Instance().GameSettings();
        const BNGameSettings::GameSettings* settings = access ? access->GetGameSettings() : nullptr;
        if (!settings || !settings->links) return std::nullopt;
        return settings->links->appstoreAndroidURL;
    };
}
