// The eases and the shapes of jumps, punches, rotations and paths.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/math/AnimationCurve.h"
#include "platform/math/Mathf.h"
#include "platform/tween/Tweens.h"
#include "tests/support/TestWorld.h"

using engine::Ease;
using engine::EaseValue;
using engine::GameObject;
using engine::Mathf;
using engine::Quaternion;
using engine::Transform;
using engine::Tweens;
using engine::Vector3;

namespace {

TEST(EaseFormulas, EveryEaseRunsFromZeroToOne) {
    // The loop relies on the eases being numbered from 0 without gaps and ending with InOutBounce;
    // one added after it would not be tested here.
    for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) {
        const auto ease = static_cast<Ease>(i);
        EXPECT_NEAR(EaseValue(ease, 0.0f), 0.0f, 1e-6f) << i;
        EXPECT_NEAR(EaseValue(ease, 1.0f), 1.0f, 1e-6f) << i;
    }
}

// The values follow from the usual easing formulas. InExpo at 0.5 is 2^-5 = 0.03125, and OutCirc
// is the square root of 1 - 0.5^2. InBack dips below 0 and OutBack overshoots 1 by the same
// amount, since an Out ease at t is 1 minus its In ease at 1 - t. The bounce pair shows the same
// mirror: 0.765625 + 0.234375 = 1.
TEST(EaseFormulas, KnownValuesBetweenTheEnds) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // The sine and cosine of 45 degrees, which is where the sine eases stand at half time.
    const float s = std::sqrt(0.5f);
    const std::vector<Case> cases = {
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::InSine, 0.5f, 1.0f - s},
        {Ease::OutSine, 0.5f, s},
        {Ease::InOutSine, 0.25f, (1.0f - s) / 2.0f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::OutQuart, 0.5f, 0.9375f},
        {Ease::InQuint, 0.5f, 0.03125f},
        {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::OutCirc, 0.5f, std::sqrt(0.75f)},
        {Ease::InBack, 0.5f, -0.0876975f},
        {Ease::OutBack, 0.5f, 1.0876975f},
        {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InBounce, 0.5f, 0.234375f},
        {Ease::OutElastic, 0.5f, 1.015625f},
        {Ease::InOutSine, 0.5f, 0.5f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(EaseValue(c.ease, c.t), c.expected, 1e-5f) << static_cast<int>(c.ease);
}

class TweenShapes : public TestWorld {
protected:
    void SetUp() override { m_target = GameObject::Create("Target")->GetTransform(); }
    Transform* m_target = nullptr;
};

TEST_F(TweenShapes, DefaultEaseAndAuthoredCurve) {
    // No SetEase here, so the tween must fall back to DEFAULT_EASE.
    Tweens::MoveLocal(m_target, {1, 0, 0}, 1);
    Step(1, 0.5);
    EXPECT_FLOAT_EQ(m_target->GetLocalPosition().x, EaseValue(engine::DEFAULT_EASE, 0.5f));

    Transform* curved = GameObject::Create("Curved")->GetTransform();
    Tweens::MoveLocal(curved, {1, 0, 0}, 1).SetEase(engine::AnimationCurve::EaseInOut(0, 0, 1, 1));
    Step(1, 0.25);
    // At t = 0.25 this is 0.1875 - 0.03125 = 0.15625.
    EXPECT_NEAR(curved->GetLocalPosition().x, 0.15625f, 1e-5f);  // 3t^2 - 2t^3
}

