#include "platform/net/HttpHeaders.h"

#include <algorithm>

#include "platform/engine/Error.h"

namespace engine {
namespace {

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool IsTokenChar(char c) {
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return true;
    return std::string_view("!#$%&'*+-.^_`|~").find(c) != std::string_view::npos;
}

}  // namespace

bool HttpHeaders::SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (Lower(a[i]) != Lower(b[i])) return false;
    }
    return true;
}

bool HttpHeaders::IsValidName(std::string_view name) {
    return !name.empty() && std::all_of(name.begin(), name.end(), IsTokenChar);
}

bool HttpHeaders::IsValidValue(std::string_view value) {
    return value.find_first_of(std::string_view("\r\n\0", 3)) == std::string_view::npos;
}

void HttpHeaders::Set(std::string_view name, std::string_view value) {
    if (!IsValidName(name)) throw Error("header name '" + std::string(name) + "' is not an HTTP token");
    if (!IsValidValue(value)) {
        throw Error("header '" + std::string(name) + "' has a value with a line break or NUL");
    }
    Remove(name);
    m_entries.emplace_back(std::string(name), std::string(value));
}

void HttpHeaders::Add(std::string_view name, std::string_view value) {
    m_entries.emplace_back(std::string(name), std::string(value));
}

void HttpHeaders::ExtendLast(std::string_view text) {
    if (m_entries.empty()) return;
    m_entries.back().second += ' ';
    m_entries.back().second += text;
}

void HttpHeaders::Remove(std::string_view name) {
    std::erase_if(m_entries, [&](const Entry& e) { return SameName(e.first, name); });
}

std::string HttpHeaders::Get(std::string_view name) const {
    std::string out;
    bool first = true;
    for (const Entry& e : m_entries) {
        if (!SameName(e.first, name)) continue;
        if (!first) out += ", ";
        out += e.second;
        first = false;
    }
    return out;
}

bool HttpHeaders::Has(std::string_view name) const {
    return std::any_of(m_entries.begin(), m_entries.end(),
                       [&](const Entry& e) { return SameName(e.first, name); });
}

}  // namespace engine
