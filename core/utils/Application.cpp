/*
 * Reports the app's version, whole or cut to a number of parts, and orders two versions
 * numerically. Both the cutting and the comparing work on the views SplitParts makes, which point
 * into the original text and must not outlive it. ParsePart turns a view into a number or throws
 * with the full version in the message.
 */
#include "core/utils/Application.h"

#include <charconv>
#include <cstdint>
#include <vector>

#include "platform/device/AppVersion.h"
#include "platform/engine/Error.h"

namespace BNCore {

namespace {
// Splits at each dot and keeps empty parts: "1..2" gives "1", "" and "2". There is at least one
// part even for an empty text, which GetApplicationVersion relies on when it reads parts[0].
std::vector<std::string_view> SplitParts(std::string_view text) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t dot = text.find('.', start);
        parts.push_back(
            text.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start));
        if (dot == std::string_view::npos) return parts;
        start = dot + 1;
    }
}

// An integer part: blanks around, an optional sign, digits that fit 32 bits.
int64_t ParsePart(std::string_view part, std::string_view version) {
    while (!part.empty() && (part.front() == ' ' || part.front() == '\t')) part.remove_prefix(1);
    while (!part.empty() && (part.back() == ' ' || part.back() == '\t')) part.remove_suffix(1);
    // std::from_chars accepts a minus sign but no plus sign, so the plus is removed first.
    if (!part.empty() && part.front() == '+') part.remove_prefix(1);
    int32_t value = 0;
    const auto result = std::from_chars(part.data(), part.data() + part.size(), value);
    // The pointer check rejects trailing characters: "12a" parses as 12 but stops before the "a".
    if (part.empty() || result.ec != std::errc() || result.ptr != part.data() + part.size()) {
        throw engine::Error("PrecedesVersion: '" + std::string(version) +
                            "' has a part that is not an integer");
    }
    return value;
}
}  // namespace

std::string Application::GetApplicationVersion() {
    return std::string(engine::APP_VERSION);
}

std::string Application::GetApplicationVersion(int depth) {
    const std::vector<std::string_view> parts = SplitParts(engine::APP_VERSION);
    std::string out(parts[0]);
    for (int i = 1; i < depth; ++i) {
        out += '.';
        out += static_cast<std::size_t>(i) < parts.size() ? parts[static_cast<std::size_t>(i)] : "0";
    }
    return out;
}

bool Application::PrecedesVersion(std::string_view version, std::string_view versionToCompare) {
    const std::vector<std::string_view> mine = SplitParts(version);
    const std::vector<std::string_view> theirs = SplitParts(versionToCompare);
    // Extra parts in `version` are ignored, but missing ones throw, which also keeps mine[i] in
    // range below.
    if (mine.size() < theirs.size()) {
        throw engine::Error("PrecedesVersion: '" + std::string(version) + "' has fewer parts than '" +
                            std::string(versionToCompare) + "'");
    }
    for (std::size_t i = 0; i < theirs.size(); ++i) {
        const int64_t a = ParsePart(mine[i], version);
        const int64_t b = ParsePart(theirs[i], versionToCompare);
        // The first difference decides and later parts are not parsed. "1.9" precedes "1.10"
        // because 9 < 10, though as text it would sort after it.
        if (a != b) return b > a;
    }
    return false;
}

}  // namespace BNCore
