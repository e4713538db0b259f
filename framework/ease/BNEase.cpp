/*
 * Maps tween progress x, normally 0 to 1, to eased progress. GetEase turns a type or an authored
 * curve into a callable, and the curves themselves are pure functions without shared state. None
 * of them clamps x, and the back and elastic families leave the 0 to 1 range on purpose of their
 * shape, so callers must accept results outside it. The in-out curves are built from two halves
 * that meet at 0.5.
 */
#include "framework/ease/BNEase.h"

#include <array>
#include <cmath>

#include "platform/math/AnimationCurve.h"
#include "platform/math/Mathf.h"

namespace BNGameplay {

namespace {

constexpr float PI = engine::Mathf::PI;
// Angular frequencies of the elastic waves. Multiplied by 10x, C4 gives a period of 0.3 in x;
// multiplied by 20x, C5 gives 0.225.
constexpr float ELASTIC_C4 = 2.0f * PI / 3.0f;
constexpr float ELASTIC_C5 = 2.0f * PI / 4.5f;

float Pow2(float exponent) {
    return std::pow(2.0f, exponent);
}

using Curve = float (*)(float);

// Indexed by the type's value; LINEAR and NONE are the two ends.
constexpr std::array<Curve, 32> CURVES = {
    &BNEase::Linear,         &BNEase::EaseInSine,    &BNEase::EaseOutSine,     &BNEase::EaseInOutSine,
    &BNEase::EaseInBack,     &BNEase::EaseOutBack,   &BNEase::EaseInOutBack,   &BNEase::EaseInQuad,
    &BNEase::EaseOutQuad,    &BNEase::EaseInOutQuad, &BNEase::EaseInCubic,     &BNEase::EaseOutCubic,
    &BNEase::EaseInOutCubic, &BNEase::EaseInQuart,   &BNEase::EaseOutQuart,    &BNEase::EaseInOutQuart,
    &BNEase::EaseInQuint,    &BNEase::EaseOutQuint,  &BNEase::EaseInOutQuint,  &BNEase::EaseInExpo,
    &BNEase::EaseOutExpo,    &BNEase::EaseInOutExpo, &BNEase::EaseInCirc,      &BNEase::EaseOutCirc,
    &BNEase::EaseInOutCirc,  &BNEase::EaseInElastic, &BNEase::EaseOutElastic,  &BNEase::EaseInOutElastic,
    &BNEase::EaseInBounce,   &BNEase::EaseOutBounce, &BNEase::EaseInOutBounce, &BNEase::Linear,
};

using T = BNEase::Type;
// Each row carries its own value, so names do not depend on row order as CURVES does. A new type
// needs a row here and a curve at its own index there.
constexpr engine::EnumName<T> TYPE_NAMES[] = {
    {T::LINEAR, "LINEAR"},
    {T::IN_SINE, "IN_SINE"},
    {T::OUT_SINE, "OUT_SINE"},
    {T::IN_OUT_SINE, "IN_OUT_SINE"},
    {T::IN_BACK, "IN_BACK"},
    {T::OUT_BACK, "OUT_BACK"},
    {T::IN_OUT_BACK, "IN_OUT_BACK"},
    {T::IN_QUAD, "IN_QUAD"},
    {T::OUT_QUAD, "OUT_QUAD"},
    {T::IN_OUT_QUAD, "IN_OUT_QUAD"},
    {T::IN_CUBIC, "IN_CUBIC"},
    {T::OUT_CUBIC, "OUT_CUBIC"},
    {T::IN_OUT_CUBIC, "IN_OUT_CUBIC"},
    {T::IN_QUART, "IN_QUART"},
    {T::OUT_QUART, "OUT_QUART"},
    {T::IN_OUT_QUART, "IN_OUT_QUART"},
    {T::IN_QUINT, "IN_QUINT"},
    {T::OUT_QUINT, "OUT_QUINT"},
    {T::IN_OUT_QUINT, "IN_OUT_QUINT"},
    {T::IN_EXPO, "IN_EXPO"},
    {T::OUT_EXPO, "OUT_EXPO"},
    {T::IN_OUT_EXPO, "IN_OUT_EXPO"},
    {T::IN_CIRC, "IN_CIRC"},
    {T::OUT_CIRC, "OUT_CIRC"},
    {T::IN_OUT_CIRC, "IN_OUT_CIRC"},
    {T::IN_ELASTIC, "IN_ELASTIC"},
    {T::OUT_ELASTIC, "OUT_ELASTIC"},
    {T::IN_OUT_ELASTIC, "IN_OUT_ELASTIC"},
    {T::IN_BOUNCE, "IN_BOUNCE"},
    {T::OUT_BOUNCE, "OUT_BOUNCE"},
    {T::IN_OUT_BOUNCE, "IN_OUT_BOUNCE"},
    {T::NONE, "NONE"},
};

}  // namespace

// The argument's value is ignored; its type alone selects this overload. The span stays valid
// because the table has static storage.
std::span<const engine::EnumName<BNEase::Type>> EnumNames(BNEase::Type) {
    return TYPE_NAMES;
}

BNEase::EaseFunction BNEase::GetEase(Type type) {
    const auto index = static_cast<int32_t>(type);
    // The signed index lets one check catch negative values as well as those past the table. Both
    // fall back to Linear, so the returned function can be called whatever the type.
    if (index < 0 || index >= static_cast<int32_t>(CURVES.size())) return EaseFunction(&BNEase::Linear);
    return EaseFunction(CURVES[static_cast<size_t>(index)]);
}

BNEase::EaseFunction BNEase::GetEase(const engine::AnimationCurve* curve) {
    if (!curve) return EaseFunction(&BNEase::Linear);
    // A copy: the caller's curve may be gone before the tween that uses it ends.
    return [copy = *curve](float x) { return copy.Evaluate(x); };
}

float BNEase::Linear(float x) {
    return x;
}

float BNEase::EaseInSine(float x) {
    return 1.0f - std::cos(x * PI / 2.0f);
}

float BNEase::EaseOutSine(float x) {
    return std::sin(x * PI / 2.0f);
}

float BNEase::EaseInOutSine(float x) {
    return -(std::cos(PI * x) - 1.0f) / 2.0f;
}

// At x = 1 this yields C3 - C1, so IN_BACK_C3 must be IN_BACK_C1 + 1 for the curve to end on 1.
float BNEase::EaseInBack(float x) {
    return IN_BACK_C3 * x * x * x - IN_BACK_C1 * x * x;
}

// Ends on 1 for any constants, but starts on 1 - C3 + C1, which is 0 only when C3 is C1 + 1.
float BNEase::EaseOutBack(float x) {
    const float y = x - 1.0f;
    return 1.0f + OUT_BACK_C3 * y * y * y + OUT_BACK_C1 * y * y;
}

// At x = 0.5 both halves give 0.5 whatever C2 is, because its terms cancel there; changing it
// alters the overshoot without opening a gap.
float BNEase::EaseInOutBack(float x) {
    constexpr float C2 = IN_OUT_BACK_C2;
    if (x < 0.5f) {
        const float y = 2.0f * x;
        return y * y * ((C2 + 1.0f) * y - C2) / 2.0f;
    }
    const float y = 2.0f * x - 2.0f;
    return (y * y * ((C2 + 1.0f) * y + C2) + 2.0f) / 2.0f;
}

float BNEase::EaseInQuad(float x) {
    return x * x;
}

float BNEase::EaseOutQuad(float x) {
    const float y = 1.0f - x;
    return 1.0f - y * y;
}

// The second half mirrors the first: 0.25 gives 0.125 and 0.75 gives 0.875. In the power curves
// below, the leading factor is 2 to the power n - 1 (2, 4, 8, 16), which makes the first half end
// at exactly 0.5.
float BNEase::EaseInOutQuad(float x) {
    if (x < 0.5f) return 2.0f * x * x;
    const float y = 2.0f - 2.0f * x;
    return 1.0f - y * y / 2.0f;
}

float BNEase::EaseInCubic(float x) {
    return x * x * x;
}

float BNEase::EaseOutCubic(float x) {
    const float y = 1.0f - x;
    return 1.0f - y * y * y;
}

float BNEase::EaseInOutCubic(float x) {
    if (x < 0.5f) return 4.0f * x * x * x;
    const float y = 2.0f - 2.0f * x;
    return 1.0f - y * y * y / 2.0f;
}

float BNEase::EaseInQuart(float x) {
    return x * x * x * x;
}

float BNEase::EaseOutQuart(float x) {
    const float y = 1.0f - x;
    return 1.0f - y * y * y * y;
}

float BNEase::EaseInOutQuart(float x) {
    if (x < 0.5f) return 8.0f * x * x * x * x;
    const float y = 2.0f - 2.0f * x;
    return 1.0f - y * y * y * y / 2.0f;
}

float BNEase::EaseInQuint(float x) {
    return x * x * x * x * x;
}

float BNEase::EaseOutQuint(float x) {
    const float y = 1.0f - x;
    return 1.0f - y * y * y * y * y;
}

float BNEase::EaseInOutQuint(float x) {
    if (x < 0.5f) return 16.0f * x * x * x * x * x;
    const float y = 2.0f - 2.0f * x;
    return 1.0f - y * y * y * y * y / 2.0f;
}

float BNEase::EaseInExpo(float x) {
    // The power alone gives 2^-10, about 0.001, at x = 0; the exact test makes the tween start on
    // 0.
    return x == 0.0f ? 0.0f : Pow2(10.0f * x - 10.0f);
}

float BNEase::EaseOutExpo(float x) {
    // Without the test the curve would stop at about 0.999 instead of 1.
    return x == 1.0f ? 1.0f : 1.0f - Pow2(-10.0f * x);
}

float BNEase::EaseInOutExpo(float x) {
    // Both ends need a test here, since the formulas miss 0 and 1 by about 0.0005. In the middle
    // both halves give 0.5.
    if (x == 0.0f) return 0.0f;
    if (x == 1.0f) return 1.0f;
    if (x < 0.5f) return Pow2(20.0f * x - 10.0f) / 2.0f;
    return (2.0f - Pow2(10.0f - 20.0f * x)) / 2.0f;
}

// The root needs x within -1 to 1; beyond that the result is NaN, so an overshooting progress must
// be clamped by the caller.
float BNEase::EaseInCirc(float x) {
    return 1.0f - std::sqrt(1.0f - x * x);
}

float BNEase::EaseOutCirc(float x) {
    const float y = x - 1.0f;
    return std::sqrt(1.0f - y * y);
}

// Halving the range keeps y between 0 and 1 in both branches for x from 0 to 1, so neither root
// gets a negative argument.
float BNEase::EaseInOutCirc(float x) {
    if (x < 0.5f) {
        const float y = 2.0f * x;
        return (1.0f - std::sqrt(1.0f - y * y)) / 2.0f;
    }
    const float y = 2.0f - 2.0f * x;
    return (std::sqrt(1.0f - y * y) + 1.0f) / 2.0f;
}

// A sine wave whose strength doubles with each 0.1 of x. It dips below 0 on the way: at 0.85 the
// sine is 1 and the result about -0.354.
float BNEase::EaseInElastic(float x) {
    if (x == 0.0f) return 0.0f;
    if (x == 1.0f) return 1.0f;
    return -Pow2(10.0f * x - 10.0f) * std::sin((10.0f * x - 10.75f) * ELASTIC_C4);
}

// The mirror image of EaseInElastic, with the swing at the start: 0.15 gives about 1.354 before
// the wave dies down toward 1.
float BNEase::EaseOutElastic(float x) {
    if (x == 0.0f) return 0.0f;
    if (x == 1.0f) return 1.0f;
    return Pow2(-10.0f * x) * std::sin((10.0f * x - 0.75f) * ELASTIC_C4) + 1.0f;
}

float BNEase::EaseInOutElastic(float x) {
    if (x == 0.0f) return 0.0f;
    if (x == 1.0f) return 1.0f;
    // The shift of 11.125 is 10 plus a quarter of the 4.5 period, which puts the sine at -1 for x
    // = 0.5. Both halves then give 0.5 there, so the shift and ELASTIC_C5 must change together.
    if (x < 0.5f) return -(Pow2(20.0f * x - 10.0f) * std::sin((20.0f * x - 11.125f) * ELASTIC_C5)) / 2.0f;
    return Pow2(10.0f - 20.0f * x) * std::sin((20.0f * x - 11.125f) * ELASTIC_C5) / 2.0f + 1.0f;
}

// Plays EaseOutBounce backwards and upside down, so a change to its arcs changes this curve too.
float BNEase::EaseInBounce(float x) {
    return 1.0f - EaseOutBounce(1.0f - x);
}

// Four parabolas, the later three centred on 1.5, 2.25 and 2.625 over D with low points 1 - 1/4, 1
// - 1/16 and 1 - 1/64. The arcs meet at height 1 only if B equals D * D, and the last one ends on
// 1 at x = 1 only if D is also 2.75.
float BNEase::EaseOutBounce(float x) {
    constexpr float B = OUT_BOUNCE_N1;
    constexpr float D = OUT_BOUNCE_D1;
    if (x < 1.0f / D) return B * x * x;
    if (x < 2.0f / D) {
        const float y = x - 1.5f / D;
        return B * y * y + 0.75f;
    }
    if (x < 2.5f / D) {
        const float y = x - 2.25f / D;
        return B * y * y + 0.9375f;
    }
    const float y = x - 2.625f / D;
    return B * y * y + 0.984375f;
}

// Each half runs a full bounce at half height: the first is reversed and rises to 0.5, the second
// starts from 0.5.
float BNEase::EaseInOutBounce(float x) {
    if (x < 0.5f) return (1.0f - EaseOutBounce(1.0f - 2.0f * x)) / 2.0f;
    return (1.0f + EaseOutBounce(2.0f * x - 1.0f)) / 2.0f;
}

}  // namespace BNGameplay
