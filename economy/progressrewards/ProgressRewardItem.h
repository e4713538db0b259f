#pragma once
#include <memory>
#include <string>

#include "core/singletons/BaseBehaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/RoutineHandle.h"

class InventoryItemData;
class PopUpProgressReward;

namespace BNCore {
class UIAnimator;
}

namespace engine {
class Image;
class Text;
template <class T>
class TypeInfo;
}  // namespace engine

// The reward bar of the progress-reward popup: shows the next item and fills its percent by the
// level's increase (real time), then tells the popup whether the item reached its target.
class ProgressRewardItem : public BNCore::BaseBehaviour {
public:
    static constexpr const char* UNLOCKED_ANIM = "Unlocked";
    static constexpr const char* STILL_LOCKED_ANIM = "StillLocked";
    static constexpr float LERP_WAIT = 0.5f;
    static constexpr float HAPTICS_EVERY_X_SECONDS = 0.1f;

    static void Reflect(engine::TypeInfo<ProgressRewardItem>& t);

    // Picks the item (an item already at its target is skipped for the next) and starts the fill.
    // False, with nothing started, when the source has no item to fill.
    bool Config(int levelForOverride, PopUpProgressReward* progressRewardPopup);
    void UpdateDisplay(float newPercentage);
    // Reads the source's next item and its saved percent; false when there is none.
    bool GetUnlockData();
    const std::shared_ptr<InventoryItemData>& ItemData() const { return m_itemData; }
    float CurrentProgress() const { return m_currentProgress; }

private:
    engine::Routine IncreasePercentage();
    void FillEnded();

    engine::Ref<engine::Image> m_displayImage;
    engine::Ref<engine::Image> m_fillImageDisplay;
    engine::Ref<engine::Image> m_fillImageBar;  // optional
    engine::Ref<engine::Text> m_progressDisplayText;
    engine::Ref<BNCore::UIAnimator> m_uiAnimator;  // optional
    std::string m_percentageFormat = "{0}%";
    engine::Ref<PopUpProgressReward> m_progressRewardPopup;
    std::shared_ptr<InventoryItemData> m_itemData;
    engine::RoutineHandle m_increasePercentageCorotine;
    float m_currentProgress = 0.0f;
    int m_levelForOverride = 0;
};
