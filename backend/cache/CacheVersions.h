#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace BNServer {

// Dotted app versions ("1.0.1.880") as the shipped cache diffs name them.
struct CacheVersions {
    // The numeric parts; nullopt when the text is not digits separated by single dots.
    static std::optional<std::vector<long long>> Parse(std::string_view version);
    // Part by part; a missing part counts as lower than 0 (so "1.0" < "1.0.0").
    static int Compare(const std::vector<long long>& a, const std::vector<long long>& b);
    // The lines of the diff list (line-feed separated) that are versions greater than `stored`, in
    // file order; lines that are not versions are skipped.
    static std::vector<std::string> NewerThan(std::string_view list, std::string_view stored);
};

}  // namespace BNServer
