/*
 * Runs one fill of the reward bar, from choosing the item to reporting the outcome. Config picks
 * the item and starts a coroutine; the coroutine moves m_currentProgress toward its target and
 * redraws on each step, and FillEnded then saves the percent and informs the popup. The new
 * percent is stored only at the end, so a fill that is cut short leaves the saved value as it was.
 * The manager supplies the increase and the saved percent, and its static events tell listeners
 * when the fill starts and ends.
 */
#include "economy/progressrewards/ProgressRewardItem.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "core/audio/AudioSoundList.h"
#include "core/brenlo/Brenlo.h"
#include "core/haptics/HapticType.h"
#include "core/uianimator/UIAnimator.h"
#include "economy/format/NumberFormat.h"
#include "economy/inventory/InventoryItemData.h"
#include "economy/progressrewards/PopUpProgressReward.h"
#include "economy/progressrewards/ProgressRewardManager.h"
#include "economy/progressrewards/ProgressRewardSettingsAccess.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Time.h"
#include "platform/engine/TypeInfo.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "settings/remote/ProgressRewardSettings.h"

void ProgressRewardItem::Reflect(engine::TypeInfo<ProgressRewardItem>& t) {
    t.Field("m_displayImage", &ProgressRewardItem::m_displayImage)
        .Field("m_fillImageDisplay", &ProgressRewardItem::m_fillImageDisplay)
        .Field("m_fillImageBar", &ProgressRewardItem::m_fillImageBar)
        .Field("m_progressDisplayText", &ProgressRewardItem::m_progressDisplayText)
        .Field("m_uiAnimator", &ProgressRewardItem::m_uiAnimator)
        .Field("m_percentageFormat", &ProgressRewardItem::m_percentageFormat);
}

// The override level and the popup are stored first because the coroutine and FillEnded read them
// later, after this call has returned.
bool ProgressRewardItem::Config(int levelForOverride, PopUpProgressReward* progressRewardPopup) {
    m_levelForOverride = levelForOverride;
    m_progressRewardPopup = progressRewardPopup;
    ProgressRewardManager* manager = ProgressRewardManager::Instance();
    if (!manager || !GetUnlockData()) return false;
    if (m_currentProgress >= ProgressRewardManager::TARGET_PERCENT) {
        // Reached earlier but never taken nor declined: it is passed over for the next one.
        if (IProgressRewardable* source = manager->ProgressRewardable())
            source->SkipItemWithClientId(m_itemData->clientID);
        // The passed-over item goes back to 0, so if the source offers it again it starts from an
        // empty bar. The skip has to come before the second GetUnlockData, which asks the source
        // for its next item again and replaces both m_itemData and m_currentProgress.
        manager->SetNewProgressForClientID(m_itemData->clientID, 0.0f);
        if (!GetUnlockData()) return false;
    }
    if (m_displayImage) m_displayImage->SetSprite(m_itemData->displayImage);
    UpdateDisplay(m_currentProgress);
    m_increasePercentageCorotine = StartCoroutine(IncreasePercentage());
    return true;
}

// Item and percent change together: when there is no manager, source or item, it returns before
// touching either, and the previous pair stays in place.
bool ProgressRewardItem::GetUnlockData() {
    ProgressRewardManager* manager = ProgressRewardManager::Instance();
    IProgressRewardable* source = manager ? manager->ProgressRewardable() : nullptr;
    std::shared_ptr<InventoryItemData> item = source ? source->GetNextProgressRewardUnlock() : nullptr;
    if (!item) return false;
    m_itemData = std::move(item);
    m_currentProgress = manager->GetRewardProgressFromClientID(m_itemData->clientID);
    return true;
}

void ProgressRewardItem::UpdateDisplay(float newPercentage) {
    if (m_progressDisplayText) {
        // Halves go to the even neighbour (the default rounding mode).
        const auto rounded = static_cast<long long>(std::nearbyint(newPercentage));
        m_progressDisplayText->SetText(FillPattern(m_percentageFormat, std::to_string(rounded)));
    }
    // The two images run in opposite directions: at 40 percent the bar is filled to 0.4 and the
    // display image to 0.6, so the latter shrinks away as progress grows.
    const float fill = newPercentage / ProgressRewardManager::TARGET_PERCENT;
    if (m_fillImageBar) m_fillImageBar->SetFillAmount(fill);
    if (m_fillImageDisplay) m_fillImageDisplay->SetFillAmount(1.0f - fill);
}

