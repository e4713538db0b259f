/*
 * Runs the shipped offline-earnings popup from the time away to the money in the bank. The fixture
 * copies the real prefab and animator controller into the test's assets, registers a rate of 25 a
 * minute with its limits and button delays, and then configures the offline service. The tests set
 * an away time, open the popup, press its buttons by name, and compare the bank, the analytics and
 * the popup's own state.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "economy/offline/OfflineEarningsPopUp.h"
#include "game/rewards/RewardsTypes.h"
#include "game/rewards/VideoEarningsButtons.h"
#include "platform/engine/Log.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "settings/remote/UpgradeSettings.h"
#include "tests/economy/offline/OfflineWorld.h"

namespace {

// The offline-earnings popup as the game ships it, over a root canvas in a headless world.
class OfflineEarningsPopUpSceneTest : public OfflineWorld {
protected:
    OfflineEarningsPopUpSceneTest() {
        RegisterRewardsTypes();
        Copy("Resources/Prefabs/Popups/OfflineEarningsPopUp.prefab.json");
        Copy("Resources/Anim/OfflineEarningsPopUp.controller.json");
        BNGameSettings::GameSettings::UpgradeSettings record;
        // The limits are in milliseconds: 60,000 is one minute and 7,200,000 is 120 minutes, the
        // cap that the second test runs into.
        record.minTimeAway = 60'000;
        record.maxTimeAway = 7'200'000;
        record.value = std::make_shared<BNGameSettings::GameSettings::UpgradeSettings::Value>();
        record.value->initialValue = 25.0f;  // the remote record carries the rate
        auto buttons = std::make_shared<BNGameSettings::GameSettings::VideoRewardButtonSettings>();
        buttons->earningsType = "offline";
        // The triple replaces the double only after the double has been passed on this many times.
        // Nothing has been passed on in a new world, so the popup offers the double.
        buttons->ignoreDoubleTargetShowTriple = 3;
        buttons->collectButtonDelayTime = 1000;
        buttons->doubleTripleButtonDelayTime = 2000;
        m_offline->RegisterOfflineEarnings(RATE, RateData(25.0f), record, buttons, 0);
        m_offline->Configure();
    }

    // Takes a path relative to the RH_ASSETS folder and writes the file under the same path in the
    // test's assets. Without the variable or the file the test is marked failed, and the copy is
    // left out.
    void Copy(const std::string& path) {
        const char* root = std::getenv("RH_ASSETS");
        ASSERT_NE(root, nullptr);
        std::ifstream in(std::string(root) + "/" + path, std::ios::binary);
        ASSERT_TRUE(in) << path;
        std::ostringstream text;
        text << in.rdbuf();
        WriteAsset(path, text.str());
    }
    // Passing true includes inactive objects, which is needed because the collect and double
    // buttons are still hidden when the tests look them up. Gives null when no button has the
    // name.
    static engine::Button* Find(OfflineEarningsPopUp* popup, const std::string& name) {
        for (auto* button : popup->GetGameObject()->GetComponentsInChildren<engine::Button>(true)) {
            if (button->GetGameObject()->GetName() == name) return button;
        }
        return nullptr;
    }
};

TEST_F(OfflineEarningsPopUpSceneTest, ShowsTheAwayTimePayoutAndPaysTheDouble) {
    Away(47 * 60 + 30);  // 47.5 minutes away: 47 whole minutes at 25 a minute
    OfflineEarningsPopUp* popup = OpenPopup();
    ASSERT_NE(popup, nullptr);
    // The raw pointer cannot tell whether the popup still exists. The Ref turns false once the
    // object is destroyed, which the end of the test relies on.
    const engine::Ref<OfflineEarningsPopUp> alive(popup);
    EXPECT_EQ(popup->GetTransform()->GetParent(), m_canvas->GetTransform());
    EXPECT_EQ(popup->GetAmount(), 1175);
    const auto* amount = popup->GetGameObject()
                             ->GetTransform()
                             ->GetChild(1)
                             ->GetChild(1)
                             ->GetGameObject()
                             ->GetComponent<engine::Text>();
    ASSERT_NE(amount, nullptr);
    EXPECT_EQ(amount->GetText(), "$1,175");

    engine::Button* collect = Find(popup, "CollectButton");
    engine::Button* twice = Find(popup, "DoubleButton");
    ASSERT_NE(collect, nullptr);
    ASSERT_NE(twice, nullptr);
    EXPECT_FALSE(collect->GetGameObject()->IsActiveSelf());
    // 12 steps of 0.1 s reach 1.2 s, past the collect delay of 1 s but short of the 2 s for the
    // double. The next 10 steps bring it to 2.2 s.
    Step(12, 0.1);
    EXPECT_TRUE(collect->GetGameObject()->IsActiveSelf());
    EXPECT_FALSE(twice->GetGameObject()->IsActiveSelf());
    Step(10, 0.1);
    ASSERT_TRUE(twice->GetGameObject()->IsActiveSelf());

    // Only the first press may pay: 2 x 1175 = 2350. A second double would bring the bank to 4700,
    // and the collect would add another 1175.
    twice->Press();
    twice->Press();
    collect->Press();
    EXPECT_EQ(m_bank->Money(""), 2350);
    EXPECT_FALSE(OfflineEarningsPopUp::IsShowing());
    EXPECT_EQ(m_analytics->m_sent, std::vector<std::string>{"reward_offline_earnings DOUBLE 2350"});
    Step(10, 0.1);
    EXPECT_FALSE(alive);  // gone once its outro has played
    for (const std::string& line : Logged(engine::LogLevel::Error)) ADD_FAILURE() << line;
}

TEST_F(OfflineEarningsPopUpSceneTest, TheContinueButtonCollectsTheAmountOnce) {
    // 180 minutes away count as 120, and 120 x 25 = 3000.
    Away(3 * 3600);
    OfflineEarningsPopUp* popup = OpenPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->GetAmount(), 3000);  // capped at 120 minutes
    engine::Button* next = Find(popup, "ContinueButton");
    ASSERT_NE(next, nullptr);
    // Pressed right after opening, with no step in between, so this button does not wait for the
    // delays. The second press must leave both the bank and the analytics unchanged.
    next->Press();
    next->Press();
    EXPECT_EQ(m_bank->Money(""), 3000);
    EXPECT_EQ(m_analytics->m_sent, std::vector<std::string>{"reward_offline_earnings COLLECT 3000"});
}

}  // namespace
