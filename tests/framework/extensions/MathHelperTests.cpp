#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "framework/extensions/MathHelper.h"

namespace {

using BNGameplay::MathHelper;

TEST(MathHelper, AngleHelpers) {
    struct Case {
        float angle;
        float normalised;
    };
    for (const Case& c :
         {Case{-30.0f, 330.0f}, Case{720.0f, 0.0f}, Case{359.5f, 359.5f}, Case{-360.0f, 0.0f}})
        EXPECT_FLOAT_EQ(MathHelper::NormalizeAngle(c.angle), c.normalised) << c.angle;

    auto rounded = [](float z) {
        return MathHelper::RoundRotation2D(engine::Quaternion::Euler(0.0f, 0.0f, z), 90.0f).EulerAngles().z;
    };
    EXPECT_NEAR(rounded(44.0f), 0.0f, 1e-3f);
    EXPECT_NEAR(rounded(45.0f), 90.0f, 1e-3f);  // a tie goes up

    // Clamping works around the wrap: 350 lies inside -20..20 seen from 360.
    EXPECT_FLOAT_EQ(MathHelper::ClampAngle(350.0f, -20.0f, 20.0f), 350.0f);
    EXPECT_FLOAT_EQ(MathHelper::ClampAngle(300.0f, -20.0f, 20.0f), 340.0f);
    EXPECT_FLOAT_EQ(MathHelper::ClampAngle(30.0f, -20.0f, 20.0f), 20.0f);

    EXPECT_FLOAT_EQ(MathHelper::AngleBetween({0.0f, 0.0f}, {1.0f, 1.0f}), 45.0f);
    EXPECT_FLOAT_EQ(MathHelper::AngleBetween({0.0f, 0.0f}, {1.0f, -1.0f}), -45.0f);
    EXPECT_FLOAT_EQ(MathHelper::AngleBetween({2.0f, 2.0f}, {2.0f, 2.0f}), 0.0f);
}

TEST(MathHelper, MappingAndPowers) {
    EXPECT_FLOAT_EQ(MathHelper::MapFloatUnclamped(15.0f, 10.0f, 20.0f, 0.0f, 100.0f), 50.0f);
    EXPECT_FLOAT_EQ(MathHelper::MapFloatUnclamped(30.0f, 10.0f, 20.0f, 0.0f, 100.0f), 200.0f);
    EXPECT_FLOAT_EQ(MathHelper::MapFloatClamped(30.0f, 10.0f, 20.0f, 0.0f, 100.0f), 100.0f);
    EXPECT_FLOAT_EQ(MathHelper::KeyInterpolate(5.0f, 0.0f, 10.0f, 2.0f, 4.0f), 3.0f);
    EXPECT_FLOAT_EQ(MathHelper::KeyInterpolate(50.0f, 0.0f, 10.0f, 2.0f, 4.0f), 4.0f);
    EXPECT_EQ(MathHelper::LongPower(2, 40), int64_t{1} << 40);
    EXPECT_EQ(MathHelper::LongPower(7, 0), 1);

    const engine::Vector3 limited = MathHelper::LimitMagnitude({3.0f, 4.0f, 0.0f}, 1.0f);
    EXPECT_FLOAT_EQ(limited.x, 0.6f);
    EXPECT_FLOAT_EQ(limited.y, 0.8f);
    EXPECT_FLOAT_EQ(MathHelper::LimitMagnitude({0.5f, 0.0f, 0.0f}, 1.0f).x, 0.5f);

    const engine::Vector3 closest = MathHelper::GetClosest(
        {0.0f, 0.0f, 0.0f}, {{3.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, {-1.0f, 0.0f, 0.0f}});
    EXPECT_FLOAT_EQ(closest.x, 1.0f);  // the first of a tie
    EXPECT_TRUE(std::isinf(MathHelper::GetClosest({}, {}).x));

    const engine::Vector3 perpendicular = MathHelper::PerpendicularVector2D({1.0f, 2.0f, 0.0f}, true);
    EXPECT_FLOAT_EQ(perpendicular.x, 2.0f);
    EXPECT_FLOAT_EQ(perpendicular.y, -1.0f);
}

TEST(MathHelper, Colours) {
    const engine::Color c{0.2f, 0.4f, 0.6f, 1.0f};
    EXPECT_FALSE(MathHelper::AreColoursEqual(c, c, 0.0f));
    EXPECT_TRUE(MathHelper::AreColoursEqual(c, c, 0.01f));
    EXPECT_FALSE(MathHelper::AreColoursEqual(c, {0.2f, 0.4f, 0.7f, 1.0f}, 0.05f));

    const engine::Color bad = MathHelper::HexToColor("zz");
    EXPECT_EQ(bad.r + bad.g + bad.b + bad.a, 0.0f);
    const engine::Color red = MathHelper::HexToColor("FF000080");
    EXPECT_FLOAT_EQ(red.r, 1.0f);
    EXPECT_NEAR(red.a, 0.5f, 0.01f);
    EXPECT_EQ(MathHelper::ColorToHex({1.0f, 0.0f, 0.5f, 1.0f}), "FF0080FF");

    const engine::Color random = MathHelper::MakeRandomColour();
    EXPECT_GE(std::max({random.r, random.g, random.b}), 0.8f - 1e-5f);  // value 0.8..1
}

}  // namespace
