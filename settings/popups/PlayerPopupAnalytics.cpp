#include "settings/popups/PlayerPopupAnalytics.h"

#include <memory>

#include "core/facade/AnalyticsAccess.h"
#include "core/facade/Umbrella.h"
#include "platform/engine/World.h"
#include "settings/analytics/PlayerPopupSchema.h"

namespace BNAnalytics {

namespace {

BNCore::AnalyticsAccess* Analytics() {
    engine::World* world = engine::World::Current();
    BNCore::Umbrella* umbrella = world ? world->FindService<BNCore::Umbrella>() : nullptr;
    return umbrella ? umbrella->Analytics() : nullptr;
}

}  // namespace

int PlayerPopupAnalytics::OpenPopupEvent(const std::string& popupType) {
    BNCore::AnalyticsAccess* analytics = Analytics();
    if (!analytics) return NO_EVENT_KEY;
    return analytics->AddEventWithKey(std::make_shared<PlayerPopupSchema>(popupType));
}

void PlayerPopupAnalytics::SetCloseTypeIfUnset(int key, const std::string& popupType,
                                               const std::string& closeType) {
    BNCore::AnalyticsAccess* analytics = Analytics();
    if (!analytics || key == NO_EVENT_KEY) return;
    std::shared_ptr<PlayerPopupSchema> event = analytics->GetOrJoinEventWithKey<PlayerPopupSchema>(key);
    // A joined event may have been made bare by the manager; it keeps the popup's type either way.
    event->SetPopupType(popupType);
    if (!event->HasSetCloseType()) event->SetCloseType(closeType);
}

void PlayerPopupAnalytics::ClosePopupEvent(int key) {
    BNCore::AnalyticsAccess* analytics = Analytics();
    if (!analytics || key == NO_EVENT_KEY) return;
    analytics->CloseEventWithKey<PlayerPopupSchema>(key);
}

void InstallPopupAnalytics(engine::World& world) {
    // The reporter is made first so that the service pointing at it goes first at teardown.
    PlayerPopupAnalytics& reporter = world.Service<PlayerPopupAnalytics>();
    world.Service<BNCore::PopupAnalytics>().Set(&reporter);
}

}  // namespace BNAnalytics
