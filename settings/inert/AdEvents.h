/*
 * Gives the advert module one shared set of static events, each with a static sender that forwards
 * straight to it. Callers need no instance.
 */
#pragma once
#include <string>

#include "platform/engine/Event.h"

namespace BNAds {

// The advert module's hub. Nothing in this build raises or hears these.
class AdEvents {
public:
    // Being inline statics, these are single objects shared by every source file that includes the
    // header. The first five carry a location string; the last two carry nothing.
    inline static engine::Event<const std::string&> RewardAdShown;
    inline static engine::Event<const std::string&> RewardAdSkipped;
    inline static engine::Event<const std::string&> InterstitialAdShown;
    inline static engine::Event<const std::string&> CrossPromotionAdShown;
    inline static engine::Event<const std::string&> AdShown;
    inline static engine::Event<> AdStartedShow;
    inline static engine::Event<> AdFailedShow;

    static void SendRewardAdShownEvent(const std::string& location) { RewardAdShown.Send(location); }
    static void SendRewardAdSkipped(const std::string& location) { RewardAdSkipped.Send(location); }
    static void SendInterstitialAdShownEvent(const std::string& location) {
        InterstitialAdShown.Send(location);
    }
    static void SendCrossPromotionAdShownEvent(const std::string& location) {
        CrossPromotionAdShown.Send(location);
    }
    static void SendAdShownEvent(const std::string& location) { AdShown.Send(location); }
    // Takes no location, so a listener cannot tell from the event which advert started.
    static void SendAdStartedShowEvent() { AdStartedShow.Send(); }
    static void SendAdFailedShowEvent() { AdFailedShow.Send(); }
};

}  // namespace BNAds
