/*
 * Exercises the animator state by state: playing, looping, cross-fading, parameters, events and
 * the writes clips make to objects, followed by the timeline and video players. Tests advance time
 * either with Update on one animator, which isolates its arithmetic, or with Step, which runs the
 * whole world and so also covers enabling, time scale and the post-animation step. Most
 * expectations come from the shared controller, whose "Move" state takes x from 0 to 10 in 1 s, so
 * x is ten times the clip's time in seconds.
 */
#include <gtest/gtest.h>

#include "platform/anim/AnimationClip.h"
#include "platform/anim/Animator.h"
#include "platform/anim/Animators.h"
#include "platform/anim/TimelinePlayer.h"
#include "platform/anim/VideoPlayer.h"
#include "platform/engine/Error.h"
#include "platform/engine/Time.h"
#include "tests/platform/anim/AnimTestSupport.h"

using engine::Animator;
using engine::GameObject;
using engine::LogLevel;
using engine::Vector3;

namespace animtest {
namespace {

// Reads the pose actually written to the transform, which can lag behind the reported state until
// the next evaluation.
float X(const Animator* a) {
    return a->GetTransform()->GetLocalPosition().x;
}

// Current state's short-name hash and normalised time of layer 0.
void ExpectState(const Animator* a, const char* state, float normalizedTime) {
    const engine::AnimatorStateInfo info = a->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(info.IsName(state)) << "expected " << state;
    EXPECT_NEAR(info.normalizedTime, normalizedTime, 1e-5f) << state;
}

// State changes show at once through the state info, while x moves only after an Update, so the
// two are checked separately.
TEST_F(AnimTest, PlayStartsKeepsOrJumpsAndRefusesUnknownStates) {
    Animator* a = MakeAnimator();
    ExpectState(a, "Idle", 0.0f);

    a->Play("Move");
    ExpectState(a, "Move", 0.0f);  // visible at once, the pose follows at the next evaluation
    a->Update(0.25f);
    ExpectState(a, "Move", 0.25f);
    EXPECT_FLOAT_EQ(X(a), 2.5f);

    a->Play("Move");  // already playing: keeps its time
    ExpectState(a, "Move", 0.25f);
    a->Play("Move", 0, 0.0f);  // an explicit time restarts
    ExpectState(a, "Move", 0.0f);
    // A state can also be given by hash, and layer -1 still finds it.
    a->Play(Animator::StringToHash("Move"), -1, 0.75f);
    // A zero step evaluates the pose without moving time: 0.75 of the way gives x = 7.5.
    a->Update(0.0f);
    ExpectState(a, "Move", 0.75f);
    EXPECT_FLOAT_EQ(X(a), 7.5f);
    a->Play("Hold", -1, 3.0f);  // non-looping: clamped to the end
    ExpectState(a, "Hold", 1.0f);

    // An unknown state and a layer that does not exist are both refused with a warning, leaving
    // "Hold" as it was.
    a->Play("Nope");
    a->Play("Move", 4);
    ExpectState(a, "Hold", 1.0f);
    EXPECT_TRUE(LogContains(LogLevel::Warning, "no state 'Nope'"));
    EXPECT_TRUE(LogContains(LogLevel::Warning, "layer 4"));
    // Asking for the state of a missing layer throws, unlike Play, which warns and carries on.
    EXPECT_THROW(a->GetCurrentAnimatorStateInfo(1), engine::Error);
}

// Runs the shared states past their ends, then looks at what state and clip info report for each
// kind.
TEST_F(AnimTest, NormalizedTimeLoopsPastOneClampsOrMovesOn) {
    struct Case {
        const char* play;
        int steps;
        float dt;
        const char* expectState;
        float expectTime;
    };
    const Case cases[] = {
        {"Move", 5, 0.3f, "Move", 1.5f},    // looping: keeps growing
        {"Hold", 5, 0.3f, "Hold", 1.0f},    // non-looping without next: stays at its end
        {"Pop", 2, 0.3f, "Idle", 0.05f},    // 0.6 s into a 0.5 s clip: 0.1 s into Idle's 2 s
        {"Empty", 1, 0.3f, "Empty", 1.0f},  // no clip: over at once
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.play);
        // A fresh animator for each row, so no time carries over from the one before.
        Animator* a = MakeAnimator(c.play);
        a->Play(c.play);
        for (int i = 0; i < c.steps; ++i) a->Update(c.dt);
        ExpectState(a, c.expectState, c.expectTime);
    }

