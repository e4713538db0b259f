/*
 * Runs TimerWidget with fixed frame times and checks its text, its time and the actions that fire.
 * MakeTimer builds a widget with its own text, then a test starts it counting up or down and steps
 * it by chosen seconds. Fired actions are added to m_fired as they run, so both their moment and
 * their order can be compared.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/scorewidgets/ScoreWidgetTypes.h"
#include "framework/scorewidgets/TimerWidget.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Text.h"
#include "tests/support/TestWorld.h"

namespace {

using BNGameplay::TimerWidget;

class TimerTest : public TestWorld {
protected:
    TimerTest() { BNGameplay::RegisterScoreWidgetsTypes(); }

    // A timer with actions at the given seconds; each firing notes the widget's ActionTime. The object
    // starts inactive so the actions are in place when it wakes.
    TimerWidget* MakeTimer(TimerWidget::Format format, const std::vector<int>& actionTimes) {
        engine::GameObject* object = engine::GameObject::Create("Timer");
        object->SetActive(false);
        auto* timer = object->AddComponent<TimerWidget>();
        timer->m_display = object->AddComponent<engine::Text>();
        timer->m_displayFormat = format;
        for (int time : actionTimes) {
            TimerWidget::TimeAction action;
            action.time = time;
            // ActionTime is read inside the listener, so the list holds the second of the action
            // being fired.
            action.action.AddListener([this] { m_fired.push_back(TimerWidget::ActionTime()); });
            timer->m_timeActions.push_back(std::move(action));
        }
        object->SetActive(true);
        return timer;
    }
    std::string Shown(TimerWidget* timer) { return timer->m_display->GetText(); }

    std::vector<int> m_fired;
};

TEST_F(TimerTest, CountDownInSecondsPlusOneShowsFourToOneAndCallsBackAtZero) {
    TimerWidget* timer = MakeTimer(TimerWidget::Format::SECONDS_PLUS_1, {});
    int finished = 0;
    timer->StartCountDown(3.5f, [&] { ++finished; });
    std::vector<std::string> shown;
    // The seventh step brings 3.5 down to 0, and the eighth shows that the callback does not run
    // again. The text is the whole second plus one, so 3.0 shows 4 and 0.5 shows 1.
    for (int i = 0; i < 8; ++i) {
        Step(1, 0.5);
        if (shown.empty() || shown.back() != Shown(timer)) shown.push_back(Shown(timer));
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"4", "3", "2", "1"}));
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(timer->IsRunning());
    EXPECT_EQ(timer->GetTime(), 0.0f);
}

TEST_F(TimerTest, MinutesSecondsShowsTwoDigitsEach) {
    TimerWidget* timer = MakeTimer(TimerWidget::Format::MINUTES_SECONDS, {});
    timer->StartTimer();
    timer->AddTime(125.3f);
    // A step of zero seconds refreshes the text without moving the time. The 125.3 seconds are 2
    // minutes and 5 whole seconds.
    Step(1, 0.0);
    EXPECT_EQ(Shown(timer), "02:05");
}

TEST_F(TimerTest, CountDownFiresActionsWhenTheSecondReachesThem) {
    // The actions are listed as 1, 3 but fire as 3, 1, so the clock decides the order and not the
    // list.
    TimerWidget* timer = MakeTimer(TimerWidget::Format::SECONDS, {1, 3});
    timer->StartCountDown(5.0f);
    Step(1, 1.5);  // 3.5 -> second 3
    EXPECT_EQ(m_fired, (std::vector<int>{3}));
    Step(1, 1.0);  // second 2
    EXPECT_EQ(m_fired, (std::vector<int>{3}));
    Step(1, 1.0);  // second 1
    EXPECT_EQ(m_fired, (std::vector<int>{3, 1}));
}

TEST_F(TimerTest, CountUpFiresActionsAtTheirTimesInAscendingOrder) {
    TimerWidget* timer = MakeTimer(TimerWidget::Format::SECONDS, {4, 2});
    timer->StartTimer();
    Step(1, 0.5);  // second 0
    Step(1, 1.0);  // second 1
    EXPECT_TRUE(m_fired.empty());
    Step(1, 1.0);  // second 2
    EXPECT_EQ(m_fired, (std::vector<int>{2}));
    Step(1, 1.0);  // 3
    Step(1, 1.0);  // 4
    EXPECT_EQ(m_fired, (std::vector<int>{2, 4}));
}

TEST_F(TimerTest, ResetAsGivenCountDownToZeroCountUpToTheLastStart) {
    TimerWidget* timer = MakeTimer(TimerWidget::Format::SECONDS, {});
    timer->StartCountDown(10.0f);
    Step(1, 2.0);
    // What Reset does depends on the direction. Counting down, it goes from 8 to 0; counting up,
    // as below, it goes to 10, the value last given to StartCountDown.
    timer->Reset();
    EXPECT_EQ(timer->GetTime(), 0.0f);
    timer->StartTimer();
    Step(1, 1.0);
    timer->Reset();
    EXPECT_EQ(timer->GetTime(), 10.0f);
    timer->PauseTimer();
    // A paused timer ignores the second that passes here.
    Step(1, 1.0);
    EXPECT_EQ(timer->GetTime(), 10.0f);
}

}  // namespace
