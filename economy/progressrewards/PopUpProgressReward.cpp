/*
 * Runs the reward popup from the bar's fill to a single result for the caller. Config stores the
 * callback and starts the bar, which reports back through ProgressFlowComplete. An unfinished bar
 * closes the popup after a wait; a full one leads to Award, directly or after a video, or to
 * OnNoThanksPressed. m_decided lets just one of those two take effect, and CloseWithResult is the
 * common exit, guarded by m_resultSent.
 */
#include "economy/progressrewards/PopUpProgressReward.h"

#include <utility>

#include "core/brenlo/Brenlo.h"
#include "economy/inventory/InventoryItemData.h"
#include "economy/progressrewards/ProgressRewardAnalytics.h"
#include "economy/progressrewards/ProgressRewardItem.h"
#include "economy/progressrewards/ProgressRewardSettingsAccess.h"
#include "framework/routines/CoroutineUtils.h"
#include "platform/engine/Log.h"
#include "platform/engine/Routine.h"
#include "platform/engine/TypeInfo.h"
#include "platform/engine/World.h"
#include "platform/engine/WorldService.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "settings/remote/ProgressRewardSettings.h"

namespace {

// Whether a reward popup is open, per world.
struct ProgressRewardPopupState : engine::WorldService {
    explicit ProgressRewardPopupState(engine::World&) {}
    bool m_isShowing = false;
};

// Gives null when there is no current world, and without make also when the service is not found,
// so callers test the result.
ProgressRewardPopupState* State(bool make) {
    engine::World* world = engine::World::Current();
    if (!world) return nullptr;
    return make ? &world->Service<ProgressRewardPopupState>()
                : world->FindService<ProgressRewardPopupState>();
}

void SetShowing(bool showing) {
    // Clearing the flag passes make as false, so closing does not create the service merely to
    // write false into it.
    if (ProgressRewardPopupState* state = State(showing)) state->m_isShowing = showing;
}

}  // namespace

void PopUpProgressReward::Reflect(engine::TypeInfo<PopUpProgressReward>& t) {
    t.Inherit<BNCore::PopUpBase>()
        .Field("m_progressRewardItem", &PopUpProgressReward::m_progressRewardItem)
        .Field("m_rewardedVideoButton", &PopUpProgressReward::m_rewardedVideoButton)
        .Field("m_noThanksButton", &PopUpProgressReward::m_noThanksButton)
        .Field("m_rewardAdSuccessCloseDelayInSeconds",
               &PopUpProgressReward::m_rewardAdSuccessCloseDelayInSeconds)
        .Field("m_iconImage", &PopUpProgressReward::m_iconImage)
        .Method("OnRewardVideoClicked", &PopUpProgressReward::OnRewardVideoClicked)
        .Method("OnRewardVideoComplete", &PopUpProgressReward::OnRewardVideoComplete)
        .Method("OnNoThanksPressed", &PopUpProgressReward::OnNoThanksPressed);
}

bool PopUpProgressReward::IsShowing() {
    const ProgressRewardPopupState* state = State(false);
    return state && state->m_isShowing;
}

void PopUpProgressReward::Config(int levelForOverride, ResultCallback callback) {
    // Stored before anything can fail, because the early exits below already report through it.
    m_levelCompleteCallback = std::move(callback);
    SetShowing(true);
    if (m_rewardedVideoButton) m_rewardedVideoButton->SetActive(false);
    if (m_noThanksButton) m_noThanksButton->SetActive(false);
    if (!m_progressRewardItem) {
        engine::Log::Error("PopUpProgressReward: the template has no progress reward item");
        CloseWithResult(Result::PopupNotShown);
        return;
    }
    if (!m_progressRewardItem->Config(levelForOverride, this)) {
        // Every item left was skipped: nothing to fill, and the caller hears so at once.
        CloseWithResult(Result::PopupNotShown);
        return;
    }
    m_itemToUnlock = m_progressRewardItem->ItemData();
    if (m_iconImage && m_itemToUnlock) m_iconImage->SetSprite(m_itemToUnlock->displayImage);
}

void PopUpProgressReward::ProgressFlowComplete(bool hasUnlocked) {
    // The bar may end its fill after the result has gone out; nothing may start then.
    if (m_resultSent) return;
    const auto* settings = ProgressRewardSettingsAccess::Get();
    engine::Ref<PopUpProgressReward> self(this);
    if (!hasUnlocked) {
        const long long wait = settings ? settings->stillLockedContinueTime : 0;
        // The setting is in milliseconds: 1500 waits 1.5 seconds, while 0 or absent settings fall
        // back to CONTINUE_DELAY, 2 seconds.
        const float seconds = wait == 0 ? CONTINUE_DELAY : static_cast<float>(wait) / 1000.0f;
        StartCoroutine(BNGameplay::CoroutineUtils::DelayRealtime(seconds, [self] {
            // The popup may be destroyed during the wait, so the callback goes through a checked
            // reference instead of a bare this.
            if (self) self->CloseWithResult(Result::RewardInProgress);
        }));
        return;
    }
    // Lets OnRewardVideoComplete award the item; before this point a completed video is ignored.
    m_atTarget = true;
    if (m_rewardedVideoButton) m_rewardedVideoButton->SetActive(true);
    Brenlo::IncreaseRewardAdOfferedCount();
    const std::string id = m_itemToUnlock ? m_itemToUnlock->clientID : std::string();
    ProgressRewardManager::ItemAtTargetPercent.Send(id);
    // Listeners of the event run arbitrary code and may destroy the popup, so no member is touched
    // until this check has passed.
    if (!self) return;
    if (settings && settings->useRewardAd) {
        // The handle is kept so that either decision can stop the pending no-thanks button. From
        // here the popup waits for the player.
        m_missOutCoroutine = StartCoroutine(MissOutFlow());
        return;
    }
    if (m_rewardedVideoButton) m_rewardedVideoButton->SetActive(false);
    Award();
}

