/*
 * Drives one upgrade button: it shows price, value and level, takes the payment and raises the
 * level. UpdateUI is the central refresh, run at start, on re-enabling, when money changes, after
 * a purchase and after the press animation. It recomputes m_upgradeCost, which the affordability
 * checks elsewhere rely on. A press goes through CoinPurchase, which charges the bank before it
 * asks the manager to upgrade. Two saved values per upgrade type, a count of affordable starts and
 * a purchased flag, decide whether the hint arrow appears.
 */
#include "economy/upgrades/UpgradeButton.h"

#include <array>

#include "core/audio/AudioSoundList.h"
#include "core/brenlo/Brenlo.h"
#include "core/facade/Umbrella.h"
#include "economy/bank/BaseBank.h"
#include "economy/format/NumberFormat.h"
#include "economy/upgrades/UpgradeManager.h"
#include "framework/extensions/AnimatorHelper.h"
#include "framework/routines/CoroutineUtils.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeInfo.h"
#include "platform/math/Random.h"

// The argument's value is unused; its type alone selects this overload.
std::span<const engine::EnumName<CostType>> EnumNames(CostType) {
    static constexpr std::array<engine::EnumName<CostType>, 1> NAMES = {{{CostType::MONEY, "MONEY"}}};
    return NAMES;
}

void UpgradeButton::Reflect(engine::TypeInfo<UpgradeButton>& t) {
    t.Field("m_levelFormat", &UpgradeButton::m_levelFormat)
        .Field("m_costText", &UpgradeButton::m_costText)
        .Field("m_nameText", &UpgradeButton::m_nameText)
        .Field("m_levelText", &UpgradeButton::m_levelText)
        .Field("m_valueText", &UpgradeButton::m_valueText)
        .Field("m_upgradeType", &UpgradeButton::m_upgradeType)
        .Field("m_FTUEUpgradeArrow", &UpgradeButton::m_FTUEUpgradeArrow)
        .Field("m_uiBlocker", &UpgradeButton::m_uiBlocker)
        .Field("m_onPressVFX", &UpgradeButton::m_onPressVFX)
        .Field("m_currencyDescription", &UpgradeButton::m_currencyDescription)
        .Field("m_currencyID", &UpgradeButton::m_currencyID)
        .Field("m_costType", &UpgradeButton::m_costType)
        .Method("OnPressed", &UpgradeButton::OnPressed);
}

void UpgradeButton::Awake() {
    // The event's arguments are ignored: a change in any currency refreshes the whole button.
    m_moneyValueChanged = BaseBank::MoneyValueChanged.Subscribe(
        GetLifeToken(), [this](int64_t, const std::string&, int64_t) { UpdateUI(); });
    m_animatorHelper = GetGameObject()->GetComponent<BNGameplay::AnimatorHelper>();
    m_button = GetGameObject()->GetComponentInChildren<engine::Button>(true);
}

void UpgradeButton::Start() {
    UpgradeManager* manager = UpgradeManager::Instance();
    if (m_nameText && manager) m_nameText->SetText(manager->GetName(m_upgradeType));
    // The counter counts starts at which the upgrade was affordable, so it must see the real price,
    // not the 0 the figure holds before its first refresh.
    RefreshCost();
    if (BaseBank* bank = BaseBank::Instance(); bank && bank->CanAfford(m_upgradeCost, ""))
        Brenlo::IncrementAndSetInt(UPGRADE_AFFORD_COST, 0, m_upgradeType);
    SetOrder();
    UpdateUI();
    m_started = true;
}

// An enable before Start has run does nothing, since Start does the first refresh itself once the
// price and order are set.
void UpgradeButton::OnEnable() {
    if (m_started) UpdateUI();
}

// Without a bank the balance counts as 0.
int64_t UpgradeButton::Balance(const std::string& currencyID) {
    BaseBank* bank = BaseBank::Instance();
    return bank ? bank->Money(currencyID) : 0;
}

void UpgradeButton::RefreshCost() {
    UpgradeManager* manager = UpgradeManager::Instance();
    m_upgradeCost = manager ? manager->GetCost(m_upgradeType) : 0;
}

