/*
 * Runs upgrade buttons built from JSON templates against a local bank and the upgrade manager.
 * Each test registers an upgrade, sets the balance and any saved counters, and then makes the
 * button, because its start already reads all of these. Presses, balance changes and stepped
 * frames then drive the button, and the tests read the result from its child objects, its animator
 * state, the bank and the saved values. Time moves only through Step, so animation and wave
 * timings can be worked out in frames.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/brenlo/Brenlo.h"
#include "economy/bank/LocalBank.h"
#include "economy/upgrades/UpgradeButton.h"
#include "economy/upgrades/UpgradeButtonTypes.h"
#include "economy/upgrades/UpgradeManager.h"
#include "framework/extensions/AnimatorHelper.h"
#include "framework/extensions/ExtensionsTypes.h"
#include "platform/anim/AnimTypes.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTypes.h"
#include "tests/economy/support/EconomyTestWorld.h"

namespace {

// The five states; the press and the shake take 0.2 s, the others loop.
const char* const BUTTON_CONTROLLER =
    R"({"layers": [{"name": "Base Layer", "default": "UpgradeButton-Default",
    "states": [
    {"name": "UpgradeButton-Default", "clip": {"length": 1, "loop": true, "curves": []}},
    {"name": "UpgradeButton-Disabled", "clip": {"length": 1, "loop": true, "curves": []}},
    {"name": "UpgradeButton-Maxed", "clip": {"length": 1, "loop": true, "curves": []}},
    {"name": "UpgradeButton-Shake", "clip": {"length": 0.2, "curves": []}},
    {"name": "UpgradeButton-Pressed", "clip": {"length": 0.2, "curves": []}}]}]})";

// A button template for `upgrade`, paying in `currency`, with a hint arrow and a blocker.
std::string ButtonTemplate(const std::string& upgrade, const std::string& currency) {
    // References go by id, but the test helpers go by child position: 0 cost, 1 level, 2 arrow, 3
    // press, 4 blocker. Reordering the children breaks Child, ArrowLit and BlockerShown. Arrow and
    // blocker start inactive, so finding them active means the button switched them on. Both
    // arguments are pasted in unescaped and must not contain quotes.
    return R"({"id": 1, "name": "UpgradeButton", "components": [
        {"type": "Animator", "fields": {"m_controller": {"asset": "Anim/UpgradeButton"}}},
        {"type": "AnimatorHelper", "fields": {"m_animStates": [
            {"animationName": "UpgradeButton-Default"}, {"animationName": "UpgradeButton-Disabled"},
            {"animationName": "UpgradeButton-Maxed"}, {"animationName": "UpgradeButton-Shake"},
            {"animationName": "UpgradeButton-Pressed"}]}},
        {"type": "UpgradeButton", "fields": {"m_costText": {"ref": 2, "component": "Text"},
            "m_levelText": {"ref": 3, "component": "Text"}, "m_FTUEUpgradeArrow": {"ref": 4},
            "m_uiBlocker": {"ref": 6}, "m_upgradeType": ")" +
           upgrade + R"(", "m_currencyID": ")" + currency + R"("}}],
        "children": [
            {"id": 2, "name": "Cost", "components": [{"type": "Text"}]},
            {"id": 3, "name": "Level", "components": [{"type": "Text"}]},
            {"id": 4, "name": "Arrow", "active": false},
            {"id": 5, "name": "Press", "components": [{"type": "Button", "fields": {"m_onClick": [
                {"target": {"ref": 1, "component": "UpgradeButton"}, "method": "OnPressed"}]}}]},
            {"id": 6, "name": "Blocker", "active": false}]})";
}

// The defaults describe an upgrade without a cap. Tests override single fields with designated
// initialisers, which must follow the order of declaration.
struct UpgradeCase {
    int64_t cost = 100;  // + 10 per level
    // With -1 the hint does not come back after the first purchase, however high the counter; a
    // positive value is the count at which it does.
    int32_t hintThreshold = -1;
    bool forceUpgradeOnHint = false;
    int32_t maxLevel = 0;  // 0: no cap
};

class UpgradeButtonTest : public EconomyTestWorld {
protected:
    UpgradeButtonTest() {
        engine::RegisterAnimTypes();
        engine::RegisterUiTypes();
        BNGameplay::RegisterExtensionsTypes();
        RegisterUpgradeButtonTypes();
        // The template names this controller as an asset, so it has to be on disk before any
        // button is instantiated.
        WriteAsset("Resources/Anim/UpgradeButton.controller.json", BUTTON_CONTROLLER);
        // The bank exists before any button, since a button compares balance and price as soon as
        // it starts.
        m_bank = engine::GameObject::Create("Bank")->AddComponent<LocalBank>();
    }

    static UpgradeManager& Manager() { return *UpgradeManager::Instance(); }

    // The price is linear, as neither curve flag is set: level 0 costs 100 and level 1 costs 110
    // with the default case. `level` is the starting level used when none is saved.
    static void RegisterUpgrade(const std::string& name, const UpgradeCase& upgrade, int level = 0) {
        auto data = std::make_shared<UpgradeData>();
        UpgradeCost cost;
        cost.initialValue = upgrade.cost;
        cost.increaseValue = 10;
        cost.attemptsWhilstAvailableBeforeUpgradeHint = upgrade.hintThreshold;
        cost.forceUpgradeOnHint = upgrade.forceUpgradeOnHint;
        data->SetUpgradeCostObject(cost);
        UpgradeValue value;
        value.initialValue = 1;
        value.increaseValue = 1;
        data->SetUpgradeValueObject(value);
        // The fields are capped, internal and maximum level. The cap is never internal here, so
        // reaching it stops buying; a maxLevel of 0 gives an uncapped upgrade.
        data->SetUpgradeLevelCapObject({upgrade.maxLevel > 0, false, upgrade.maxLevel});
        Manager().Register(name, data, level);
    }

    // A started button (under `parent` when given).
    UpgradeButton* MakeButton(const std::string& upgrade, const std::string& currency = "",
                              engine::Transform* parent = nullptr) {
        // Upgrade and currency both go into the path, so templates that differ in either do not
        // overwrite each other. An empty currency just leaves a trailing underscore.
        const std::string path = "Prefabs/Upgrade_" + upgrade + "_" + currency;
        WriteAsset("Resources/" + path + ".prefab.json", ButtonTemplate(upgrade, currency));
        // The loaded object is only the template; the button returned belongs to the clone.
        auto* button =
            engine::Instantiate(engine::Resources::Load<UpgradeButton>(path)->GetGameObject(), parent)
                ->GetComponent<UpgradeButton>();
        if (!parent) Step(1, 0.0);  // its Start; under a parent the caller steps once they all exist
        return button;
    }

    // Reports the state the animator has reached, so a change the button has just asked for may
    // need another Step before it shows.
    static std::string State(UpgradeButton* button) {
        return button->GetGameObject()->GetComponent<BNGameplay::AnimatorHelper>()->GetCurrentStateName();
    }
    // Only indexes 0 (cost) and 1 (level) are usable, as the other children carry no Text.
    static std::string Child(UpgradeButton* button, int index) {
        return button->GetTransform()
            ->GetChild(index)
            ->GetGameObject()
            ->GetComponent<engine::Text>()
            ->GetText();
    }
    // Reads the child's own flag, which does not depend on whether its parents are active.
    static bool ArrowLit(UpgradeButton* button) {
        return button->GetTransform()->GetChild(2)->GetGameObject()->IsActiveSelf();
    }
    static bool BlockerShown(UpgradeButton* button) {
        return button->GetTransform()->GetChild(4)->GetGameObject()->IsActiveSelf();
    }

    LocalBank* m_bank = nullptr;
};

TEST_F(UpgradeButtonTest, BuysOneLevelAndRefreshes) {
    RegisterUpgrade("upgrade_gun_damage", {});
    // 250 pays for the first level at 100 and leaves 150, which also covers the next price of 110.
    m_bank->AddMoney(250, "none", "collect", "coin");
    UpgradeButton* button = MakeButton("upgrade_gun_damage", "coin");
    EXPECT_EQ(Child(button, 0), "$100");
    // The label shows the level plus one, so an upgrade at level 0 reads "Level 1".
    EXPECT_EQ(Child(button, 1), "Level 1");
    ASSERT_TRUE(button->GetButton()->GetInteractable());

    // Goes through the click handler wired in the template, which calls OnPressed on the root's
    // UpgradeButton.
    button->GetButton()->Press();
    EXPECT_EQ(Manager().GetLevel("upgrade_gun_damage"), 1);
    EXPECT_EQ(m_bank->Money("coin"), 150);
    EXPECT_EQ(Child(button, 0), "$110");
    EXPECT_EQ(Child(button, 1), "Level 2");
    EXPECT_TRUE(Brenlo::GetBool(UpgradeButton::UPGRADE_PURCHASED, false, "upgrade_gun_damage"));
    // A purchase sets both counters to 0. The fallback of -1 tells a stored 0 from a key that was
    // never written.
    EXPECT_EQ(Brenlo::GetInt(UpgradeButton::UPGRADE_AFFORD_COST, -1, "upgrade_gun_damage"), 0);
    EXPECT_EQ(Brenlo::GetInt(UpgradeButton::UPGRADE_UNAFFORD_COST, -1, "upgrade_gun_damage"), 0);
    Step(1, 0.05);  // one frame later the press plays
    Step(1, 0.05);
    EXPECT_EQ(State(button), "UpgradeButton-Pressed");
    // Six frames of 0.05 s make 0.3 s, longer than the 0.2 s press clip.
    Step(6, 0.05);
    // The refresh after the press plays the state of the purchase currency's balance.
    EXPECT_EQ(State(button), "UpgradeButton-Default");
    EXPECT_TRUE(button->GetButton()->GetInteractable());  // 150 still covers 110
}

TEST_F(UpgradeButtonTest, AtTheCapNothingIsBought) {
    // Starts at level 1 with a cap of 1, so the cap is reached before the button exists.
    RegisterUpgrade("upgrade_bomb_cd", {.maxLevel = 1}, 1);
    // 1000 would easily cover the price of 110, so only the cap can be what refuses the purchase.
    m_bank->AddMoney(1000, "none", "collect", "");
    UpgradeButton* button = MakeButton("upgrade_bomb_cd");
    Step(1, 0.05);
    EXPECT_FALSE(button->GetButton()->GetInteractable());
    EXPECT_EQ(State(button), "UpgradeButton-Maxed");
    // Called directly, because the button is not interactable and the point is that OnPressed
    // itself refuses.
    button->OnPressed();
    EXPECT_EQ(Manager().GetLevel("upgrade_bomb_cd"), 1);
    EXPECT_EQ(m_bank->Money(""), 1000);
    EXPECT_FALSE(ArrowLit(button));
}

TEST_F(UpgradeButtonTest, ARefusedPurchaseChangesNothing) {
    RegisterUpgrade("upgrade_car_speed", {});
    m_bank->AddMoney(60, "none", "collect", "");
    // A value other than zero makes both a wrong increment and a wrong reset visible.
    Brenlo::SetInt(UpgradeButton::UPGRADE_AFFORD_COST, 4, "upgrade_car_speed");
    UpgradeButton* button = MakeButton("upgrade_car_speed");
    // The start counts only affordable starts, against the real price (not the unrefreshed 0).
    EXPECT_EQ(Brenlo::GetInt(UpgradeButton::UPGRADE_AFFORD_COST, -1, "upgrade_car_speed"), 4);
    // Forces the button on so that CoinPurchase meets a balance of 60 against a price of 100. The
    // refusal must also switch the button off again.
    button->GetButton()->SetInteractable(true);
    button->CoinPurchase();
    EXPECT_FALSE(button->GetButton()->GetInteractable());
    EXPECT_EQ(Manager().GetLevel("upgrade_car_speed"), 0);
    EXPECT_EQ(m_bank->Money(""), 60);
    EXPECT_EQ(Brenlo::GetInt(UpgradeButton::UPGRADE_AFFORD_COST, -1, "upgrade_car_speed"), 4);
    EXPECT_FALSE(Brenlo::GetBool(UpgradeButton::UPGRADE_PURCHASED, false, "upgrade_car_speed"));

    // 60 + 40 is exactly the price of 100, so an equal balance is enough.
    m_bank->AddMoney(40, "none", "collect", "");  // the refresh on the change makes it buyable
    EXPECT_TRUE(button->GetButton()->GetInteractable());
}

TEST_F(UpgradeButtonTest, StartCountsAffordableStartsOnly) {
    RegisterUpgrade("upgrade_gun_cd", {});
    // One short of the price: this start must not count.
    m_bank->AddMoney(99, "none", "collect", "");
    UpgradeButton* first = MakeButton("upgrade_gun_cd");
    EXPECT_EQ(Brenlo::GetInt(UpgradeButton::UPGRADE_AFFORD_COST, 0, "upgrade_gun_cd"), 0);
    EXPECT_EQ(first->GetUpgradeCost(), 100);
    m_bank->AddMoney(1, "none", "collect", "");
    // A second button for the same upgrade starts with exactly 100. The first button is still
    // alive, and a count of 1 shows that its refresh on the balance change added nothing.
    MakeButton("upgrade_gun_cd");
    EXPECT_EQ(Brenlo::GetInt(UpgradeButton::UPGRADE_AFFORD_COST, -1, "upgrade_gun_cd"), 1);
}

TEST_F(UpgradeButtonTest, HintLightsForFirstOrLongPutOffPurchases) {
    struct Case {
        const char* name;
        bool purchased;
        int32_t threshold;
        int32_t savedCounter;  // before the start, which adds 1 while affordable
        int64_t balance;
        int32_t maxLevel;
        bool lit;
    };
    // The start adds 1 before the hint is judged: a saved 1 becomes 2 and stays below the
    // threshold of 3, while a saved 2 becomes 3 and lights the arrow. An upgrade never bought
    // needs no threshold, only a sufficient balance and room below the cap.
    const Case cases[] = {
        {"never bought, affordable", false, -1, 0, 100, 0, true},
        {"never bought, too dear", false, -1, 0, 99, 0, false},
        {"bought, never hinted again", true, -1, 50, 100, 0, false},
        {"bought, counter 2 of 3", true, 3, 1, 100, 0, false},
        {"bought, counter 3 of 3", true, 3, 2, 100, 0, true},
        {"at the cap", false, -1, 0, 1000, 1, false},
    };
    int i = 0;
    for (const Case& c : cases) {
        // A new name for each row keeps registrations and saved counters apart; the manager would
        // keep the first registration of a repeated name.
        const std::string upgrade = "upgrade_" + std::to_string(i++);
        // The cap is also passed as the starting level, so the capped row begins at its cap and
        // the others at level 0.
        RegisterUpgrade(upgrade, {.hintThreshold = c.threshold, .maxLevel = c.maxLevel}, c.maxLevel);
        Brenlo::SetBool(UpgradeButton::UPGRADE_PURCHASED, c.purchased, upgrade);
        Brenlo::SetInt(UpgradeButton::UPGRADE_AFFORD_COST, c.savedCounter, upgrade);
        // Sets the balance outright, so nothing carries over from the previous row.
        m_bank->OverrideMoney(c.balance, "");
        UpgradeButton* button = MakeButton(upgrade);
        EXPECT_EQ(ArrowLit(button), c.lit) << c.name;
        // Removed at once, so that this button does not react to the next row's balance.
        engine::Object::DestroyImmediate(button->GetGameObject());
    }
}

TEST_F(UpgradeButtonTest, BlockerShowsOnlyWhileEveryHintIsLit) {
    RegisterUpgrade("upgrade_a", {.cost = 100, .forceUpgradeOnHint = true});
    RegisterUpgrade("upgrade_b", {.cost = 300, .forceUpgradeOnHint = true});
    // Neither upgrade has been bought, so each hint depends on the price alone: 100 lights the
    // arrow of a, but not that of b at 300.
    m_bank->AddMoney(100, "none", "collect", "");
    UpgradeButton* a = MakeButton("upgrade_a");
    UpgradeButton* b = MakeButton("upgrade_b");
    EXPECT_TRUE(ArrowLit(a));
    EXPECT_FALSE(ArrowLit(b));
    EXPECT_FALSE(BlockerShown(a));
    // The balance is now 300, enough for either button taken by itself.
    m_bank->AddMoney(200, "none", "collect", "");
    // Each button judges at its own refresh: the last one refreshed sees every hint lit.
    EXPECT_TRUE(BlockerShown(b));
    // When a refreshed during the balance change, b was not yet lit; a second refresh lets a see
    // both hints.
    a->UpdateUI();
    EXPECT_TRUE(BlockerShown(a));
    m_bank->OverrideMoney(0, "");
    EXPECT_FALSE(BlockerShown(a));
    EXPECT_FALSE(BlockerShown(b));
}

TEST_F(UpgradeButtonTest, GroupShakesItsButtonsInAWave) {
    // The group's template has no children; the buttons are attached under it below.
    WriteAsset("Resources/Prefabs/Group.prefab.json",
               R"({"id": 1, "name": "Group", "components": [{"type": "UpgradeButtonGroup"}]})");
    for (const char* name : {"upgrade_x", "upgrade_y", "upgrade_z"}) RegisterUpgrade(name, {});
    m_bank->AddMoney(1000, "none", "collect", "");
    engine::GameObject* group =
        engine::Instantiate(engine::Resources::Load<engine::GameObject>("Prefabs/Group"));
    // The creation order sets each button's index in the group, and with it the button's delay in
    // the wave.
    std::vector<UpgradeButton*> buttons;
    for (const char* name : {"upgrade_x", "upgrade_y", "upgrade_z"})
        buttons.push_back(MakeButton(name, "", group->GetTransform()));
    // A frame of zero length runs the starts without moving the clock, so all waits begin at the
    // same game time.
    Step(1, 0.0);  // every Start, the group's included

    // The first frame of each shake, in game time.
    std::map<int, std::vector<double>> shakes;
    // Remembers each button's previous state, so that a shake lasting several frames is recorded
    // once, on entry.
    std::vector<std::string> last(3);
    // 120 frames of 0.05 s cover 6 s: enough for the second shakes at about 5.0, 5.3 and 5.6 s,
    // but not for a third at 7.5 s.
    for (int frame = 0; frame < 120; ++frame) {
        Step(1, 0.05);
        for (int i = 0; i < 3; ++i) {
            const std::string state = State(buttons[i]);
            if (state == "UpgradeButton-Shake" && last[i] != state) shakes[i].push_back(engine::Time::time());
            last[i] = state;
        }
    }
    // These must be ASSERTs, since the loop below reads entries 0 and 1 of each list.
    ASSERT_EQ(shakes[0].size(), 2u);
    ASSERT_EQ(shakes[1].size(), 2u);
    ASSERT_EQ(shakes[2].size(), 2u);
    // Each starts its wait waveButtonDelay × index after the group starts, then shakes every 2.5 s
    // (a frame of 0.05 s for the animator to take the state).
    const double expectedFirst[] = {2.5, 2.8, 3.1};
    for (int i = 0; i < 3; ++i) {
        // 0.11 allows about two frames of lag between the wait's end and the recorded state; the
        // interval below is held to about one frame, because that lag largely cancels out.
        EXPECT_NEAR(shakes[i][0], expectedFirst[i], 0.11) << i;
        EXPECT_NEAR(shakes[i][1] - shakes[i][0], 2.5, 0.06) << i;
    }
    // Back to the default state once a shake has finished.
    EXPECT_NE(State(buttons[0]), "UpgradeButton-Shake");
}

}  // namespace
