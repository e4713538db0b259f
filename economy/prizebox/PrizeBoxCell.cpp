/*
 * Carries out one chest press from start to finish: it takes the next value from the popup, shows
 * it as a cosmetic or as coins, and reports back. The popup holds the running state, such as the
 * money won and whether more chests may open, while the chest keeps its own open flag and value.
 * Each opening reports to the popup through OpenBox and OpenAnimFinished.
 */
#include "economy/prizebox/PrizeBoxCell.h"

#include <string>

#include "core/audio/AudioSoundList.h"
#include "core/uianimator/UIAnimator.h"
#include "economy/cosmetics/CosmeticData.h"
#include "economy/cosmetics/CosmeticManager.h"
#include "economy/cosmetics/PopUpCosmeticUnlock.h"
#include "economy/prizebox/PopUpPrizeBox.h"
#include "economy/prizebox/PrizeBoxSounds.h"
#include "platform/engine/TypeInfo.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

void PrizeBoxCell::Reflect(engine::TypeInfo<PrizeBoxCell>& t) {
    t.Field("m_anim", &PrizeBoxCell::m_anim)
        .Field("m_prizeAmount", &PrizeBoxCell::m_prizeAmount)
        .Field("m_prizeImage", &PrizeBoxCell::m_prizeImage)
        .Field("m_button", &PrizeBoxCell::m_button)
        .Method("OnPress", &PrizeBoxCell::OnPress);
}

void PrizeBoxCell::Config(PopUpPrizeBox* parent) {
    m_parent = parent;
}

void PrizeBoxCell::SetInteractable(bool interactable) {
    if (m_button) m_button->SetInteractable(interactable);
}

void PrizeBoxCell::Wiggle() {
    if (m_isOpen || !m_anim) return;
    // The callback holds its own reference to the animator, not the chest, and tests it again
    // because the animator may be gone when the shake ends.
    engine::Ref<BNCore::UIAnimator> anim = m_anim;
    m_anim->PlayAnimation(ANIM_IDLE_SHAKE, [anim] {
        if (anim) anim->PlayAnimation(ANIM_DEFAULT);
    });
}

void PrizeBoxCell::PlayOpening(const char* state) {
    engine::Ref<PopUpPrizeBox> parent = m_parent;
    auto finished = [parent] {
        if (parent) parent->OpenAnimFinished();
    };
    // A missing animator is handled like a refused state: the end is reported directly.
    if (!m_anim || !m_anim->PlayAnimation(state, finished)) finished();
}

void PrizeBoxCell::OnPress() {
    PopUpPrizeBox* parent = m_parent.Get();
    if (!parent || parent->IsClosingFlow()) return;
    if (m_isOpen || !parent->CanOpenMore()) return;
    // Set before a value is drawn, so a second press on this chest cannot take another prize.
    m_isOpen = true;
    m_prizeValue = parent->GetNextUnlockValue();
    // -1 marks the cosmetic. Amounts from PrizeManager::GetWrappedPrize are never below 0, so a
    // coin prize from the table cannot be mistaken for it.
    if (m_prizeValue == -1) {
        CosmeticManager* cosmetics = CosmeticManager::Instance();
        std::shared_ptr<CosmeticData> cosmetic = cosmetics ? cosmetics->GetNextUnlock(true) : nullptr;
        if (!cosmetic) {
            // Nothing to play: the opening ends at once so the popup's waits do not hang.
            parent->OpenBox();
            parent->OpenAnimFinished();
            return;
        }
        parent->SetUnlockID(cosmetic->clientID);
        PlayOpening(ANIM_TOP_PRIZE_OPEN);
        if (m_prizeImage) m_prizeImage->SetSprite(cosmetic->displayImage);
        PopUpCosmeticUnlock::Show(cosmetic, {}, true, false);
        PlayPrizeBoxSound(&BNAudio::AudioSoundList::PrizeBoxTopReward);
    } else {
        PlayOpening(ANIM_CHEST_OPEN);
        if (m_prizeAmount) m_prizeAmount->SetText(std::to_string(m_prizeValue));
        parent->AddToPrizeMoney(m_prizeValue);
        PlayPrizeBoxSound(&BNAudio::AudioSoundList::PrizeBoxCoins);
    }
    parent->OpenBox();
}
