#pragma once
#include <map>
#include <optional>
#include <string>

#include "platform/engine/Event.h"

namespace BNAttribution {

// Reports completed levels to the attribution SDK as "af_level_achieved", when the remote
// settings' "customEventsSettings" switch that event on. Subscribed to level completions while it
// lives.
class AppsFlyerEventsManager {
public:
    static constexpr const char* INTERSTITIAL_TYPE_NAME = "interstitial";
    static constexpr const char* REWARD_TYPE_NAME = "reward";
    static constexpr const char* APPSFLYER_AD_TYPE_PARAM = "af_adrev_ad_type";
    static constexpr const char* APPSFLYER_AD_CLICK_EVENT = "af_ad_click";
    static constexpr const char* APPSFLYER_AD_VIEW_EVENT = "af_ad_view";
    static constexpr const char* LEVEL_ACHIEVED_EVENT = "af_level_achieved";

    AppsFlyerEventsManager();

    // "af_level" = the level, and "af_score" (eight decimals) only when a score is given.
    void SendLevelAchievedEvent(int level, std::optional<float> score);
    void SendAdClickedEvent(const std::string& adType);
    void SendAdViewedEvent(const std::string& adType);
    // The "enabled" of the first "customEventsSettings" entry named exactly `name`; false without a
    // document, the record, the list or such an entry.
    static bool ShouldSendEvent(const std::string& name);

private:
    // The level just completed: the event follows the advance, so the current level minus one.
    void HandleLevelAchievedEvent();
    void SendAppsFlyerEvent(const std::string& name, std::map<std::string, std::string> values);

    engine::Subscription m_levelCompleted;
};

}  // namespace BNAttribution