engine::Routine PopUpProgressReward::MissOutFlow() {
    const auto* settings = ProgressRewardSettingsAccess::Get();
    // Milliseconds to seconds: 3000 becomes 3.0. Without settings there is no wait.
    const double wait = settings ? static_cast<double>(settings->timeBeforeNoThanksShown) / 1000.0 : 0.0;
    co_await engine::WaitForSecondsRealtime{wait};
    if (m_noThanksButton && !m_decided) m_noThanksButton->SetActive(true);
}

void PopUpProgressReward::OnRewardVideoClicked() {}

void PopUpProgressReward::OnRewardVideoComplete() {
    if (m_atTarget) Award();
}

void PopUpProgressReward::Award() {
    if (m_decided || m_resultSent) return;
    // Set before the unlock and the analytics, so a repeated video completion or a no-thanks press
    // reached from them does nothing.
    m_decided = true;
    const std::string id = m_itemToUnlock ? m_itemToUnlock->clientID : std::string();
    ProgressRewardManager* manager = ProgressRewardManager::Instance();
    IProgressRewardable* source = manager ? manager->ProgressRewardable() : nullptr;
    if (!id.empty() && source) {
        const auto* settings = ProgressRewardSettingsAccess::Get();
        // The item is equipped as the settings say, and equipped by default when they are absent.
        source->UnlockItemWithClientId(id, settings ? settings->equipAfterRV : true);
    }
    ProgressRewardAnalytics::Send(id, true);
    // Otherwise the no-thanks routine would outlive the decision and keep waiting.
    StopCoroutine(m_missOutCoroutine);
    HideButtons();
    engine::Ref<PopUpProgressReward> self(this);
    // The popup stays up for the delay set in the template, 1 second by default. AdRewardShown is
    // also the result when the item was awarded without a video.
    StartCoroutine(BNGameplay::CoroutineUtils::Delay(m_rewardAdSuccessCloseDelayInSeconds, [self] {
        if (self) self->CloseWithResult(Result::AdRewardShown);
    }));
}

void PopUpProgressReward::OnNoThanksPressed() {
    if (m_decided || m_resultSent) return;
    m_decided = true;
    StopCoroutine(m_missOutCoroutine);
    HideButtons();
    const std::string id = m_itemToUnlock ? m_itemToUnlock->clientID : std::string();
    ProgressRewardAnalytics::Send(id, false);
    if (ProgressRewardManager* manager = ProgressRewardManager::Instance()) {
        // The source marks the item as skipped before the manager is told; an empty id reaches
        // neither. The popup then closes without a delay, unlike after an award.
        if (IProgressRewardable* source = manager->ProgressRewardable(); source && !id.empty())
            source->SkipItemWithClientId(id);
        if (!id.empty()) manager->UserSkippedReward(id);
    }
    CloseWithResult(Result::RewardRejected);
}

void PopUpProgressReward::HideButtons() {
    // Covers inactive buttons too, so one that is shown later still does not accept presses.
    for (engine::Button* button : GetGameObject()->GetComponentsInChildren<engine::Button>(true)) {
        button->SetInteractable(false);
    }
    if (m_rewardedVideoButton) m_rewardedVideoButton->SetActive(false);
    if (m_noThanksButton) m_noThanksButton->SetActive(false);
}

void PopUpProgressReward::CloseWithResult(Result result) {
    if (m_resultSent) return;
    // Set before the callback runs, so a callback that leads back here cannot send a second
    // result.
    m_resultSent = true;
    // Moved into a local because the callback may destroy the popup, and with it the member, while
    // it is still running. The member is then set to null, as a moved-from function has no
    // specified content.
    ResultCallback callback = std::move(m_levelCompleteCallback);
    m_levelCompleteCallback = nullptr;
    engine::Ref<PopUpProgressReward> self(this);
    if (callback) callback(result);
    // Close is called just when the popup survived its own callback.
    if (self) Close();
}

void PopUpProgressReward::OnDestroy() {
    // The flag is cleared here and not in CloseWithResult, so IsShowing stays true until the popup
    // is really destroyed.
    SetShowing(false);
    PopUpBase::OnDestroy();
}
