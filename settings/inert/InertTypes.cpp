/*
 * Registers the advert, cross-promotion, rating and timer widgets with the type registry, together
 * with the SDK starter and its configuration asset. It is a flat list of calls that take no
 * arguments and return nothing used here.
 */
#include "settings/inert/InertTypes.h"

#include "platform/engine/TypeInfo.h"
#include "platform/engine/TypeRegistry.h"
#include "settings/inert/ClearInterstitialPopUp.h"
#include "settings/inert/CrossPromotionComponents.h"
#include "settings/inert/InertPopups.h"
#include "settings/inert/SdkStarter.h"
#include "settings/inert/SmallAdWidgets.h"
#include "settings/inert/TimerWidgets.h"

namespace BNAds {

// A new authored type in these modules needs its own line here. The world services, such as
// ClearInterstitialRegistry, are not listed because they are reached through World::Service.
void RegisterInertTypes() {
    engine::TypeRegistry::Register<ClearInterstitialPopUp>();
    engine::TypeRegistry::Register<RewardAdBlocker>();
    engine::TypeRegistry::Register<RatePopUp>();
    engine::TypeRegistry::Register<CrossPromotion>();
    engine::TypeRegistry::Register<CrossPromotionBanner>();
    engine::TypeRegistry::Register<CrossPromotionAmbient>();
    engine::TypeRegistry::Register<CrossPromotionInterstitialPopup>();
    engine::TypeRegistry::Register<CrossPromotionDisplay>();
    engine::TypeRegistry::Register<CrossPromotionInterface>();
    engine::TypeRegistry::Register<AdsInterface>();
    engine::TypeRegistry::Register<RatingInterface>();
    engine::TypeRegistry::Register<BaseTimerCount>();
    engine::TypeRegistry::Register<SkipCounterController>();
    engine::TypeRegistry::Register<CloseCounterController>();
    engine::TypeRegistry::Register<DurationTimer>();
    engine::TypeRegistry::Register<InfoButtonController>();
    engine::TypeRegistry::Register<AdAudioController>();
    engine::TypeRegistry::Register<RewardAdOfferedTrigger>();
    // These two live in BNGameplay, hence the prefix. SocialSdkConfig is an asset loaded by path,
    // not a component.
    engine::TypeRegistry::Register<BNGameplay::SocialSdkConfig>();
    engine::TypeRegistry::Register<BNGameplay::Analytics>();
}

}  // namespace BNAds
