/*
 * Pins down the scalar math helpers: rounding, saturating conversions, number text, tolerant
 * comparison, angles and damping. Most tests run tables or single calls against exact expected
 * values, because the edge results (ties, NaN, infinities, zero lengths) are part of the contract.
 * The text tests feed ToText output back into the parsers, so a change on either side can break
 * them. The locale test changes process-wide state and has to put it back before it ends.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>

#include "platform/math/Mathf.h"

using engine::Mathf;

namespace {

constexpr double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();
constexpr double INF = std::numeric_limits<double>::infinity();

}  // namespace

TEST(Mathf, RoundsHalfToEven) {
    struct Case {
        float input;
        float expected;
    };
    // Ties go to the even neighbour, so 0.5 and 2.5 round down while 1.5 and 3.5 round up.
    // 0.49999997f and 8388609.0f catch an implementation that adds 0.5 and floors: in float the
    // first sum rounds to 1 and the second to 8388610.
    const Case cases[] = {{0.5f, 0.0f},   {1.5f, 2.0f},    {2.5f, 2.0f},   {3.5f, 4.0f},
                          {-0.5f, -0.0f}, {-1.5f, -2.0f},  {-2.5f, -2.0f}, {0.49999997f, 0.0f},
                          {2.51f, 3.0f},  {-2.49f, -2.0f}, {1e10f, 1e10f}, {8388609.0f, 8388609.0f}};
    for (const Case& c : cases) {
        const float rounded = Mathf::Round(c.input);
        EXPECT_EQ(rounded, c.expected) << c.input;
        // EXPECT_EQ treats 0.0 and -0.0 as equal, so the sign is compared separately; -0.5 has to
        // round to -0.0.
        EXPECT_EQ(std::signbit(rounded), std::signbit(c.expected)) << c.input;
    }
    EXPECT_EQ(Mathf::RoundToInt(2.5f), 2);
    EXPECT_EQ(Mathf::RoundToInt(-3.5f), -4);
    // Results outside the int range stick to the nearest limit and NaN becomes 0, where a plain
    // cast would be undefined behaviour.
    EXPECT_EQ(Mathf::RoundToInt(3e9f), INT32_MAX);
    EXPECT_EQ(Mathf::RoundToInt(-3e9f), INT32_MIN);
    EXPECT_EQ(Mathf::RoundToInt(std::nanf("")), 0);
    EXPECT_EQ(Mathf::FloorToInt(-0.5f), -1);
    EXPECT_EQ(Mathf::CeilToInt(-0.5f), 0);
    EXPECT_EQ(Mathf::CeilToInt(Mathf::Infinity), INT32_MAX);
}

TEST(Mathf, SaturatingIntegerConversions) {
    struct Case {
        double input;
        std::int32_t expected32;
        std::int64_t expected64;
    };
    // Conversion truncates toward zero and then saturates, so 2147483647.9 is still in range for
    // 32 bits while 2147483648.0 is clamped. The 64-bit limit is tighter than it looks: INT64_MAX
    // has no exact double, and the nearest one is 2^63, which is already out of range.
    const Case cases[] = {
        {1.9, 1, 1},
        {-1.9, -1, -1},
        {-0.0, 0, 0},
        {NOT_A_NUMBER, 0, 0},
        {INF, INT32_MAX, INT64_MAX},
        {-INF, INT32_MIN, INT64_MIN},
        {2147483647.9, INT32_MAX, 2147483647},
        {2147483648.0, INT32_MAX, 2147483648LL},
        {-2147483648.9, INT32_MIN, -2147483648LL},
        {-2147483649.0, INT32_MIN, -2147483649LL},
        {9.2233720368547748e18, INT32_MAX, 9223372036854774784LL},  // largest double below 2^63
        {9223372036854775808.0, INT32_MAX, INT64_MAX},
        {1e300, INT32_MAX, INT64_MAX},
        {-9223372036854775808.0, INT32_MIN, INT64_MIN},
        {-1e300, INT32_MIN, INT64_MIN},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Mathf::ToInt32(c.input), c.expected32) << c.input;
        EXPECT_EQ(Mathf::ToInt64(c.input), c.expected64) << c.input;
    }
}

TEST(Mathf, TextIsShortestAndReadsBackExactly) {
    EXPECT_EQ(Mathf::ToText(0.1f), "0.1");
    EXPECT_EQ(Mathf::ToText(1.0f), "1");
    EXPECT_EQ(Mathf::ToText(-2.5f), "-2.5");
    EXPECT_EQ(Mathf::ToText(1e20f), "1e+20");
    // The literal is 2^24 + 1, which a float cannot hold, so it is already 16777216 before ToText
    // sees it. The double 16777217.0 further down is exact.
    EXPECT_EQ(Mathf::ToText(16777217.0f), "16777216");
    EXPECT_EQ(Mathf::ToText(0.1), "0.1");

    // The extremes matter here: 1e-45f is a denormal, FLT_MAX must not overflow when read back,
    // and infinity has to survive as text.
    for (const float value : {0.1f, 1e-45f, FLT_MAX, -FLT_MAX, 16777217.0f, 1.0f / 3.0f, -0.0f, FLT_MIN,
                              123456.79f, Mathf::Infinity}) {
        float back = 0.0f;
        ASSERT_TRUE(Mathf::ParseFloat(Mathf::ToText(value), back)) << Mathf::ToText(value);
        // Compares bits, because == would accept 0.0 as the result of reading back -0.0.
        EXPECT_EQ(std::memcmp(&back, &value, sizeof value), 0) << Mathf::ToText(value);
    }
    for (const double value :
         {0.1, DBL_MAX, std::numeric_limits<double>::denorm_min(), 1.0 / 3.0, 16777217.0}) {
        double back = 0.0;
        ASSERT_TRUE(Mathf::ParseDouble(Mathf::ToText(value), back)) << Mathf::ToText(value);
        EXPECT_EQ(back, value);
    }
}

TEST(Mathf, ParseRejectsGarbageAndKeepsTheValue) {
    // Parsing must consume the whole string, with no surrounding spaces, doubled signs, hex or
    // decimal comma. "1e50" is well formed but too large for a float, and it is refused rather
    // than turned into infinity.
    for (const char* text :
         {"", " 1", "1 ", "1.5x", "abc", "+", "+-1", "++1", "--1", "1e", "0x10", "1,5", "1e50"}) {
        float value = 7.0f;
        EXPECT_FALSE(Mathf::ParseFloat(text, value)) << '"' << text << '"';
        // The output argument is written only on success, so callers can preload a default.
        EXPECT_EQ(value, 7.0f) << text;
    }
    float value = 0.0f;
    EXPECT_TRUE(Mathf::ParseFloat("+2.5", value));
    EXPECT_EQ(value, 2.5f);
    EXPECT_TRUE(Mathf::ParseFloat("-1e-3", value));
    EXPECT_EQ(value, -0.001f);
    double wide = 0.0;
    EXPECT_FALSE(Mathf::ParseDouble("1e400", wide));
    EXPECT_TRUE(Mathf::ParseDouble("1e300", wide));
}

TEST(Mathf, TextIgnoresTheCLocale) {
    // Copied into a string because later setlocale calls may overwrite the buffer that the
    // returned pointer refers to.
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    const char* german = nullptr;
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE"}) {
        // A failed setlocale returns null and leaves the locale as it was, so the skip below has
        // nothing to restore.
        if ((german = std::setlocale(LC_ALL, name)) != nullptr) break;
    }
    if (german == nullptr) GTEST_SKIP() << "no German locale installed";
    const std::string text = Mathf::ToText(1.5f);
    float value = 0.0f;
    const bool parsed = Mathf::ParseFloat("2.25", value);
    const bool commaRejected = !Mathf::ParseFloat("2,25", value);
    // Restored before any check runs, so that reporting and later tests in this process do not run
    // under the German locale.
    std::setlocale(LC_ALL, previous.c_str());
    EXPECT_EQ(text, "1.5");
    EXPECT_TRUE(parsed);
    EXPECT_TRUE(commaRejected);
    // Also shows that the rejected "2,25" left the earlier result in place.
    EXPECT_EQ(value, 2.25f);
}

TEST(Mathf, ConstantsAndComparison) {
    EXPECT_EQ(Mathf::Epsilon, std::numeric_limits<float>::denorm_min());
    EXPECT_GT(Mathf::Epsilon, 0.0f);
    // The tolerance grows with the size of the operands: 0.5 apart is close at one million, while
    // 0.00001 apart is not close at 1.
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.00001f));
    EXPECT_TRUE(Mathf::Approximately(0.0f, Mathf::Epsilon));
    // Around zero only a tiny absolute margin remains: one Epsilon passes, yet 1e-40 is already
    // too far.
    EXPECT_FALSE(Mathf::Approximately(0.0f, 1e-40f));
    EXPECT_TRUE(Mathf::Approximately(1e6f, 1e6f + 0.5f));
}

TEST(Mathf, ScalarHelpers) {
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-0.1f), -1.0f);
    // Mixed int and float arguments pick the float form.
    EXPECT_EQ(Mathf::Max(0, 2.5f), 2.5f);
    EXPECT_EQ(Mathf::Min(3, 2), 2);
    EXPECT_EQ(Mathf::Clamp(5, 0.0f, 2.5f), 2.5f);
    EXPECT_EQ(Mathf::Max({1.0f, 7.0f, 3.0f}), 7.0f);
    EXPECT_EQ(Mathf::Min({4, -2, 9}), -2);
    // Lerp clamps t to 1 and stops at 10; the unclamped form continues to 15.
    EXPECT_EQ(Mathf::Lerp(0, 10, 1.5f), 10.0f);
    EXPECT_EQ(Mathf::LerpUnclamped(0, 10, 1.5f), 15.0f);
    // Equal ends would divide by zero, so the answer is defined as 0.
    EXPECT_EQ(Mathf::InverseLerp(2, 2, 5), 0.0f);
    EXPECT_EQ(Mathf::InverseLerp(2, 4, 3), 0.5f);
    EXPECT_EQ(Mathf::MoveTowards(0, 10, 3), 3.0f);
    EXPECT_EQ(Mathf::MoveTowards(9, 10, 3), 10.0f);
    EXPECT_EQ(Mathf::DeltaAngle(350, 10), 20.0f);
    EXPECT_EQ(Mathf::DeltaAngle(10, 350), -20.0f);
    // A half turn is ambiguous and comes out as +180, not -180.
    EXPECT_EQ(Mathf::DeltaAngle(0, 180), 180.0f);
    // The result is not wrapped: 350 plus half of the 20 degree difference is 360, not 0.
    EXPECT_EQ(Mathf::LerpAngle(350, 10, 0.5f), 360.0f);
    EXPECT_EQ(Mathf::MoveTowardsAngle(350, 10, 5), 355.0f);
    // When the step covers the remaining 20 degrees, the target is returned as given, 10 and not
    // 370.
    EXPECT_EQ(Mathf::MoveTowardsAngle(350, 10, 50), 10.0f);
    // Unlike fmod, which would give -1, the result is never negative here; a length of 0 yields 0
    // instead of NaN.
    EXPECT_EQ(Mathf::Repeat(-1, 3), 2.0f);
    EXPECT_EQ(Mathf::Repeat(7.5f, 2.5f), 0.0f);
    EXPECT_EQ(Mathf::Repeat(3, 0), 0.0f);
    // With length 2 the cycle is 4 long: 3 is on the way back, giving 4 - 3 = 1, and 5 wraps to 1
    // on the way up.
    EXPECT_EQ(Mathf::PingPong(3, 2), 1.0f);
    EXPECT_EQ(Mathf::PingPong(5, 2), 1.0f);
    EXPECT_EQ(Mathf::SmoothStep(0, 10, 0.5f), 5.0f);
    EXPECT_EQ(Mathf::SmoothStep(0, 10, -1), 0.0f);
}

TEST(Mathf, PowersOfTwo) {
    // Ties go up: 3 lies midway between 2 and 4 and gives 4, and 6 gives 8. Zero and negatives
    // give 1, and INT32_MAX gives 2^30 because 2^31 does not fit in an int.
    const int cases[][2] = {{-5, 1}, {0, 1}, {1, 1},       {3, 4},
                            {5, 4},  {6, 8}, {1000, 1024}, {INT32_MAX, 1 << 30}};
    for (const auto& c : cases) EXPECT_EQ(Mathf::ClosestPowerOfTwo(c[0]), c[1]) << c[0];
    EXPECT_TRUE(Mathf::IsPowerOfTwo(1));
    EXPECT_TRUE(Mathf::IsPowerOfTwo(1 << 30));
    EXPECT_FALSE(Mathf::IsPowerOfTwo(0));
    EXPECT_FALSE(Mathf::IsPowerOfTwo(6));
    // INT32_MIN has a single bit set, so a bit test without a sign check would accept it.
    EXPECT_FALSE(Mathf::IsPowerOfTwo(INT32_MIN));
}

TEST(Mathf, SmoothDampConvergesWithoutOvershoot) {
    for (const float smoothTime : {0.05f, 0.3f, 1.0f}) {
        float current = 0.0f;
        float velocity = 0.0f;
        // 600 steps of 1/60 second make ten seconds. The velocity is passed by reference and
        // carries the motion from one step to the next, so it must not be reset inside the loop.
        for (int step = 0; step < 600; ++step) {
            const float next =
                Mathf::SmoothDamp(current, 10.0f, velocity, smoothTime, Mathf::Infinity, 1.0f / 60.0f);
            ASSERT_GE(next, current) << "step " << step;
            ASSERT_LE(next, 10.0f) << "step " << step;
            current = next;
        }
        EXPECT_NEAR(current, 10.0f, 1e-3f) << smoothTime;
    }
    // A large step lands on the target instead of passing it.
    float velocity = 50.0f;
    EXPECT_EQ(Mathf::SmoothDamp(9.9f, 10.0f, velocity, 0.1f, Mathf::Infinity, 1.0f), 10.0f);
    // The speed has to drop to zero on landing, or the next call would carry the value past the
    // target.
    EXPECT_EQ(velocity, 0.0f);
    // No time passing changes nothing.
    velocity = 0.0f;
    EXPECT_EQ(Mathf::SmoothDamp(3.0f, 3.0f, velocity, 0.3f, Mathf::Infinity, 0.0f), 3.0f);
    // Deriving the speed as distance over time would be 0 / 0 here and leave NaN in the velocity.
    EXPECT_EQ(velocity, 0.0f);
}
