/*
 * Checks delayed and repeating calls made through Brenlo by stepping the test world in frames of
 * 0.1 s and counting how often the actions ran. The cases cover the delay, the number of
 * repetitions, stopping by handle, and a scene change while calls are pending. That change leaves
 * free-standing actions running but silences those bound to a destroyed object.
 */
#include <gtest/gtest.h>

#include "core/brenlo/Brenlo.h"
#include "core/brenlo/CoroutineHelper.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Error.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RoutineScheduler.h"
#include "platform/engine/SceneSystem.h"
#include "tests/core/brenlo/BrenloTestWorld.h"

namespace {

// An object of the scene that asks for delayed calls on itself.
class Target : public engine::Behaviour {
public:
    int m_calls = 0;
};

class BrenloInvokeTest : public BrenloTestWorld {
protected:
    // The scene file has to be written before it is loaded. Single mode replaces the current
    // scene, which destroys the objects in it. A failed ASSERT_TRUE leaves only this helper, so
    // the calling test would still go on.
    void LoadNextScene() {
        WriteAsset("Scenes/Next.scene.json", R"({ "objects": [ { "id": 1, "name": "Other" } ] })");
        ASSERT_TRUE(World().Scenes().LoadScene("Next", engine::LoadSceneMode::Single));
    }
    bool IsRunning(engine::RoutineHandle handle) { return World().Routines().IsRunning(handle); }
};

TEST_F(BrenloInvokeTest, InvokeWaitsItsDelayAndADelayOfZeroWaitsOneFrame) {
    int now = 0;
    int later = 0;
    Brenlo::Invoke([&] { ++now; }, 0.0f);
    Brenlo::Invoke([&] { ++later; }, 0.45f);
    EXPECT_EQ(now, 0);  // never inside the call
    Step(1, 0.1);
    EXPECT_EQ(now, 1);
    // Four frames make 0.4 s, short of 0.45 s; the three after that reach 0.7 s.
    Step(3, 0.1);
    EXPECT_EQ(later, 0);
    Step(3, 0.1);
    EXPECT_EQ(later, 1);
    Step(5, 0.1);
    EXPECT_EQ(now, 1);
    EXPECT_EQ(later, 1);
    EXPECT_THROW(Brenlo::Invoke(Brenlo::Action{}, 0.0f), engine::Error);
}

TEST_F(BrenloInvokeTest, InvokeRepeatingCallsTheCountGivenOrUntilStopped) {
    struct Case {
        int repetitions;
        int expectedCalls;  // after 40 frames of 0.1 s, repeating every 0.25 s
        bool ends;
    };
    // Zero and a negative count both mean repeating until stopped.
    for (const Case& c : {Case{3, 3, true}, Case{1, 1, true}, Case{0, 10, false}, Case{-1, 10, false}}) {
        SCOPED_TRACE(c.repetitions);
        int calls = 0;
        const engine::RoutineHandle handle =
            Brenlo::InvokeRepeating([&] { ++calls; }, 0.0f, 0.25f, c.repetitions);
        Step(1, 0.1);
        EXPECT_EQ(calls, 1);
        Step(29, 0.1);
        // A wait of 0.25 s takes up to three frames, so the 29 frames add at least nine calls to
        // the first: 1 + 9 = 10. Endless cases may get more, hence a lower bound here and an exact
        // count only for those that end.
        EXPECT_GE(calls, c.expectedCalls);
        if (c.ends) {
            EXPECT_EQ(calls, c.expectedCalls);
            EXPECT_FALSE(IsRunning(handle));
        } else {
            EXPECT_TRUE(IsRunning(handle));
            Brenlo::StopInvoke(handle);
            const int stoppedAt = calls;
            Step(10, 0.1);
            EXPECT_EQ(calls, stoppedAt);
        }
    }
}

TEST_F(BrenloInvokeTest, PendingCallsSurviveASceneChange) {
    int once = 0;
    int repeated = 0;
    Brenlo::Invoke([&] { ++once; }, 0.3f);
    Brenlo::InvokeRepeating([&] { ++repeated; }, 0.0f, 0.1f, 5);
    Step(1, 0.1);
    LoadNextScene();
    // Ten frames leave room to spare: even at two frames per 0.1 s gap, the four repeats left need
    // eight.
    Step(10, 0.1);
    EXPECT_EQ(once, 1);
    EXPECT_EQ(repeated, 5);
    EXPECT_TRUE(BNCore::CoroutineHelper::Exist());
}

TEST_F(BrenloInvokeTest, AnActionWhoseObjectTheSceneChangeDestroyedDoesNothing) {
    Target* target = engine::GameObject::Create("Target")->AddComponent<Target>();
    // Counted outside the target, because m_calls cannot be read once the scene change has
    // destroyed it.
    int ran = 0;
    Brenlo::Invoke(
        target, [&](Target& t) { ++t.m_calls, ++ran; }, 0.2f);
    const engine::RoutineHandle repeating = Brenlo::InvokeRepeating(
        target, [&](Target& t) { ++t.m_calls, ++ran; }, 0.0f, 0.1f);
    Step(1, 0.1);
    EXPECT_EQ(ran, 1);  // the repeating call's first
    LoadNextScene();
    Step(10, 0.1);
    EXPECT_EQ(ran, 1);
    EXPECT_FALSE(IsRunning(repeating));  // ends once its object is gone
}

}  // namespace
