/*
 * Switches one key icon between spent and held by toggling its whole game object, and plays its
 * animations. Without an animator the animation calls do nothing.
 */
#include "economy/prizebox/PrizeBoxKeyCell.h"

#include "core/audio/AudioSoundList.h"
#include "core/uianimator/UIAnimator.h"
#include "economy/prizebox/PrizeBoxSounds.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/TypeInfo.h"

void PrizeBoxKeyCell::Reflect(engine::TypeInfo<PrizeBoxKeyCell>& t) {
    t.Field("m_anim", &PrizeBoxKeyCell::m_anim);
}

void PrizeBoxKeyCell::UseKey() {
    GetGameObject()->SetActive(false);
}

void PrizeBoxKeyCell::ShowKey() {
    GetGameObject()->SetActive(true);
}

void PrizeBoxKeyCell::PlayRewardedAnim(std::function<void()> callBack) {
    if (!m_anim) return;
    // The sound and callBack run from the animation's completion, so without an animator neither
    // happens; callBack may be empty.
    m_anim->PlayAnimation(ANIM_KEY_AWARDED, [callBack] {
        PlayPrizeBoxSound(&BNAudio::AudioSoundList::PrizeBoxKeyUnlocked);
        if (callBack) callBack();
    });
}

void PrizeBoxKeyCell::PlayLockedAnim() {
    if (m_anim) m_anim->PlayAnimation(ANIM_KEY_LOCKED);
}

void PrizeBoxKeyCell::PlayUnlockedAnim() {
    if (m_anim) m_anim->PlayAnimation(ANIM_KEY_UNLOCKED);
}
