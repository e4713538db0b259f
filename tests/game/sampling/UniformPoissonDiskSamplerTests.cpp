/*
 * Checks the sampler for the properties its callers can rely on: a minimum distance between
 * points, points inside the given area, and the same result for the same seed. The sampler draws
 * from the engine's shared random state, so each test that expects points seeds that state before
 * sampling. Arguments that cannot be used must give an empty result and an error in the log.
 */
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "game/sampling/UniformPoissonDiskSampler.h"
#include "platform/math/Random.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::Vector2;

class UniformPoissonDiskSamplerTests : public TestWorld {};

// Compares each pair once, and stops at the first pair that is too close, so one bad sample does
// not flood the output.
void ExpectSpacing(const std::vector<Vector2>& points, float minimumDistance) {
    for (size_t i = 0; i < points.size(); ++i)
        for (size_t j = i + 1; j < points.size(); ++j)
            ASSERT_GE(Vector2::Distance(points[i], points[j]), minimumDistance)
                << "points " << i << " and " << j;
}

TEST_F(UniformPoissonDiskSamplerTests, PointsKeepTheirDistanceAndStayInsideOverSeveralSeeds) {
    for (int seed : {1, 7, 42, 1234}) {
        engine::Random::InitState(seed);
        const Vector2 topLeft{-10.0f, -6.0f};
        const Vector2 lowerRight{10.0f, 6.0f};
        const auto points = UniformPoissonDiskSampler::SampleRectangle(topLeft, lowerRight, 1.3f);
        // Spacing holds trivially for an empty or single-point result, so the count has to be
        // checked as well.
        ASSERT_GT(points.size(), 50u) << "seed " << seed;
        ExpectSpacing(points, 1.3f);
        for (size_t i = 0; i < points.size(); ++i) {
            EXPECT_GE(points[i].x, topLeft.x);
            EXPECT_LE(points[i].x, lowerRight.x);
            EXPECT_GE(points[i].y, topLeft.y);
            EXPECT_LE(points[i].y, lowerRight.y);
            // The strict comparisons cover the right, top and bottom edges; for the left edge the
            // inclusive check above is the only one.
            if (i == 0) continue;  // only the first point may lie on an edge
            EXPECT_LT(points[i].x, lowerRight.x);
            EXPECT_GT(points[i].y, topLeft.y);
            EXPECT_LT(points[i].y, lowerRight.y);
        }
    }
}

TEST_F(UniformPoissonDiskSamplerTests, SameSeedGivesTheSamePointsInTheSameOrder) {
    engine::Random::InitState(99);
    const auto first = UniformPoissonDiskSampler::SampleRectangle({0, 0}, {8, 8}, 0.7f);
    // Sampling moved the random state on, so it has to be set back before the second run. The
    // values are then compared exactly, index by index, which also fixes the order.
    engine::Random::InitState(99);
    const auto second = UniformPoissonDiskSampler::SampleRectangle({0, 0}, {8, 8}, 0.7f);
    ASSERT_EQ(first.size(), second.size());
    for (size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(first[i].x, second[i].x);
        EXPECT_EQ(first[i].y, second[i].y);
    }
}

TEST_F(UniformPoissonDiskSamplerTests, ARectangleSmallerThanTheDistanceGivesItsFirstPointOnly) {
    engine::Random::InitState(3);
    // The diagonal is about 0.36, shorter than the distance of 1, so no second point can fit
    // anywhere.
    const auto points = UniformPoissonDiskSampler::SampleRectangle({0, 0}, {0.3f, 0.2f}, 1.0f);
    ASSERT_EQ(points.size(), 1u);
    EXPECT_GE(points[0].x, 0.0f);
    EXPECT_LE(points[0].x, 0.3f);
}

TEST_F(UniformPoissonDiskSamplerTests, CircleSamplingStaysWithinTheRadius) {
    engine::Random::InitState(5);
    const Vector2 center{3.0f, -2.0f};
    const auto points = UniformPoissonDiskSampler::SampleCircle(center, 5.0f, 0.8f);
    ASSERT_GT(points.size(), 20u);
    ExpectSpacing(points, 0.8f);
    // Compares squares, 5 x 5 = 25, with a small allowance for float rounding.
    for (const Vector2& p : points) EXPECT_LE((p - center).SqrMagnitude(), 25.0f + 1e-4f);
}

TEST_F(UniformPoissonDiskSamplerTests, UnusableArgumentsGiveNoPointsAndALogLine) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        Vector2 topLeft;
        Vector2 lowerRight;
        float distance;
        const char* logged;
    };
    // NaN is listed because it fails every ordered comparison, so a plain test for zero or less
    // would let it through. The last case asks for about 1e12 spacings along each side.
    const Case cases[] = {
        {{0, 0}, {10, 10}, 0.0f, "not a positive number"},
        {{0, 0}, {10, 10}, -1.0f, "not a positive number"},
        {{0, 0}, {10, 10}, nan, "not a positive number"},
        {{0, 0}, {-10, 10}, 1.0f, "negative or non-finite"},
        {{0, 0}, {1e9f, 1e9f}, 0.001f, "too small"},
    };
    for (const Case& c : cases) {
        // Three cases expect the same text, so a line left from an earlier case would hide a
        // silent one.
        ClearLog();
        EXPECT_TRUE(UniformPoissonDiskSampler::SampleRectangle(c.topLeft, c.lowerRight, c.distance).empty());
        EXPECT_TRUE(LogContains(engine::LogLevel::Error, c.logged)) << c.logged;
    }
}

}  // namespace
