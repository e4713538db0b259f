/*
 * Checks how the upgrade manager keeps levels, saves them, announces purchases and answers for
 * names it does not know. A name has to be registered with its data before it can be upgraded; the
 * manager then combines the level it holds with the curves in that data. Payment and cap checks
 * belong to the caller, so the tests pay through the bank themselves where the balance matters.
 * Stored levels and decay are read back through Brenlo, and one test boots a second world over the
 * same store.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/brenlo/Brenlo.h"
#include "economy/bank/LocalBank.h"
#include "economy/upgrades/UpgradeManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/World.h"
#include "tests/economy/support/EconomyTestWorld.h"

namespace {

// Costs 100 + 10 per level, value 1 + level.
std::shared_ptr<UpgradeData> LinearData(UpgradeLevelCap cap = {}) {
    // Each call builds a separate record, so a test can change its data without touching that of
    // another upgrade.
    auto data = std::make_shared<UpgradeData>();
    UpgradeCost cost;
    cost.initialValue = 100;
    cost.increaseValue = 10;
    data->SetUpgradeCostObject(cost);
    UpgradeValue value;
    value.initialValue = 1;
    value.increaseValue = 1;
    data->SetUpgradeValueObject(value);
    data->SetUpgradeLevelCapObject(cap);
    return data;
}

class UpgradeManagerTest : public EconomyTestWorld {
protected:
    UpgradeManagerTest() {
        m_upgraded = UpgradeManager::UpgradeUpgraded.Subscribe(
            [this](const std::string& n) { m_raised.push_back(n); });
    }
    static UpgradeManager& Manager() { return *UpgradeManager::Instance(); }

    std::vector<std::string> m_raised;
    // Declared after m_raised, so it is destroyed first, before the list its callback writes to.
    engine::Subscription m_upgraded;
};

TEST_F(UpgradeManagerTest, UpgradeRaisesSavesAnnouncesAndReportsWithTheBalance) {
    auto* bank = engine::GameObject::Create("Bank")->AddComponent<LocalBank>();
    bank->AddMoney(500, "none", "collect", "coin");
    Manager().Register("upgrade_car_speed", LinearData({true, false, 1}), 0);
    EXPECT_EQ(Manager().GetLevel("upgrade_car_speed"), 0);
    // The caller pays before it calls Upgrade, so the report can carry the remaining balance: 500
    // - 100 = 400.
    EXPECT_TRUE(bank->Purchase(Manager().GetCost("upgrade_car_speed"), "", "coin"));
    // The second argument marks the upgrade as free: false is reported as "currency", true as
    // "reward".
    Manager().Upgrade("upgrade_car_speed", false, "coin");

    EXPECT_EQ(Manager().GetLevel("upgrade_car_speed"), 1);
    EXPECT_EQ(Brenlo::GetInt(UpgradeManager::UPGRADE_MANAGER_UPGRADE, -1, "upgrade_car_speed"), 1);
    EXPECT_EQ(m_raised, (std::vector<std::string>{"upgrade_car_speed"}));
    EXPECT_EQ(Manager().GetLastUpgradeType(), "upgrade_car_speed");
    EXPECT_TRUE(Manager().IsAtLevelCap("upgrade_car_speed"));

    std::shared_ptr<BNAnalytics::GenericEvent> report;
    for (const auto& e : m_analytics->Sent()) {
        if (e->EventName() == "upgrades") report = e;
    }
    ASSERT_NE(report, nullptr);  // sent at once, not left open
    EXPECT_EQ(RecordingAnalytics::Str(*report, 0), "upgrade_car_speed");
    EXPECT_EQ(RecordingAnalytics::Str(*report, 1), "upgrade_car_speed");
    EXPECT_EQ(RecordingAnalytics::Str(*report, 2), "currency");
    EXPECT_EQ(RecordingAnalytics::Int(*report, 0), 1);
    // The price is that of the level just left, 100, although the level reported above is already
    // the new one.
    EXPECT_EQ(RecordingAnalytics::Int(*report, 1), 100);
    EXPECT_EQ(RecordingAnalytics::Int(*report, 2), 400);  // after the caller's payment

    // The manager never checks the cap: callers do.
    Manager().Upgrade("upgrade_car_speed", true, "coin");
    EXPECT_EQ(Manager().GetLevel("upgrade_car_speed"), 2);
    EXPECT_EQ(RecordingAnalytics::Str(*m_analytics->Sent().back(), 2), "reward");
    // Reports the regular price at level 1, 100 + 10, even though this upgrade was a reward.
    EXPECT_EQ(RecordingAnalytics::Int(*m_analytics->Sent().back(), 1), 110);
    // Forgets the last upgrade, so the getter answers with an empty name.
    Manager().LastUpgradePurchasedForVideo("upgrade_car_speed");
    EXPECT_EQ(Manager().GetLastUpgradeType(), "");
}

TEST_F(UpgradeManagerTest, LevelsSurviveARestart) {
    Manager().Register("upgrade_gun_damage", LinearData(), 0);
    // Starts from a default of 2, so the level of 3 after the restart can only come from the saved
    // value.
    Manager().Register("upgrade_bomb_cd", LinearData(), 2);
    Manager().Upgrade("upgrade_gun_damage");
    Manager().Upgrade("upgrade_gun_damage");
    Manager().Upgrade("upgrade_bomb_cd");
    // The levels must be written out before the second world boots and reads them.
    SaveAll();

    engine::World next;  // the next start, over the same preferences store
    Boot(next);
    ASSERT_NE(UpgradeManager::Instance(), nullptr);
    // Fetched only after Boot, so that it refers to the new world's manager.
    UpgradeManager& restarted = *UpgradeManager::Instance();
    restarted.Register("upgrade_gun_damage", LinearData(), 0);
    restarted.Register("upgrade_bomb_cd", LinearData(), 2);
    restarted.Register("upgrade_car_power", LinearData(), 1);
    EXPECT_EQ(restarted.GetLevel("upgrade_gun_damage"), 2);
    EXPECT_EQ(restarted.GetLevel("upgrade_bomb_cd"), 3);
    EXPECT_EQ(restarted.GetLevel("upgrade_car_power"), 1);  // unsaved: the registration's default
    EXPECT_EQ(restarted.GetCost("upgrade_gun_damage"), 120);
    // Without a level argument the current one is used: 1 + 2 = 3. The next line asks for level 7
    // explicitly and gets 8.
    EXPECT_FLOAT_EQ(restarted.GetValue("upgrade_gun_damage"), 3.0f);
    EXPECT_FLOAT_EQ(restarted.GetValue("upgrade_gun_damage", 7), 8.0f);
}

TEST_F(UpgradeManagerTest, ASecondRegistrationKeepsTheFirstAndUnknownNamesAnswerZero) {
    auto first = LinearData();
    Manager().Register("upgrade_car_power", first, 0);
    auto other = LinearData();
    // Differs from the first record in price and, through the 5 below, in level, so a replacement
    // would show.
    other->SetUpgradeCostObject(UpgradeCost{});
    Manager().Register("upgrade_car_power", other, 5);
    EXPECT_EQ(Manager().GetUpgradeData("upgrade_car_power"), first);
    EXPECT_EQ(Manager().GetLevel("upgrade_car_power"), 0);
    EXPECT_TRUE(LogContains(engine::LogLevel::Warning, "upgrade_car_power"));

    EXPECT_EQ(Manager().GetLevel("upgrade_nothing"), 0);
    EXPECT_EQ(Manager().GetCost("upgrade_nothing"), 0);
    EXPECT_EQ(Manager().GetValue("upgrade_nothing"), 0.0f);
    EXPECT_FALSE(Manager().IsAtLevelCap("upgrade_nothing"));
    EXPECT_EQ(Manager().GetUpgradeData("upgrade_nothing"), nullptr);
    Manager().Upgrade("upgrade_nothing");
    Manager().TryDecay("upgrade_nothing");
    EXPECT_TRUE(m_raised.empty());
    int reports = 0;
    // Seven calls above used the unknown name, so counting the error lines shows that the report
    // is not repeated.
    for (const std::string& line : Logged(engine::LogLevel::Error)) {
        reports += line.find("upgrade_nothing") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(reports, 1);  // once per name, not at every call

    // A null record is turned away, and the name stays unregistered.
    Manager().Register("upgrade_missing", nullptr, 0);
    EXPECT_FALSE(Manager().IsRegistered("upgrade_missing"));
}

TEST_F(UpgradeManagerTest, StoredDecayLowersTheValueWithinTheDecayBounds) {
    auto data = LinearData();
    UpgradeValue value;
    value.initialValue = 12;
    data->SetUpgradeValueObject(value);  // 12 at every level
    // The fields are minimum, maximum, enabled and the decay per step.
    data->SetDecaySettings({1.0f, 10.0f, true, 4.0f});
    Manager().Register("upgrade_blades_range", data, 0);
    EXPECT_FLOAT_EQ(Manager().GetValue("upgrade_blades_range"), 10.0f);  // above the maximum

    std::vector<float> seen;
    // Three steps store 4, 8 and 12. The fourth changes nothing, because 12 - 12 = 0 is already
    // below the minimum of 1.
    for (int i = 0; i < 4; ++i) {
        Manager().TryDecay("upgrade_blades_range");
        seen.push_back(Manager().GetValue("upgrade_blades_range"));
    }
    // 12 - 4 = 8, then 4, then 12 - 12 = 0 -> the minimum; no step once 12 - d is at the minimum or below.
    EXPECT_EQ(seen, (std::vector<float>{8.0f, 4.0f, 1.0f, 1.0f}));
    EXPECT_FLOAT_EQ(Brenlo::GetFloat(UpgradeManager::UPGRADE_DECAY, 0.0f, "upgrade_blades_range"), 12.0f);

    // Without enabled decay data the stored decay is ignored.
    data->SetDecaySettings({1.0f, 10.0f, false, 4.0f});
    EXPECT_FLOAT_EQ(Manager().GetValue("upgrade_blades_range"), 12.0f);
}

TEST_F(UpgradeManagerTest, HintsAreAllActiveOnlyWhenEveryUpgradesIsSet) {
    // With nothing registered there is no hint left unset, so the answer is true. A caller must
    // not read it as proof that some hint is lit.
    EXPECT_TRUE(Manager().AreAllHintsActive());
    Manager().Register("a", LinearData(), 0);
    Manager().Register("b", LinearData(), 0);
    EXPECT_FALSE(Manager().AreAllHintsActive());
    Manager().SetUpgradeHintActive("a", true);
    EXPECT_FALSE(Manager().AreAllHintsActive());
    Manager().SetUpgradeHintActive("b", true);
    EXPECT_TRUE(Manager().AreAllHintsActive());
}

TEST_F(UpgradeManagerTest, TheRemoteRegistrationRewritesTheSharedData) {
    auto data = LinearData();
    UpgradeRemoteSettings remote;
    remote.cost.initialValue = 7;
    remote.levelCapSettings = UpgradeRemoteSettings::LevelCapSettings{true, false, 2};
    // This overload writes the remote settings into `data` itself before registering it.
    Manager().Register("upgrade_car_capacity", data, remote, 0);
    // The remote record sets no increase, so the price is 7 at every level; the original curve
    // would give 150 at level 5.
    EXPECT_EQ(data->GetCost(5), 7);  // every holder of the asset sees it
    Manager().Upgrade("upgrade_car_capacity");
    Manager().Upgrade("upgrade_car_capacity");
    EXPECT_TRUE(Manager().IsAtLevelCap("upgrade_car_capacity"));
    // Without a cap record the update removes the cap, so level 2 no longer counts as the end.
    remote.levelCapSettings.reset();
    Manager().UpdateUpgrade("upgrade_car_capacity", remote);
    EXPECT_FALSE(Manager().IsAtLevelCap("upgrade_car_capacity"));
}

}  // namespace