// The ground position moves in a straight line by the eased time e, and the height is added on top
// as one parabola per jump. The start and the end share y = 1, so any other height comes from the
// arc.
TEST_F(TweenShapes, JumpArcsAlongWorldUp) {
    struct Case {
        int jumps;
        Ease ease;
    };
    for (const Case c : {Case{1, Ease::Linear}, Case{2, Ease::Linear}, Case{1, Ease::InSine}}) {
        SCOPED_TRACE(testing::Message() << c.jumps << " jumps, ease " << static_cast<int>(c.ease));
        m_target->SetPosition({0, 1, 0});
        Tweens::Jump(m_target, {4, 1, 8}, 5, c.jumps, 1).SetEase(c.ease);
        for (int frame = 1; frame <= 3; ++frame) {
            Step(1, 0.25);
            const float e = EaseValue(c.ease, 0.25f * static_cast<float>(frame));
            // The fraction of the current jump that is done. With two jumps, e = 0.25 gives f =
            // 0.5, the top of the first jump, and e = 0.5 gives f = 0, back on the ground between
            // them.
            const float f = e * static_cast<float>(c.jumps) - std::floor(e * static_cast<float>(c.jumps));
            // 4 * f * (1 - f) is 0 at both ends of a jump and 1 in its middle, so the jump power 5
            // is the height of the peak.
            const Vector3 expected = Vector3(4 * e, 1, 8 * e) + Vector3::up * (5 * 4 * f * (1 - f));
            EXPECT_NEAR((m_target->GetPosition() - expected).Magnitude(), 0.0f, 1e-5f) << "frame " << frame;
        }
        Step(1, 0.25);
        // Compared without a tolerance: the last step must land on the target itself, with no
        // rounding left over from the arc.
        EXPECT_EQ(m_target->GetPosition(), Vector3(4, 1, 8));
    }
    // One jump of power 5, linear: a quarter of the way up 3.75, at the middle 5.
    m_target->SetPosition({0, 0, 0});
    Tweens::Jump(m_target, {4, 0, 0}, 5, 1, 1).SetEase(Ease::Linear);
    Step(1, 0.25);
    EXPECT_NEAR(m_target->GetPosition().y, 3.75f, 1e-5f);
    Step(1, 0.25);
    EXPECT_NEAR(m_target->GetPosition().y, 5.0f, 1e-5f);
}

TEST_F(TweenShapes, PunchWithoutVibratoIsOneSineArcBackToTheStart) {
    // Y starts at 2 while x and z start at 1, so the check on y shows that the punch is added to
    // the start scale rather than replacing it.
    m_target->SetLocalScale({1, 2, 1});
    Tweens::PunchScale(m_target, {0.5f, 0.5f, 0.5f}, 1, 0, 0).SetEase(Ease::InOutSine);
    for (int frame = 1; frame <= 3; ++frame) {
        Step(1, 0.25);
        // Half a sine wave over the eased time: 0 at the start, 1 at half time, where y is 2.5,
        // and 0 again at the end.
        const float wave =
            std::sin(Mathf::PI * EaseValue(Ease::InOutSine, 0.25f * static_cast<float>(frame)));
        EXPECT_NEAR(m_target->GetLocalScale().y, 2 + 0.5f * wave, 1e-5f) << "frame " << frame;
    }
    Step(1, 0.25);
    EXPECT_EQ(m_target->GetLocalScale(), Vector3(1, 2, 1));

    // With vibrato the punch swings; elasticity 0 never takes it back past the start, 1 does.
    for (float elasticity : {0.0f, 1.0f}) {
        m_target->SetLocalScale({1, 1, 1});
        Tweens::PunchScale(m_target, {1, 1, 1}, 1, 3, elasticity).SetEase(Ease::Linear);
        float lowest = 1.0f;
        for (int i = 0; i < 40; ++i) {
            Step(1, 0.025);
            lowest = std::min(lowest, m_target->GetLocalScale().x);
        }
        // Forty steps of 0.025 s add up to 1 s, but rounding may leave the sum just short; one
        // more step makes sure the tween has ended.
        Step(1, 0.025);
        EXPECT_EQ(m_target->GetLocalScale(), Vector3(1, 1, 1));
        if (elasticity == 0.0f) {
            EXPECT_GE(lowest, 1.0f - 1e-6f);
        } else {
            // A punch of 1 with full elasticity has to swing well below the start scale, not just
            // dip under it by rounding.
            EXPECT_LT(lowest, 0.8f);
        }
    }
}