void UpgradeButton::UpdateUI() {
    UpgradeManager* manager = UpgradeManager::Instance();
    if (!manager) return;
    // The level is read once and passed on, so price, value and level text all describe the same
    // step. It counts from 0 and is shown from 1: level 0 reads as 1.
    const int level = manager->GetLevel(m_upgradeType);
    m_upgradeCost = manager->GetCost(m_upgradeType, level);
    if (m_costText) m_costText->SetText(manager->GetCostFormatted(m_upgradeType, level));
    if (m_valueText) m_valueText->SetText(manager->GetValueFormatted(m_upgradeType, level));
    if (m_levelText) m_levelText->SetText(FillPattern(m_levelFormat, std::to_string(level + 1)));

    const bool capped = manager->IsAtLevelCap(m_upgradeType);
    if (m_FTUEUpgradeArrow) {
        // A threshold of -1 switches this reason for a hint off. With 3, the hint comes back once
        // the upgrade has been affordable at three starts without a purchase, because a purchase
        // resets the count to 0. An upgrade never bought is hinted whatever the count, but neither
        // reason applies at the level cap or when the balance is too low.
        const int32_t threshold = manager->GetAttemptsWhilstAvailableBeforeUpgradeHint(m_upgradeType);
        const bool putOff =
            threshold != -1 && Brenlo::GetInt(UPGRADE_AFFORD_COST, 0, m_upgradeType) >= threshold;
        const bool neverBought = !Brenlo::GetBool(UPGRADE_PURCHASED, false, m_upgradeType);
        EnableUpgradeHint(!capped && Balance("") >= m_upgradeCost && (putOff || neverBought));
    }

    // The cap is tested before the price, so a large balance cannot make a finished upgrade
    // pressable again.
    if (capped) {
        SetMaxLevelVisual();
    } else if (m_costType == CostType::MONEY) {
        const bool affordable = Balance(m_currencyID) >= m_upgradeCost;
        SetInteractable(affordable);
        PlayState(affordable ? ANIM_UPGRADEBUTTON_DEFAULT : ANIM_UPGRADEBUTTON_DISABLED);
    }
}

void UpgradeButton::EnableUpgradeHint(bool enable) {
    UpgradeManager* manager = UpgradeManager::Instance();
    if (!manager) return;
    // This button's own hint must be recorded first, because AreAllHintsActive below asks the
    // manager about the hints as a whole. The blocker therefore shows only when the last missing
    // hint comes on, and goes when one is withdrawn.
    manager->SetUpgradeHintActive(m_upgradeType, enable);
    if (m_FTUEUpgradeArrow) m_FTUEUpgradeArrow->SetActive(enable);
    if (m_uiBlocker && manager->GetForceUpdateOnHint(m_upgradeType))
        m_uiBlocker->SetActive(manager->AreAllHintsActive());
}

void UpgradeButton::OnPressed() {
    CoinPurchase();
    // The purchase sets its own animator state at once, so the press animation waits one frame to
    // play after it and not be replaced by it.
    StartCoroutine(BNGameplay::CoroutineUtils::WaitFrames(1, [this] { PlayPressAnim(); }));
}

void UpgradeButton::PlayPressAnim() {
    if (!m_animatorHelper) return;
    // The animation may finish after the button is destroyed; the reference is then empty and the
    // refresh is skipped. Otherwise UpdateUI restores the resting state that the press replaced.
    const engine::Ref<UpgradeButton> self(this);
    m_animatorHelper->Play(ANIM_UPGRADEBUTTON_PRESSED, [self] {
        if (self) self->UpdateUI();
    });
}

