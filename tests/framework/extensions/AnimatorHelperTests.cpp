/*
 * Drives an AnimatorHelper and a real Animator on one object, frame by frame, and checks when a
 * play's callback runs, which requests are refused, and what survives switching the helper off and
 * on. The fixture builds the controller first, then the animator, then the helper with its list of
 * state names. Tests call Play and advance time with Step, since callbacks arrive during later
 * frames and not inside Play.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/extensions/AnimatorHelper.h"
#include "platform/anim/AnimTypes.h"
#include "platform/anim/AnimationClip.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/engine/Error.h"
#include "platform/engine/GameObject.h"
#include "tests/support/TestWorld.h"

namespace {

using BNGameplay::AnimatorHelper;

// Only the length is set, because these tests are about timing and not about what a clip moves.
std::shared_ptr<engine::AnimationClip> Clip(float seconds) {
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->SetLength(seconds);
    return clip;
}

// An animator with "Idle" (looping, 1 s), "Jump" (0.5 s, then stays) and "Flash" (an empty clip), and
// a helper that knows Idle, Jump and Flash.
class AnimatorHelperTest : public TestWorld {
protected:
    AnimatorHelperTest() {
        engine::RegisterAnimTypes();
        auto controller = std::make_shared<engine::AnimatorController>();
        engine::AnimatorControllerLayer layer;
        layer.name = "Base";
        layer.states.push_back({"Idle", 0, 0, Clip(1.0f), true, 1.0f, -1});
        layer.states.push_back({"Jump", 0, 0, Clip(0.5f), false, 1.0f, -1});
        layer.states.push_back({"Flash", 0, 0, Clip(0.0f), false, 1.0f, -1});
        controller->AddLayer(layer);
        engine::GameObject* object = engine::GameObject::Create("Hero");
        // The helper is never handed an animator. It has to find this one on the object they
        // share.
        m_animator = object->AddComponent<engine::Animator>();
        m_animator->SetController(controller);
        m_helper = object->AddComponent<AnimatorHelper>();
        m_helper->SetStates({"Idle", "Jump", "Flash"});
        Step(1, 0.1);
    }

    engine::Animator* m_animator = nullptr;
    AnimatorHelper* m_helper = nullptr;
};

TEST_F(AnimatorHelperTest, CallsBackOnceWhenTheClipEnds) {
    EXPECT_EQ(m_helper->GetAnimator(), m_animator);  // found on the same object
    int finished = 0;
    m_helper->Play("Jump", [&] { ++finished; });
    Step(1, 0.1);
    EXPECT_EQ(m_helper->GetCurrentStateName(), "Jump");
    EXPECT_EQ(finished, 0);
    // Nine frames of 0.1 s in all, well past the 0.5 s clip. The three frames after that show that
    // staying in the finished state does not call back again.
    Step(8, 0.1);
    EXPECT_EQ(finished, 1);
    Step(3, 0.1);
    EXPECT_EQ(finished, 1);
}

TEST_F(AnimatorHelperTest, UnknownNamesDoNothingAndASecondPlayDropsTheFirstCallback) {
    int calls = 0;
    // The name is in neither the helper's list nor the controller, so the request leaves the
    // current state untouched and its callback is never kept.
    m_helper->Play("Missing", [&] { ++calls; });
    Step(5, 0.1);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(m_helper->GetCurrentStateName(), "");

    int first = 0, second = 0;
    m_helper->Play("Jump", [&] { ++first; });
    Step(1, 0.1);
    m_helper->Play(
        "Jump", [&] { ++second; }, 0.0f);
    // A full second, twice the clip's length, so the replaced callback would have had ample time
    // to run.
    Step(10, 0.1);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    // Jump is a known name, so the error comes from the arguments after it. An unknown name is
    // ignored instead.
    EXPECT_THROW(m_helper->Play("Jump", {}, 0.0f, false, 0.0f, 3), engine::Error);
}

TEST_F(AnimatorHelperTest, AnEmptyClipFinishesOnTheFirstFrameItIsSeen) {
    int finished = 0;
    m_helper->Play("Flash", [&] { ++finished; });
    Step(1, 0.1);  // seen playing: made active
    Step(1, 0.1);  // and finished at once
    EXPECT_EQ(finished, 1);
}

TEST_F(AnimatorHelperTest, OffAnimatorRefusesAndStateEditsAreChecked) {
    int finished = 0;
    m_helper->StopAnimator();
    m_helper->Play("Jump", [&] { ++finished; });
    // With the animator stopped, a known state neither plays nor calls back, however long the
    // wait.
    Step(10, 0.1);
    EXPECT_EQ(finished, 0);

    EXPECT_TRUE(m_helper->HasAnimationStateWithName("Idle"));
    m_helper->ChangeAnimaState(0, "Rest");
    EXPECT_EQ(m_helper->GetAnimationList(), (std::vector<std::string>{"Rest", "Jump", "Flash"}));
    // The hash is set to -1 together with the rename, so the entry does not keep a hash belonging
    // to "Idle".
    EXPECT_EQ(m_helper->AnimStates()[0].animationNameHash, -1);
    // Three states give the valid indexes 0 to 2, and both neighbours of that range must throw.
    EXPECT_THROW(m_helper->ChangeAnimaState(3, "X"), engine::Error);
    EXPECT_THROW(m_helper->ChangeAnimaState(-1, "X"), engine::Error);
}

TEST_F(AnimatorHelperTest, ReEnablingResumesThePlayWhereItWas) {
    m_helper->Play("Jump");
    Step(3, 0.1);
    m_helper->SetEnabled(false);
    EXPECT_FALSE(m_animator->IsEnabled());
    // Switching the helper off also switched the animator off. It is turned on by hand to play
    // Idle, so finding Jump again later proves that the helper restored the state and did not
    // merely leave it in place.
    m_animator->SetEnabled(true);
    m_animator->Play("Idle", 0, 0.0f);  // something else played meanwhile
    m_helper->SetEnabled(true);
    EXPECT_TRUE(m_animator->IsEnabled());
    const engine::AnimatorStateInfo info = m_animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(info.IsName("Jump"));
    // Three frames had taken Jump roughly halfway. A restart from the beginning would read close
    // to 0.
    EXPECT_GT(info.normalizedTime, 0.1f);

    m_helper->m_turnOnAnimatorOnEnable = false;
    m_helper->SetEnabled(false);
    // With the flag off, disabling still stops the animator but enabling no longer starts it.
    m_helper->SetEnabled(true);
    EXPECT_FALSE(m_animator->IsEnabled());
}

}  // namespace
