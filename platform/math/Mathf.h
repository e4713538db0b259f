#pragma once
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

// Scalar helpers in float, angles in degrees unless a name says radians. Two-argument Min, Max and
// Clamp stay in int when every argument is an integer and use float as soon as one is not, so
// mixed calls such as Max(0, speed) pick the float form instead of being ambiguous.
struct Mathf {
    static constexpr float PI = 3.14159265358979323846f;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();
    static constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();
    static constexpr float Deg2Rad = PI / 180.0f;
    static constexpr float Rad2Deg = 180.0f / PI;
    // The smallest positive float (a denormal, 1.401298e-45).
    static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();

    static constexpr float Abs(float f) { return f < 0.0f ? -f : (f == 0.0f ? 0.0f : f); }
    static constexpr int Abs(int i) { return i < 0 ? -i : i; }
    // 1 for zero and positive values, -1 for negative ones.
    static constexpr float Sign(float f) { return f >= 0.0f ? 1.0f : -1.0f; }

    static constexpr float Min(float a, float b) { return a < b ? a : b; }
    static constexpr int Min(int a, int b) { return a < b ? a : b; }
    static constexpr float Max(float a, float b) { return a > b ? a : b; }
    static constexpr int Max(int a, int b) { return a > b ? a : b; }
    template <typename A, typename B>
    requires(std::is_arithmetic_v<A>&& std::is_arithmetic_v<B>) static constexpr auto Min(A a, B b) {
        if constexpr (std::is_integral_v<A> && std::is_integral_v<B>) {
            return Min(static_cast<int>(a), static_cast<int>(b));
        } else {
            return Min(static_cast<float>(a), static_cast<float>(b));
        }
    }
    template <typename A, typename B>
    requires(std::is_arithmetic_v<A>&& std::is_arithmetic_v<B>) static constexpr auto Max(A a, B b) {
        if constexpr (std::is_integral_v<A> && std::is_integral_v<B>) {
            return Max(static_cast<int>(a), static_cast<int>(b));
        } else {
            return Max(static_cast<float>(a), static_cast<float>(b));
        }
    }
    // The smallest / largest of the values; 0 for an empty list.
    static float Min(std::initializer_list<float> values);
    static int Min(std::initializer_list<int> values);
    static float Max(std::initializer_list<float> values);
    static int Max(std::initializer_list<int> values);

    static constexpr float Clamp(float value, float min, float max) {
        return value < min ? min : (value > max ? max : value);
    }
    static constexpr int Clamp(int value, int min, int max) {
        return value < min ? min : (value > max ? max : value);
    }
    template <typename V, typename L, typename H>
    requires(std::is_arithmetic_v<V>&& std::is_arithmetic_v<L>&&
                 std::is_arithmetic_v<H>) static constexpr auto Clamp(V value, L min, H max) {
        if constexpr (std::is_integral_v<V> && std::is_integral_v<L> && std::is_integral_v<H>) {
            return Clamp(static_cast<int>(value), static_cast<int>(min), static_cast<int>(max));
        } else {
            return Clamp(static_cast<float>(value), static_cast<float>(min), static_cast<float>(max));
        }
    }
    static constexpr float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

    // t clamped to [0, 1].
    static constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    static constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    // Where value lies between a and b, clamped to [0, 1]; 0 when a == b.
    static constexpr float InverseLerp(float a, float b, float value) {
        return a != b ? Clamp01((value - a) / (b - a)) : 0.0f;
    }
    // Lerp of angles in degrees along the shorter way round.
    static float LerpAngle(float a, float b, float t);
    // Steps toward target by at most maxDelta, never past it.
    static float MoveTowards(float current, float target, float maxDelta);
    static float MoveTowardsAngle(float current, float target, float maxDelta);
    // The shortest signed difference target - current in degrees, in (-180, 180].
    static float DeltaAngle(float current, float target);
    // t wrapped into [0, length]; 0 when length is 0.
    static float Repeat(float t, float length);
    // t bouncing between 0 and length.
    static float PingPong(float t, float length);
    // Hermite ease between from and to, t clamped to [0, 1].
    static float SmoothStep(float from, float to, float t);
    // Critically damped approach of target (a spring with no overshoot): `velocity` carries
    // state between calls, the change per call is limited to maxSpeed, and the result never
    // overshoots the target.
    static float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                            float deltaTime);
    // Equal within a relative 1e-6, or within 8 * Epsilon near zero.
    static bool Approximately(float a, float b);

    // Rounds half-way cases to the even neighbour (0.5 -> 0, 1.5 -> 2, -0.5 -> -0).
    static float Round(float f);
    static float Floor(float f);
    static float Ceil(float f);
    // Integer results saturate at the int range; NaN gives 0.
    static int RoundToInt(float f);
    static int FloorToInt(float f);
    static int CeilToInt(float f);

    static float Pow(float f, float p);
    static float Sqrt(float f);
    static float Exp(float power);
    static float Log(float f);
    static float Log(float f, float base);
    static float Log10(float f);
    static float Sin(float radians);
    static float Cos(float radians);
    static float Tan(float radians);
    static float Asin(float f);
    static float Acos(float f);
    static float Atan(float f);
    static float Atan2(float y, float x);

    // The power of two nearest to value (ties go up); 1 for values up to 1, 2^30 at most.
    static int ClosestPowerOfTwo(int value);
    // The smallest power of two >= value; 1 for values up to 1, 2^30 at most.
    static int NextPowerOfTwo(int value);
    static constexpr bool IsPowerOfTwo(int value) { return value > 0 && (value & (value - 1)) == 0; }

    // Truncation toward zero that saturates at the type's range (and at +-infinity); NaN gives 0.
    static std::int32_t ToInt32(double value);
    static std::int64_t ToInt64(double value);

    // The shortest text that reads back to exactly the same value, independent of the C locale:
    // "1", "0.1", "1e+20", "-0", "inf", "nan".
    static std::string ToText(float value);
    static std::string ToText(double value);
    // Reads the whole of `text` as a number in that form (an optional leading '+' is allowed).
    // Returns false and leaves `value` unchanged on empty text, garbage, trailing characters or a
    // value out of the type's range.
    static bool ParseFloat(std::string_view text, float& value);
    static bool ParseDouble(std::string_view text, double& value);
};

}  // namespace engine
