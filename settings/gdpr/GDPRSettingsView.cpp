/*
 * Reads the consent rules, the country list and the prompt order from the current game settings.
 * Nothing is cached, so each call reflects the settings of that moment, and
 * SubscribeToSettingsUpdates tells callers when to ask again.
 */
#include "settings/gdpr/GDPRSettingsView.h"

#include <memory>
#include <utility>

#include "settings/analytics/CurrentGameSettings.h"
#include "settings/remote/BNIDFASettings.h"
#include "settings/remote/GDPR.h"
#include "settings/remote/GameSettings.h"
#include "settings/remote/GameSettingsEvents.h"

namespace BNGDPR {

namespace {

// Never null. The shared pointer keeps the record alive for the caller even if the settings are
// replaced meanwhile.
std::shared_ptr<const BNGameSettings::GDPR> Record() {
    if (BNGameSettings::GameSettings* settings = BNAnalytics::CurrentGameSettings()) {
        if (settings->gdpr) return settings->gdpr;
    }
    // Every document carries the record; before any document its defaults hold.
    return std::make_shared<const BNGameSettings::GDPR>();
}

}  // namespace

GDPRSettingsView::Rules GDPRSettingsView::PopupRules() {
    const auto record = Record();
    // The values are positional, so their order must match the members of Rules.
    return Rules{record->enabled, record->bootsRequired, record->sessionsRequired, record->allowNoConsent};
}

std::vector<std::string> GDPRSettingsView::EuCountries() {
    const auto record = Record();
    // The default list applies only when the record has none; a present but empty list is used as
    // it is.
    return record->euCountries ? *record->euCountries : BNGameSettings::GDPR::DefaultEuCountries();
}

std::string GDPRSettingsView::PrivacyPolicyLink() {
    return Record()->privacyPolicyLink;
}

bool GDPRSettingsView::DelayGDPRShow() {
    BNGameSettings::GameSettings* settings = BNAnalytics::CurrentGameSettings();
    // Missing prompt settings count as no delay.
    const BNGameSettings::BNIDFASettings* idfa = settings ? settings->idfaSettings.get() : nullptr;
    return idfa && idfa->enabled && idfa->delayGDPRshow;
}

engine::Subscription SubscribeToSettingsUpdates(std::function<void()> handler) {
    return BNGameSettings::GameSettingsEvents::GameSettingsUpdated.Subscribe(std::move(handler));
}

}  // namespace BNGDPR
