/*
 * Answers advert requests without showing anything, keeping no state. Completion callbacks run
 * inside the Show call, so callers must be ready for them before it returns.
 */
#include "core/facade/AdsAccess.h"

namespace BNCore {

bool AdsAccess::CanShowInterstitialAd(const std::string&) const {
    return false;
}
bool AdsAccess::CanShowRewardAd(const std::string&) const {
    return false;
}
bool AdsAccess::IsAdShowing() const {
    return false;
}
void AdsAccess::ShowInterstitialAd(const std::string&, const std::function<void()>& interstitialFinished) {
    if (interstitialFinished) interstitialFinished();
}
void AdsAccess::ShowRewardAd(const std::string&, const std::function<void(VideoResult)>& rewardAdFinished) {
    // The test is needed because calling an empty std::function throws std::bad_function_call.
    if (rewardAdFinished) rewardAdFinished(VideoResult::Finished);
}
void AdsAccess::SetBannerAdsEnabled(bool) {}
void AdsAccess::SetBannerSizeToRegular() {}
void AdsAccess::SetBannerSizeToRectangular() {}
void AdsAccess::SetBannerBackgroundColor(const engine::Color&) {}

}  // namespace BNCore
