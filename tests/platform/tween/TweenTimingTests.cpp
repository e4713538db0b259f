// When tweens start, advance and end, and what stops them.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Error.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/tween/Tweens.h"
#include "tests/support/TestWorld.h"

using engine::GameObject;
using engine::Quaternion;
using engine::Transform;
using engine::Tween;
using engine::Tweens;
using engine::Vector3;

namespace {

// Makes a tween from a chosen callback of the frame.
class Spawner : public engine::Behaviour {
public:
    std::function<void()> onUpdate, onLateUpdate;

protected:
    void Update() override {
        // The callback is emptied before it is called, so it runs once, and one that assigns
        // onUpdate again leaves the new function in place for the next frame.
        if (onUpdate) std::exchange(onUpdate, nullptr)();
    }
    void LateUpdate() override {
        if (onLateUpdate) std::exchange(onLateUpdate, nullptr)();
    }
};

class TweenTiming : public TestWorld {
protected:
    // The parent is shifted by 10 on x, so the target is at local (1, 2, 3) but world (11, 2, 3).
    // A tween that mixes up the two spaces then ends in the wrong place.
    void SetUp() override {
        m_parent = GameObject::Create("Parent")->GetTransform();
        m_parent->SetPosition({10, 0, 0});
        m_object = GameObject::Create("Target", m_parent);
        m_target = m_object->GetTransform();
        m_target->SetLocalPosition({1, 2, 3});
    }
    Transform* m_parent = nullptr;
    GameObject* m_object = nullptr;
    Transform* m_target = nullptr;
};

void ExpectVector(Vector3 actual, Vector3 expected, float tolerance, const std::string& what) {
    if (tolerance == 0.0f) {
        // A tolerance of 0 still allows the few units in the last place that EXPECT_FLOAT_EQ
        // accepts, which covers the sums with the parent's position.
        EXPECT_FLOAT_EQ(actual.x, expected.x) << what;
        EXPECT_FLOAT_EQ(actual.y, expected.y) << what;
        EXPECT_FLOAT_EQ(actual.z, expected.z) << what;
    } else {
        EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
        EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
        EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
    }
}

// One row for each kind of tween. The read function returns the whole vector and not just the
// changed part, so the comparison also shows whether other axes were disturbed, as with
// MoveLocalZ, which must leave x and y at 1 and 2.
struct KindCase {
    const char* name;
    std::function<Tween(Transform*)> make;  // a tween of 1 s
    std::function<Vector3(const Transform*)> read;
    Vector3 end;
    float tolerance;  // 0: the end value is exact
};

TEST_F(TweenTiming, EveryKindEndsOnItsExactEndValueAndCompletesOnce) {
    const std::vector<KindCase> cases = {
        {"Move",
         [](Transform* t) {
             // World (13, 4, 5) is local (3, 4, 5) under the parent at x = 10, the same place the
             // local row reaches.
             return Tweens::Move(t, {13, 4, 5}, 1);
         },
         [](const Transform* t) { return t->GetPosition(); },
         {13, 4, 5},
         0},
        {"MoveLocal",
         [](Transform* t) {
             return Tweens::MoveLocal(t, {3, 4, 5}, 1);
         },
         [](const Transform* t) { return t->GetLocalPosition(); },
         {3, 4, 5},
         0},
        {"MoveLocalZ",
         [](Transform* t) { return Tweens::MoveLocalZ(t, 7, 1); },
         [](const Transform* t) { return t->GetLocalPosition(); },
         {1, 2, 7},
         0},
        {"ScaleLocal",
         [](Transform* t) {
             return Tweens::ScaleLocal(t, {2, 3, 4}, 1);
         },
         [](const Transform* t) { return t->GetLocalScale(); },
         {2, 3, 4},
         0},
        {"Rotate",
         [](Transform* t) {
             return Tweens::Rotate(t, {0, 0, 190}, 1);
         },
         [](const Transform* t) { return t->GetEulerAngles(); },
         {0, 0, 190},
         1e-3f},
        {"RotateLocalQuaternion",
         [](Transform* t) { return Tweens::RotateLocalQuaternion(t, Quaternion::Euler(0, 90, 0), 1); },
         [](const Transform* t) { return t->GetLocalEulerAngles(); },
         {0, 90, 0},
         1e-3f},
        {"Jump",
         [](Transform* t) {
             return Tweens::Jump(t, {20, 0, 0}, 5, 2, 1);
         },
         [](const Transform* t) { return t->GetPosition(); },
         {20, 0, 0},
         0},
        {"PunchScale",
         [](Transform* t) {
             // A punch returns to its start, so its end value equals the scale set before the
             // tween. At three quarters of the time it is still about 0.35 away, which satisfies
             // the check made before the last step.
             return Tweens::PunchScale(t, {0.5f, 0.5f, 0.5f}, 1, 0, 0);
         },
         [](const Transform* t) { return t->GetLocalScale(); },
         {1, 1, 1},
         0},
        {"Path",
         [](Transform* t) {
             return Tweens::Path(t, {{11, 5, 3}, {15, 0, 0}}, 1);
         },
         [](const Transform* t) { return t->GetPosition(); },
         {15, 0, 0},
         0},
        {"To",
         [](Transform* t) {
             return Tweens::To([t] { return t->GetLocalPosition().x; },
                               [t](float x) {
                                   // The setter receives x alone and has to repeat y and z to keep
                                   // them.
                                   t->SetLocalPosition({x, 2, 3});
                               },
                               9, 1);
         },
         [](const Transform* t) { return t->GetLocalPosition(); },
         {9, 2, 3},
         0},
    };
    for (const KindCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows share one target, so the values left by the previous kind are put back before
        // the next tween is made.
        m_target->SetLocalPosition({1, 2, 3});
        m_target->SetLocalRotation(Quaternion::identity);
        m_target->SetLocalScale({1, 1, 1});
        std::vector<std::string> journal;
        Tween tween = c.make(m_target);
        // Linear keeps the value clearly away from the end after three of the four steps; an ease
        // that flattens out or overshoots could come close to it early.
        tween.SetEase(engine::Ease::Linear).OnUpdate([&] { journal.push_back("update"); }).OnComplete([&] {
            journal.push_back("complete");
        });

        Step(3, 0.25);
        EXPECT_TRUE(tween.IsActive());
        // One update for each step, including the first.
        EXPECT_EQ(journal, std::vector<std::string>(3, "update"));
        EXPECT_GT((c.read(m_target) - c.end).Magnitude(), 1e-3f) << "not at the end before the last step";

        Step(1, 0.25);
        ExpectVector(c.read(m_target), c.end, c.tolerance, c.name);
        // The last step still reports an update, and completion follows it within the same step.
        EXPECT_EQ(journal, (std::vector<std::string>{"update", "update", "update", "update", "complete"}));
        EXPECT_FALSE(tween.IsActive());

        Step(2, 0.25);
        EXPECT_EQ(journal.size(), 5u) << "nothing runs after the end";
        // Read again after two idle steps: an ended tween must not write its value any more.
        ExpectVector(c.read(m_target), c.end, c.tolerance, c.name);
    }
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTiming, DelayedCallRunsOnceAfterItsDelayThenOnComplete) {
    std::vector<std::string> journal;
    Tweens::DelayedCall(0.5f, [&] { journal.push_back("call"); }).OnComplete([&] {
        journal.push_back("complete");
    });
    Step(1, 0.25);
    // 0.25 s of the 0.5 s delay has passed.
    EXPECT_TRUE(journal.empty());
    Step(1, 0.25);
    // The step that reaches the delay runs the call itself first and on-complete after it.
    EXPECT_EQ(journal, (std::vector<std::string>{"call", "complete"}));
    Step(3, 0.25);
    EXPECT_EQ(journal.size(), 2u);
}

// The length of xPerFrame also sets how many frames are stepped. Frames count from 1, so
// completeFrame is the position of the final 1.0 in the list.
struct TimingCase {
    float delay;
    float duration;
    double frame;
    std::vector<float> xPerFrame;  // local x after each frame, from 0 toward 1, linear
    int completeFrame;
};

TEST_F(TweenTiming, DelayCountsFirstAndTheStepReachingDelayPlusDurationCompletes) {
    // With a delay of 0.5 the second frame uses up the delay exactly and leaves no time to move,
    // so x is still 0. With a delay of 0.3 and no duration, the second frame reaches 0.5 s and
    // jumps to the end. With a duration of 0.625 each frame adds 0.25 / 0.625 = 0.4, and the third
    // would give 1.2 but is held at 1.
    const std::vector<TimingCase> cases = {
        {0.0f, 1.0f, 0.25, {0.25f, 0.5f, 0.75f, 1.0f}, 4},
        {0.5f, 1.0f, 0.25, {0.0f, 0.0f, 0.25f, 0.5f, 0.75f, 1.0f}, 6},
        {0.0f, 0.0f, 0.25, {1.0f}, 1},
        {0.3f, 0.0f, 0.25, {0.0f, 1.0f}, 2},
        {0.0f, 0.625f, 0.25, {0.4f, 0.8f, 1.0f}, 3},
    };
    for (const TimingCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "delay " << c.delay << " duration " << c.duration);
        m_target->SetLocalPosition({0, 0, 0});
        int completions = 0;
        int completedAt = -1;
        int frame = 0;
        Tweens::MoveLocal(m_target, {1, 0, 0}, c.duration)
            .SetDelay(c.delay)
            .SetEase(engine::Ease::Linear)
            .OnComplete([&] {
                ++completions;
                // The frame number is raised before each step, so this records the step in which
                // the completion ran.
                completedAt = frame;
            });
        for (float expected : c.xPerFrame) {
            ++frame;
            Step(1, c.frame);
            EXPECT_FLOAT_EQ(m_target->GetLocalPosition().x, expected) << "frame " << frame;
        }
        // Two more steps would show a second completion.
        Step(2, c.frame);
        EXPECT_EQ(completions, 1);
        EXPECT_EQ(completedAt, c.completeFrame);
    }
}

