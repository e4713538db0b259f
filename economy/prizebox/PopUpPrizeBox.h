#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/PopUpBase.h"
#include "economy/prizebox/PrizeManager.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/RoutineHandle.h"

namespace BNCore {
class UIAnimator;
}
namespace engine {
class Button;
class Image;
class Sprite;
class Transform;
}  // namespace engine

class PrizeBoxCell;
class PrizeBoxKeyCell;

// The prize box: nine closed chests and three keys. Each chest opened uses a key and holds coins or
// the next cosmetic; when the keys are spent the player is offered three more (granted at once, no
// adverts in this build), at most twice, and may close the popup once the close button shows. After
// the second extra set is spent it closes itself. The winnings are paid when it closes, which happens
// once: from then on its buttons and chests do nothing.
class PopUpPrizeBox : public BNCore::PopUpBase {
public:
    static constexpr const char* PRIZE_BOX_DESCRIPTION = "prize_box";
    static constexpr int MAX_REWARD_VIDEOS = 2;
    static constexpr int NUMBER_OF_CELLS = 9;
    static constexpr int NUMBER_OF_KEYS = 3;
    static constexpr float TIME_BETWEEN_WIGGLES = 2.5f;
    static constexpr int MAX_CELLS_CAN_UNLOCK = 9;
    static constexpr float CLOSE_DELAY = 2.0f;
    static constexpr const char* PREFAB_NAME = "Prefabs/Popups/PopUpPrizeBox";
    static constexpr const char* ANIM_DOUBLEBUTTON_INTRO = "DoubleButton-Intro";
    static constexpr const char* ANIM_DOUBLEBUTTON_PULSE = "DoubleButton-Pulse";  // not played

    // A cosmetic was won; the coins won.
    inline static engine::Event<bool, int64_t> PopUpClosed;

    static void Reflect(engine::TypeInfo<PopUpPrizeBox>& t);

    static bool IsShowing();

    void Config(const std::array<int, PrizeManager::NUMBER_OF_PRIZES>& unlocks);
    // Bound in the template.
    void OnClosePrizePopUpPressed();
    void OnMoreKeysPressed();
    void OnAdSuccess();
    void OnAdFailed();

    // Used by the chests.
    void OpenBox();
    void OpenAnimFinished();
    int GetNextUnlockValue();
    int GetCosmeticUnlockIndex() const;
    bool CanOpenMore() const;
    void SetUnlockID(const std::string& unlockID) { m_clientIDOfUnlock = unlockID; }
    void AddToPrizeMoney(int money) { m_prizeMoney += money; }
    bool AllowHardBackButtonPress() const override { return false; }

    // Read by tests and the chests.
    bool IsClosingFlow() const { return m_closingFlow; }
    int64_t PrizeMoney() const { return m_prizeMoney; }
    const std::string& ClientIDOfUnlock() const { return m_clientIDOfUnlock; }
    const std::vector<engine::Ref<PrizeBoxCell>>& Cells() const { return m_cells; }
    const std::vector<engine::Ref<PrizeBoxKeyCell>>& Keys() const { return m_keys; }
    int KeyIndex() const { return m_keyIndex; }
    int UnlockIndex() const { return m_unlockIndex; }

protected:
    void OnDestroy() override;

private:
    engine::Routine Wiggle();
    engine::Routine DelayFlow(float delaySeconds);
    engine::Routine DelayedClose(float delaySeconds);
    void StopCloseDelay();
    void SetCloseButtonShown(bool shown);
    void ShowMoreKeysOffer();
    bool NoOpeningAnimationRuns() const { return m_cellsWaitingToOpenFinish <= 0; }

    engine::Ref<engine::GameObject> m_cell;
    engine::Ref<engine::GameObject> m_key;
    engine::Ref<engine::Transform> m_cellGrid;
    engine::Ref<engine::Transform> m_keyGrid;
    engine::Ref<engine::GameObject> m_moreKeys;
    engine::Ref<BNCore::UIAnimator> m_moreKeysAnim;
    engine::Ref<engine::Button> m_closeButton;
    engine::Ref<engine::Image> m_bestUnlock;
    std::shared_ptr<engine::Sprite> m_bestFallback;

    std::vector<int> m_unlocks;
    std::vector<engine::Ref<PrizeBoxCell>> m_cells;
    std::vector<engine::Ref<PrizeBoxKeyCell>> m_keys;
    int m_unlockIndex = 0;
    int m_keyIndex = 2;
    int m_numberOfRewardVideosWatched = 0;
    std::string m_clientIDOfUnlock;  // empty: no cosmetic won
    int64_t m_prizeMoney = 0;
    int m_cellsWaitingToOpenFinish = 0;
    int m_attempts = 1;
    engine::RoutineHandle m_closeDelay;
    bool m_forceCosmeticApplied = false;
    bool m_closingFlow = false;
    bool m_configured = false;
};
