/*
 * Holds two hubs of process-wide events, each event paired with a static Send wrapper that passes
 * its arguments straight through. Listeners attach to the public event objects and raisers call
 * the wrappers, so neither side needs a pointer to the other. The timer widgets use the second hub
 * to report skip, exit and the end of the duration.
 */
#pragma once
#include <string>

#include "platform/engine/Event.h"

namespace BNAds {

// The cross-promotion module's advert hub. Nothing in this build raises or hears these.
class XPromoEvents {
public:
    // Inline static members give one shared object across all source files that include this
    // header, with no separate definition needed.
    inline static engine::Event<> OnInterstitialAdStartedEvent;
    inline static engine::Event<> OnInterstitialAdFinishedEvent;
    inline static engine::Event<> OnInterstitialAdClickedEvent;
    // The interstitial failure carries text only, while the reward failure below adds an integer
    // code before it.
    inline static engine::Event<const std::string&> OnInterstitialAdShowFailedEvent;
    inline static engine::Event<> OnRewardAdStartedEvent;
    inline static engine::Event<> OnRewardAdRewardedEvent;
    inline static engine::Event<int, const std::string&> OnRewardAdShowFailedEvent;
    inline static engine::Event<> OnRewardAdSkippedEvent;
    inline static engine::Event<> OnRewardAdClickedEvent;

    static void SendOnInterstitialAdStartedEvent() { OnInterstitialAdStartedEvent.Send(); }
    static void SendOnInterstitialAdFinishedEvent() { OnInterstitialAdFinishedEvent.Send(); }
    static void SendOnInterstitialAdClickedEvent() { OnInterstitialAdClickedEvent.Send(); }
    // The text travels by reference, so a listener that needs it after the call has to keep its
    // own copy.
    static void SendOnInterstitialAdShowFailedEvent(const std::string& error) {
        OnInterstitialAdShowFailedEvent.Send(error);
    }
    static void SendOnRewardAdStartedEvent() { OnRewardAdStartedEvent.Send(); }
    static void SendOnRewardAdRewardedEvent() { OnRewardAdRewardedEvent.Send(); }
    static void SendOnRewardAdShowFailedEvent(int errorCode, const std::string& error) {
        OnRewardAdShowFailedEvent.Send(errorCode, error);
    }
    static void SendOnRewardAdSkippedEvent() { OnRewardAdSkippedEvent.Send(); }
    static void SendOnRewardAdClickedEvent() { OnRewardAdClickedEvent.Send(); }
};

// What the cross-promotion display's widgets report.
class XPromoDisplayDriverEvents {
public:
    inline static engine::Event<> OnSkipButtonPressedEvent;
    inline static engine::Event<> OnDurationTimerEndedEvent;
    inline static engine::Event<> OnExitButtonPressedEvent;
    // The only event of this hub with an argument, the audioOn flag given to its wrapper.
    inline static engine::Event<bool> OnAudioButtonClickedEvent;
    inline static engine::Event<> OnDebugShowIDsClickedEvent;
    inline static engine::Event<> OnDestroyedWebViewURLEvent;

    // SkipCounterController calls this from its button's click listener.
    static void SendSkipButtonPressedEvent() { OnSkipButtonPressedEvent.Send(); }
    static void SendDurationTimerEndedEvent() { OnDurationTimerEndedEvent.Send(); }
    static void SendExitButtonPressedEvent() { OnExitButtonPressedEvent.Send(); }
    static void SendOnAudioButtonClickedEvent(bool audioOn) { OnAudioButtonClickedEvent.Send(audioOn); }
    static void SendOnDebugShowIDsClickedEvent() { OnDebugShowIDsClickedEvent.Send(); }
    static void SendOnDestroyedWebViewURLEvent() { OnDestroyedWebViewURLEvent.Send(); }
};

}  // namespace BNAds
