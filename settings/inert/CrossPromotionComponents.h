#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/WorldService.h"
#include "platform/ui/Image.h"

namespace engine {
template <class T>
class TypeInfo;
class World;
}  // namespace engine

namespace BNAds {

// The cross-promotion module's widgets. This build shows no cross-promotion, so they only hold
// what their templates set.

class CrossPromotion : public engine::Behaviour {
public:
    static constexpr const char* AUDIO_SFX_CONFIRM = "AUDIO_SFX_CONFIRM";
    static constexpr float FADE_TIME = 0.5f;

    // An object shown (or hidden) while the promotion is visible.
    struct VisualDependency {
        static void Reflect(engine::TypeInfo<VisualDependency>& t);
        bool show = false;
        engine::Ref<engine::GameObject> gameObject;
    };

    static void Reflect(engine::TypeInfo<CrossPromotion>& t);

    engine::Ref<engine::Image> m_image;
    engine::Ref<engine::GameObject> m_visualContainer;
    engine::Ref<engine::GameObject> m_loadingSpinner;
};

class CrossPromotionBanner : public engine::Behaviour {
public:
    static constexpr const char* RESOURCE_PATH = "Prefabs/Widgets/CrossPromotionBanner";

    static void Reflect(engine::TypeInfo<CrossPromotionBanner>& t);

    engine::Ref<CrossPromotion> m_crossPromotion;
    std::function<void()> m_playedCallback;
    std::function<void()> m_failCallback;
};

// The banner's location for the run (its s_bannerLocation).
class CrossPromotionBannerLocation : public engine::WorldService {
public:
    explicit CrossPromotionBannerLocation(engine::World&) {}
    std::string s_bannerLocation;
};

class CrossPromotionAmbient : public engine::Behaviour {
public:
    static void Reflect(engine::TypeInfo<CrossPromotionAmbient>& t);
    engine::Ref<CrossPromotion> m_crossPromotion;
};

class CrossPromotionInterstitialPopup : public engine::Behaviour {
public:
    static void Reflect(engine::TypeInfo<CrossPromotionInterstitialPopup>& t);
    engine::Ref<CrossPromotion> m_crossPromotion;
};

class CrossPromotionDisplay : public engine::Behaviour {
public:
    static void Reflect(engine::TypeInfo<CrossPromotionDisplay>&) {}
};

// The boot scene's cross-promotion hook: its three templates (nothing reads them).
class CrossPromotionInterface : public engine::Behaviour {
public:
    static void Reflect(engine::TypeInfo<CrossPromotionInterface>& t);
    engine::Ref<engine::GameObject> m_ambientTemplate;
    engine::Ref<engine::GameObject> m_interstitialTemplate;
    engine::Ref<engine::GameObject> m_bannerTemplate;
};

// The boot scene's advert hook: the reward-advert blocker and clear-interstitial templates.
class AdsInterface : public engine::Behaviour {
public:
    static void Reflect(engine::TypeInfo<AdsInterface>& t);
    const engine::GameObject* GetClearInterstitialTemplate() const {
        return m_clearInterstitialTemplate.Get();
    }
    engine::Ref<engine::GameObject> m_rewardAdBlockerTemplate;
    engine::Ref<engine::GameObject> m_clearInterstitialTemplate;
};

// The boot scene's rating hook.
class RatingInterface : public engine::Behaviour {
public:
    static void Reflect(engine::TypeInfo<RatingInterface>&) {}
};

}  // namespace BNAds
