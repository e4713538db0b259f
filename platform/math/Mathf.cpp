/*
 * Carries out the scalar float and int helpers that are too long, or need too much of the standard
 * library, to sit inline. The functions keep no state; SmoothDamp's velocity lives with the caller
 * and must be passed back on the next call. Angle helpers build on DeltaAngle, which rests on
 * Repeat, and rounding to int goes through ToInt32 so that it saturates. Number text passes
 * through one formatting and one parsing template shared by float and double.
 */
#include "platform/math/Mathf.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <system_error>

namespace engine {

namespace {

template <typename T>
std::string ShortestText(T value) {
    // Large enough for the shortest form of a float or double, so the result's error code is not
    // tested.
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
    return std::string(buffer, result.ptr);
}

template <typename T>
bool ParseWhole(std::string_view text, T& value) {
    // from_chars takes no '+'; data files written by hand sometimes have one.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        // from_chars accepts a minus itself, so without this test "+-5" would be read as -5.
        if (!text.empty() && (text.front() == '-' || text.front() == '+')) return false;
    }
    if (text.empty()) return false;
    T parsed{};
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, parsed);
    // Stopping before the end means trailing characters: "1.5x" parses 1.5 but fails here, before
    // value is written.
    if (result.ec != std::errc() || result.ptr != end) return false;
    value = parsed;
    return true;
}

}  // namespace

float Mathf::Min(std::initializer_list<float> values) {
    // std::min needs at least one element, so the empty list is answered first.
    return values.size() == 0 ? 0.0f : std::min(values);
}

int Mathf::Min(std::initializer_list<int> values) {
    return values.size() == 0 ? 0 : std::min(values);
}

float Mathf::Max(std::initializer_list<float> values) {
    return values.size() == 0 ? 0.0f : std::max(values);
}

int Mathf::Max(std::initializer_list<int> values) {
    return values.size() == 0 ? 0 : std::max(values);
}

float Mathf::LerpAngle(float a, float b, float t) {
    // The result is not wrapped: from 350 to 10 at t = 0.5 the difference is 20, giving 360, not
    // 0.
    return a + DeltaAngle(a, b) * Clamp01(t);
}

float Mathf::MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}

float Mathf::MoveTowardsAngle(float current, float target, float maxDelta) {
    const float delta = DeltaAngle(current, target);
    // Within reach the target is returned as given, without whole turns added. Otherwise the step
    // runs along the shorter way: 350 towards 10 by 5 gives 355.
    if (-maxDelta < delta && delta < maxDelta) return target;
    return MoveTowards(current, current + delta, maxDelta);
}

float Mathf::DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    // Repeat yields 0 to 360, so the upper half becomes a negative turn: from 10 to 350 is 340,
    // then -20. Exactly 180 stays positive.
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}

float Mathf::Repeat(float t, float length) {
    if (length == 0.0f) return 0.0f;
    // floor, unlike truncation, wraps negative t upwards: t = -1 with length 3 gives 2. The clamp
    // catches rounding that lands just outside the range.
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float Mathf::PingPong(float t, float length) {
    // One full bounce takes twice the length: t = 4 with length 3 gives 3 - |4 - 3| = 2.
    t = Repeat(t, length * 2.0f);
    return length - std::fabs(t - length);
}

float Mathf::SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
}

float Mathf::SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                        float deltaTime) {
    // Keeps the division below finite when smoothTime is zero or negative.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // A cheap, accurate stand-in for exp(-x).
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);

    // The overshoot test needs the real target, because target is moved below.
    const float originalTarget = target;
    const float maxChange = maxSpeed * smoothTime;
    // Limits speed by shortening the distance the spring sees. With maxSpeed 10 and smoothTime
    // 0.5, going from 0 to 20 clamps change from -20 to -5, and the working target becomes 5.
    const float change = Clamp(current - target, -maxChange, maxChange);
    target = current - change;

    // Must be computed from the old velocity, since both the new velocity and the output use it.
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;

    // Arriving past the target means the step overshot: stop exactly on it.
    if ((originalTarget - current > 0.0f) == (output > originalTarget)) {
        output = originalTarget;
        velocity = 0.0f;
    }
    return output;
}

