#include "settings/inert/ClearInterstitialPopUp.h"

#include "platform/engine/TypeInfo.h"
#include "platform/engine/World.h"

namespace BNAds {

namespace {

ClearInterstitialRegistry* Registry() {
    engine::World* world = engine::World::Current();
    return world ? &world->Service<ClearInterstitialRegistry>() : nullptr;
}

}  // namespace

void ClearInterstitialPopUp::Reflect(engine::TypeInfo<ClearInterstitialPopUp>& t) {
    t.Inherit<BNCore::PopUpBase>().Method("OnClosePressed", &ClearInterstitialPopUp::OnClosePressed);
}

ClearInterstitialPopUp* ClearInterstitialPopUp::Current() {
    ClearInterstitialRegistry* registry = Registry();
    return registry ? registry->s_thisPopup.Get() : nullptr;
}

void ClearInterstitialPopUp::ClosePopUp() {
    if (ClearInterstitialPopUp* open = Current()) open->OnClosePressed();
}

void ClearInterstitialPopUp::Awake() {
    // Must come before registering, or the new popup would find and close itself. If A is open
    // when B wakes, A clears the slot and closes, then B takes it.
    ClosePopUp();
    if (ClearInterstitialRegistry* registry = Registry()) registry->s_thisPopup = this;
}

void ClearInterstitialPopUp::OnClosePressed() {
    if (ClearInterstitialRegistry* registry = Registry(); registry && registry->s_thisPopup.Get() == this)
        registry->s_thisPopup.Reset();
    Close();
}

void ClearInterstitialPopUp::OnDestroy() {
    PopUpBase::OnDestroy();
    // Only its own registration: a newer popup registered since stays registered.
    if (ClearInterstitialRegistry* registry = Registry(); registry && registry->s_thisPopup.Get() == this)
        registry->s_thisPopup.Reset();
}

}  // namespace BNAds