TEST_F(TweenTiming, StartValueIsReadAtTheFirstAdvanceAfterTheDelay) {
    m_target->SetLocalPosition({0, 0, 0});
    Tween first = Tweens::MoveLocal(m_target, {1, 0, 0}, 1).SetEase(engine::Ease::Linear);
    m_target->SetLocalPosition({0.5f, 0, 0});  // moved after creation, before the first step
    Step(1, 0.25);
    // A quarter of the way from 0.5 to 1 is 0.625. A start value taken at creation, 0, would have
    // given 0.25.
    EXPECT_FLOAT_EQ(m_target->GetLocalPosition().x, 0.625f);
    // Without the kill this tween would go on writing the same position as the next one.
    first.Kill();

    m_target->SetLocalPosition({0, 0, 0});
    Tweens::MoveLocal(m_target, {1, 5, 0}, 1).SetDelay(0.5f).SetEase(engine::Ease::Linear);
    Step(1, 0.25);
    m_target->SetLocalPosition({-1, 5, 0});  // moved during the delay
    Step(2, 0.25);
    // Three steps make 0.75 s, which is 0.25 s past the delay: a quarter of the way from -1 to 1
    // is -0.5.
    EXPECT_FLOAT_EQ(m_target->GetLocalPosition().x, -0.5f);
}

