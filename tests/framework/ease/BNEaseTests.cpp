/*
 * Checks BNEase's easing functions both when called directly and through the callable that GetEase
 * returns for a type or an animation curve. A table of hand-worked values drives the main test,
 * and the others cover the linear fallback, the lifetime of a curve, the joins inside the bounce,
 * and inputs or results outside 0 to 1. The functions hold no state that the tests depend on, so
 * the tests can run in any order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "framework/ease/BNEase.h"
#include "platform/math/AnimationCurve.h"

namespace {

using BNGameplay::BNEase;
using Type = BNEase::Type;

// One row of the table. The type and the function must name the same curve, since the test demands
// identical results from both.
struct CurveCase {
    const char* name;
    Type type;
    float (*function)(float);
    float at0;
    // The middle value tells the In and Out forms apart. Within a family the two add up to 1, as
    // in InQuad 0.25 and OutQuad 0.75 or InBack -0.0876975 and OutBack 1.0876975, while the InOut
    // form gives 0.5. A new family that mirrors its halves can be checked the same way.
    float atHalf;
    float at1;
};

// Values at 0, 0.5 and 1 worked out by hand from each formula.
const CurveCase CASES[] = {
    {"Linear", Type::LINEAR, &BNEase::Linear, 0.0f, 0.5f, 1.0f},
    {"InSine", Type::IN_SINE, &BNEase::EaseInSine, 0.0f, 0.29289322f, 1.0f},
    {"OutSine", Type::OUT_SINE, &BNEase::EaseOutSine, 0.0f, 0.70710678f, 1.0f},
    {"InOutSine", Type::IN_OUT_SINE, &BNEase::EaseInOutSine, 0.0f, 0.5f, 1.0f},
    {"InBack", Type::IN_BACK, &BNEase::EaseInBack, 0.0f, -0.0876975f, 1.0f},
    {"OutBack", Type::OUT_BACK, &BNEase::EaseOutBack, 0.0f, 1.0876975f, 1.0f},
    {"InOutBack", Type::IN_OUT_BACK, &BNEase::EaseInOutBack, 0.0f, 0.5f, 1.0f},
    {"InQuad", Type::IN_QUAD, &BNEase::EaseInQuad, 0.0f, 0.25f, 1.0f},
    {"OutQuad", Type::OUT_QUAD, &BNEase::EaseOutQuad, 0.0f, 0.75f, 1.0f},
    {"InOutQuad", Type::IN_OUT_QUAD, &BNEase::EaseInOutQuad, 0.0f, 0.5f, 1.0f},
    {"InCubic", Type::IN_CUBIC, &BNEase::EaseInCubic, 0.0f, 0.125f, 1.0f},
    {"OutCubic", Type::OUT_CUBIC, &BNEase::EaseOutCubic, 0.0f, 0.875f, 1.0f},
    {"InOutCubic", Type::IN_OUT_CUBIC, &BNEase::EaseInOutCubic, 0.0f, 0.5f, 1.0f},
    {"InQuart", Type::IN_QUART, &BNEase::EaseInQuart, 0.0f, 0.0625f, 1.0f},
    {"OutQuart", Type::OUT_QUART, &BNEase::EaseOutQuart, 0.0f, 0.9375f, 1.0f},
    {"InOutQuart", Type::IN_OUT_QUART, &BNEase::EaseInOutQuart, 0.0f, 0.5f, 1.0f},
    {"InQuint", Type::IN_QUINT, &BNEase::EaseInQuint, 0.0f, 0.03125f, 1.0f},
    {"OutQuint", Type::OUT_QUINT, &BNEase::EaseOutQuint, 0.0f, 0.96875f, 1.0f},
    {"InOutQuint", Type::IN_OUT_QUINT, &BNEase::EaseInOutQuint, 0.0f, 0.5f, 1.0f},
    {"InExpo", Type::IN_EXPO, &BNEase::EaseInExpo, 0.0f, 0.03125f, 1.0f},
    {"OutExpo", Type::OUT_EXPO, &BNEase::EaseOutExpo, 0.0f, 0.96875f, 1.0f},
    {"InOutExpo", Type::IN_OUT_EXPO, &BNEase::EaseInOutExpo, 0.0f, 0.5f, 1.0f},
    {"InCirc", Type::IN_CIRC, &BNEase::EaseInCirc, 0.0f, 0.13397460f, 1.0f},
    {"OutCirc", Type::OUT_CIRC, &BNEase::EaseOutCirc, 0.0f, 0.86602540f, 1.0f},
    {"InOutCirc", Type::IN_OUT_CIRC, &BNEase::EaseInOutCirc, 0.0f, 0.5f, 1.0f},
    // sin(-5.75 * 2pi/3) = sin(pi/6), sin(4.25 * 2pi/3) = sin(5pi/6), sin(-1.125 * 2pi/4.5) = -1.
    {"InElastic", Type::IN_ELASTIC, &BNEase::EaseInElastic, 0.0f, -0.015625f, 1.0f},
    {"OutElastic", Type::OUT_ELASTIC, &BNEase::EaseOutElastic, 0.0f, 1.015625f, 1.0f},
    {"InOutElastic", Type::IN_OUT_ELASTIC, &BNEase::EaseInOutElastic, 0.0f, 0.5f, 1.0f},
    {"InBounce", Type::IN_BOUNCE, &BNEase::EaseInBounce, 0.0f, 0.234375f, 1.0f},
    {"OutBounce", Type::OUT_BOUNCE, &BNEase::EaseOutBounce, 0.0f, 0.765625f, 1.0f},
    {"InOutBounce", Type::IN_OUT_BOUNCE, &BNEase::EaseInOutBounce, 0.0f, 0.5f, 1.0f},
};

TEST(BNEaseTest, EveryCurveAtZeroHalfAndOneDirectAndThroughItsType) {
    // Leaves room for float rounding in the sines, roots and powers, so it applies only to the
    // hand-worked values.
    constexpr float TOLERANCE = 2e-6f;
    for (const CurveCase& c : CASES) {
        SCOPED_TRACE(c.name);
        const BNEase::EaseFunction byType = BNEase::GetEase(c.type);
        // Stops the test here if no callable came back, because calling an empty one below would
        // fail with a less useful error.
        ASSERT_TRUE(byType);
        const float points[] = {0.0f, 0.5f, 1.0f};
        const float expected[] = {c.at0, c.atHalf, c.at1};
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(c.function(points[i]), expected[i], TOLERANCE) << "x = " << points[i];
            // Exact equality is right here: both sides should run the same function on the same
            // input, so not even rounding may differ.
            EXPECT_EQ(byType(points[i]), c.function(points[i])) << "x = " << points[i];
        }
        // An interior point tells a curve from its neighbours where 0.5 does not (the in-outs).
        EXPECT_EQ(byType(0.3f), c.function(0.3f));
    }
    // The in-out family differs at 0.25 even though all give 0.5 at the middle.
    EXPECT_NEAR(BNEase::EaseInOutQuad(0.25f), 0.125f, 1e-7f);
    // Below the middle, the power curves are 2^(n-1) * x^n. At 0.25 the cubic gives 4 / 64 =
    // 0.0625, the quartic 8 / 256 = 0.03125 and the quintic 16 / 1024 = 0.015625.
    EXPECT_NEAR(BNEase::EaseInOutCubic(0.25f), 0.0625f, 1e-7f);
    EXPECT_NEAR(BNEase::EaseInOutQuart(0.25f), 0.03125f, 1e-7f);
    EXPECT_NEAR(BNEase::EaseInOutQuint(0.25f), 0.015625f, 1e-7f);
    // This is 0.03125 / 2 = 0.015625, the same as the quintic at this point. The 0.3 check in the
    // loop is what separates those two types.
    EXPECT_NEAR(BNEase::EaseInOutExpo(0.25f), std::pow(2.0f, -5.0f) / 2.0f, 1e-7f);
}

TEST(BNEaseTest, NoneAndOutOfRangeTypesAndAMissingCurveAreLinear) {
    for (const int value : {31, -1, 32, 99}) {
        SCOPED_TRACE(value);
        const BNEase::EaseFunction ease = BNEase::GetEase(static_cast<Type>(value));
        ASSERT_TRUE(ease);
        EXPECT_EQ(ease(0.3f), 0.3f);
        // The fallback passes its input straight through: a clamped version would answer 0 here.
        EXPECT_EQ(ease(-2.0f), -2.0f);
    }
    // The cast makes the null a curve pointer, so the overload that takes a curve is the one
    // called.
    const BNEase::EaseFunction none = BNEase::GetEase(static_cast<const engine::AnimationCurve*>(nullptr));
    EXPECT_EQ(none(0.3f), 0.3f);
    // A known type must not fall into the linear fallback, which would give 0.5. OutExpo gives 1 -
    // 2^-5 = 0.96875.
    EXPECT_FLOAT_EQ(BNEase::GetEase(Type::OUT_EXPO)(0.5f), 0.96875f);
}

TEST(BNEaseTest, ACurveIsEvaluatedFromACopy) {
    auto curve =
        std::make_unique<engine::AnimationCurve>(engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 2.0f));
    const BNEase::EaseFunction ease = BNEase::GetEase(curve.get());
    // The source curve is gone before the first evaluation, so the callable has to own its data.
    // The curve rises from 0 to 2, which also shows that results above 1 come through unchanged.
    curve.reset();
    EXPECT_FLOAT_EQ(ease(0.5f), 1.0f);
    EXPECT_FLOAT_EQ(ease(1.0f), 2.0f);
}

TEST(BNEaseTest, OutBounceIsContinuousAtItsBreakpointsAndExactlyOneAtTheEnd) {
    const float d = BNEase::OUT_BOUNCE_D1;
    for (const float breakpoint : {1.0f / d, 2.0f / d, 2.5f / d}) {
        SCOPED_TRACE(breakpoint);
        // The closest float below the breakpoint falls in the previous arc and the breakpoint
        // itself in the next, so a gap between the two formulas would show up as a difference.
        const float below = std::nextafter(breakpoint, 0.0f);
        EXPECT_NEAR(BNEase::EaseOutBounce(below), BNEase::EaseOutBounce(breakpoint), 1e-5f);
    }
    // Compared exactly, so that a finished bounce rests on its end value. InBounce is the mirror
    // image, 1 - OutBounce(1 - x), so an exact 1 there gives an exact 0 here.
    EXPECT_EQ(BNEase::EaseOutBounce(1.0f), 1.0f);
    EXPECT_EQ(BNEase::EaseInBounce(0.0f), 0.0f);
}

TEST(BNEaseTest, BackCurvesLeaveTheRangeAndNothingIsClamped) {
    float lowest = 1.0f;
    float lowestAt = 0.0f;
    float highest = 0.0f;
    // Counting in integers reaches both 0 and 1 exactly, which adding 0.001 repeatedly would not.
    for (int i = 0; i <= 1000; ++i) {
        const float x = static_cast<float>(i) / 1000.0f;
        if (BNEase::EaseInBack(x) < lowest) {
            lowest = BNEase::EaseInBack(x);
            lowestAt = x;
        }
        highest = std::max(highest, BNEase::EaseOutBack(x));
    }
    // InBack dips to about -0.1 near x = 0.42 before rising. OutBack mirrors it and peaks near
    // 1.1, hence the bound of 1.09 below.
    EXPECT_NEAR(lowest, -0.1f, 1e-3f);
    EXPECT_NEAR(lowestAt, 0.42f, 0.01f);
    EXPECT_GT(highest, 1.09f);
    EXPECT_FLOAT_EQ(BNEase::EaseInQuad(2.0f), 4.0f);
    EXPECT_FLOAT_EQ(BNEase::Linear(-1.5f), -1.5f);
    // 1 - (1 - 2)^2 = 0: past the end the parabola comes back down, where a clamped input would
    // give 1.
    EXPECT_FLOAT_EQ(BNEase::EaseOutQuad(2.0f), 0.0f);
}

}  // namespace