    Animator* a = MakeAnimator();
    a->Play("Move");
    a->Update(0.25f);
    // The time reaches 1.25 and is not wrapped, but the pose uses the fraction 0.25, which gives x
    // = 2.5.
    a->Update(1.0f);
    ExpectState(a, "Move", 1.25f);
    EXPECT_FLOAT_EQ(X(a), 2.5f);  // sampled within the second loop
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).loop);
    EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo(0).length, 1.0f);

    a->Play("Pop");
    // The clip info follows Play directly, with no Update in between.
    ASSERT_EQ(a->GetCurrentAnimatorClipInfo(0).size(), 1u);
    EXPECT_FLOAT_EQ(a->GetCurrentAnimatorClipInfo(0)[0].clip->GetLength(), 0.5f);
    a->Play("Empty");
    EXPECT_TRUE(a->GetCurrentAnimatorClipInfo(0).empty());
    // A state without a clip reports length 0, so code that divides by the length must allow for
    // it.
    EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo(0).length, 0.0f);
}

// Follows one fade from start to finish, then the cases where there is nothing to fade or where it
// is cut short.
TEST_F(AnimTest, CrossFadeBlendsThenHandsOver) {
    Animator* a = MakeAnimator();
    a->Play("Hold");
    a->Update(0.5f);
    // The duration is a fraction of the state being left, not seconds; here the two agree because
    // "Hold" lasts 1 s.
    a->CrossFade("Move", 0.5f);  // half of Hold's 1 s
    EXPECT_TRUE(a->IsInTransition(0));
    ExpectState(a, "Hold", 0.5f);  // the state being left is current until the fade ends
    EXPECT_TRUE(a->GetNextAnimatorStateInfo(0).IsName("Move"));

    // 0.25 s into a 0.5 s fade gives both sides half weight, and both states keep advancing.
    a->Update(0.25f);
    ExpectState(a, "Hold", 0.75f);
    EXPECT_NEAR(a->GetNextAnimatorStateInfo(0).normalizedTime, 0.25f, 1e-5f);
    EXPECT_NEAR(X(a), 1.25f, 1e-4f);  // halfway from x = 0 to Move's 2.5

    // The fade is over. "Move" takes over with the 0.5 it gathered while fading in, not from 0, so
    // x is 5.
    a->Update(0.25f);
    EXPECT_FALSE(a->IsInTransition(0));
    ExpectState(a, "Move", 0.5f);
    EXPECT_FLOAT_EQ(X(a), 5.0f);
    // With no fade running there is no next state, which shows as hash 0.
    EXPECT_EQ(a->GetNextAnimatorStateInfo(0).shortNameHash, 0);

    // Nothing to fade over (an empty state is left at once), and an offset start.
    a->Play("Empty");
    a->CrossFade("Move", 0.5f, 0, 0.3f);
    EXPECT_FALSE(a->IsInTransition(0));
    ExpectState(a, "Move", 0.3f);
    // Play during a fade ends it.
    a->CrossFade("Hold", 1.0f);
    a->Play("Idle");
    EXPECT_FALSE(a->IsInTransition(0));
    ExpectState(a, "Idle", 0.0f);
}

