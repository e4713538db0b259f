#pragma once
#include <functional>
#include <string>

#include "platform/math/Color.h"

namespace BNCore {

// How a rewarded video ended.
enum class VideoResult : int { Failed = 0, FailedNoInternet = 1, Skipped = 2, Finished = 3 };

// Adverts: this build shows none. Nothing can show, and a requested advert finishes at once (a
// rewarded one reports that it was watched to the end), so game code written for adverts runs as is.
class AdsAccess {
public:
    bool CanShowInterstitialAd(const std::string& location) const;
    bool CanShowRewardAd(const std::string& location) const;
    bool IsAdShowing() const;
    // Calls `interstitialFinished` before returning, when given.
    void ShowInterstitialAd(const std::string& location,
                            const std::function<void()>& interstitialFinished = {});
    // Calls `rewardAdFinished` with Finished before returning, when given.
    void ShowRewardAd(const std::string& location, const std::function<void(VideoResult)>& rewardAdFinished);
    void SetBannerAdsEnabled(bool enabled);
    void SetBannerSizeToRegular();
    void SetBannerSizeToRectangular();
    void SetBannerBackgroundColor(const engine::Color& color);
};

}  // namespace BNCore
