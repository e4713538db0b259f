#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/engine/Event.h"
#include "settings/attribution/ProviderBase.h"

namespace BNAttribution {

class AppsFlyerEventsManager;

// Install attribution through the attribution SDK: started on new installs within the install-age
// window, told who the user is, stopped for the run once an EU user has refused consent after the
// SDK answered, and told of completed levels by its events manager (one per run).
class AppsFlyerProvider : public ProviderBase {
public:
    static constexpr int64_t DISABLE_AFTER_HOURS_DEFAULT = 2500;
    static constexpr int64_t HOURS_TO_MILLIS_COEFF = 3600000;

    AppsFlyerProvider();
    ~AppsFlyerProvider() override;

    void Initialise() override;
    // Nothing: the conversion-value manager it would reach is never made in this game.
    void DoOnApplicationPause(bool /*pause*/) override {}
    void SendLevelAchievedEvent(int level, std::optional<float> score) override;

    // The install-age window: false (and nothing stored) for a later boot of an install never
    // marked migrated; otherwise marks it migrated and answers whether the install is younger than
    // "systemDisableAfterHours" (2500 h without the attribution record).
    static bool ShouldInitialise();
    // The vendor id and, once the backend has a player, the player id, as pretty JSON.
    void SetCustomerUserID();

    bool IsStarted() const { return m_appsFlyerStarted; }
    bool HasUserDeclined() const { return m_userDeclined; }
    bool HasEventsManager() const { return m_appsFlyerEventsManager != nullptr; }

private:
    void CheckGDPRState();
    void StartAppsFlyer();
    void CheckUserDeclined();
    void OnAppsFlyerStarted();

    std::unique_ptr<AppsFlyerEventsManager> m_appsFlyerEventsManager;
    bool m_userDeclined = false;
    bool m_appsFlyerStarted = false;
    bool m_appsFlyerStartCallbackCalled = false;
    std::string m_appID;

    engine::Subscriptions m_subscriptions;
};

}  // namespace BNAttribution
