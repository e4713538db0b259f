/*
 * Builds the progress-reward event and sends it in one go: Send opens it under a key and closes it
 * with that same key, so the caller has no key to keep.
 */
#include "economy/progressrewards/ProgressRewardAnalytics.h"

#include <memory>

#include "core/facade/AnalyticsAccess.h"
#include "core/facade/Umbrella.h"

ProgressRewardAnalytics::ProgressRewardAnalytics(const std::string& clientID, bool taken)
    : GenericEvent(EVENT_NAME) {
    // Strings and bools are numbered separately, which is why both parameters use index 0.
    SetStringParam(0, clientID);
    SetBoolParam(0, taken);
}

void ProgressRewardAnalytics::Send(const std::string& clientID, bool taken) {
    BNCore::AnalyticsAccess* analytics = BNCore::Umbrella::Instance().Analytics();
    if (!analytics) return;
    const int key = analytics->AddEventWithKey(std::make_shared<ProgressRewardAnalytics>(clientID, taken));
    analytics->CloseEventWithKey<ProgressRewardAnalytics>(key);
}
