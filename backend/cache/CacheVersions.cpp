/*
 * Parses dotted versions, orders them and picks from a list those newer than a stored one;
 * NewerThan relies on Parse to reject lines that are not versions and on Compare for the order.
 */
#include "backend/cache/CacheVersions.h"

#include <charconv>

namespace BNServer {

std::optional<std::vector<long long>> CacheVersions::Parse(std::string_view version) {
    std::vector<long long> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t dot = version.find('.', start);
        const std::string_view part =
            version.substr(start, dot == std::string_view::npos ? dot : dot - start);
        // The empty check rules out "", "1." and "1..2"; the limit of 15 characters keeps the
        // value within long long.
        if (part.empty() || part.size() > 15) return std::nullopt;
        long long value = 0;
        const auto [ptr, ec] = std::from_chars(part.data(), part.data() + part.size(), value);
        // from_chars stops at the first non-digit, so a ptr short of the end means stray text; it
        // would accept a minus sign, hence the check.
        if (ec != std::errc() || ptr != part.data() + part.size() || part.front() == '-' ||
            part.front() == '+') {
            return std::nullopt;
        }
        parts.push_back(value);
        if (dot == std::string_view::npos) return parts;
        start = dot + 1;
    }
}

int CacheVersions::Compare(const std::vector<long long>& a, const std::vector<long long>& b) {
    const std::size_t count = a.size() > b.size() ? a.size() : b.size();
    for (std::size_t i = 0; i < count; ++i) {
        // A missing part becomes -1, below any parsed value: 1.0 against 1.0.0 compares -1 with 0
        // and comes out lower.
        const long long x = i < a.size() ? a[i] : -1;
        const long long y = i < b.size() ? b[i] : -1;
        if (x != y) return x < y ? -1 : 1;
    }
    return 0;
}

std::vector<std::string> CacheVersions::NewerThan(std::string_view list, std::string_view stored) {
    std::vector<std::string> newer;
    const auto storedParts = Parse(stored);
    std::size_t start = 0;
    while (start <= list.size()) {
        const std::size_t end = list.find('\n', start);
        std::string_view line =
            list.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        // With CRLF line ends the leftover carriage return would make Parse reject the line.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        const auto parts = Parse(line);
        // A stored version that is not a version is older than every listed one.
        if (parts && (!storedParts || Compare(*parts, *storedParts) > 0)) newer.emplace_back(line);
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return newer;
}

}  // namespace BNServer
