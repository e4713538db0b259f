#pragma once
#include <memory>

#include "core/ui/PopUpBase.h"
#include "economy/progressrewards/ProgressRewardManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/RoutineHandle.h"

class InventoryItemData;
class ProgressRewardItem;

namespace engine {
class Image;
template <class T>
class TypeInfo;
}  // namespace engine

// The popup after a level: fills the bar toward the next reward item; at the target the item is
// taken (after a rewarded video, or at once) or declined, which skips it. Ends with exactly one
// result to its caller. Only one shows at a time.
class PopUpProgressReward : public BNCore::PopUpBase {
public:
    using Result = ProgressRewardManager::Result;
    using ResultCallback = ProgressRewardManager::ResultCallback;
    static constexpr const char* PREFAB_NAME = "Prefabs/Popups/PopUpProgressReward";
    static constexpr float CONTINUE_DELAY = 2.0f;

    static void Reflect(engine::TypeInfo<PopUpProgressReward>& t);

    static bool IsShowing();

    // Starts the fill. When the source has no item to fill, closes at once with PopupNotShown.
    void Config(int levelForOverride, ResultCallback callback);
    // Called by the bar when its fill ended.
    virtual void ProgressFlowComplete(bool hasUnlocked);
    // Bound in the template: the click does nothing, the completed video awards the item.
    virtual void OnRewardVideoClicked();
    void OnRewardVideoComplete();
    virtual void OnNoThanksPressed();

protected:
    void OnDestroy() override;

private:
    // Shows the no-thanks button once the rewarded video has been on offer for a while.
    engine::Routine MissOutFlow();
    void Award();
    void CloseWithResult(Result result);
    void HideButtons();

    engine::Ref<ProgressRewardItem> m_progressRewardItem;
    engine::Ref<engine::GameObject> m_rewardedVideoButton;
    engine::Ref<engine::GameObject> m_noThanksButton;
    float m_rewardAdSuccessCloseDelayInSeconds = 1.0f;
    engine::Ref<engine::Image> m_iconImage;  // optional
    std::shared_ptr<InventoryItemData> m_itemToUnlock;
    engine::RoutineHandle m_missOutCoroutine;
    ResultCallback m_levelCompleteCallback;
    bool m_atTarget = false;
    bool m_decided = false;  // taken or declined: the buttons do nothing more
    bool m_resultSent = false;
};
