/*
 * Lists, for each cross-promotion and advert widget, the fields that its template may fill. There
 * is no behaviour here: each Reflect pairs a name with a member pointer, and the widgets just hold
 * the values.
 */
#include "settings/inert/CrossPromotionComponents.h"

#include "platform/engine/TypeInfo.h"

namespace BNAds {

// The name strings are separate from the C++ members, so renaming a member leaves its string as it
// was.
void CrossPromotion::VisualDependency::Reflect(engine::TypeInfo<VisualDependency>& t) {
    t.Field("show", &VisualDependency::show).Field("gameObject", &VisualDependency::gameObject);
}

void CrossPromotion::Reflect(engine::TypeInfo<CrossPromotion>& t) {
    t.Field("m_image", &CrossPromotion::m_image)
        .Field("m_visualContainer", &CrossPromotion::m_visualContainer)
        .Field("m_loadingSpinner", &CrossPromotion::m_loadingSpinner);
}

// The banner's played and fail callbacks are left out, so only code can set them.
void CrossPromotionBanner::Reflect(engine::TypeInfo<CrossPromotionBanner>& t) {
    t.Field("m_crossPromotion", &CrossPromotionBanner::m_crossPromotion);
}

void CrossPromotionAmbient::Reflect(engine::TypeInfo<CrossPromotionAmbient>& t) {
    t.Field("m_crossPromotion", &CrossPromotionAmbient::m_crossPromotion);
}

void CrossPromotionInterstitialPopup::Reflect(engine::TypeInfo<CrossPromotionInterstitialPopup>& t) {
    t.Field("m_crossPromotion", &CrossPromotionInterstitialPopup::m_crossPromotion);
}

void CrossPromotionInterface::Reflect(engine::TypeInfo<CrossPromotionInterface>& t) {
    t.Field("m_ambientTemplate", &CrossPromotionInterface::m_ambientTemplate)
        .Field("m_interstitialTemplate", &CrossPromotionInterface::m_interstitialTemplate)
        .Field("m_bannerTemplate", &CrossPromotionInterface::m_bannerTemplate);
}

// m_clearInterstitialTemplate is the one that GetClearInterstitialTemplate hands out, null when
// unset.
void AdsInterface::Reflect(engine::TypeInfo<AdsInterface>& t) {
    t.Field("m_rewardAdBlockerTemplate", &AdsInterface::m_rewardAdBlockerTemplate)
        .Field("m_clearInterstitialTemplate", &AdsInterface::m_clearInterstitialTemplate);
}

}  // namespace BNAds
