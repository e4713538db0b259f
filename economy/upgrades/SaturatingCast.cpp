/*
 * Turns doubles into integers and combines 64-bit integers without undefined behaviour, by testing
 * the range before a cast and detecting overflow in the arithmetic.
 */
#include "economy/upgrades/SaturatingCast.h"

#include <cmath>
#include <limits>

namespace {
// 2^63 and 2^31, exact in a double.
constexpr double TWO_POW_63 = 9223372036854775808.0;
constexpr double TWO_POW_31 = 2147483648.0;
}  // namespace

int64_t TruncateToInt64(double value) {
    if (std::isnan(value)) return 0;
    // The test includes 2^63 itself: it is one above the largest int64_t, and that largest value
    // has no exact double.
    if (value >= TWO_POW_63) return std::numeric_limits<int64_t>::max();
    if (value < -TWO_POW_63) return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(value);
}

int32_t TruncateToInt32(double value) {
    if (std::isnan(value)) return 0;
    if (value >= TWO_POW_31) return std::numeric_limits<int32_t>::max();
    // Values between -2^31 - 1 and -2^31 still fit once truncated: -2147483648.5 becomes
    // -2147483648.
    if (value <= -TWO_POW_31 - 1.0) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value);
}

int64_t SaturatingAdd64(int64_t a, int64_t b) {
    int64_t sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
}

int64_t SaturatingMul64(int64_t a, int64_t b) {
    int64_t product = 0;
    if (!__builtin_mul_overflow(a, b, &product)) return product;
    // An overflowing product has no zero factor, so differing signs mean it was negative.
    return (a < 0) != (b < 0) ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
}
