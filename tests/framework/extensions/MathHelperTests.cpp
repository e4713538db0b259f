/*
 * Pins down the numbers the maths helpers give, mostly with inputs whose answers can be worked out
 * by hand. The pure functions run in plain tests, while those that use the frame time or
 * transforms run in a fixture built on TestWorld. The angle helpers take degrees but the circle
 * moves take radians. Both searches for the closest point keep the first of a tie.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "framework/extensions/MathHelper.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "tests/support/TestWorld.h"

namespace {

using BNGameplay::MathHelper;

TEST(MathHelper, AngleHelpers) {
    struct Case {
        float angle;
        float normalised;
    };
    // Results lie from 0 up to, but not including, 360: full turns such as 720 and -360 come out
    // as 0, and -30 becomes 330.
    for (const Case& c :
         {Case{-30.0f, 330.0f}, Case{720.0f, 0.0f}, Case{359.5f, 359.5f}, Case{-360.0f, 0.0f}})
        EXPECT_FLOAT_EQ(MathHelper::NormalizeAngle(c.angle), c.normalised) << c.angle;

    auto rounded = [](float z) {
        return MathHelper::RoundRotation2D(engine::Quaternion::Euler(0.0f, 0.0f, z), 90.0f).EulerAngles().z;
    };
    // 44 / 90 is just under a half and snaps down to 0; 45 / 90 is exactly a half and snaps up to
    // 90.
    EXPECT_NEAR(rounded(44.0f), 0.0f, 1e-3f);
    EXPECT_NEAR(rounded(45.0f), 90.0f, 1e-3f);  // a tie goes up

    // Clamping works around the wrap: 350 lies inside -20..20 seen from 360.
    EXPECT_FLOAT_EQ(MathHelper::ClampAngle(350.0f, -20.0f, 20.0f), 350.0f);
    // 300 is 60 short of a full turn, outside the 20 allowed, so it lands on the low edge. That
    // edge is reported as 340, not as -20.
    EXPECT_FLOAT_EQ(MathHelper::ClampAngle(300.0f, -20.0f, 20.0f), 340.0f);
    EXPECT_FLOAT_EQ(MathHelper::ClampAngle(30.0f, -20.0f, 20.0f), 20.0f);

    // Degrees from the x axis, with a sign: up and right is 45, down and right is -45. Two equal
    // points have no direction and answer 0.
    EXPECT_FLOAT_EQ(MathHelper::AngleBetween({0.0f, 0.0f}, {1.0f, 1.0f}), 45.0f);
    EXPECT_FLOAT_EQ(MathHelper::AngleBetween({0.0f, 0.0f}, {1.0f, -1.0f}), -45.0f);
    EXPECT_FLOAT_EQ(MathHelper::AngleBetween({2.0f, 2.0f}, {2.0f, 2.0f}), 0.0f);
}

TEST(MathHelper, MappingAndPowers) {
    // (15 - 10) / (20 - 10) is half the way, so 50. At 30 the fraction is 2, which gives 200
    // unclamped and stops at 100 when clamped.
    EXPECT_FLOAT_EQ(MathHelper::MapFloatUnclamped(15.0f, 10.0f, 20.0f, 0.0f, 100.0f), 50.0f);
    EXPECT_FLOAT_EQ(MathHelper::MapFloatUnclamped(30.0f, 10.0f, 20.0f, 0.0f, 100.0f), 200.0f);
    EXPECT_FLOAT_EQ(MathHelper::MapFloatClamped(30.0f, 10.0f, 20.0f, 0.0f, 100.0f), 100.0f);
    // The value comes first, then the two keys, then the outputs at those keys: 5 is halfway from
    // 0 to 10, and 3 is halfway from 2 to 4. Past the last key its output holds.
    EXPECT_FLOAT_EQ(MathHelper::KeyInterpolate(5.0f, 0.0f, 10.0f, 2.0f, 4.0f), 3.0f);
    EXPECT_FLOAT_EQ(MathHelper::KeyInterpolate(50.0f, 0.0f, 10.0f, 2.0f, 4.0f), 4.0f);
    // 2 to the power of 40 does not fit in 32 bits, so a product built up in an int would fail
    // here.
    EXPECT_EQ(MathHelper::LongPower(2, 40), int64_t{1} << 40);
    EXPECT_EQ(MathHelper::LongPower(7, 0), 1);

    // Length 5 is cut to 1 with the direction kept: 3 / 5 and 4 / 5. The 0.5 vector below is
    // within the limit and stays as it is.
    const engine::Vector3 limited = MathHelper::LimitMagnitude({3.0f, 4.0f, 0.0f}, 1.0f);
    EXPECT_FLOAT_EQ(limited.x, 0.6f);
    EXPECT_FLOAT_EQ(limited.y, 0.8f);
    EXPECT_FLOAT_EQ(MathHelper::LimitMagnitude({0.5f, 0.0f, 0.0f}, 1.0f).x, 0.5f);

    const engine::Vector3 closest = MathHelper::GetClosest(
        {0.0f, 0.0f, 0.0f}, {{3.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, {-1.0f, 0.0f, 0.0f}});
    EXPECT_FLOAT_EQ(closest.x, 1.0f);  // the first of a tie
    // With no points to choose from the answer is infinite, so a caller with a possibly empty list
    // has to test for that.
    EXPECT_TRUE(std::isinf(MathHelper::GetClosest({}, {}).x));

    // With true the turn is a quarter clockwise: (x, y) becomes (y, -x).
    const engine::Vector3 perpendicular = MathHelper::PerpendicularVector2D({1.0f, 2.0f, 0.0f}, true);
    EXPECT_FLOAT_EQ(perpendicular.x, 2.0f);
    EXPECT_FLOAT_EQ(perpendicular.y, -1.0f);
}

TEST(MathHelper, Colours) {
    const engine::Color c{0.2f, 0.4f, 0.6f, 1.0f};
    // The comparison is strict: a difference of 0 is not less than a tolerance of 0, so even a
    // colour and itself count as different.
    EXPECT_FALSE(MathHelper::AreColoursEqual(c, c, 0.0f));
    EXPECT_TRUE(MathHelper::AreColoursEqual(c, c, 0.01f));
    EXPECT_FALSE(MathHelper::AreColoursEqual(c, {0.2f, 0.4f, 0.7f, 1.0f}, 0.05f));

    // Text that is not a colour gives zeros, alpha included, and does not throw.
    const engine::Color bad = MathHelper::HexToColor("zz");
    EXPECT_EQ(bad.r + bad.g + bad.b + bad.a, 0.0f);
    const engine::Color red = MathHelper::HexToColor("FF000080");
    EXPECT_FLOAT_EQ(red.r, 1.0f);
    // Hex 80 is 128, and 128 / 255 is 0.502, hence the wide tolerance. The way back rounds 0.5 *
    // 255 = 127.5 up to 80.
    EXPECT_NEAR(red.a, 0.5f, 0.01f);
    EXPECT_EQ(MathHelper::ColorToHex({1.0f, 0.0f, 0.5f, 1.0f}), "FF0080FF");

    const engine::Color random = MathHelper::MakeRandomColour();
    // The largest channel equals the HSV value, so the range can be checked without knowing the
    // random hue.
    EXPECT_GE(std::max({random.r, random.g, random.b}), 0.8f - 1e-5f);  // value 0.8..1
}

class MathHelperWorld : public TestWorld {};

TEST_F(MathHelperWorld, CircleMoves) {
    // At a delta time of 0 both directions in the loop below would end on the same point and say
    // nothing about the sign.
    Step(1, 0.1);  // a frame time that is not zero
    const engine::Vector3 centre{1.0f, 2.0f, 3.0f};
    const float pi = 3.14159265f;
    // The two angles add up to pi / 2 on a circle of radius 1 in the x-z plane: x is 1 + 0 and z
    // is 3 + 1. The y answer is 0, not the centre's 2, so a caller that needs the height must put
    // it back.
    const engine::Vector3 flat = MathHelper::MoveInCircleByAngle3D(centre, pi / 4.0f, pi / 4.0f);
    EXPECT_NEAR(flat.x, 1.0f, 1e-5f);
    EXPECT_FLOAT_EQ(flat.y, 0.0f);
    EXPECT_NEAR(flat.z, 4.0f, 1e-5f);

    // Unit length whatever the input length, turned within the x-z plane.
    const engine::Vector3 turned = MathHelper::RotateByAngle({5.0f, 7.0f, 0.0f}, pi / 2.0f);
    EXPECT_NEAR(turned.x, 0.0f, 1e-5f);
    EXPECT_FLOAT_EQ(turned.y, 0.0f);
    EXPECT_NEAR(turned.z, 1.0f, 1e-5f);

    // The step is the frame's delta time, mirrored when clockwise.
    const float dt = engine::Time::deltaTime();
    for (bool clockWise : {false, true}) {
        // With a dt of 0.1 the angle 0.5 goes to 0.7, or to 0.3 clockwise. This circle lies in the
        // x-y plane, and z comes back as 0 although the centre has 3.
        const float a = 0.5f + (clockWise ? -1.0f : 1.0f) * 2.0f * dt;
        const engine::Vector3 moved = MathHelper::MoveInCircle(centre, 3.0f, 0.5f, 2.0f, clockWise);
        EXPECT_NEAR(moved.x, centre.x + std::cos(a) * 3.0f, 1e-5f);
        EXPECT_NEAR(moved.y, centre.y + std::sin(a) * 3.0f, 1e-5f);
        EXPECT_FLOAT_EQ(moved.z, 0.0f);
    }
}

TEST_F(MathHelperWorld, ClosestTransformWithinRange) {
    auto at = [](float x) {
        engine::Transform* t = engine::GameObject::Create("p")->GetTransform();
        t->SetPosition({x, 0.0f, 0.0f});
        return t;
    };
    engine::Transform* far = at(5.0f);
    engine::Transform* right = at(1.0f);
    engine::Transform* left = at(-1.0f);
    // From the origin these lie 5, 1 and 1 away, with the farthest first. The null entry has to be
    // skipped.
    const std::vector<engine::Transform*> all{far, nullptr, right, left};
    EXPECT_EQ(MathHelper::GetClosest({}, all, 10.0f), right);  // the first of a tie
    EXPECT_EQ(MathHelper::GetClosest({4.0f, 0.0f, 0.0f}, all, 10.0f), far);
    EXPECT_EQ(MathHelper::GetClosest({}, all, 1.0f), nullptr);  // strictly closer only
    EXPECT_EQ(MathHelper::GetClosest({}, {}, 10.0f), nullptr);
}

}  // namespace