// The hash values are pinned as literals, so a change to the hash function fails here even if
// names and lookups still agree with each other.
TEST_F(AnimTest, StateHashesAreStableAndHasStateUsesThem) {
    // Checked while compiling, which also requires StringToHash to stay constexpr.
    static_assert(Animator::StringToHash("Idle") == 1168775091);
    EXPECT_EQ(Animator::StringToHash(""), -2128831035);
    Animator* a = MakeAnimator();
    EXPECT_TRUE(a->HasState(0, Animator::StringToHash("Pop")));
    // A state answers to its short name and to its name with the layer in front.
    EXPECT_TRUE(a->HasState(0, Animator::StringToHash("Base Layer.Pop")));
    // Names are case-sensitive, and a layer outside the range gives false rather than an error.
    EXPECT_FALSE(a->HasState(0, Animator::StringToHash("pop")));
    EXPECT_FALSE(a->HasState(1, Animator::StringToHash("Pop")));
    EXPECT_FALSE(a->HasState(-1, Animator::StringToHash("Pop")));
    const engine::AnimatorStateInfo info = a->GetCurrentAnimatorStateInfo(0);
    EXPECT_EQ(info.shortNameHash, 1168775091);
    EXPECT_EQ(info.fullPathHash, -853148385);
    EXPECT_TRUE(info.IsName("Base Layer.Idle"));
}

// Covers both ways to stop an animator, the component and its object, and then the speed factor.
TEST_F(AnimTest, DisabledOrInactiveAnimatorIsNotEvaluatedAndRefusesPlay) {
    Animator* a = MakeAnimator();
    a->Play("Move");
    Step(1, 0.25);
    EXPECT_FLOAT_EQ(X(a), 2.5f);

    a->SetEnabled(false);
    // Neither world steps nor a direct Update move a disabled animator, and both Play and
    // CrossFade are ignored.
    Step(2, 0.25);
    a->Update(0.25f);
    a->Play("Hold");
    a->CrossFade("Hold", 0.5f);
    ExpectState(a, "Move", 0.25f);
    EXPECT_FLOAT_EQ(X(a), 2.5f);

    a->SetEnabled(true);  // goes on where it stopped
    Step(1, 0.25);
    ExpectState(a, "Move", 0.5f);

    a->GetGameObject()->SetActive(false);
    Step(1, 0.25);
    // The request is dropped, not kept for later: after reactivation the animator is still in
    // "Move" at 0.5.
    a->Play("Hold");
    a->GetGameObject()->SetActive(true);
    ExpectState(a, "Move", 0.5f);

    // 0.125 s at speed 2 advances the state by 0.25, from 0.5 to 0.75; speed 0 then holds it
    // there.
    a->SetSpeed(2.0f);
    Step(1, 0.125);
    ExpectState(a, "Move", 0.75f);
    a->SetSpeed(0.0f);
    Step(1, 0.125);
    ExpectState(a, "Move", 0.75f);
}

// Curve paths are relative to the animator's object, and an empty path means that object itself.
// The "Ghost" path matches nothing and must not keep the other curves from being applied.
TEST_F(AnimTest, ClipWritesPositionScaleColourAndActiveBelowTheAnimator) {
    GameObject* root = GameObject::Create("Panel");
    GameObject* arm = GameObject::Create("Arm", root->GetTransform());
    GameObject* hand = GameObject::Create("Hand", arm->GetTransform());
    auto* tint = arm->AddComponent<ColorProbe>();
    tint->m_color = engine::Color(0.2f, 0.4f, 0.6f, 1.0f);
    // Non-zero x and z reveal whether a curve on y alone disturbs its neighbours.
    root->GetTransform()->SetLocalPosition({7, 0, 3});
    auto* a = root->AddComponent<Animator>();
    a->SetController(Controller(R"({"layers": [{"name": "Base", "states": [{"name": "Show", "clip": {
        "length": 1,
        "curves": [
          {"property": "localPosition.y", "keys": [{"time": 0, "value": 0}, {"time": 1, "value": 4}]},
          {"path": "Arm", "property": "localScale", "keys": [{"time": 0, "value": [1, 1, 1]}, {"time": 1, "value": [3, 3, 3]}]},
          {"path": "Arm", "property": "color.a", "keys": [{"time": 0, "value": 1}, {"time": 1, "value": 0}]},
          {"path": "Arm/Hand", "property": "active", "keys": [{"time": 0, "value": true}, {"time": 0.5, "value": false}]},
          {"path": "Ghost", "property": "localPosition", "keys": [{"time": 0, "value": [1, 2, 3]}]}
        ]}}]}]})"));

    // A quarter of the way: y = 1, scale = 1 + 2 * 0.25 = 1.5, alpha = 1 - 0.25 = 0.75.
    Step(1, 0.25);
    EXPECT_EQ(root->GetTransform()->GetLocalPosition(), Vector3(7, 1, 3));  // only y is animated
    EXPECT_EQ(arm->GetTransform()->GetLocalScale(), Vector3(1.5f, 1.5f, 1.5f));
    EXPECT_FLOAT_EQ(tint->m_color.a, 0.75f);
    EXPECT_FLOAT_EQ(tint->m_color.r, 0.2f);
    EXPECT_TRUE(hand->IsActiveSelf());

    Step(1, 0.5);
    EXPECT_FALSE(hand->IsActiveSelf());  // stepped: off from 0.5 s
    EXPECT_EQ(arm->GetTransform()->GetLocalScale(), Vector3(2.5f, 2.5f, 2.5f));
    // Going back to the start needs the following zero-length step, because the pose is written
    // during evaluation.
    a->Play("Show", 0, 0.0f);
    Step(1, 0.0);
    EXPECT_TRUE(hand->IsActiveSelf());  // an inactive child is still found and switched back on
}

