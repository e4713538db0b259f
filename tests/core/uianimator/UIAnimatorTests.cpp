/*
 * Checks UIAnimator, which plays listed states on an engine Animator, reports their end through a
 * callback and can shift or blend the position they animate. A real controller is parsed from
 * JSON, and time moves in fixed steps, so the expected positions can be worked out from the
 * curves. PlayAnimation returns whether the play was accepted; an accepted one takes over the
 * callback slot, while a refused one leaves the earlier callback in place. The remaining tests
 * cover switching the object off and on, and states started on the Animator directly.
 */
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "core/uianimator/UIAnimator.h"
#include "core/uianimator/UIAnimatorTypes.h"
#include "platform/anim/AnimTypes.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorControllerReader.h"
#include "platform/engine/Error.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "tests/support/TestWorld.h"

namespace {

using BNCore::UIAnimator;
using engine::Vector3;

// Layer "Base Layer", default "Idle":
//   Idle  loop 1 s, nothing animated     Move  loop 1 s, x 0 -> 10
//   Hold  1 s, position (0,0,0) -> (0,5,0), stays    Pop  0.5 s, then Idle    Empty  no clip
const char* const CONTROLLER = R"({
  "layers": [{"name": "Base Layer", "default": "Idle", "states": [
    {"name": "Idle", "clip": {"length": 1, "loop": true, "curves": []}},
    {"name": "Move", "clip": {"loop": true,
        "curves": [{"property": "localPosition.x", "keys": [{"time": 0, "value": 0}, {"time": 1, "value": 10}]}]}},
    {"name": "Hold", "clip": {
        "curves": [{"property": "localPosition", "keys": [{"time": 0, "value": [0, 0, 0]}, {"time": 1, "value": [0, 5, 0]}]}]}},
    {"name": "Pop", "next": "Idle", "clip": {
        "curves": [{"property": "localScale", "keys": [{"time": 0, "value": [1, 1, 1]}, {"time": 0.5, "value": [2, 2, 2]}]}]}},
    {"name": "Empty"}
  ]}]
})";

// Puts an Animator and a UIAnimator on one object, with the controller set before the UIAnimator
// is added.
class UIAnimatorTest : public TestWorld {
protected:
    UIAnimatorTest() {
        engine::RegisterAnimTypes();
        BNCore::RegisterUIAnimatorTypes();
        m_object = engine::GameObject::Create("Element");
        m_animator = m_object->AddComponent<engine::Animator>();
        m_animator->SetController(engine::AnimatorControllerReader::Read(nlohmann::json::parse(CONTROLLER)));
        m_ui = m_object->AddComponent<UIAnimator>();
        // The order fixes the list indexes that tests use: 0 Idle, 1 Move, 2 Hold, 3 Pop, 4 Empty.
        // Insert new names at the end.
        for (const char* name : {"Idle", "Move", "Hold", "Pop", "Empty"}) m_ui->AddState(name);
    }
    // Captures the counter by reference, so the int has to outlive any play that may still call
    // back.
    std::function<void()> Counter(int& calls) {
        return [&calls] { ++calls; };
    }
    // Turns seconds into 0.1 s steps. Adding 0.5 before the cast rounds to the nearest step, so a
    // product a little below 3 still gives 3 and not 2.
    void StepSeconds(float seconds) { Step(static_cast<int>(seconds * 10.0f + 0.5f), 0.1); }

    engine::GameObject* m_object = nullptr;
    engine::Animator* m_animator = nullptr;
    UIAnimator* m_ui = nullptr;
};

TEST_F(UIAnimatorTest, StateWithoutLengthFinishesOnTheFirstFrameAfterItIsSeen) {
    int calls = 0;
    // Empty has no clip and so no length to wait for; the end is still reported a frame later and
    // not from inside PlayAnimation.
    ASSERT_TRUE(m_ui->PlayAnimation("Empty", Counter(calls)));
    Step();  // seen playing: becomes the active state, nothing else
    EXPECT_EQ(m_ui->GetCurrentAnim(), "Empty");
    EXPECT_EQ(calls, 0);
    Step();
    EXPECT_EQ(calls, 1);
    Step(3);
    EXPECT_EQ(calls, 1);
}

TEST_F(UIAnimatorTest, LaterPlayReplacesTheCallbackAndEachFiresAtMostOnce) {
    int first = 0;
    int second = 0;
    ASSERT_TRUE(m_ui->PlayAnimation("Hold", Counter(first)));
    // 0.3 s into the 1 s Hold, so its callback is still waiting when Pop replaces it.
    StepSeconds(0.3f);
    ASSERT_TRUE(m_ui->PlayAnimation("Pop", Counter(second)));
    // Pop lasts 0.5 s, so at 0.3 s neither callback has run.
    StepSeconds(0.3f);
    EXPECT_EQ(second, 0);
    StepSeconds(1.0f);  // Pop ends and the animator moves on to Idle by itself
    // The replaced callback is dropped, not called at the moment of replacement.
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(m_ui->GetCurrentAnim(), "Idle");
}

