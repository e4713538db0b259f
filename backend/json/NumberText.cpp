/*
 * Converts between numbers and text with from_chars and to_chars, which ignore the locale, so a
 * decimal comma set on the device cannot change the JSON. The parsers accept a text only if all of
 * it is used, and report failure as nullopt. The appending functions add to the caller's string
 * and leave it untouched when they return false.
 */
#include "backend/json/NumberText.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace BNServer {

namespace {
// from_chars takes a minus but no plus, so a plus is removed first. It also stops quietly at the
// first character that is not a digit; comparing the end pointer is what refuses "12a". Leading
// zeros are accepted.
template <class I>
std::optional<I> ParseInteger(std::string_view text) {
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        // "+-5" must not pass as -5.
        if (!text.empty() && text.front() == '-') return std::nullopt;
    }
    if (text.empty()) return std::nullopt;
    I value{};
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}
}  // namespace

std::optional<int32_t> NumberText::ParseInt32(std::string_view text) {
    return ParseInteger<int32_t>(text);
}

std::optional<int64_t> NumberText::ParseInt64(std::string_view text) {
    return ParseInteger<int64_t>(text);
}

std::optional<float> NumberText::ParseFloat(std::string_view text, bool allowTrailingSign) {
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        // One sign at most is removed, so "-2.5-" keeps its last sign and fails the end test
        // below.
        text.remove_prefix(1);
    } else if (allowTrailingSign && !text.empty() && (text.back() == '+' || text.back() == '-')) {
        negative = text.back() == '-';
        text.remove_suffix(1);
    }
    // from_chars would take "inf" and "nan"; a number here is digits, a point and an exponent only.
    if (text.empty() || !(std::isdigit(static_cast<unsigned char>(text.front())) || text.front() == '.')) {
        return std::nullopt;
    }
    const char* end = text.data() + text.size();
    float value = 0.0f;
    auto [ptr, ec] = std::from_chars(text.data(), end, value, std::chars_format::general);
    if (ec == std::errc::result_out_of_range) {
        // Out of range either way: too large fails, too small rounds towards zero.
        double wide = 0.0;
        const auto [widePtr, wideEc] = std::from_chars(text.data(), end, wide, std::chars_format::general);
        if (widePtr != end) return std::nullopt;
        if (wideEc == std::errc::result_out_of_range) {
            // Beyond even a double: huge fails; tiny is zero.
            const auto e = text.find_first_of("eE");
            // The error code does not tell huge from tiny, so the exponent's sign decides: 1e-400
            // becomes zero and 1e400 fails.
            if (e == std::string_view::npos || e + 1 >= text.size() || text[e + 1] != '-')
                return std::nullopt;
            wide = 0.0;
        } else if (wideEc != std::errc()) {
            return std::nullopt;
        }
        // 1e39 fits a double but not a float and fails here; 1e-50 passes and becomes zero in the
        // cast.
        if (std::fabs(wide) > static_cast<double>(std::numeric_limits<float>::max())) return std::nullopt;
        value = static_cast<float>(wide);
        ptr = end;
        ec = std::errc();
    }
    if (ec != std::errc() || ptr != end || !std::isfinite(value)) return std::nullopt;
    return negative ? -value : value;
}

// Trailing zeros are dropped, so 2.0 is written as 2 and would read back as an integer.
bool NumberText::AppendGeneral15(std::string& out, double value) {
    if (!std::isfinite(value)) return false;
    char buffer[40];
    const auto [ptr, ec] =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
    if (ec != std::errc()) return false;
    for (char* c = buffer; c != ptr; ++c) {
        if (*c == 'e') *c = 'E';
    }
    out.append(buffer, ptr);
    return true;
}

void NumberText::AppendInt(std::string& out, int64_t value) {
    char buffer[24];
    const auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    (void)ec;  // 24 characters always hold a 64-bit integer
    out.append(buffer, ptr);
}

bool NumberText::AppendFloatExact(std::string& out, float value) {
    if (!std::isfinite(value)) return false;
    const std::string text = FloatShortest(value);
    out += text;
    // Without a point or an exponent the reader would take the text for an integer, so 2 becomes
    // 2.0; 1E+20 is left alone.
    if (text.find_first_of(".E") == std::string::npos) out += ".0";
    return true;
}

// to_chars picks the shorter of the plain and the exponent form, so 100000 comes out as 1E+05.
// Finiteness is not tested here; AppendFloatExact does that before calling.
std::string NumberText::FloatShortest(float value) {
    char buffer[32];
    const auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    if (ec != std::errc()) return std::string();
    std::string text(buffer, ptr);
    for (char& c : text) {
        if (c == 'e') c = 'E';
    }
    return text;
}

// The result points into the caller's text, which must outlive it. Text of white space alone gives
// an empty view.
std::string_view NumberText::Trim(std::string_view text) {
    const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    return text;
}

}  // namespace BNServer
