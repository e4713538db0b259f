/*
 * Stores headers as a flat list of name and value-list pairs, searched from the front by
 * normalised name. Adding and setting both go through one find-or-create step, while reading
 * searches on its own so that it can stay const. Names match only because each lookup normalises
 * its argument the same way.
 */
#include "backend/transport/HeaderMap.h"

#include <algorithm>

namespace BNServer::HTTP {

std::string HeaderMap::Trim(std::string_view text) {
    auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && space(text.front())) text.remove_prefix(1);
    while (!text.empty() && space(text.back())) text.remove_suffix(1);
    return std::string(text);
}

// Lowers ASCII letters only, independent of locale; other bytes pass unchanged. "X-Id " becomes
// "x-id".
std::string HeaderMap::NormaliseName(std::string_view name) {
    std::string text = Trim(name);
    std::transform(text.begin(), text.end(), text.begin(),
                   [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; });
    return text;
}

std::vector<std::string>& HeaderMap::Values(std::string_view name) {
    const std::string key = NormaliseName(name);
    for (Entry& entry : m_entries) {
        if (entry.first == key) return entry.second;
    }
    // Growing the list can move the entries, so a reference returned earlier may dangle once a new
    // name is added.
    m_entries.emplace_back(key, std::vector<std::string>{});
    return m_entries.back().second;
}

void HeaderMap::Add(std::string_view name, std::string_view value) {
    Values(name).push_back(Trim(value));
}

void HeaderMap::Set(std::string_view name, std::string_view value) {
    std::vector<std::string>& values = Values(name);
    values.assign(1, Trim(value));
}

std::string HeaderMap::Get(std::string_view name) const {
    const std::string key = NormaliseName(name);
    for (const Entry& entry : m_entries) {
        // A name that Values created but nobody filled reads like an absent one.
        if (entry.first == key) return entry.second.empty() ? std::string() : entry.second.front();
    }
    return {};
}

std::vector<std::string> HeaderMap::All() const {
    std::vector<std::string> lines;
    for (const Entry& entry : m_entries) {
        for (const std::string& value : entry.second) lines.push_back(entry.first + ": " + value);
    }
    return lines;
}

}  // namespace BNServer::HTTP
