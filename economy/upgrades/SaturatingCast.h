#pragma once
#include <cstdint>

// Float to integer conversions that are defined for every input: truncation toward zero, clamped
// to the type's range, NaN giving 0 (a plain cast of an out-of-range value is undefined behaviour).
int64_t TruncateToInt64(double value);
int32_t TruncateToInt32(double value);
// a + b and a * b clamped to the 64-bit range.
int64_t SaturatingAdd64(int64_t a, int64_t b);
int64_t SaturatingMul64(int64_t a, int64_t b);
