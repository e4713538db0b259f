#pragma once
#include <cstdint>
#include <span>
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/EnumNames.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace BNGameplay {
class AnimatorHelper;
}

// What an upgrade button pays with.
enum class CostType : int { MONEY = 0 };
std::span<const engine::EnumName<CostType>> EnumNames(CostType);

// A ready-made button that buys one level of one named upgrade with money from the bank and shows
// its cost, value and level. It lights a hint arrow while a first purchase (or one long put off) is
// affordable, can block the rest of the screen while every upgrade's hint is lit, and shakes now and
// then while affordable.
//
// The interactable state and the purchase use m_currencyID; the hint, the shake, the default state
// and the affordability counter at start use the default currency. The balance subscription lasts
// from creation to destruction, so a disabled button still refreshes.
class UpgradeButton : public engine::Behaviour {
public:
    static constexpr const char* ANIM_UPGRADEBUTTON_DEFAULT = "UpgradeButton-Default";
    static constexpr const char* ANIM_UPGRADEBUTTON_RV = "UpgradeButton-RV";  // not played here
    static constexpr const char* ANIM_UPGRADEBUTTON_DISABLED = "UpgradeButton-Disabled";
    static constexpr const char* ANIM_UPGRADEBUTTON_MAXED = "UpgradeButton-Maxed";
    static constexpr const char* ANIM_UPGRADEBUTTON_SHAKE = "UpgradeButton-Shake";
    static constexpr const char* ANIM_UPGRADEBUTTON_PRESSED = "UpgradeButton-Pressed";
    static constexpr float VFX_PRESS_SPAWN_TIME = 1.0f;
    static constexpr const char* OFFER_PREFIX = "upgrade_";  // not used here
    static constexpr const char* UPGRADE_AFFORD_COST = "upgrade_afford_cost";
    static constexpr const char* UPGRADE_UNAFFORD_COST = "upgrade_unafford_cost";
    static constexpr const char* UPGRADE_PURCHASED = "upgrade_purchased";

    static void Reflect(engine::TypeInfo<UpgradeButton>& t);

    // Bound to the button's click in the template.
    void OnPressed();
    void UpdateUI();
    // Takes a place in a shake wave and starts the shake routine.
    void SetWaveAnimParams(int index, float waveButtonDelay, float waveDelay);
    engine::Routine ShakeAnimation(float waveButtonDelay, float waveDelay);
    // A roll in 0..99 below the upgrade's free-upgrade chance.
    bool RandomVideoRewardChance();
    bool IsAtLevelCap();
    void SetOrder();
    void EnableUpgradeHint(bool enable);
    void SetMaxLevelVisual();
    void SetToDefaultState();
    void SpawnPressVFX();
    void PlayPressAnim();
    void CoinPurchase();

    int64_t GetUpgradeCost() const { return m_upgradeCost; }
    engine::Button* GetButton() const { return m_button.Get(); }

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;

private:
    static int64_t Balance(const std::string& currencyID);
    void RefreshCost();
    void PlayState(const char* state);
    void SetInteractable(bool interactable);

    std::string m_levelFormat = "Level {0}";
    engine::Ref<engine::Text> m_costText;
    engine::Ref<engine::Text> m_nameText;
    engine::Ref<engine::Text> m_levelText;
    engine::Ref<engine::Text> m_valueText;
    std::string m_upgradeType;
    engine::Ref<engine::GameObject> m_FTUEUpgradeArrow;
    engine::Ref<engine::GameObject> m_uiBlocker;
    engine::Ref<engine::GameObject> m_onPressVFX;
    std::string m_currencyDescription;
    std::string m_currencyID;
    CostType m_costType = CostType::MONEY;

    int64_t m_upgradeCost = 0;
    engine::Ref<BNGameplay::AnimatorHelper> m_animatorHelper;
    engine::Ref<engine::Button> m_button;
    bool m_started = false;
    int32_t m_index = 0;
    engine::Subscription m_moneyValueChanged;
};
