#pragma once
#include "core/ui/PopUpBase.h"
#include "platform/engine/Ref.h"
#include "platform/engine/WorldService.h"

namespace engine {
template <class T>
class TypeInfo;
class World;
}  // namespace engine

namespace BNAds {

// A popup that stands in for an interstitial; at most one is open: a new one closes the last.
class ClearInterstitialPopUp : public BNCore::PopUpBase {
public:
    static void Reflect(engine::TypeInfo<ClearInterstitialPopUp>& t);

    // Closes the registered popup when it is still there.
    static void ClosePopUp();
    // The registered popup, or null.
    static ClearInterstitialPopUp* Current();

    void OnClosePressed();

protected:
    void Awake() override;
    void OnDestroy() override;
};

// The run's registered clear-interstitial popup (its s_thisPopup).
class ClearInterstitialRegistry : public engine::WorldService {
public:
    explicit ClearInterstitialRegistry(engine::World&) {}
    engine::Ref<ClearInterstitialPopUp> s_thisPopup;
};

}  // namespace BNAds