// An event fires when playback reaches or crosses its time, however long the step, and again on
// each new loop.
TEST_F(AnimTest, EventsCallTheirMethodOncePerPass) {
    GameObject* object = GameObject::Create("Chest");
    auto* probe = object->AddComponent<EventProbe>();
    auto* a = object->AddComponent<Animator>();
    a->SetController(Controller(R"({"layers": [{"name": "Base", "states": [
        {"name": "Spin", "loop": true, "clip": {"length": 1, "events": [
            {"time": 0, "function": "Say", "string": "lap"},
            {"time": 0.5, "function": "Hit", "int": 7},
            {"time": 0.5, "function": "Weigh", "float": 0.25}]}},
        {"name": "Open", "clip": {"length": 1, "events": [{"time": 1, "function": "Hit", "int": 9},
                                                            {"time": 0.2, "function": "Nobody"}]}}]}]})"));

    a->Update(0.4f);  // entering fires the event at 0
    EXPECT_EQ(probe->said, std::vector<std::string>{"lap"});
    EXPECT_TRUE(probe->hits.empty());
    // From 0.4 to 0.6 crosses 0.5, where two events share one time; both are called.
    a->Update(0.2f);
    EXPECT_EQ(probe->hits, std::vector<int>{7});
    EXPECT_EQ(probe->weights, std::vector<float>{0.25f});
    // From 0.6 to 0.8 crosses nothing, so the count stays at 1.
    a->Update(0.2f);
    EXPECT_EQ(probe->hits.size(), 1u);
    a->Update(2.0f);  // 0.8 -> 2.8 steps over 1.5 and 2.5, and the laps at 1 and 2
    // One earlier hit plus two from the long step, and likewise one earlier "lap" plus two.
    EXPECT_EQ(probe->hits, (std::vector<int>{7, 7, 7}));
    EXPECT_EQ(probe->said.size(), 3u);

    probe->hits.clear();
    a->Play("Open");
    // Crosses 0.2, where the event names a method that no component offers: that is logged as an
    // error and playback goes on.
    Step(1, 0.5);
    EXPECT_TRUE(ErrorWith("'Nobody'", "no receiver") != "");
    // Reaches 1.2 s of a 1 s clip. The event placed exactly at the end still fires, once.
    Step(1, 0.7);  // steps over the end
    Step(3, 0.5);  // stays at its end: no more calls
    EXPECT_EQ(probe->hits, std::vector<int>{9});
}