// Tweens advance after Update and before LateUpdate. One made in Update is therefore already moved
// in the same frame, while one made in LateUpdate has missed that frame's turn.
TEST_F(TweenTiming, MadeInUpdateAdvancesThatFrameMadeLaterWaitsForTheNextFrame) {
    auto* spawner = m_object->AddComponent<Spawner>();
    Transform* other = GameObject::Create("Other")->GetTransform();
    spawner->onUpdate = [&] { Tweens::Move(m_target, {1, 0, 0}, 1).SetEase(engine::Ease::Linear); };
    spawner->onLateUpdate = [&] { Tweens::Move(other, {1, 0, 0}, 1).SetEase(engine::Ease::Linear); };
    // The first tween reads its start in the coming step, so the world position has to be 0 before
    // it.
    m_target->SetPosition({0, 0, 0});
    Step(1, 0.25);
    EXPECT_FLOAT_EQ(m_target->GetPosition().x, 0.25f);
    // Made after this frame's tweens had run, so it has not moved yet.
    EXPECT_FLOAT_EQ(other->GetPosition().x, 0.0f);
    Step(1, 0.25);
    EXPECT_FLOAT_EQ(m_target->GetPosition().x, 0.5f);
    EXPECT_FLOAT_EQ(other->GetPosition().x, 0.25f);

    // Made by a tween callback during the tween phase: the next frame too.
    Transform* third = GameObject::Create("Third")->GetTransform();
    Tweens::DelayedCall(0, [&] { Tweens::Move(third, {1, 0, 0}, 1).SetEase(engine::Ease::Linear); });
    Step(1, 0.25);
    // The delayed call ran in this step, but the tween it made must not advance in the pass that
    // created it.
    EXPECT_FLOAT_EQ(third->GetPosition().x, 0.0f);
    Step(1, 0.25);
    // This value also shows that the wait was a single frame and that no time was caught up: one
    // step gives 0.25, not 0.5.
    EXPECT_FLOAT_EQ(third->GetPosition().x, 0.25f);
}

