// Routines started by behaviours, stepped by the real frame.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Time.h"
#include "tests/support/TestWorld.h"

using engine::GameObject;
using ::testing::ElementsAre;

namespace {

// Each routine notes its progress in seen, mostly with the frame number, so one list shows both
// order and timing. The routines are member coroutines and reach seen through the owner's this
// pointer.
class RoutineOwner : public engine::Behaviour {
public:
    std::vector<std::string> seen;

    engine::Routine Seconds(float seconds) {
        seen.push_back("begin@" + std::to_string(engine::Time::frameCount()));
        co_await engine::WaitForSeconds{seconds};
        seen.push_back("scaled@" + std::to_string(engine::Time::frameCount()));
    }
    engine::Routine Realtime(float seconds) {
        co_await engine::WaitForSecondsRealtime{seconds};
        seen.push_back("real@" + std::to_string(engine::Time::frameCount()));
    }
    // Adds one entry per resume, so the size of seen counts the frames it ran in.
    engine::Routine Forever() {
        for (;;) {
            co_await engine::NextFrame{};
            seen.push_back("tick");
        }
    }
};

class RoutineHostTest : public TestWorld {
protected:
    RoutineOwner* Make() { return GameObject::Create("owner")->AddComponent<RoutineOwner>(); }
};

TEST_F(RoutineHostTest, FirstStepInsideTheCallZeroSecondsMeansNextFrame) {
    RoutineOwner* owner = Make();
    Step();  // frame 1
    owner->StartCoroutine(owner->Seconds(0.0f));
    EXPECT_THAT(owner->seen, ElementsAre("begin@1"));
    Step();
    EXPECT_THAT(owner->seen, ElementsAre("begin@1", "scaled@2"));
}

TEST_F(RoutineHostTest, ScaledWaitsFreezeAtTimeScaleZeroRealWaitsDoNot) {
    RoutineOwner* owner = Make();
    engine::Time::SetTimeScale(0.0f);
    owner->StartCoroutine(owner->Seconds(0.05f));
    owner->StartCoroutine(owner->Realtime(0.05f));
    // Ten frames of 0.01 s: the real wait of 0.05 s ends in frame 5, while scaled time stands
    // still.
    Step(10, 0.01);
    EXPECT_THAT(owner->seen, ElementsAre("begin@0", "real@5"));
    engine::Time::SetTimeScale(1.0f);
    // Frames 11 to 15 add the 0.05 s of scaled time, hence scaled@15. Had the frozen frames
    // counted, the wait would have ended earlier.
    Step(5, 0.01);
    EXPECT_THAT(owner->seen, ElementsAre("begin@0", "real@5", "scaled@15"));
}

TEST_F(RoutineHostTest, StopsSilentlyOnDeactivationAndDestroyButNotOnDisable) {
    RoutineOwner* owner = Make();
    owner->StartCoroutine(owner->Forever());
    Step();
    owner->SetEnabled(false);
    Step();
    EXPECT_EQ(owner->seen.size(), 2u);  // disabling does not stop it
    owner->GetGameObject()->SetActive(false);
    Step(2);
    EXPECT_EQ(owner->seen.size(), 2u);
    // Reactivating does not revive the stopped routine. The new one only reaches its first await
    // inside StartCoroutine, so the next frame adds a single tick, 2 to 3; a revived routine would
    // make it 4.
    owner->GetGameObject()->SetActive(true);
    owner->SetEnabled(true);
    owner->StartCoroutine(owner->Forever());
    Step();
    EXPECT_EQ(owner->seen.size(), 3u);
    // Destroying just the component must end its routines too, although the GameObject stays.
    engine::Object::Destroy(owner);
    Step(3);
    EXPECT_EQ(World().Routines().RunningCount(), 0u);
}

TEST_F(RoutineHostTest, StartingOnAnInactiveObjectLogsAndReturnsAnEmptyHandle) {
    RoutineOwner* owner = Make();
    owner->GetGameObject()->SetActive(false);
    // Refusal shows up as an empty handle and an error in the log, not as an exception.
    const engine::RoutineHandle handle = owner->StartCoroutine(owner->Forever());
    EXPECT_FALSE(handle.IsValid());
    EXPECT_TRUE(LogContains(engine::LogLevel::Error, "inactive"));
}

}  // namespace