TEST_F(UIAnimatorTest, RefusedPlaysKeepThePreviousCallback) {
    int kept = 0;
    int refused = 0;
    ASSERT_TRUE(m_ui->PlayAnimation("Hold", Counter(kept)));
    Step();
    // Refused because the name is not in the UIAnimator's list.
    EXPECT_FALSE(m_ui->PlayAnimation("Unknown", Counter(refused)));
    // The last argument makes a play of the state already running count as refused; otherwise Hold
    // would restart with the new callback.
    EXPECT_FALSE(m_ui->PlayAnimation("Hold", Counter(refused), 0.0f, true));  // already playing
    // Switched off for one refused play and back on, so that Hold can go on to its end.
    m_animator->SetEnabled(false);
    EXPECT_FALSE(m_ui->PlayAnimation("Pop", Counter(refused)));
    m_animator->SetEnabled(true);
    engine::GameObject* parent = engine::GameObject::Create("Parent");
    m_object->GetTransform()->SetParent(parent->GetTransform());
    // The element's own flag stays on here; being inactive through its parent is enough for a
    // refusal.
    parent->SetActive(false);
    EXPECT_FALSE(m_ui->PlayAnimation("Pop", Counter(refused)));
    parent->SetActive(true);
    // Longer than the 1 s Hold, so the callback kept through four refusals gets its turn, exactly
    // once.
    StepSeconds(1.5f);
    EXPECT_EQ(kept, 1);
    EXPECT_EQ(refused, 0);
}

TEST_F(UIAnimatorTest, RelativeStateMovesFromWhereTheElementStood) {
    m_ui->GetAnimationList()[2].isPositionRelative = true;  // Hold
    m_object->GetTransform()->SetLocalPosition(Vector3(10, 0, 0));
    ASSERT_TRUE(m_ui->PlayAnimation("Hold"));
    // Halfway, the curve gives (0, 2.5, 0); added to the start (10, 0, 0) that makes (10, 2.5, 0).
    StepSeconds(0.5f);
    const Vector3 half = m_object->GetTransform()->GetLocalPosition();
    EXPECT_NEAR(half.x, 10.0f, 1e-4f);
    EXPECT_NEAR(half.y, 2.5f, 1e-3f);
    // Past the end the element rests at start plus last key, (10, 5, 0), and the offset is not
    // added twice.
    StepSeconds(1.0f);
    const Vector3 end = m_object->GetTransform()->GetLocalPosition();
    EXPECT_NEAR(end.x, 10.0f, 1e-4f);
    EXPECT_NEAR(end.y, 5.0f, 1e-4f);
}

TEST_F(UIAnimatorTest, OverrideFirstPositionBlendsInFromTheStart) {
    m_ui->GetAnimationList()[2].overrideFirstPosition = true;  // Hold
    m_object->GetTransform()->SetLocalPosition(Vector3(10, 0, 0));
    ASSERT_TRUE(m_ui->PlayAnimation("Hold"));
    StepSeconds(0.5f);  // animated (0, 2.5, 0), blended halfway from (10, 0, 0)
    const Vector3 half = m_object->GetTransform()->GetLocalPosition();
    EXPECT_NEAR(half.x, 5.0f, 1e-3f);
    EXPECT_NEAR(half.y, 1.25f, 1e-3f);
    // The blend is complete by the end, so nothing of the start position (10, 0, 0) remains.
    StepSeconds(1.0f);
    const Vector3 end = m_object->GetTransform()->GetLocalPosition();
    EXPECT_NEAR(end.x, 0.0f, 1e-4f);
    EXPECT_NEAR(end.y, 5.0f, 1e-4f);
}

TEST_F(UIAnimatorTest, SwitchedOffAndOnResumesAtTheSavedTime) {
    int calls = 0;
    ASSERT_TRUE(m_ui->PlayAnimation("Hold", Counter(calls)));
    StepSeconds(0.6f);
    m_object->SetActive(false);
    // Switching the object off also disables the Animator, and switching it on again enables it.
    EXPECT_FALSE(m_animator->IsEnabled());
    // These 0.3 s pass while the object is off and must not move the animation on.
    Step(3, 0.1);
    m_object->SetActive(true);
    EXPECT_TRUE(m_animator->IsEnabled());
    const float resumed = m_animator->GetCurrentAnimatorStateInfo(0).normalizedTime;
    // The window brackets the saved 0.6: a restart would read about 0, and counting the time spent
    // off about 0.9.
    EXPECT_GT(resumed, 0.4f);
    EXPECT_LT(resumed, 0.7f);
    EXPECT_EQ(calls, 0);
    // 0.6 + 0.6 s passes the 1 s length, and the callback given before the switch-off still fires.
    StepSeconds(0.6f);
    EXPECT_EQ(calls, 1);
}

TEST_F(UIAnimatorTest, FollowsTheAnimatorIntoAListedState) {
    // Started behind the UIAnimator's back; one frame later it has adopted the state because Move
    // is in its list.
    m_animator->Play("Move", 0, 0.0f);
    Step();
    EXPECT_EQ(m_ui->GetCurrentAnim(), "Move");
    // Renames entry 1, which was Move, so the lookup by that name fails below.
    m_ui->ChangeAnimaState(1, "Missing");
    // With five entries, index 9 is out of range and throws instead of growing the list.
    EXPECT_THROW(m_ui->ChangeAnimaState(9, "X"), engine::Error);
    EXPECT_FALSE(m_ui->HasAnimationStateWithName("Move"));
}

}  // namespace
