/*
 * Fixes the rotation conventions that the rest of the math relies on: axis directions, Euler
 * order, angle ranges and interpolation. Rotations are compared either by their effect on a vector
 * or through SameRotation, since q and -q turn things alike and raw components would differ. Where
 * several Euler triples describe one rotation, the tests rebuild the quaternion from the angles.
 * Degenerate inputs are expected to give a defined result.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "MathTestUtil.h"
#include "platform/math/Quaternion.h"
#include "platform/math/RandomSource.h"

using engine::Quaternion;
using engine::Vector3;

TEST(Quaternion, EulerFollowsTheWorldConvention) {
    struct Case {
        Vector3 euler;
        Vector3 input;
        Vector3 expected;
    };
    // The signs follow the left-handed frame: positive yaw turns forward to right, positive pitch
    // tips forward down, and positive roll leans up to the left.
    const Case cases[] = {
        {{0, 90, 0}, Vector3::forward, Vector3::right}, {{0, 0, 90}, Vector3::up, Vector3::left},
        {{90, 0, 0}, Vector3::forward, Vector3::down},  {{0, -90, 0}, Vector3::forward, Vector3::left},
        {{0, 180, 0}, Vector3::right, Vector3::left},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(Near(Quaternion::Euler(c.euler) * c.input, c.expected))
            << "Euler" << ::testing::PrintToString(c.euler);
    }
}

TEST(Quaternion, EulerAppliesZThenXThenY) {
    const Quaternion q = Quaternion::Euler(30, 45, 60);
    // A product applies its right factor first, so this reads as roll, then pitch, then yaw.
    const Quaternion composed =
        Quaternion::Euler(0, 45, 0) * Quaternion::Euler(30, 0, 0) * Quaternion::Euler(0, 0, 60);
    EXPECT_TRUE(SameRotation(q, composed));
    // Roll first: up rolls to left, then pitch 90 leaves left alone, then yaw 90 turns left to forward.
    EXPECT_TRUE(Near(Quaternion::Euler(90, 90, 90) * Vector3::up, Vector3::forward));
}

TEST(Quaternion, EulerAnglesReadBack) {
    const Quaternion q = Quaternion::Euler(30, 45, 60);
    const Vector3 angles = q.EulerAngles();
    EXPECT_TRUE(Near(angles, Vector3(30, 45, 60), 1e-3f));
    EXPECT_TRUE(SameRotation(Quaternion::Euler(angles), q));

    struct Case {
        Vector3 input;
        Vector3 expected;
    };
    // Angles come back in 0 to 360: -90 reads as 270, and 725 loses two full turns to leave 5.
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 0}},   {{-90, 0, 0}, {270, 0, 0}},       {{0, -30, 0}, {0, 330, 0}},
        {{0, 0, 725}, {0, 0, 5}}, {{10, -370, -1}, {10, 350, 359}},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(Near(Quaternion::Euler(c.input).EulerAngles(), c.expected, 2e-3f))
            << "Euler" << ::testing::PrintToString(c.input);
    }
    const Vector3 zero = Quaternion::identity.EulerAngles();
    // Negative zero compares equal to zero but would print as "-0", so the signs are checked
    // directly.
    EXPECT_FALSE(std::signbit(zero.x) || std::signbit(zero.y) || std::signbit(zero.z));
}

TEST(Quaternion, EulerAnglesStayInRangeAndRebuildTheRotation) {
    engine::RandomSource random(7);
    // At a pitch of 90 or -90 degrees yaw and roll turn about the same line, so the original
    // triple cannot be recovered. The third case sits just beside that pole, where precision is
    // worst.
    const Quaternion gimbal[] = {Quaternion::Euler(90, 30, 20), Quaternion::Euler(-90, 200, -40),
                                 Quaternion::Euler(89.99f, 10, 10)};
    for (int i = 0; i < 500 + 3; ++i) {
        // The first three rounds take the poles, the other 500 take random rotations from a fixed
        // seed, so a failing index can be reproduced.
        const Quaternion q = i < 3 ? gimbal[i] : random.RotationUniform();
        const Vector3 angles = q.EulerAngles();
        for (int axis = 0; axis < 3; ++axis) {
            ASSERT_GE(angles[axis], 0.0f) << i;
            // The upper end is strict. A tiny negative angle such as -1e-6 plus 360 rounds to
            // exactly 360 in float and has to be folded back to 0.
            ASSERT_LT(angles[axis], 360.0f) << i;
        }
        ASSERT_TRUE(SameRotation(Quaternion::Euler(angles), q, 0.02f))
            << i << " " << ::testing::PrintToString(angles);
    }
}

TEST(Quaternion, AngleAxisInverseAndToAngleAxis) {
    // The axis is deliberately not of unit length; without normalizing, the quaternion would not
    // be a pure rotation.
    const Quaternion q = Quaternion::AngleAxis(90, Vector3(0, 5, 0));
    EXPECT_TRUE(SameRotation(q, Quaternion::Euler(0, 90, 0)));
    EXPECT_TRUE(SameRotation(q * Quaternion::Inverse(q), Quaternion::identity));
    EXPECT_TRUE(Near(Quaternion::Inverse(q) * Vector3::right, Vector3::forward));
    // An axis without direction means no rotation, rather than a division by zero length.
    EXPECT_EQ(Quaternion::AngleAxis(45, Vector3::zero), Quaternion::identity);

    float angle = 0;
    Vector3 axis;
    // Half of 270 is 135 degrees, whose cosine is negative, so w is below zero here. The angle
    // must still come back as 270 about up, not as 90 about down.
    Quaternion::AngleAxis(270, Vector3::up).ToAngleAxis(angle, axis);
    EXPECT_NEAR(angle, 270.0f, 1e-3f);
    EXPECT_TRUE(Near(axis, Vector3::up));
    Quaternion::identity.ToAngleAxis(angle, axis);
    // The axis is not checked, since any axis describes a turn of 0 degrees.
    EXPECT_EQ(angle, 0.0f);
}

TEST(Quaternion, LookRotation) {
    EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3::forward), Quaternion::identity));
    EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3::right), Quaternion::Euler(0, 90, 0)));
    const Vector3 direction = Vector3(1, 2, -3).Normalized();
    const Quaternion look = Quaternion::LookRotation(direction);
    EXPECT_TRUE(Near(look * Vector3::forward, direction));
    // Up stays in the vertical plane through forward, on the upper side.
    EXPECT_NEAR(Vector3::Dot(look * Vector3::right, Vector3::up), 0.0f, 1e-5f);
    EXPECT_GT((look * Vector3::up).y, 0.0f);
    // A custom up rolls the result.
    EXPECT_TRUE(
        Near(Quaternion::LookRotation(Vector3::forward, Vector3::right) * Vector3::up, Vector3::right));
    // Degenerate inputs.
    EXPECT_EQ(Quaternion::LookRotation(Vector3::zero), Quaternion::identity);
    // Forward is parallel to the default up, so their cross product vanishes and a substitute is
    // needed. Only the forward direction is checked, as the roll is then arbitrary.
    EXPECT_TRUE(Near(Quaternion::LookRotation(Vector3::up) * Vector3::forward, Vector3::up));
    EXPECT_TRUE(
        Near(Quaternion::LookRotation(Vector3::forward, Vector3::zero) * Vector3::forward, Vector3::forward));
}

TEST(Quaternion, FromToRotation) {
    // Opposite vectors have a zero cross product and no unique axis, so a perpendicular one must
    // be picked. Lengths differ in some pairs because only direction should matter.
    const Vector3 pairs[][2] = {
        {Vector3::forward, Vector3::right},       {Vector3::up, Vector3(0, 0, 3)},
        {Vector3::forward, Vector3::back},        {Vector3::right, Vector3::left},
        {Vector3(1, 2, 3), Vector3(-2, 0.5f, 1)},
    };
    for (const auto& pair : pairs) {
        const Quaternion q = Quaternion::FromToRotation(pair[0], pair[1]);
        EXPECT_TRUE(Near(q * pair[0].Normalized(), pair[1].Normalized()))
            << ::testing::PrintToString(pair[1]);
    }
    EXPECT_EQ(Quaternion::FromToRotation(Vector3::zero, Vector3::up), Quaternion::identity);
}

TEST(Quaternion, SlerpAndLerp) {
    const Quaternion a = Quaternion::identity;
    const Quaternion b = Quaternion::Euler(0, 90, 0);
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 0.5f), Quaternion::Euler(0, 45, 0)));
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 0.25f), Quaternion::Euler(0, 22.5f, 0)));
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 2.0f), b));
    // Beyond 1 the turn continues at the same rate: twice 90 degrees is 180.
    EXPECT_TRUE(SameRotation(Quaternion::SlerpUnclamped(a, b, 2.0f), Quaternion::Euler(0, 180, 0)));
    // The same rotation with the opposite sign still takes the short way.
    const Quaternion negated(-b.x, -b.y, -b.z, -b.w);
    // Without flipping the sign first, the blend would travel the 270 degree way round and be at
    // yaw -135 halfway.
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, negated, 0.5f), Quaternion::Euler(0, 45, 0)));
    // By symmetry a normalized linear blend meets Slerp at the midpoint, so the same expected
    // value serves both.
    EXPECT_TRUE(SameRotation(Quaternion::Lerp(a, negated, 0.5f), Quaternion::Euler(0, 45, 0)));
    EXPECT_NEAR(Quaternion::Angle(a, b), 90.0f, 1e-3f);
}

TEST(Quaternion, RotateTowardsStepsAndLandsExactly) {
    const Quaternion from = Quaternion::identity;
    const Quaternion to = Quaternion::Euler(0, 90, 0);
    const Quaternion step = Quaternion::RotateTowards(from, to, 30);
    EXPECT_NEAR(Quaternion::Angle(from, step), 30.0f, 1e-3f);
    EXPECT_NEAR(Quaternion::Angle(step, to), 60.0f, 1e-3f);

    Quaternion current = from;
    int steps = 0;
    // Ends only when the angle is exactly 0, which needs the last step to land on the target
    // itself; the step limit stops a version that merely gets close from looping forever.
    while (Quaternion::Angle(current, to) > 0.0f && steps < 100) {
        current = Quaternion::RotateTowards(current, to, 7);
        ++steps;
    }
    // Twelve steps of 7 cover 84 degrees, and the thirteenth covers the last 6.
    EXPECT_EQ(steps, 13);
    EXPECT_EQ(current.y, to.y);
}
