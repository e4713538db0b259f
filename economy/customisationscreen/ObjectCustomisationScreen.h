#pragma once
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "core/ui/Screen.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

class ObjectCustomisationCategoryData;
class ObjectCustomisationCategoryUIItem;
class ObjectCustomisationUIItem;

namespace BNGameplay {
class AnimatorHelper;
}
namespace engine {
class Button;
class GameObject;
class Text;
class Transform;
}  // namespace engine

// The customisation store's screen: a row of category tabs, the item buttons of the selected
// category, and a random-unlock button that, for the category's current random-unlock price, runs a
// short roulette over the category's locked random-unlock items and unlocks the one it lands on. The
// owner pushes and pops it; SetOnComplete tells the owner the player left.
class ObjectCustomisationScreen : public BNUserInterface::Screen {
public:
    using Action = std::function<void()>;
    using CategoryPtr = std::shared_ptr<ObjectCustomisationCategoryData>;
    static constexpr const char* ANIM_RANDOM_BUTTON_IDLE = "RandomButton-Idle";
    static constexpr const char* ANIM_RANDOM_BUTTON_DEACTIVATED = "RandomButton-Deactivated";

    // One step of the roulette: the available position highlighted and the wait after it.
    struct RouletteStep {
        int position;
        float wait;
    };
    // `loops` passes over `count` positions starting from `start`, each pass slower by `delayTime`;
    // empty when there is nothing to circle or no pass to run.
    static std::vector<RouletteStep> RouletteOrder(int count, int start, int loops, float delayTime);

    static void Reflect(engine::TypeInfo<ObjectCustomisationScreen>& t);

    void SetOnComplete(Action onComplete) { m_onComplete = std::move(onComplete); }
    void OnBackPressed() override;
    void CategoryTabPressed(ObjectCustomisationCategoryUIItem* tabPressed);
    void SelectUpgradePanel(const CategoryPtr& categoryData);
    void EnableUpgradePanel(const CategoryPtr& categoryData);
    void UpdateUpgradePanels();
    void FindAvailableButtons();
    void ConfigureValues();
    int GetCurrentValue() const;
    // Bound to the random-unlock button.
    void UnlockRandomPressed();
    engine::Routine RandomUnlockSequence(int moneyValue);
    // True when the bank took the money and the item was unlocked.
    bool RandomUnlockItem(int randomIndex, int moneyValue);

    const std::vector<engine::Ref<ObjectCustomisationUIItem>>& SpawnedButtons() const {
        return m_spawnedButtons;
    }
    const std::vector<engine::Ref<ObjectCustomisationUIItem>>& AvailableRandomUnlockButtons() const {
        return m_availableRandomUnlockButtons;
    }
    ObjectCustomisationCategoryUIItem* CurrentSelectedTab() const { return m_currentSelectedTab.Get(); }
    ObjectCustomisationCategoryUIItem* TabOf(const CategoryPtr& category) const;

protected:
    void Start() override;

private:
    void BlockInput();
    void SetInputBlocked(bool blocked);
    bool CanAffordRandomUnlock() const;
    void FinishRandomUnlock(int randomIndex, int moneyValue);

    engine::Ref<engine::Transform> m_upgradeTabsRoot;
    engine::Ref<engine::Transform> m_upgradePanelsRoot;
    engine::Ref<engine::GameObject> m_tabPrefab;
    engine::Ref<engine::GameObject> m_buttonPrefab;
    float m_blockInputForXAfterPressed = 0.75f;
    engine::Ref<engine::GameObject> m_inputBlocker;
    engine::Ref<engine::Text> m_unlockRandomText;
    engine::Ref<engine::Button> m_unlockRandomButton;
    int32_t m_minButtonsAvailable = 0;
    int32_t m_numberLoops = 3;
    float m_delayTime = 0.06f;

    engine::Ref<ObjectCustomisationCategoryUIItem> m_currentSelectedTab;
    std::map<CategoryPtr, engine::Ref<ObjectCustomisationCategoryUIItem>> m_spawnedTabs;
    std::vector<engine::Ref<ObjectCustomisationUIItem>> m_spawnedButtons;
    std::vector<engine::Ref<ObjectCustomisationUIItem>> m_availableRandomUnlockButtons;
    Action m_onComplete;
    engine::Ref<BNGameplay::AnimatorHelper> m_unlockRandomAnimatorHelper;
    bool m_rouletteRunning = false;
    engine::Subscription m_moneyChanged;
    engine::Subscription m_buttonPressed;
};
