#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "settings/analytics/AnalyticValue.h"

namespace BNAnalytics {

// An event's table from parameter key to value. It keeps the order in which keys were first set
// (setting a present key replaces its value in place), so an event written out lists its common
// parameters first, in the order they were filled. Events hold a few dozen keys at most, so a
// linear search is the cheapest lookup.
class ParameterTable {
public:
    using Entry = std::pair<std::string, AnalyticValue>;
    using const_iterator = std::vector<Entry>::const_iterator;

    void Set(std::string_view key, AnalyticValue value);
    // The value under `key`, or nullptr.
    const AnalyticValue* Find(std::string_view key) const;
    bool Contains(std::string_view key) const { return Find(key) != nullptr; }
    // Removes `key`; false when it was absent.
    bool Erase(std::string_view key);
    void Clear() { m_entries.clear(); }

    std::size_t Size() const { return m_entries.size(); }
    bool Empty() const { return m_entries.empty(); }
    const_iterator begin() const { return m_entries.begin(); }
    const_iterator end() const { return m_entries.end(); }
    // The keys in table order.
    std::vector<std::string> Keys() const;

private:
    std::vector<Entry> m_entries;
};

}  // namespace BNAnalytics