// The probe registers first, so if order of creation decided, it would record the positions from
// before the animators moved.
TEST_F(AnimTest, PostAnimationRunsAfterEveryAnimator) {
    GameObject* watcher = GameObject::Create("Watcher");
    auto* post = watcher->AddComponent<PostProbe>();  // registered before the animators exist
    Animator* first = MakeAnimator("First");
    Animator* second = MakeAnimator("Second");
    post->watched = {first->GetGameObject(), second->GetGameObject()};
    first->Play("Move");
    // Starting halfway, this one reaches 0.75 after the step, so its x differs from the first
    // one's.
    second->Play("Move", 0, 0.5f);

    Step(1, 0.25);
    ASSERT_EQ(post->seen.size(), 1u);
    EXPECT_FLOAT_EQ(post->seen[0][0], 2.5f);
    EXPECT_FLOAT_EQ(post->seen[0][1], 7.5f);

    // Disabling removes the probe from the step, so no row is added.
    post->SetEnabled(false);
    Step(1, 0.25);
    EXPECT_EQ(post->seen.size(), 1u);
    post->SetEnabled(true);
    // Re-enabled just before, the probe is registered when it is destroyed; the step that follows
    // must run without it. The post pointer is not used after this.
    engine::Object::DestroyImmediate(watcher);
    Step(1, 0.25);  // a destroyed callback drops out
}

// Values start from the controller's defaults, and a set with the wrong kind or an unknown name
// changes nothing.
TEST_F(AnimTest, ParametersKeepTheirKindAndDefaults) {
    Animator* a = MakeAnimator();
    EXPECT_EQ(a->GetInt("Count"), 3);
    a->SetBool("Open", true);
    a->SetInt("Count", 5);
    a->SetTrigger("Go");
    EXPECT_TRUE(a->GetBool("Open"));
    EXPECT_EQ(a->GetInt("Count"), 5);
    // A trigger is read like a bool and stays set until it is reset here.
    EXPECT_TRUE(a->GetBool("Go"));
    a->ResetTrigger("Go");
    EXPECT_FALSE(a->GetBool("Go"));

    a->SetFloat("Count", 1.0f);  // wrong kind
    a->SetBool("Missing", true);
    EXPECT_EQ(a->GetInt("Count"), 5);
    EXPECT_FALSE(a->GetBool("Missing"));
    EXPECT_TRUE(LogContains(LogLevel::Warning, "no parameter 'Missing'"));
}

// Time moves only while the timeline plays and the time scale is above zero.
TEST_F(AnimTest, TimelineRunsOnScaledTimeAndSignalsItsEndOnce) {
    GameObject* object = GameObject::Create("Sequence");
    auto* timeline = object->AddComponent<engine::TimelinePlayer>();
    timeline->SetDuration(1.0);
    int ends = 0;
    timeline->OnEnd().AddListener([&] { ++ends; });
    Step(2, 0.25);
    EXPECT_EQ(timeline->GetTime(), 0.0);  // not started

    timeline->Play();
    engine::Time::SetTimeScale(0.0f);
    Step(2, 0.25);
    EXPECT_EQ(timeline->GetTime(), 0.0);
    engine::Time::SetTimeScale(1.0f);
    Step(3, 0.25);
    EXPECT_DOUBLE_EQ(timeline->GetTime(), 0.75);
    EXPECT_EQ(ends, 0);
    // 0.75 + 0.5 passes the 1 s duration: the end is signalled once and playback stops, so later
    // steps add no second signal.
    Step(1, 0.5);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(timeline->IsPlaying());
    Step(2, 0.25);
    EXPECT_EQ(ends, 1);
    timeline->Play();  // a finished timeline starts over
    EXPECT_EQ(timeline->GetTime(), 0.0);

    // Pausing is its own state here, not merely the absence of playing, and Play leaves it again.
    auto* video = object->AddComponent<engine::VideoPlayer>();
    video->Play();
    video->Pause();
    EXPECT_FALSE(video->IsPlaying());
    EXPECT_TRUE(video->IsPaused());
    video->Play();
    EXPECT_TRUE(video->IsPlaying());
}

}  // namespace
}  // namespace animtest
