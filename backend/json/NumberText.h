#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace BNServer {

// Locale-independent number text, shared by the codec and the record casts.
struct NumberText {
    // Optional leading "+" or "-", then decimal digits only; nullopt when malformed or out of range.
    static std::optional<int32_t> ParseInt32(std::string_view text);
    static std::optional<int64_t> ParseInt64(std::string_view text);
    // A decimal float (digits, ".", exponent) with an optional leading sign, or a trailing one
    // when allowTrailingSign; nullopt when malformed, not finite or beyond the float range (values
    // too small for a float become 0 or a subnormal, as a correctly rounding reader gives).
    static std::optional<float> ParseFloat(std::string_view text, bool allowTrailingSign = false);

    // 15 significant digits, plain for decimal exponents -4 to 14, else "E" notation with a sign
    // and at least two exponent digits (1E+15, 1E-05); nothing for a non-finite value.
    static bool AppendGeneral15(std::string& out, double value);
    static void AppendInt(std::string& out, int64_t value);
    // The shortest text that reads back as the same float, always holding "." or "E" ("1.0",
    // "0.1", "1E+20"); nothing for a non-finite value.
    static bool AppendFloatExact(std::string& out, float value);
    // The shortest text that reads back as the same float ("2.5", "0.1", "1E+20").
    static std::string FloatShortest(float value);

    // Drops surrounding space, tab, line feed and carriage return.
    static std::string_view Trim(std::string_view text);
};

}  // namespace BNServer
