/*
 * Keeps the entries of one record class in a vector in declaration order, beside a hash index from
 * key to vector position, so walking follows the declarations and a lookup by key needs no scan.
 */
#include "backend/mapping/RecordMapping.h"

namespace BNServer {

void RecordMapping::Add(MapObject entry) {
    if (m_index.find(std::string_view(entry.key)) != m_index.end()) return;  // the first declaration wins
    // The size is taken before the push, so the first entry is indexed as 0 and the next as 1.
    m_index.emplace(entry.key, m_entries.size());
    m_entries.push_back(std::move(entry));
}

const MapObject* RecordMapping::Find(std::string_view key) const {
    const auto it = m_index.find(key);
    return it == m_index.end() ? nullptr : &m_entries[it->second];
}

std::vector<std::string> RecordMapping::GetKeys() const {
    std::vector<std::string> keys;
    keys.reserve(m_entries.size());
    for (const MapObject& entry : m_entries) keys.push_back(entry.key);
    return keys;
}

bool RecordMapping::GetUploadable(std::string_view key) const {
    const MapObject* entry = Find(key);
    return entry != nullptr && entry->uploadable;
}

}  // namespace BNServer
