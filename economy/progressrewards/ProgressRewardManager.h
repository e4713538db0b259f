#pragma once
#include <functional>
#include <memory>
#include <string>

#include "core/singletons/MonoSingleton.h"
#include "economy/progressrewards/IProgressRewardable.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

namespace BNGameSettings {
class GameSettings;
}

namespace engine {
template <class T>
class TypeInfo;
}

// The rules of the progress rewards: how much a level completion adds toward the next reward item,
// the saved percent per item, and the flow that opens the reward popup after a level. The items come
// from the IProgressRewardable component on the manager's own object (the customisation store),
// else from the cosmetics.
class ProgressRewardManager : public BNCore::MonoSingleton<ProgressRewardManager> {
public:
    enum class Result { AdRewardShown = 0, RewardRejected = 1, RewardInProgress = 2, PopupNotShown = 3 };
    using ResultCallback = std::function<void(Result)>;

    static constexpr float TARGET_PERCENT = 100.0f;
    static constexpr const char* CURRENT_PROGRESS = "progress_reward_current_progress";

    inline static engine::Event<> ItemFillStartedEvent;
    // Client id, and whether the item reached its target.
    inline static engine::Event<const std::string&, bool> ItemFillEndedEvent;
    inline static engine::Event<const std::string&> ItemAtTargetPercent;

    static void Reflect(engine::TypeInfo<ProgressRewardManager>& t);

    // The remote switch; false without settings.
    bool IsEnabled() const;
    bool HasProgressedEnoughToUnlock(const std::string& clientID) const;
    // The override for this completion when there is one of 0 or more, else the default.
    int GetRewardIncreaseForLevel(int levelCompletionIndex) const;
    int GetDefaultReward() const;
    // The number of level completions that fill rewards 0 to `index` (what passes 100 % is lost);
    // -1 when the increases left can never fill them (an increase of 0 or less with no override
    // left to help).
    int GetUnlockByIndex(int index) const;
    float GetRewardProgressFromClientID(const std::string& clientID) const;
    void SetNewProgressForClientID(const std::string& clientID, float progress);
    void UserSkippedReward(const std::string& clientID);
    // Opens the reward popup for the level just completed. Calls back exactly once with the popup's
    // result, or with PopupNotShown when the feature is off, everything is unlocked, the source has
    // no next item or no popup could be made; calls nothing while another reward popup is showing.
    void TryDoUnlockFlow(int levelForOverride, ResultCallback callback);

    // The item source: the store on this object, else the cosmetics (made when first asked for);
    // none when the store is gone.
    IProgressRewardable* ProgressRewardable() const;

protected:
    void Init() override;

private:
    mutable engine::Ref<engine::Component> m_progressRewardable;
    bool m_hasOwnSource = false;
};
