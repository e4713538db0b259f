/*
 * Stores key and value pairs in a vector, searched from the front; Set keeps each key unique.
 */
#include "settings/analytics/ParameterTable.h"

#include <algorithm>

namespace BNAnalytics {

void ParameterTable::Set(std::string_view key, AnalyticValue value) {
    for (Entry& entry : m_entries) {
        if (entry.first == key) {
            entry.second = std::move(value);
            return;
        }
    }
    m_entries.emplace_back(std::string(key), std::move(value));
}

const AnalyticValue* ParameterTable::Find(std::string_view key) const {
    for (const Entry& entry : m_entries) {
        // Points into the vector, so the pointer must not be kept across a Set that adds a key, an
        // Erase or a Clear.
        if (entry.first == key) return &entry.second;
    }
    return nullptr;
}

bool ParameterTable::Erase(std::string_view key) {
    const auto found = std::find_if(m_entries.begin(), m_entries.end(),
                                    [key](const Entry& entry) { return entry.first == key; });
    if (found == m_entries.end()) return false;
    // The later entries move up and keep their order; a key erased and set again goes to the end.
    m_entries.erase(found);
    return true;
}

std::vector<std::string> ParameterTable::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(m_entries.size());
    for (const Entry& entry : m_entries) keys.push_back(entry.first);
    return keys;
}

}  // namespace BNAnalytics