bool Mathf::Approximately(float a, float b) {
    // The absolute floor matters at zero, where the relative tolerance is 0 and the strict
    // comparison would reject even equal values.
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), Epsilon * 8.0f);
}

float Mathf::Round(float f) {
    if (!std::isfinite(f)) return f;
    const float lower = std::floor(f);
    const float fraction = f - lower;  // exact for floats
    float result = lower;
    // A tie moves up only from an odd floor: 2.5 stays at 2, while 3.5 goes to 4.
    if (fraction > 0.5f || (fraction == 0.5f && std::fmod(lower, 2.0f) != 0.0f)) result = lower + 1.0f;
    // Restores the sign lost when a small negative rounds to zero: -0.3 gives -0.
    return std::copysign(result, f);
}

float Mathf::Floor(float f) {
    return std::floor(f);
}

float Mathf::Ceil(float f) {
    return std::ceil(f);
}

int Mathf::RoundToInt(float f) {
    return ToInt32(Round(f));
}

int Mathf::FloorToInt(float f) {
    return ToInt32(std::floor(f));
}

int Mathf::CeilToInt(float f) {
    return ToInt32(std::ceil(f));
}

float Mathf::Pow(float f, float p) {
    return std::pow(f, p);
}

float Mathf::Sqrt(float f) {
    return std::sqrt(f);
}

float Mathf::Exp(float power) {
    return std::exp(power);
}

float Mathf::Log(float f) {
    return std::log(f);
}

float Mathf::Log(float f, float base) {
    return std::log(f) / std::log(base);
}

float Mathf::Log10(float f) {
    return std::log10(f);
}

float Mathf::Sin(float radians) {
    return std::sin(radians);
}

float Mathf::Cos(float radians) {
    return std::cos(radians);
}

float Mathf::Tan(float radians) {
    return std::tan(radians);
}

float Mathf::Asin(float f) {
    return std::asin(f);
}

float Mathf::Acos(float f) {
    return std::acos(f);
}

float Mathf::Atan(float f) {
    return std::atan(f);
}

float Mathf::Atan2(float y, float x) {
    return std::atan2(y, x);
}

int Mathf::NextPowerOfTwo(int value) {
    constexpr int LARGEST = 1 << 30;
    if (value <= 1) return 1;
    // Answering large values here also keeps the shift in the loop from overflowing int.
    if (value >= LARGEST) return LARGEST;
    int power = 1;
    while (power < value) power <<= 1;
    return power;
}

int Mathf::ClosestPowerOfTwo(int value) {
    if (value <= 1) return 1;
    // Above 2^30 the next power is 2^31, which does not fit an int, hence the wider type. For 5
    // the neighbours are 4 and 8 and 4 wins; 6 is a tie and takes 8.
    const long long next = value > (1 << 30) ? (1LL << 31) : NextPowerOfTwo(value);
    const long long previous = next / 2;
    const long long closest = (value - previous < next - value) ? previous : next;
    return static_cast<int>(std::min(closest, static_cast<long long>(1 << 30)));
}

std::int32_t Mathf::ToInt32(double value) {
    // NaN fails both range comparisons, so it must be caught before the cast, which is undefined
    // for NaN and for out-of-range values.
    if (std::isnan(value)) return 0;
    if (value >= 2147483647.0) return INT32_MAX;
    if (value <= -2147483648.0) return INT32_MIN;
    return static_cast<std::int32_t>(value);
}

std::int64_t Mathf::ToInt64(double value) {
    if (std::isnan(value)) return 0;
    // 2^63 is exact in double; every double below it converts.
    if (value >= 9223372036854775808.0) return INT64_MAX;
    if (value <= -9223372036854775808.0) return INT64_MIN;
    return static_cast<std::int64_t>(value);
}

std::string Mathf::ToText(float value) {
    return ShortestText(value);
}

std::string Mathf::ToText(double value) {
    return ShortestText(value);
}

bool Mathf::ParseFloat(std::string_view text, float& value) {
    return ParseWhole(text, value);
}

bool Mathf::ParseDouble(std::string_view text, double& value) {
    return ParseWhole(text, value);
}

}  // namespace engine