TEST_F(TweenShapes, EulerRotationLerpsEachReadBackAngleQuaternionTakesTheShortArc) {
    // The angles are interpolated as plain numbers, so half of 370 is 185. A rotation along the
    // short arc would only turn by 10 degrees in total.
    Tweens::Rotate(m_target, {0, 0, 370}, 1).SetEase(Ease::Linear);
    Step(2, 0.25);
    EXPECT_NEAR(m_target->GetEulerAngles().z, 185.0f, 1e-3f) << "beyond 360 turns the long way";
    Step(2, 0.25);
    // The full 370 degrees read back as 10.
    EXPECT_NEAR(m_target->GetEulerAngles().z, 10.0f, 1e-3f);

    m_target->SetEulerAngles({0, 350, 0});
    Tweens::Rotate(m_target, {0, 10, 0}, 1).SetEase(Ease::Linear);
    Step(2, 0.25);
    // Halfway between the numbers 350 and 10 is 180, although the two directions are just 20
    // degrees apart.
    EXPECT_NEAR(m_target->GetEulerAngles().y, 180.0f, 1e-3f) << "from the read-back 350 down to 10";

    // Lets the Euler tween finish, so that it does not write the rotation while the next one runs.
    Step(2, 0.25);
    m_target->SetRotation(Quaternion::Euler(0, 350, 0));
    Tweens::RotateQuaternion(m_target, Quaternion::Euler(0, 10, 0), 1).SetEase(Ease::Linear);
    Step(2, 0.25);
    // The short arc from 350 to 10 passes through 0, so the halfway point is the identity.
    EXPECT_LT(Quaternion::Angle(m_target->GetRotation(), Quaternion::identity), 0.01f);
}

TEST_F(TweenShapes, PathGoesThroughEveryPointAtConstantSpeed) {
    // Uneven spacing along a line: 1 unit, then 3.
    Tweens::Path(m_target, {{1, 0, 0}, {4, 0, 0}}, 1).SetEase(Ease::Linear);
    // The path is 4 units long and takes eight steps, so each step covers 0.5. The point at x = 1
    // is therefore passed at a quarter of the time, not at half, as it would be if each segment
    // got an equal share.
    for (int frame = 1; frame <= 7; ++frame) {
        Step(1, 0.125);
        const Vector3 p = m_target->GetPosition();
        EXPECT_NEAR(p.x, 0.5f * static_cast<float>(frame), 0.02f) << "frame " << frame;
        EXPECT_FLOAT_EQ(p.y, 0.0f);
    }
    Step(1, 0.125);
    EXPECT_EQ(m_target->GetPosition(), Vector3(4, 0, 0));

    // Around corners: equal time steps cover equal distances, up to the curvature between the
    // samples (an unmeasured curve would vary by a factor of 2 or more here).
    m_target->SetPosition({0, 0, 0});
    Tweens::Path(m_target, {{0, 2, 0}, {3, 2, 0}, {3, 0, 0}}, 1).SetEase(Ease::Linear);
    std::vector<float> steps;
    Vector3 previous = m_target->GetPosition();
    for (int i = 0; i < 64; ++i) {
        // 1/64 is exact in binary, so 64 steps add up to exactly 1 s and the tween ends with the
        // last of them.
        Step(1, 1.0 / 64.0);
        steps.push_back(Vector3::Distance(previous, m_target->GetPosition()));
        previous = m_target->GetPosition();
    }
    const auto [shortest, longest] = std::minmax_element(steps.begin(), steps.end());
    // Each entry is the straight distance between two samples, which is a little shorter than the
    // curve where it bends; the 12 percent allows for that.
    EXPECT_LT(*longest / *shortest, 1.12f);
    EXPECT_EQ(m_target->GetPosition(), Vector3(3, 0, 0));
}

TEST_F(TweenShapes, LocalPathFollowsTheParentFrame) {
    Transform* parent = GameObject::Create("Parent")->GetTransform();
    parent->SetPosition({10, 0, 0});
    m_target->SetParent(parent, false);
    Tweens::Path(m_target, {{0, 3, 0}, {0, 0, 4}}, 1, engine::PathSpace::Local).SetEase(Ease::Linear);
    Step(2, 0.25);
    parent->SetPosition({20, 0, 0});  // the path moves with its frame
    Step(2, 0.25);
    EXPECT_EQ(m_target->GetLocalPosition(), Vector3(0, 0, 4));
    // The last point (0, 0, 4) is measured from the parent, now at x = 20. A path in world space
    // would have ended at world (0, 0, 4) instead.
    EXPECT_EQ(m_target->GetPosition(), Vector3(20, 0, 4));
}

}  // namespace
