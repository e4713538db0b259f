/*
 * Holds the arithmetic and the saved state of the progress rewards, and guards the way into the
 * popup. Increases come from the remote settings, read anew on each query, while percents live in
 * the preferences under one key combined with the item's client id. TryDoUnlockFlow checks that
 * there is something to fill before it creates the popup, then hands over the level and the
 * callback.
 */
#include "economy/progressrewards/ProgressRewardManager.h"

#include <cstdint>
#include <utility>

#include "core/brenlo/Brenlo.h"
#include "core/ui/PopUpBase.h"
#include "economy/cosmetics/CosmeticManager.h"
#include "economy/progressrewards/PopUpProgressReward.h"
#include "economy/progressrewards/ProgressRewardSettingsAccess.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/TypeInfo.h"
#include "settings/remote/ProgressRewardSettings.h"

void ProgressRewardManager::Reflect(engine::TypeInfo<ProgressRewardManager>&) {}

void ProgressRewardManager::Init() {
    // The customisation store, when it sits on this object, is the source; else the cosmetics.
    if (auto* own = GetGameObject()->GetComponent<IProgressRewardable>()) {
        // Kept as a component reference, not a bare interface pointer, so that a destroyed store
        // is seen as empty. The flag remembers that a store was found, which keeps
        // ProgressRewardable from turning to the cosmetics once it is gone.
        m_progressRewardable = dynamic_cast<engine::Component*>(own);
        m_hasOwnSource = true;
    }
}

IProgressRewardable* ProgressRewardManager::ProgressRewardable() const {
    // The cosmetics are reached only when asked for, so a query that needs no item (the unlock
    // level of a store item) makes no cosmetics manager.
    if (!m_progressRewardable && !m_hasOwnSource) m_progressRewardable = CosmeticManager::Instance();
    // Casting an empty reference yields null, so callers have one test for a missing source.
    return dynamic_cast<IProgressRewardable*>(m_progressRewardable.Get());
}

bool ProgressRewardManager::IsEnabled() const {
    const auto* settings = ProgressRewardSettingsAccess::Get();
    return settings && settings->isEnabled;
}

int ProgressRewardManager::GetDefaultReward() const {
    const auto* settings = ProgressRewardSettingsAccess::Get();
    return settings ? settings->progressTowardsRewardDefault : 0;
}

// With overrides {50, -1, 0} and a default of 20, completions 0 to 3 give 50, 20, 0 and 20: a
// negative entry means the default, 0 is a real override, and an index outside the list falls back
// to the default.
int ProgressRewardManager::GetRewardIncreaseForLevel(int levelCompletionIndex) const {
    const auto* settings = ProgressRewardSettingsAccess::Get();
    if (settings && settings->progressTowardsRewardOverride && levelCompletionIndex >= 0) {
        const auto& overrides = *settings->progressTowardsRewardOverride;
        const auto at = static_cast<size_t>(levelCompletionIndex);
        if (at < overrides.size() && overrides[at] >= 0) return overrides[at];
    }
    return GetDefaultReward();
}

// Simulates completions one after another. With a flat default of 30 each reward takes four (30,
// 60, 90, 120), so index 1 gives 8. The sum restarts at 0 for each reward while the completion
// count runs on, and a negative index gives 0.
int ProgressRewardManager::GetUnlockByIndex(int index) const {
    const auto* settings = ProgressRewardSettingsAccess::Get();
    const size_t overrideCount = settings && settings->progressTowardsRewardOverride
                                     ? settings->progressTowardsRewardOverride->size()
                                     : 0;
    const int defaultReward = GetDefaultReward();
    int completions = 0;
    for (int reward = 0; reward <= index; ++reward) {
        // 64 bits wide because a sum just under the target plus a very large increase would
        // overflow an int.
        int64_t sum = 0;
        while (sum < static_cast<int64_t>(TARGET_PERCENT)) {
            // Past the overrides only the default adds anything: when it cannot, the reward is
            // never filled.
            if (static_cast<size_t>(completions) >= overrideCount && defaultReward <= 0) return -1;
            sum += GetRewardIncreaseForLevel(completions);
            ++completions;
        }
    }
    return completions;
}

// An item with nothing saved reads as 0 percent.
float ProgressRewardManager::GetRewardProgressFromClientID(const std::string& clientID) const {
    return Brenlo::GetFloat(CURRENT_PROGRESS, 0.0f, clientID);
}

void ProgressRewardManager::SetNewProgressForClientID(const std::string& clientID, float progress) {
    Brenlo::SetFloat(CURRENT_PROGRESS, progress, clientID);
}

// Clears the percent only; the item source is not told of the skip here.
void ProgressRewardManager::UserSkippedReward(const std::string& clientID) {
    SetNewProgressForClientID(clientID, 0.0f);
}

bool ProgressRewardManager::HasProgressedEnoughToUnlock(const std::string& clientID) const {
    return GetRewardProgressFromClientID(clientID) >= TARGET_PERCENT;
}

void ProgressRewardManager::TryDoUnlockFlow(int levelForOverride, ResultCallback callback) {
    // Holds the callback by reference, so it may be used only before the callback is moved into
    // the popup at the end. From there on the popup has the duty to answer.
    auto answer = [&callback](Result result) {
        if (callback) callback(result);
    };
    IProgressRewardable* source = ProgressRewardable();
    if (!source || source->HasUnlockedAllProgressRewardItems()) return answer(Result::PopupNotShown);
    if (PopUpProgressReward::IsShowing()) return;
    if (!IsEnabled()) return answer(Result::PopupNotShown);
    // Everything left was skipped: there is nothing to fill toward.
    if (!source->GetNextProgressRewardUnlock()) return answer(Result::PopupNotShown);
    auto* popup = BNCore::PopUpBase::ShowPopup<PopUpProgressReward>(PopUpProgressReward::PREFAB_NAME);
    if (!popup) return answer(Result::PopupNotShown);
    popup->Config(levelForOverride, std::move(callback));
}