TEST_F(TweenTiming, RunsOnScaledTime) {
    m_target->SetLocalPosition({0, 0, 0});
    Tweens::MoveLocal(m_target, {1, 0, 0}, 1).SetEase(engine::Ease::Linear);
    engine::Time::SetTimeScale(0.5f);
    Step(1, 0.5);
    // A step of 0.5 s at half speed is 0.25 s of tween time.
    EXPECT_FLOAT_EQ(m_target->GetLocalPosition().x, 0.25f);
}

TEST_F(TweenTiming, KillStopsWhereItIsAndCallsNothing) {
    m_target->SetLocalPosition({0, 0, 0});
    int updates = 0;
    int completions = 0;
    Tween tween = Tweens::MoveLocal(m_target, {1, 0, 0}, 1)
                      .SetEase(engine::Ease::Linear)
                      .OnUpdate([&] { ++updates; })
                      .OnComplete([&] { ++completions; });
    Step(2, 0.25);
    tween.Kill();
    EXPECT_FALSE(tween.IsActive());
    Step(4, 0.25);
    EXPECT_FLOAT_EQ(m_target->GetLocalPosition().x, 0.5f);
    // One for each of the two steps before the kill; the kill adds no final update.
    EXPECT_EQ(updates, 2);
    EXPECT_EQ(completions, 0);
    tween.Kill();  // a second kill, and setters on a dead handle, do nothing
    // The completion given here must not run at once either, although the tween has already ended.
    tween.SetEase(engine::Ease::InQuad).OnComplete([&] { ++completions; });
    EXPECT_EQ(completions, 0);

    // Killed from its own last on-update: on-complete does not run.
    Tween self;
    // The lambda captures self by reference because the handle is assigned only after the tween is
    // made; a copy would be the empty handle. The duration equals one step, so the first update is
    // also the last, just before on-complete would run.
    self = Tweens::MoveLocal(m_target, {2, 0, 0}, 0.25f).OnUpdate([&] { self.Kill(); }).OnComplete([&] {
        ++completions;
    });
    Step(1, 0.25);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(self.IsActive());
}

