/*
 * Runs tweens, waits and rotations on a routine host and checks their values, and the frame in
 * which each callback comes, under a controlled frame time. SetFrameTime matters because a routine
 * runs its first step inside Start and already counts that frame; every Step then moves it on.
 * Values are collected in m_values and completions counted in m_finished, which add up within a
 * test unless it clears them. The later tests cover what ends a routine early: stopping it, losing
 * its host or its target, or a missing callback.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "framework/routines/CoroutineUtils.h"
#include "platform/engine/Object.h"
#include "platform/engine/Time.h"
#include "platform/math/AnimationCurve.h"
#include "tests/framework/routines/RoutineHost.h"

namespace {

using BNGameplay::BNEase;
using BNGameplay::CoroutineUtils;
using engine::Vector3;

class CoroutineUtilsTest : public RoutineTest {
protected:
    CoroutineUtils::FloatCallback Record() {
        return [this](float value) { m_values.push_back(value); };
    }
    CoroutineUtils::Callback Finished() {
        // Counts instead of setting a flag, so a callback that came twice would show.
        return [this] { ++m_finished; };
    }
};

TEST_F(CoroutineUtilsTest, ADurationTweenStepsAtOnceEndsOnTheStepPastItsDurationAndCallsBackAFrameLater) {
    SetFrameTime(0.1);
    const auto handle = Start(CoroutineUtils::LerpFloat(0.0f, 1.0f, 0.25f, Record(), Finished()));
    // The first step ran inside the start, with this frame's time already counted.
    ASSERT_EQ(m_values.size(), 1u);
    // 0.1 / 0.25 = 0.4; a routine that waited a frame before counting would start at 0.
    EXPECT_FLOAT_EQ(m_values[0], 0.4f);
    Step(1, 0.1);
    Step(1, 0.1);
    ASSERT_EQ(m_values.size(), 3u);
    EXPECT_FLOAT_EQ(m_values[1], 0.8f);
    EXPECT_FLOAT_EQ(m_values[2], 1.0f);  // 0.3 / 0.25, clamped
    // The value has reached its end, but completion is reported one step later, so code that
    // relies on the callback must allow for that extra frame.
    EXPECT_EQ(m_finished, 0);
    Step(1, 0.1);
    EXPECT_EQ(m_values.size(), 3u);  // the finishing step sets nothing
    EXPECT_EQ(m_finished, 1);
    EXPECT_FALSE(IsRunning(handle));
}

TEST_F(CoroutineUtilsTest, ADurationOfZeroIsAtItsEndInTheFirstStepEvenWithoutFrameTime) {
    SetFrameTime(0.1);
    // Uses an overshooting curve without clamp, yet the result must be exactly 5: at t = 1 the
    // ease is 1.
    Start(CoroutineUtils::LerpFloat(2.0f, 5.0f, 0.0f, Record(), Finished(), BNEase::Type::OUT_BACK, false));
    ASSERT_EQ(m_values.size(), 1u);
    EXPECT_EQ(m_values[0], 5.0f);  // t = 1, never elapsed / 0
    EXPECT_EQ(m_finished, 0);
    Step(1, 0.1);
    EXPECT_EQ(m_finished, 1);

    // A paused clock: no frame time and no duration still gives the end value, not 0 / 0.
    m_values.clear();
    engine::Time::SetTimeScale(0.0f);
    SetFrameTime(0.1);
    Start(CoroutineUtils::LerpFloat(2.0f, 5.0f, 0.0f, Record(), {}, BNEase::Type::LINEAR, false));
    ASSERT_FALSE(m_values.empty());
    EXPECT_EQ(m_values[0], 5.0f);
}

TEST_F(CoroutineUtilsTest, WithoutClampABackCurveOvershootsThenTheMoveSnapsExactlyToItsTarget) {
    engine::Transform* mover = engine::GameObject::Create("Mover")->GetTransform();
    std::vector<float> xs;
    SetFrameTime(0.25);
    Start(CoroutineUtils::MoveTo(
        mover, Vector3(0, 0, 0), Vector3(10, 0, 0), 1.0f, BNEase::Type::OUT_BACK,
        [&xs](Vector3 position) { xs.push_back(position.x); }, Finished(), false));
    // Stops as soon as the callback has come, so the position below is read right after the move
    // finishes. Six steps are only a limit against a move that never ends.
    for (int i = 0; i < 6 && m_finished == 0; ++i) Step(1, 0.25);
    EXPECT_EQ(m_finished, 1);
    ASSERT_FALSE(xs.empty());
    EXPECT_GT(*std::max_element(xs.begin(), xs.end()), 10.5f);
    // At 0.25 a step over one second, xs[1] is taken at t = 0.5. The usual back curve gives about
    // 1.088 there, or x = 10.88, which is beyond the 10.5 asked for above.
    EXPECT_FLOAT_EQ(xs[1], 10.0f * BNEase::EaseOutBack(0.5f));
    // The overshooting values went through the position callback, but the transform itself ends on
    // the target.
    EXPECT_FLOAT_EQ(mover->GetPosition().x, 10.0f);
    EXPECT_FLOAT_EQ(mover->GetPosition().y, 0.0f);

    // With clamp the same move never passes its target.
    xs.clear();
    // No clamp argument is passed, so this also shows that clamping is the default.
    Start(CoroutineUtils::MoveToLocal(mover, Vector3(0, 0, 0), Vector3(10, 0, 0), 1.0f,
                                      BNEase::Type::OUT_BACK,
                                      [&xs](Vector3 position) { xs.push_back(position.x); }));
    Step(5, 0.25);
    EXPECT_LE(*std::max_element(xs.begin(), xs.end()), 10.0f);
}

TEST_F(CoroutineUtilsTest, CurveFormsEaseByACopyOfTheCurveAndNoCurveIsLinear) {
    auto doubling = std::make_unique<engine::AnimationCurve>(engine::AnimationCurve::Linear(0, 0, 1, 2));
    SetFrameTime(0.25);
    Start(CoroutineUtils::LerpFloat(0.0f, 10.0f, 1.0f, Record(), {}, doubling.get(), false));
    // The curve is destroyed while the tween is running. The next step must use the routine's own
    // copy, or it would read freed memory.
    doubling.reset();
    Step(1, 0.25);
    ASSERT_EQ(m_values.size(), 2u);
    // The curve doubles its input: t = 0.25 gives 0.5 and the value 5, and t = 0.5 gives 1 and the
    // value 10, halfway through the duration.
    EXPECT_FLOAT_EQ(m_values[0], 5.0f);
    EXPECT_FLOAT_EQ(m_values[1], 10.0f);

    std::vector<Vector3> vectors;
    Start(CoroutineUtils::LerpVector(
        Vector3(0, 0, 0), Vector3(4, 8, 0), 1.0f, [&vectors](Vector3 value) { vectors.push_back(value); },
        CoroutineUtils::Curve{}));
    ASSERT_EQ(vectors.size(), 1u);
    // An empty curve falls back to linear, so a quarter of (4, 8, 0) is (1, 2, 0).
    EXPECT_FLOAT_EQ(vectors[0].x, 1.0f);
    EXPECT_FLOAT_EQ(vectors[0].y, 2.0f);
}

TEST_F(CoroutineUtilsTest, WaitsCallBackByFramesAndByScaledOrRealTime) {
    SetFrameTime(0.1);
    int zeroFrames = 0, oneFrame = 0, delayZero = 0, scaled = 0, realtime = 0, endOfFrame = 0;
    Start(CoroutineUtils::WaitFrames(0, [&] { ++zeroFrames; }));
    Start(CoroutineUtils::WaitFrames(1, [&] { ++oneFrame; }));
    Start(CoroutineUtils::Delay(0.0f, [&] { ++delayZero; }));
    Start(CoroutineUtils::WaitForEndOfFrame([&] { ++endOfFrame; }));
    EXPECT_EQ(zeroFrames, 1);  // in the starting step
    // The counters only go up, so a sum of 0 proves that none of the three ran at once.
    EXPECT_EQ(oneFrame + delayZero + endOfFrame, 0);
    Step(1, 0.1);
    EXPECT_EQ(oneFrame, 1);
    EXPECT_EQ(delayZero, 1);  // the next frame, never at once
    EXPECT_EQ(endOfFrame, 1);

    // Paused: scaled delays wait, real-time ones run on.
    engine::Time::SetTimeScale(0.0f);
    Start(CoroutineUtils::Delay(0.15f, [&] { ++scaled; }));
    Start(CoroutineUtils::DelayRealtime(0.15f, [&] { ++realtime; }));
    Step(1, 0.1);
    // One frame gives 0.1 of the 0.15 seconds; the second gives 0.2 and passes it, although the
    // scaled clock stands still.
    EXPECT_EQ(realtime, 0);
    Step(1, 0.1);
    EXPECT_EQ(realtime, 1);
    Step(5, 0.1);
    EXPECT_EQ(scaled, 0);
    engine::Time::SetTimeScale(1.0f);
    // Time spent paused counted for nothing, so the scaled delay still needs two full frames: 0.1,
    // then 0.2.
    Step(2, 0.1);
    EXPECT_EQ(scaled, 1);
}

TEST_F(CoroutineUtilsTest, StoppedOrHostlessRoutinesNeverCallBackAndOthersGoOn) {
    SetFrameTime(0.1);
    RoutineHost* other = engine::GameObject::Create("Other")->AddComponent<RoutineHost>();
    RoutineHost* doomed = engine::GameObject::Create("Doomed")->AddComponent<RoutineHost>();
    int stopped = 0, deactivated = 0, destroyed = 0, survivor = 0, disabledOnly = 0;
    // The routines here last 0.2 seconds and the test runs for 0.5, so a counter still at 0 means
    // its routine was cut off, not that it was late.
    const auto handle = Start(CoroutineUtils::Delay(0.2f, [&] { ++stopped; }));
    other->StartCoroutine(CoroutineUtils::Delay(0.2f, [&] { ++deactivated; }));
    doomed->StartCoroutine(CoroutineUtils::LerpFloat(
        0, 1, 0.2f, [](float) {}, [&] { ++destroyed; }));
    Start(CoroutineUtils::Delay(0.2f, [&] { ++survivor; }));
    m_host->StopCoroutine(handle);
    // Deactivating the whole object ends its routines, unlike disabling only the component as done
    // below.
    other->GetGameObject()->SetActive(false);
    engine::Object::Destroy(doomed->GetGameObject());
    // Disabling the component alone does not stop its routines.
    RoutineHost* disabled = engine::GameObject::Create("Disabled")->AddComponent<RoutineHost>();
    disabled->StartCoroutine(CoroutineUtils::Delay(0.2f, [&] { ++disabledOnly; }));
    disabled->SetEnabled(false);
    Step(5, 0.1);
    EXPECT_EQ(stopped + deactivated + destroyed, 0);
    EXPECT_EQ(survivor, 1);
    EXPECT_EQ(disabledOnly, 1);
}

TEST_F(CoroutineUtilsTest, AStepThatCannotRunEndsItsRoutineWithALoggedErrorAndNoCallback) {
    SetFrameTime(0.1);
    engine::GameObject* target = engine::GameObject::Create("Target");
    // The empty value callback is accepted here because the scale goes to the transform.
    // LerpColour has no other place for its values, so there it is an error.
    Start(CoroutineUtils::ScaleTo(target->GetTransform(), Vector3(1, 1, 1), Vector3(2, 2, 2), 1.0f,
                                  BNEase::Type::LINEAR, {}, Finished()));
    Start(CoroutineUtils::LerpColour(engine::Color::black, engine::Color::white, 0.5f, {},
                                     BNEase::Type::LINEAR, Finished()));
    // Already logged before any Step, since the check runs in the first step inside Start.
    EXPECT_TRUE(LogContains(engine::LogLevel::Error, "LerpColour: no value callback"));
    int survivor = 0;
    Start(CoroutineUtils::LerpFloat(0, 1, 0.3f, Record(), [&] { ++survivor; }));
    // Destroyed after ScaleTo has started, so the routine finds its target gone in a later step.
    engine::Object::Destroy(target);
    Step(6, 0.1);
    EXPECT_TRUE(LogContains(engine::LogLevel::Error, "ScaleTo: the transform no longer exists"));
    // Both failed routines share this counter, so 0 covers the two of them.
    EXPECT_EQ(m_finished, 0);
    EXPECT_EQ(survivor, 1);
}

TEST_F(CoroutineUtilsTest, RotateToOfNoDurationEndsAtOnceAndRotateNeverOvershoots) {
    SetFrameTime(0.1);
    engine::Transform* turner = engine::GameObject::Create("Turner")->GetTransform();
    Start(CoroutineUtils::RotateTo(turner, Vector3(0, 90, 0), 0.0f, BNEase::Type::LINEAR, {}, Finished()));
    // Done within Start itself, whereas a zero-length LerpFloat calls back a frame later.
    EXPECT_EQ(m_finished, 1);
    EXPECT_NEAR(turner->GetEulerAngles().y, 90.0f, 1e-3f);

    turner->SetRotation(engine::Quaternion::identity);
    std::vector<float> angles;
    SetFrameTime(0.125);
    // The 2.0 is a rate, not a duration: each frame adds 0.125 * 2 = 0.25 to the progress.
    Start(CoroutineUtils::Rotate(
        turner, Vector3(0, 90, 0), 2.0f, BNEase::Type::OUT_BACK,
        [&angles](Vector3 euler) { angles.push_back(euler.y); }, Finished()));
    ASSERT_EQ(angles.size(), 1u);
    // Rotate applies the progress before adding to it, so it starts at 0, unlike the duration
    // tweens, which count the first frame.
    EXPECT_NEAR(angles[0], 0.0f, 1e-3f);  // the first step applies ease(0)
    Step(3, 0.125);                       // progress 0.25, 0.5, 0.75
    ASSERT_EQ(angles.size(), 4u);
    for (const float angle : angles) EXPECT_LE(angle, 90.0f + 1e-3f);
    EXPECT_NEAR(angles[2], 90.0f, 1e-2f);  // OUT_BACK(0.5) > 1, clamped to the target
    // Still the 1 from RotateTo above; this routine's own completion brings it to 2.
    EXPECT_EQ(m_finished, 1);
    Step(1, 0.125);  // progress 1: exact target and the callback in the same step
    EXPECT_EQ(m_finished, 2);
    // The closing step sets the rotation without a value callback, so listeners do not hear about
    // the final angle.
    EXPECT_EQ(angles.size(), 4u);
    // Compared as an angle between rotations, because different Euler triples can describe the
    // same one.
    EXPECT_TRUE(engine::Quaternion::Angle(turner->GetRotation(), engine::Quaternion::Euler(0, 90, 0)) <
                1e-2f);
}

}  // namespace
