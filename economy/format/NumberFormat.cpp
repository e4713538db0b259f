/*
 * Writes numbers in two stages: Parse turns a pattern into digit rules, and Compose applies them
 * to strings of decimal digits. Both FormatNumber overloads only prepare the sign and the digits,
 * so padding, grouping and zero handling are shared. FillPattern is separate and puts finished
 * text into a surrounding phrase.
 */
#include "economy/format/NumberFormat.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string_view>

namespace {

struct DigitPattern {
    std::string prefix;
    std::string suffix;
    bool grouping = false;
    int minIntegerDigits = 0;
    int minDecimals = 0;
    int maxDecimals = 0;
};

bool IsPlaceholder(char c) {
    return c == '#' || c == '0' || c == ',' || c == '.';
}

// Splits the pattern around its run of placeholders. "#,##0.0#" gives grouping, at least one
// integer digit, at least one decimal and at most two.
DigitPattern Parse(const std::string& pattern) {
    DigitPattern parsed;
    const size_t first = pattern.find_first_of("#0");
    // With no '#' or '0' the whole pattern becomes the prefix and the number follows it.
    if (first == std::string::npos) {
        parsed.prefix = pattern;
        parsed.minIntegerDigits = 1;
        return parsed;
    }
    size_t end = first;
    while (end < pattern.size() && IsPlaceholder(pattern[end])) ++end;
    parsed.prefix = pattern.substr(0, first);
    parsed.suffix = pattern.substr(end);
    const std::string_view body(pattern.data() + first, end - first);
    const size_t point = body.find('.');
    const std::string_view integer = body.substr(0, point);
    parsed.grouping = integer.find(',') != std::string_view::npos;
    for (char c : integer) parsed.minIntegerDigits += c == '0' ? 1 : 0;
    if (point != std::string_view::npos) {
        for (char c : body.substr(point + 1)) {
            if (c == '0') ++parsed.minDecimals;
            if (c == '0' || c == '#') ++parsed.maxDecimals;
        }
    }
    return parsed;
}

std::string Group(const std::string& digits) {
    std::string out;
    const size_t n = digits.size();
    for (size_t i = 0; i < n; ++i) {
        // A comma goes in wherever a multiple of three digits remains: 1234567 gets one before the
        // 2 and one before the 5.
        if (i > 0 && (n - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}

// `integerDigits` and `decimals` hold plain decimal digits, no sign.
std::string Compose(const DigitPattern& p, bool negative, std::string integerDigits, std::string decimals) {
    // Drops optional trailing zeros but keeps the required ones: decimals "50" become "5" under
    // "0.0#" and stay "50" under "0.00".
    while (static_cast<int>(decimals.size()) > p.minDecimals && !decimals.empty() && decimals.back() == '0') {
        decimals.pop_back();
    }
    while (static_cast<int>(decimals.size()) < p.minDecimals) decimals += '0';
    // For all zeros the search returns npos, which min turns into the full length, so the string
    // is emptied and the minimum digit count alone decides how many zeros return.
    integerDigits.erase(0, std::min(integerDigits.find_first_not_of('0'), integerDigits.size()));
    if (static_cast<int>(integerDigits.size()) < p.minIntegerDigits)
        integerDigits.insert(0, static_cast<size_t>(p.minIntegerDigits) - integerDigits.size(), '0');
    std::string body = p.grouping ? Group(integerDigits) : integerDigits;
    // Appended piece by piece: GCC 12 misreads chains of + on temporaries here (-Wrestrict).
    if (!decimals.empty()) {
        body += '.';
        body += decimals;
    }
    // Tested on the rounded digits, so -0.004 under "0.00" gives "0.00" without a minus sign.
    const bool zero = body.find_first_not_of("0.,") == std::string::npos;
    // Zero under "#" leaves no digits at all, yet one must be shown.
    if (body.empty()) body.push_back('0');
    std::string out = p.prefix;
    if (negative && !zero) out += '-';
    out += body;
    out += p.suffix;
    return out;
}

}  // namespace

std::string FormatNumber(int64_t value, const std::string& pattern) {
    const DigitPattern p = Parse(pattern);
    const bool negative = value < 0;
    // The magnitude as unsigned, so the most negative value has one too.
    const uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    return Compose(p, negative, std::to_string(magnitude),
                   std::string(static_cast<size_t>(p.minDecimals), '0'));
}

std::string FormatNumber(double value, const std::string& pattern) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    const DigitPattern p = Parse(pattern);
    const bool negative = std::signbit(value);
    // Scaling makes the decimals part of a whole number: 1.5 under "0.00" becomes 150, later split
    // into "1" and "50".
    double scaled = std::round(std::fabs(value) * std::pow(10.0, p.maxDecimals));
    size_t decimals = static_cast<size_t>(p.maxDecimals);
    if (!std::isfinite(scaled)) {  // too large for its decimals: they are all zero anyway
        scaled = std::round(std::fabs(value));
        decimals = 0;
    }
    // The largest finite double has 309 integer digits, so the buffer holds any value printed
    // here.
    char buffer[400];
    std::snprintf(buffer, sizeof buffer, "%.0f", scaled);
    std::string digits = buffer;
    // Pads so that an integer digit remains before the split: 0.05 under "0.00" scales to "5",
    // becomes "005" and splits into "0" and "05".
    if (digits.size() <= decimals) digits.insert(0, decimals - digits.size() + 1, '0');
    return Compose(p, negative, digits.substr(0, digits.size() - decimals),
                   digits.substr(digits.size() - decimals));
}

// Runs over the pattern once and never rescans the argument, so braces inside it are copied as
// they are. "{{0}}" yields the literal "{0}", and a lone brace is kept.
std::string FillPattern(const std::string& pattern, const std::string& argument) {
    std::string out;
    for (size_t i = 0; i < pattern.size(); ++i) {
        if (pattern.compare(i, 3, "{0}") == 0) {
            out += argument;
            i += 2;
        } else if ((pattern[i] == '{' || pattern[i] == '}') && i + 1 < pattern.size() &&
                   pattern[i + 1] == pattern[i]) {
            out += pattern[i];
            ++i;
        } else {
            out += pattern[i];
        }
    }
    return out;
}
