#pragma once
#include <string>

#include "settings/analytics/GenericEvent.h"

// "progress_reward": which item was offered (string 0) and whether it was taken (bool 0).
class ProgressRewardAnalytics : public BNAnalytics::GenericEvent {
public:
    static constexpr const char* EVENT_NAME = "progress_reward";

    ProgressRewardAnalytics(const std::string& clientID, bool taken);

    // Opens and closes one event (which sends it); nothing without analytics.
    static void Send(const std::string& clientID, bool taken);
};
