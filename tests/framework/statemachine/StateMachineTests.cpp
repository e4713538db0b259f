/*
 * Drives a StateMachine with actions that record themselves, then checks which actions ran, in
 * what order and what the state time was at that moment. SetState only stores a request, and the
 * next Update applies it, so the order of SetState, Update and TakeCalls in a test is part of what
 * it checks. The fixture's machine has logging actions on its three states. Tests about actions
 * that call back into the machine, or about debug logging, build their own.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "framework/statemachine/StateMachine.h"
#include "platform/engine/Error.h"
#include "platform/engine/Time.h"
#include "tests/support/TestWorld.h"

namespace {

using BNGameplay::StateMachine;

// The owner's numbered states; COUNT is the counting member owners pass.
enum class CarState { INTRO, IDLE, DRIVE, COUNT };

// Records every action as "<state><e|u|x|f>", and the state time each one read.
class StateMachineTest : public TestWorld {
protected:
    // COUNT is 3 here, so the machine takes states 0 to 2 and the loop gives each of them its four
    // actions.
    StateMachineTest() : m_machine(CarState::COUNT) {
        for (int state = 0; state < static_cast<int>(CarState::COUNT); ++state) {
            // Builds one action per letter. State and letter are captured by value because both
            // are gone by the time the action runs.
            auto log = [this, state](char what) {
                return [this, state, what] {
                    m_calls.push_back(std::to_string(state) + what);
                    m_times.push_back(m_machine.GetStateTime());
                };
            };
            m_machine.RegisterState(state, log('e'), log('u'), log('x'), log('f'));
        }
        // No test here steps the world again, so each Update called by hand adds the same 0.25 s.
        Step(1, 0.25);  // the frame time Update adds
    }
    // Leaves the log empty, so the next comparison sees only later calls. m_times is not cleared
    // with it.
    std::vector<std::string> TakeCalls() { return std::exchange(m_calls, {}); }
    using Calls = std::vector<std::string>;

    StateMachine m_machine;
    Calls m_calls;
    std::vector<float> m_times;
};

TEST_F(StateMachineTest, NothingRunsBeforeTheFirstRequestWhichEntersWithoutAnExit) {
    m_machine.Update();
    m_machine.FixedUpdate();
    EXPECT_TRUE(m_calls.empty());
    EXPECT_EQ(m_machine.GetState(), -1);
    EXPECT_EQ(m_machine.GetStateTimeFixed(), 0.0f);  // no current state: the fixed timer stays

    m_machine.SetState(CarState::IDLE);
    EXPECT_TRUE(m_calls.empty());  // a request runs nothing by itself
    m_machine.Update();
    // One Update both applies the request and runs the new state's update action.
    EXPECT_EQ(TakeCalls(), (Calls{"1e", "1u"}));
    EXPECT_TRUE(m_machine.IsState(CarState::IDLE));
    EXPECT_EQ(m_machine.GetLastState(), -1);
}

TEST_F(StateMachineTest, OnlyTheLastRequestCountsAndAskingForTheCurrentStateChangesNothing) {
    m_machine.SetState(CarState::INTRO);
    m_machine.Update();
    TakeCalls();
    m_machine.SetState(CarState::IDLE);
    m_machine.SetState(CarState::DRIVE);
    m_machine.Update();
    // DRIVE replaced IDLE before any Update, so state 1 is neither entered nor left, and the last
    // state below is 0.
    EXPECT_EQ(TakeCalls(), (Calls{"0x", "2e", "2u"}));
    EXPECT_EQ(m_machine.GetLastState(), 0);

    m_machine.SetState(CarState::DRIVE);
    m_machine.Update();
    EXPECT_EQ(TakeCalls(), (Calls{"2u"}));
}

TEST_F(StateMachineTest, TheEnterActionSeesTheOldStatesTimeAndTimersResetAfterIt) {
    m_machine.SetState(CarState::INTRO);
    m_machine.Update();  // the timers reset after the enter
    m_machine.Update();
    m_machine.Update();  // 0.5 s in INTRO, 0.75 s once the next Update adds its frame
    m_machine.SetState(CarState::IDLE);
    // Drops the earlier readings so that indexes 0 to 2 belong to the next Update alone.
    m_times.clear();
    m_machine.Update();
    ASSERT_EQ(m_times.size(), 3u);  // 0x, 1e, 1u
    EXPECT_FLOAT_EQ(m_times[0], 0.75f);
    EXPECT_FLOAT_EQ(m_times[1], 0.75f);
    EXPECT_EQ(m_times[2], 0.0f);
    EXPECT_EQ(m_machine.GetStateTimeFixed(), 0.0f);
}

TEST_F(StateMachineTest, FixedStepsRunTheCurrentStateUntilTheNextUpdateChangesIt) {
    m_machine.SetState(CarState::INTRO);
    m_machine.Update();
    m_machine.SetState(CarState::DRIVE);
    TakeCalls();
    // A fixed step does not apply the pending DRIVE request, so state 0 still gets it.
    m_machine.FixedUpdate();
    EXPECT_EQ(TakeCalls(), (Calls{"0f"}));
    EXPECT_FLOAT_EQ(m_machine.GetStateTimeFixed(), engine::Time::fixedDeltaTime());
    m_machine.Update();
    m_machine.FixedUpdate();
    EXPECT_EQ(TakeCalls(), (Calls{"0x", "2e", "2u", "2f"}));
}

TEST_F(StateMachineTest, ARequestMadeInsideAnActionTakesEffectAFrameLater) {
    StateMachine machine(3);
    std::vector<std::string> calls;
    machine.RegisterState(
        0, [&] { calls.push_back("0e"); }, [&] { calls.push_back("0u"); },
        [&] {
            calls.push_back("0x");
            machine.SetState(2);  // asked while leaving for 1
        });
    machine.RegisterState(1, [&] {
        calls.push_back("1e");
        // Re-registering a running action's state is safe; the new actions count from now.
        machine.RegisterState(1, {}, [&] { calls.push_back("1u"); });
    });
    machine.RegisterState(2, [&] { calls.push_back("2e"); });
    machine.SetState(0);
    machine.Update();
    machine.SetState(1);
    // Leaves 0, whose exit asks for 2, yet still enters 1 and runs its newly registered update.
    // The request for 2 waits for the next Update.
    machine.Update();
    EXPECT_TRUE(machine.IsState(1));
    machine.Update();
    EXPECT_TRUE(machine.IsState(2));
    EXPECT_EQ(calls, (std::vector<std::string>{"0e", "0u", "0x", "1e", "1u", "2e"}));
}

TEST_F(StateMachineTest, StatesOutsideTheRangeAreRefused) {
    EXPECT_THROW(m_machine.SetState(3), engine::Error);
    EXPECT_THROW(m_machine.SetState(-1), engine::Error);
    // COUNT is 3, one past the last valid state.
    EXPECT_THROW(m_machine.RegisterState(CarState::COUNT), engine::Error);
    EXPECT_THROW(StateMachine(0), engine::Error);
    m_machine.Update();
    EXPECT_TRUE(m_calls.empty());  // the refused request left nothing pending
}

TEST_F(StateMachineTest, DebugLogsRequestsAndChanges) {
    StateMachine machine(2, true);
    machine.SetState(1);
    machine.Update();
    const std::vector<std::string> lines = Logged(engine::LogLevel::Info);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "SET From -1 to 1"), 1);
    // std::count compares whole strings, so the "SET From" line is not counted here.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "From -1 to 1"), 1);
}

}  // namespace
