/*
 * Tests the row of double, triple and collect buttons apart from any popup. A small prefab wires
 * three buttons to the row's handlers, and the fixture records the click and result callbacks as
 * text, so that their order can be compared as well. How often the double was passed on is stored
 * outside the row under the earnings type, which lets one row's outcome decide what the next row
 * offers. Other tests cover the delays, repeated presses, a lost network and absent settings.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/brenlo/Brenlo.h"
#include "core/brenlo/RewardAdOfferedCounter.h"
#include "game/rewards/RewardsTypes.h"
#include "game/rewards/VideoEarningsButtons.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Time.h"
#include "platform/net/Reachability.h"
#include "tests/economy/offline/OfflineWorld.h"

namespace {

using Pressed = VideoEarningsButtons::ButtonTypePressed;
using Settings = VideoEarningsButtons::Settings;

// The row alone: each button's object is its visual.
const char* const ROW =
    R"({"id": 1, "name": "Row", "components": [{"type": "VideoEarningsButtons", "fields": {
        "m_doubleButton": {"m_button": {"ref": 2, "component": "Button"}, "m_visual": {"ref": 2}},
        "m_tripleButton": {"m_button": {"ref": 3, "component": "Button"}, "m_visual": {"ref": 3}},
        "m_collectButton": {"m_button": {"ref": 4, "component": "Button"}, "m_visual": {"ref": 4}}}}],
    "children": [
        {"id": 2, "name": "Double", "components": [{"type": "Button", "fields": {"m_onClick": [
            {"target": {"ref": 1, "component": "VideoEarningsButtons"}, "method": "OnDoublePressed"}]}}]},
        {"id": 3, "name": "Triple", "components": [{"type": "Button", "fields": {"m_onClick": [
            {"target": {"ref": 1, "component": "VideoEarningsButtons"}, "method": "OnTriplePressed"}]}}]},
        {"id": 4, "name": "Collect", "components": [{"type": "Button", "fields": {"m_onClick": [
            {"target": {"ref": 1, "component": "VideoEarningsButtons"}, "method": "OnCollectPressed"}]}}]}]})";

class VideoEarningsButtonsTest : public OfflineWorld {
protected:
    VideoEarningsButtonsTest() {
        RegisterRewardsTypes();
        WriteAsset("Resources/Prefabs/Row.prefab.json", ROW);
        // Counts the offers in the fixture, so a test can check how many times a video reward was
        // put forward.
        World().Service<BNCore::RewardAdOfferedCounter>().SetIncrease([this] { ++m_offered; });
        m_settings->earningsType = "offline";
        m_settings->ignoreDoubleTargetShowTriple = 2;
    }

    // A fresh row, configured, with its delays over.
    VideoEarningsButtons* MakeRow(bool forceTriple = false) {
        auto* row = engine::Instantiate(engine::Resources::Load<VideoEarningsButtons>("Prefabs/Row"));
        row->Config(
            100, m_settings,
            [this](Pressed type) { m_calls.push_back("click " + std::to_string(int(type))); },
            [this](Pressed type, int multiplier) {
                m_calls.push_back("result " + std::to_string(int(type)) + " " + std::to_string(multiplier));
            },
            forceTriple, {}, -1.0f);
        // Even a delay of 0 s shows its button only on a later frame, so the row has to be stepped
        // before a test looks at it.
        Step(2, 0.1);
        return row;
    }
    // The index follows the order of the children in ROW: 0 is double, 1 is triple, 2 is collect.
    static engine::GameObject* Child(VideoEarningsButtons* row, int index) {
        return row->GetTransform()->GetChild(index)->GetGameObject();
    }
    static bool Shown(VideoEarningsButtons* row, int index) { return Child(row, index)->IsActiveSelf(); }
    static engine::Button* ButtonOf(VideoEarningsButtons* row, int index) {
        return Child(row, index)->GetComponent<engine::Button>();
    }
    // The default of -1 separates a count that was never written from one that was reset to 0. The
    // last argument must match the earningsType set in the constructor.
    static int IgnoreCount() {
        return Brenlo::GetInt(VideoEarningsButtons::DOUBLE_BUTTON_IGNORE_COUNT, -1, "offline");
    }

    std::shared_ptr<Settings> m_settings = std::make_shared<Settings>();
    // One entry for each callback, in the order they came: "click type" and then "result type
    // multiplier".
    std::vector<std::string> m_calls;
    int m_offered = 0;
};

TEST_F(VideoEarningsButtonsTest, TripleReplacesDoubleOncePassedOnTwice) {
    // Each round passes on the double by collecting, which raises the stored count from 0 to 1 and
    // then to 2. That reaches the target of 2, so the third row shows the triple instead.
    for (int round = 0; round < 2; ++round) {
        VideoEarningsButtons* row = MakeRow();
        EXPECT_TRUE(Shown(row, 0)) << round;
        EXPECT_FALSE(Shown(row, 1)) << round;
        ButtonOf(row, 2)->Press();  // collect
        EXPECT_EQ(IgnoreCount(), round + 1);
    }
    VideoEarningsButtons* row = MakeRow();
    EXPECT_FALSE(Shown(row, 0));
    EXPECT_TRUE(Shown(row, 1));
    ButtonOf(row, 1)->Press();
    EXPECT_EQ(IgnoreCount(), 0);
    // Three rows were set up and each made one offer, whichever of the two video buttons it
    // showed.
    EXPECT_EQ(m_offered, 3);
    // The types print as 1 for collect, 2 for double and 3 for triple, and in this test each
    // multiplier happens to equal its type.
    EXPECT_EQ(m_calls, (std::vector<std::string>{"click 1", "result 1 1", "click 1", "result 1 1", "click 3",
                                                 "result 3 3"}));
    m_calls.clear();
    ButtonOf(MakeRow(), 0)->Press();  // the count is 0 again: double
    EXPECT_EQ(m_calls, (std::vector<std::string>{"click 2", "result 2 2"}));
    EXPECT_EQ(IgnoreCount(), 0);  // taking the double is not passing on it
}

TEST_F(VideoEarningsButtonsTest, ResetSettingClearsTheCountWhenTripleWasOffered) {
    m_settings->resetDoubleIgnoreCount = true;
    // Forcing shows the triple although the count has not reached its target. Collecting would
    // normally add one to the count; with the reset setting it writes 0, and since an unwritten
    // count reads as -1, the 0 proves the write.
    VideoEarningsButtons* row = MakeRow(true);
    ASSERT_TRUE(Shown(row, 1));
    ButtonOf(row, 2)->Press();
    EXPECT_EQ(IgnoreCount(), 0);
}

TEST_F(VideoEarningsButtonsTest, DelaysAreWholeSecondsOfRealTime) {
    m_settings->doubleTripleButtonDelayTime = 1500;
    m_settings->collectButtonDelayTime = 999;
    auto* row = engine::Instantiate(engine::Resources::Load<VideoEarningsButtons>("Prefabs/Row"));
    engine::Time::SetTimeScale(0.0f);  // a paused game clock holds neither
    row->Config(100, m_settings, {}, {}, false, {}, -1.0f);
    EXPECT_FALSE(Shown(row, 0));
    EXPECT_FALSE(Shown(row, 2));
    Step(1, 0.1);
    EXPECT_TRUE(Shown(row, 2));  // 999 ms waits 0 s: the next frame
    // Nine steps make 0.9 s, still within the one whole second. Two more make 1.1 s, where the
    // button must be visible; an unrounded 1.5 s would still hide it.
    Step(8, 0.1);
    EXPECT_FALSE(Shown(row, 0));
    Step(2, 0.1);
    EXPECT_TRUE(Shown(row, 0));  // 1500 ms waits 1 s
    engine::Time::SetTimeScale(1.0f);

    // An override above 0 replaces the collect delay.
    auto* other = engine::Instantiate(engine::Resources::Load<VideoEarningsButtons>("Prefabs/Row"));
    // The override keeps its fraction, unlike the delays from the settings: the button is hidden
    // at 0.4 s and shown at 0.6 s. The 999 ms of the settings would have shown it on the first
    // frame.
    other->Config(100, m_settings, {}, {}, false, {}, 0.5f);
    Step(4, 0.1);
    EXPECT_FALSE(Shown(other, 2));
    Step(2, 0.1);
    EXPECT_TRUE(Shown(other, 2));
}

TEST_F(VideoEarningsButtonsTest, OnePressOnly) {
    VideoEarningsButtons* row = MakeRow();
    ButtonOf(row, 2)->Press();
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(ButtonOf(row, i)->GetInteractable()) << i;
    // These calls go straight to the handlers and so pass by the disabled buttons. The row itself
    // has to remember that it was used, also when a video success arrives late.
    row->OnCollectPressed();
    row->OnDoublePressed();
    row->OnVideoSuccess();
    EXPECT_EQ(m_calls, (std::vector<std::string>{"click 1", "result 1 1"}));
    EXPECT_EQ(IgnoreCount(), 1);
}

TEST_F(VideoEarningsButtonsTest, WithoutNetworkTheVideoButtonsPayNothing) {
    VideoEarningsButtons* row = MakeRow();
    engine::Reachability::Set(engine::NetworkReachability::NotReachable);
    ButtonOf(row, 0)->Press();
    EXPECT_TRUE(m_calls.empty());
    // The failed attempt must not use up the row's single press. Once the network is back, the
    // same button on the same row still pays.
    EXPECT_FALSE(row->WasPressed());
    engine::Reachability::Set(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    ButtonOf(row, 0)->Press();
    EXPECT_EQ(m_calls, (std::vector<std::string>{"click 2", "result 2 2"}));
}

TEST_F(VideoEarningsButtonsTest, NoSettingsStartsNothing) {
    auto* row = engine::Instantiate(engine::Resources::Load<VideoEarningsButtons>("Prefabs/Row"));
    // Null settings must be reported instead of followed. The empty callbacks are allowed too.
    row->Config(100, nullptr, {}, {}, false, {}, -1.0f);
    EXPECT_TRUE(LogContains(engine::LogLevel::Error, "no button settings"));
}

}  // namespace