engine::Routine ProgressRewardItem::IncreasePercentage() {
    co_await engine::WaitForSecondsRealtime{LERP_WAIT};
    ProgressRewardManager::ItemFillStartedEvent.Send();
    ProgressRewardManager* manager = ProgressRewardManager::Instance();
    const auto* settings = ProgressRewardSettingsAccess::Get();
    // The setting is in milliseconds: 1500 gives 1.5 seconds. Missing settings give 0, which takes
    // the branch without animation.
    const double duration = settings ? static_cast<double>(settings->fillLerpTime) / 1000.0 : 0.0;
    const float start = m_currentProgress;
    // A negative increase from data never takes progress away.
    const int increase = manager ? std::max(0, manager->GetRewardIncreaseForLevel(m_levelForOverride)) : 0;
    // Capped at the target, so the surplus is dropped: from 80 an increase of 30 ends at 100, not
    // 110, while from 40 it ends at 70.
    const float target =
        std::min(start + static_cast<float>(increase), ProgressRewardManager::TARGET_PERCENT);
    if (duration <= 0.0) {
        // No fill time: the bar stands at its target at once.
        m_currentProgress = target;
        UpdateDisplay(m_currentProgress);
    } else {
        double elapsed = 0.0;
        double hapticMark = HAPTICS_EVERY_X_SECONDS;
        while (elapsed < duration) {
            // Unscaled time keeps the bar moving even when the game's time scale is 0.
            elapsed += engine::Time::unscaledDeltaTime();
            // Capped at 1 so that a long last frame cannot carry the bar past its target.
            const double t = std::min(elapsed / duration, 1.0);
            m_currentProgress = start + (target - start) * static_cast<float>(t);
            UpdateDisplay(m_currentProgress);
            // At most one pulse per frame, and the mark moves by one interval only. With frames of
            // 0.25 s the first pulse comes at 0.25 and moves the mark from 0.1 to 0.2; the next
            // comes at 0.5.
            if (elapsed > hapticMark) {
                Brenlo::TriggerHaptics(BNHaptics::HapticType::MEDIUM);
                hapticMark += HAPTICS_EVERY_X_SECONDS;
            }
            // No wait follows the final step, so FillEnded runs in the same frame in which the bar
            // reaches its end.
            if (elapsed < duration) co_await engine::NextFrame{};
        }
    }
    FillEnded();
}

void ProgressRewardItem::FillEnded() {
    ProgressRewardManager* manager = ProgressRewardManager::Instance();
    if (!manager || !m_itemData) return;
    // A copy, so the id stays valid through the calls below even if an event listener causes
    // m_itemData to be replaced.
    const std::string id = m_itemData->clientID;
    // Must be saved before the next line, because HasProgressedEnoughToUnlock judges the stored
    // percent and not m_currentProgress.
    manager->SetNewProgressForClientID(id, m_currentProgress);
    const bool unlocked = manager->HasProgressedEnoughToUnlock(id);
    // Sent before the target-hit sound is played: ProgressRewardItemAudio answers this event by
    // stopping the sound-effects channel, which is the channel that sound uses.
    ProgressRewardManager::ItemFillEndedEvent.Send(id, unlocked);
    engine::Ref<PopUpProgressReward> popup = m_progressRewardPopup;
    if (unlocked) {
        Brenlo::TriggerHapticsBurst(15, HAPTICS_EVERY_X_SECONDS, BNHaptics::HapticType::MEDIUM, false);
        BNCore::AudioAccess* audio = BNCore::Umbrella::Instance().Audio();
        if (BNAudio::AudioSoundList* sounds = audio ? audio->AudioSoundList() : nullptr)
            Brenlo::PlayOneShotSFX(&sounds->ProgressRewardTargetHit, 1.0f, BNCore::AudioAccess::CHANNEL_SFX,
                                   1.0f);
        // The callback captures the popup reference alone, not this item, and tests it again when
        // the animation ends, since the popup may be gone by then.
        const bool playing = m_uiAnimator && m_uiAnimator->PlayAnimation(UNLOCKED_ANIM, [popup] {
            if (popup) popup->ProgressFlowComplete(true);
        });
        // Without an animation to wait for, the popup goes on at once.
        if (!playing && popup) popup->ProgressFlowComplete(true);
    } else {
        if (popup) popup->ProgressFlowComplete(false);
        if (m_uiAnimator) m_uiAnimator->PlayAnimation(STILL_LOCKED_ANIM);
    }
}
