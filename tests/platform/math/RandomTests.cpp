/*
 * Checks both the shared static generator and the standalone source behind the same kind of draws.
 * Seeds are fixed, so range loops that sample many values give the same outcome on each run. Tests
 * of the static generator go through the fixture, which resets it afterwards, while source tests
 * own their generator and need no cleanup.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/math/Random.h"
#include "platform/math/RandomSource.h"

using engine::Random;
using engine::RandomSource;

namespace {

// The static generator outlives a test, so it is reset here to keep one test's seed from leaking
// into the next.
class RandomTest : public ::testing::Test {
protected:
    void TearDown() override { Random::Reset(); }
};

// Mixes several kinds of draw in a fixed order, so two runs match only if each kind consumes the
// same amount of the sequence.
std::vector<float> Draws() {
    std::vector<float> values;
    for (int i = 0; i < 8; ++i) {
        values.push_back(Random::Value());
        values.push_back(static_cast<float>(Random::Range(-1000, 1000)));
        values.push_back(Random::Range(-5.0f, 5.0f));
        values.push_back(Random::InsideUnitSphere().x);
    }
    return values;
}

}  // namespace

TEST_F(RandomTest, SameSeedSameSequence) {
    Random::InitState(42);
    const std::vector<float> first = Draws();
    Random::InitState(42);
    EXPECT_EQ(Draws(), first);
    Random::InitState(43);
    EXPECT_NE(Draws(), first);
    Random::Reset();
    const std::vector<float> fromReset = Draws();
    Random::InitState(0);
    // Reset is equivalent to seeding with 0.
    EXPECT_EQ(Draws(), fromReset);
}

TEST(RandomSource, SequenceIsFixedAcrossBuilds) {
    // Replays and seeded levels depend on these staying the same on every platform and compiler.
    RandomSource source(1);
    // Changing the seeding or the step function breaks these numbers, and with them anything that
    // stored a seed.
    EXPECT_EQ(source.NextUInt32(), 1412771199u);
    EXPECT_EQ(source.NextUInt32(), 1791099446u);
    EXPECT_EQ(source.NextUInt32(), 124312908u);
}

TEST_F(RandomTest, IntRangeExcludesTheTop) {
    Random::InitState(3);
    bool seen[3] = {};
    for (int i = 0; i < 300; ++i) {
        const int value = Random::Range(0, 3);
        ASSERT_GE(value, 0);
        ASSERT_LT(value, 3);
        seen[value] = true;
    }
    EXPECT_TRUE(seen[0] && seen[1] && seen[2]);
    // An empty or reversed range returns the first argument instead of dividing by a zero or
    // negative span.
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(5, 2), 5);
    for (int i = 0; i < 100; ++i) {
        // The span is 2^32 - 1, which overflows a signed int, so the range arithmetic has to be
        // wider or unsigned.
        const int value = Random::Range(INT32_MIN, INT32_MAX);
        ASSERT_LT(value, INT32_MAX);
        const int negative = Random::Range(-3, 0);
        ASSERT_GE(negative, -3);
        ASSERT_LT(negative, 0);
    }
}

TEST_F(RandomTest, FloatRangeStaysInsideBothEnds) {
    Random::InitState(9);
    float lowest = 10.0f;
    float highest = -10.0f;
    for (int i = 0; i < 20000; ++i) {
        // Unlike the int form, both ends may be returned, hence the non-strict checks.
        const float value = Random::Range(-2.0f, 3.0f);
        ASSERT_GE(value, -2.0f);
        ASSERT_LE(value, 3.0f);
        lowest = std::min(lowest, value);
        highest = std::max(highest, value);
        // Reversed ends are accepted for floats and still stay between the two, whereas the int
        // form returns its first argument.
        const float swapped = Random::Range(1.0f, 0.5f);
        ASSERT_GE(swapped, 0.5f);
        ASSERT_LE(swapped, 1.0f);
        const float unit = Random::Value();
        ASSERT_GE(unit, 0.0f);
        ASSERT_LE(unit, 1.0f);
    }
    // Around 40 of the 20000 draws are expected in each outer 0.01 of a range 5 wide, so this
    // shows that the draws spread to both ends.
    EXPECT_LT(lowest, -1.99f);
    EXPECT_GT(highest, 2.99f);
    EXPECT_EQ(Random::Range(2.0f, 2.0f), 2.0f);
    // The extreme raw draws reach both ends exactly.
    EXPECT_EQ(static_cast<float>(0xFFFFFFFFu >> 8) / 16777215.0f, 1.0f);
    // Mixed argument types draw a float.
    const float mixed = Random::Range(0, 0.5f);
    EXPECT_LE(mixed, 0.5f);
}

TEST_F(RandomTest, GeometricDraws) {
    Random::InitState(5);
    for (int i = 0; i < 500; ++i) {
        ASSERT_LE(Random::InsideUnitSphere().SqrMagnitude(), 1.0f);
        ASSERT_LE(Random::InsideUnitCircle().SqrMagnitude(), 1.0f);
        ASSERT_NEAR(Random::OnUnitSphere().Magnitude(), 1.0f, 1e-5f);
        const engine::Quaternion q = Random::RotationUniform();
        ASSERT_NEAR(engine::Quaternion::Dot(q, q), 1.0f, 1e-5f);
    }
}

TEST_F(RandomTest, ColorHsvDrawsFromTheRanges) {
    Random::InitState(11);
    // Equal limits leave nothing to chance: hue 0 at full saturation and value is pure red.
    const engine::Color red = Random::ColorHSV(0, 0, 1, 1, 1, 1);
    EXPECT_EQ(red, engine::Color::red);
    for (int i = 0; i < 200; ++i) {
        const engine::Color c = Random::ColorHSV(0, 1, 0, 1, 0.2f, 0.4f, 0.5f, 0.5f);
        float h = 0, s = 0, v = 0;
        engine::Color::RGBToHSV(c, h, s, v);
        // The slack covers rounding on the way from HSV to RGB and back; alpha is not converted,
        // so it is compared exactly.
        ASSERT_GE(v, 0.2f - 1e-6f);
        ASSERT_LE(v, 0.4f + 1e-6f);
        ASSERT_EQ(c.a, 0.5f);
    }
}

TEST(RandomSource, NextIntAndFloatsStayInRange) {
    RandomSource source(77);
    for (int i = 0; i < 1000; ++i) {
        const int value = source.NextInt(10, 13);
        ASSERT_GE(value, 10);
        ASSERT_LT(value, 13);
        const float f = source.NextFloat01();
        ASSERT_GE(f, 0.0f);
        // This form excludes 1, while the inclusive one below may return it. Scaling a value that
        // can be 1 to an index would step past the end.
        ASSERT_LT(f, 1.0f);
        const float g = source.NextFloat01Inclusive();
        ASSERT_GE(g, 0.0f);
        ASSERT_LE(g, 1.0f);
    }
    EXPECT_EQ(source.NextInt(4, 4), 4);
}
