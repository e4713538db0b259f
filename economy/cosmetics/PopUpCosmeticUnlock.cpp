/*
 * Runs the unlock announcement from opening to award. Show creates the pop-up and passes
 * everything to Config, which fills in the visuals and may start the delayed close. The timer and
 * the close button both end it through Award, which unlocks the cosmetic in CosmeticManager. They
 * share m_finished, so whichever comes first wins and the other does nothing.
 */
#include "economy/cosmetics/PopUpCosmeticUnlock.h"

#include <utility>

#include "economy/cosmetics/CosmeticData.h"
#include "economy/cosmetics/CosmeticManager.h"
#include "framework/routines/CoroutineUtils.h"
#include "platform/engine/TypeInfo.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

void PopUpCosmeticUnlock::Reflect(engine::TypeInfo<PopUpCosmeticUnlock>& t) {
    t.Inherit<BNCore::PopUpBase>()
        .Field("m_displayImage", &PopUpCosmeticUnlock::m_displayImage)
        .Field("m_displayName", &PopUpCosmeticUnlock::m_displayName)
        .Method("OnCloseButtonPressed", &PopUpCosmeticUnlock::OnCloseButtonPressed);
}

PopUpCosmeticUnlock* PopUpCosmeticUnlock::Show(std::shared_ptr<CosmeticData> unlockData,
                                               Callback closeCallback, bool autoClose, bool awardOnClose) {
    auto* popup = ShowPopup<PopUpCosmeticUnlock>(PREFAB_NAME);
    if (!popup) {
        // Nothing was shown, so nothing is awarded; the caller still hears that it is over.
        if (closeCallback) closeCallback();
        return nullptr;
    }
    popup->Config(std::move(unlockData), std::move(closeCallback), autoClose, awardOnClose);
    return popup;
}

void PopUpCosmeticUnlock::Config(std::shared_ptr<CosmeticData> unlockData, Callback closeCallback,
                                 bool autoClose, bool awardOnClose) {
    m_unlockData = std::move(unlockData);
    m_closeCallback = std::move(closeCallback);
    m_autoAwardUnlock = awardOnClose;
    if (m_unlockData) {
        if (m_displayImage) m_displayImage->SetSprite(m_unlockData->displayImage);
        if (m_displayName) m_displayName->SetText(m_unlockData->localKey);
    }
    if (autoClose && !m_finished) {
        // The delayed call tests this reference first, so it does nothing if the reference has
        // become empty during the wait.
        engine::Ref<PopUpCosmeticUnlock> self(this);
        m_autoCloseRoutine = StartCoroutine(BNGameplay::CoroutineUtils::Delay(CLOSED_DELAY, [self] {
            if (self) self->AutoClose();
        }));
    }
}

void PopUpCosmeticUnlock::AutoClose() {
    if (m_finished) return;
    // Set before awarding and calling back, so a close press triggered from inside either one is
    // ignored.
    m_finished = true;
    Award();
    // Runs after the award, so the caller already finds the cosmetic unlocked.
    if (m_closeCallback) m_closeCallback();
    Close();
}

void PopUpCosmeticUnlock::OnCloseButtonPressed() {
    if (m_finished) return;
    m_finished = true;
    StopCoroutine(m_autoCloseRoutine);
    Award();
    Close();
}

void PopUpCosmeticUnlock::Award() {
    if (!m_autoAwardUnlock || !m_unlockData) return;
    // Unlocking also equips the cosmetic. An id outside the manager's working list is only logged.
    if (CosmeticManager* manager = CosmeticManager::Instance())
        manager->UnlockCosmeticWithClientID(m_unlockData->clientID, true);
}