// Payment comes first and is the only gate: if the bank refuses, the method leaves before the
// level, the saved counters or the effects change.
void UpgradeButton::CoinPurchase() {
    UpgradeManager* manager = UpgradeManager::Instance();
    BaseBank* bank = BaseBank::Instance();
    if (!manager || IsAtLevelCap()) {
        SetInteractable(false);
        return;
    }
    // The level may have risen elsewhere since the last refresh: pay today's price.
    RefreshCost();
    if (!bank || !bank->Purchase(m_upgradeCost, m_currencyDescription, m_currencyID)) {
        SetInteractable(false);
        return;
    }
    if (BNCore::AudioAccess* audio = BNCore::Umbrella::Instance().Audio()) {
        if (BNAudio::AudioSoundList* sounds = audio->AudioSoundList())
            Brenlo::PlayOneShotSFX(&sounds->UpgradeButton, 1.0f, BNCore::AudioAccess::CHANNEL_SFX, 1.0f);
    }
    // The count restarts with each purchase, and this must happen before UpdateUI, which reads
    // both the count and the purchased flag to decide on the hint.
    Brenlo::SetInt(UPGRADE_AFFORD_COST, 0, m_upgradeType);
    SpawnPressVFX();
    manager->Upgrade(m_upgradeType, false, m_currencyID);
    Brenlo::SetInt(UPGRADE_UNAFFORD_COST, 0, m_upgradeType);
    // Written on the first purchase only; later ones find the flag already set.
    if (!Brenlo::GetBool(UPGRADE_PURCHASED, false, m_upgradeType))
        Brenlo::SetBool(UPGRADE_PURCHASED, true, m_upgradeType);
    UpdateUI();
    if (IsAtLevelCap()) {
        SetMaxLevelVisual();
    } else {
        SetToDefaultState();
    }
}

void UpgradeButton::SpawnPressVFX() {
    if (!m_onPressVFX) return;
    engine::GameObject* vfx = engine::Instantiate(m_onPressVFX.Get(), GetTransform());
    vfx->SetActive(true);
    // The delayed destroy bounds the life of each copy, so repeated presses do not pile up effects
    // under the button.
    engine::Object::Destroy(vfx, VFX_PRESS_SPAWN_TIME);
}

void UpgradeButton::SetWaveAnimParams(int index, float waveButtonDelay, float waveDelay) {
    m_index = index;
    StartCoroutine(ShakeAnimation(waveButtonDelay, waveDelay));
}

engine::Routine UpgradeButton::ShakeAnimation(float waveButtonDelay, float waveDelay) {
    // The index staggers the buttons into a wave. With a button delay of 0.1 and a wave delay of
    // 2, index 3 waits 0.3 s, can first shake at 2.3 s and then again every 2 s.
    co_await engine::WaitForSeconds{waveButtonDelay * static_cast<float>(m_index)};
    for (;;) {
        co_await engine::WaitForSeconds{waveDelay};
        // Checked anew in each round, so the shaking stops and resumes with the balance while the
        // loop itself runs on.
        if (Balance("") >= m_upgradeCost && m_animatorHelper) {
            const engine::Ref<UpgradeButton> self(this);
            m_animatorHelper->Play(ANIM_UPGRADEBUTTON_SHAKE, [self] {
                if (self) self->PlayState(ANIM_UPGRADEBUTTON_DEFAULT);
            });
        }
    }
}

bool UpgradeButton::RandomVideoRewardChance() {
    UpgradeManager* manager = UpgradeManager::Instance();
    // Without a manager the chance is 0, and no draw from 0 upward lies below that, so the answer
    // is false.
    const int32_t chance = manager ? manager->GetFreeUpgradeAfterUpgradingChance(m_upgradeType) : 0;
    return engine::Random::Range(0, 100) < chance;
}

// Also false without a manager, which is why CoinPurchase tests the manager separately.
bool UpgradeButton::IsAtLevelCap() {
    UpgradeManager* manager = UpgradeManager::Instance();
    return manager && manager->IsAtLevelCap(m_upgradeType);
}

void UpgradeButton::SetOrder() {
    UpgradeManager* manager = UpgradeManager::Instance();
    if (!manager) return;
    const int32_t order = manager->GetOrder(m_upgradeType);
    // A negative order leaves the button at its present place among its siblings.
    if (order >= 0) GetTransform()->SetSiblingIndex(order);
}

void UpgradeButton::SetMaxLevelVisual() {
    SetInteractable(false);
    PlayState(ANIM_UPGRADEBUTTON_MAXED);
}

void UpgradeButton::SetToDefaultState() {
    PlayState(Balance("") < m_upgradeCost ? ANIM_UPGRADEBUTTON_DISABLED : ANIM_UPGRADEBUTTON_DEFAULT);
}

void UpgradeButton::PlayState(const char* state) {
    // Awake looks the helper up on the button's own object; without one, state changes are skipped
    // and the button still works.
    if (m_animatorHelper) m_animatorHelper->Play(state);
}

void UpgradeButton::SetInteractable(bool interactable) {
    if (m_button) m_button->SetInteractable(interactable);
}
