/*
 * Gives access to the current world's hooks and passes the "game_loaded" event from the maker to
 * analytics.
 */
#include "core/splash/SplashSettingsHooks.h"

#include "core/facade/AnalyticsAccess.h"
#include "core/facade/Umbrella.h"
#include "platform/engine/World.h"

namespace BNGameCore {

SplashSettingsHooks& SplashSettingsHooks::Current() {
    return engine::World::Require().Service<SplashSettingsHooks>();
}

void SplashSettingsHooks::SendGameLoaded(int32_t bootCount, bool settingsReceived) const {
    if (!m_gameLoadedMaker) return;
    // The maker runs before the manager is looked up, so it is called even when the event then has
    // nowhere to go; a null event is not passed on.
    std::shared_ptr<BNAnalytics::BaseSchema> event = m_gameLoadedMaker(bootCount, settingsReceived);
    BNCore::AnalyticsAccess* analytics = BNCore::Umbrella::Instance().Analytics();
    BNCore::IAnalyticsManager* manager = analytics ? analytics->GetAnalyticsManager() : nullptr;
    if (manager && event) manager->AddClosedEvent(std::move(event));
}

}  // namespace BNGameCore