// A handle must stay tied to the tween it was made for, even when its place in storage is used
// again.
TEST_F(TweenTiming, OldHandlesNeverReachANewTweenInTheSameSlot) {
    Tween first = Tweens::MoveLocal(m_target, {1, 0, 0}, 0.25f);
    // The first tween ends in the first of these steps, which frees its place before the second is
    // made.
    Step(2, 0.25);
    ASSERT_FALSE(first.IsActive());
    int completions = 0;
    Tween second = Tweens::MoveLocal(m_target, {5, 0, 0}, 0.5f).OnComplete([&] { ++completions; });
    first.Kill();
    // If the old handle reached the new tween, the kill would make it inactive and a delay of 3 s
    // would keep it from completing in the two steps below.
    first.SetDelay(3);
    EXPECT_TRUE(second.IsActive());
    Step(2, 0.25);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTiming, DestroyedTargetOrTiedObjectStopsTheTweenSilently) {
    int completions = 0;
    Tween onTarget = Tweens::MoveLocal(m_target, {5, 0, 0}, 1).OnComplete([&] { ++completions; });
    GameObject* tie = GameObject::Create("Tie");
    Transform* free = GameObject::Create("Free")->GetTransform();
    // The link is to an object other than the one being moved, so the tween has to stop although
    // its target lives on.
    Tween tied = Tweens::Move(free, {5, 0, 0}, 1).SetLink(tie).OnComplete([&] { ++completions; });
    Step(1, 0.25);
    const Vector3 freeAt = free->GetPosition();
    engine::Object::Destroy(m_object);
    engine::Object::Destroy(tie);
    Step(1, 0.25);  // the destroy step runs after the tweens of this frame
    Step(1, 0.25);
    EXPECT_FALSE(onTarget.IsActive());
    EXPECT_FALSE(tied.IsActive());
    const Vector3 frozen = free->GetPosition();
    // The tween still advanced in the frame in which the linked object was destroyed, so the
    // position moved on once more before it froze.
    EXPECT_NE(frozen, freeAt);
    Step(4, 0.25);
    // Four more steps would have carried a live tween to its end at x = 5.
    EXPECT_EQ(free->GetPosition(), frozen);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
    // Losing a target is an ordinary way for a tween to end and must not be logged as an error.
    EXPECT_FALSE(LogContains(engine::LogLevel::Error, "tween"));
}

TEST_F(TweenTiming, InactiveTargetKeepsTweening) {
    int completions = 0;
    Tweens::MoveLocal(m_target, {5, 0, 0}, 0.5f).OnComplete([&] { ++completions; });
    // Deactivated before the first step, so both the start and the completion happen while the
    // object is inactive.
    m_object->SetActive(false);
    Step(2, 0.25);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(m_target->GetLocalPosition(), Vector3(5, 0, 0));
}

// A throwing on-update is logged and the tween still completes, but a getter that throws leaves no
// start value, so that tween ends.
TEST_F(TweenTiming, FailingCallbacksAreLoggedAndTheTweenGoesOn) {
    int completions = 0;
    Tweens::MoveLocal(m_target, {5, 0, 0}, 0.5f)
        .OnUpdate([] { throw engine::Error("boom"); })
        .OnComplete([&] { ++completions; });
    Tweens::To([]() -> float { throw engine::Error("no value"); }, [](float) {}, 1, 1);
    Step(2, 0.25);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(LogContains(engine::LogLevel::Error, "boom"));
    EXPECT_TRUE(LogContains(engine::LogLevel::Error, "no value"));
    // The second tween lasts 1 s and just 0.5 s has passed, so it is gone because its getter
    // failed and not because its time ran out.
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTiming, BadInputIsRefused) {
    EXPECT_THROW(Tweens::Move(nullptr, {1, 0, 0}, 1), engine::Error);
    EXPECT_THROW(Tweens::Move(m_target, {1, 0, 0}, -1), engine::Error);
    // Comparisons with NaN are false, so a plain check for a duration below 0 would let it
    // through.
    EXPECT_THROW(Tweens::Move(m_target, {1, 0, 0}, std::nanf("")), engine::Error);
    // A path needs at least one point to go to.
    EXPECT_THROW(Tweens::Path(m_target, {}, 1), engine::Error);
    EXPECT_THROW(Tweens::Jump(m_target, {1, 0, 0}, 1, -1, 1), engine::Error);
    // Elasticity 2 is out of range; 0 and 1 are both accepted.
    EXPECT_THROW(Tweens::PunchScale(m_target, {1, 1, 1}, 1, 0, 2), engine::Error);
    EXPECT_THROW(Tweens::DelayedCall(-1, [] {}), engine::Error);
    EXPECT_THROW(Tweens::To(
                     nullptr, [](float) {}, 1, 1),
                 engine::Error);
    Tween tween = Tweens::Move(m_target, {1, 0, 0}, 1);
    EXPECT_THROW(tween.SetDelay(-0.5f), engine::Error);
    EXPECT_THROW(tween.SetLink(nullptr), engine::Error);
    // One step starts the tween, which has no delay, so the same kind of call that was still open
    // before is now refused even with a valid value.
    Step();
    EXPECT_THROW(tween.SetDelay(1), engine::Error) << "a delay only counts before the first step";
}

}  // namespace
