#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace BNServer::HTTP {

// Header names to lists of values. Names are kept lower-cased and trimmed, values trimmed, so a
// caller's "  Content-Type " and "content-type" are the same header. Names keep the order in which
// they were first added.
class HeaderMap {
public:
    // Appends the value to the name's list (made on first use).
    void Add(std::string_view name, std::string_view value);
    // The name's list becomes the one value.
    void Set(std::string_view name, std::string_view value);
    // The first value of the name; "" when it has none.
    std::string Get(std::string_view name) const;
    // One "name: value" per value, names in first-added order, values in list order.
    std::vector<std::string> All() const;
    // The name's values; a name not yet present gets an empty list, which stays stored.
    std::vector<std::string>& Values(std::string_view name);

    using Entry = std::pair<std::string, std::vector<std::string>>;
    const std::vector<Entry>& Entries() const { return m_entries; }

    static std::string NormaliseName(std::string_view name);
    static std::string Trim(std::string_view text);

private:
    std::vector<Entry> m_entries;
};

}  // namespace BNServer::HTTP
