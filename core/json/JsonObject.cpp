/*
 * Stores members in a vector, which keeps insertion order, and adds a hash index from key to
 * position once there are 12 of them. IndexOf is the lookup that Find, Contains, Set, operator[]
 * and Erase share, and it relies on the index whenever one exists. The index must therefore match
 * the vector: Set and operator[] call IndexLast after appending, while Erase and Clear drop it.
 * Keys stay unique because both adding methods look the key up first.
 */
#include "core/json/JsonObject.h"

#include <functional>
#include <unordered_map>

#include "core/json/JsonValue.h"

namespace BNCore {

namespace {
// Below this many members a linear scan beats hashing.
constexpr std::size_t INDEX_THRESHOLD = 12;

// is_transparent, together with equal_to<>, lets the map be searched with a string_view without
// building a std::string for each lookup.
struct KeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const noexcept { return std::hash<std::string_view>{}(key); }
};
}  // namespace

// Holds positions rather than pointers, so it survives reallocation of the vector and can be
// copied unchanged along with the members.
struct JsonObject::Index {
    std::unordered_map<std::string, std::size_t, KeyHash, std::equal_to<>> positions;
};

JsonObject::JsonObject() = default;
JsonObject::JsonObject(const JsonObject& other) : m_entries(other.m_entries) {
    if (other.m_index) m_index = std::make_unique<Index>(*other.m_index);
}
JsonObject::JsonObject(JsonObject&& other) noexcept = default;
// Copies first and then moves, so this object keeps its old content if copying throws.
JsonObject& JsonObject::operator=(const JsonObject& other) {
    if (this != &other) {
        JsonObject copy(other);
        *this = std::move(copy);
    }
    return *this;
}
JsonObject& JsonObject::operator=(JsonObject&& other) noexcept = default;
JsonObject::~JsonObject() = default;

std::size_t JsonObject::Size() const {
    return m_entries.size();
}

bool JsonObject::Empty() const {
    return m_entries.empty();
}

std::ptrdiff_t JsonObject::IndexOf(std::string_view key) const {
    if (m_index) {
        const auto it = m_index->positions.find(key);
        return it == m_index->positions.end() ? -1 : static_cast<std::ptrdiff_t>(it->second);
    }
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        if (m_entries[i].first == key) return static_cast<std::ptrdiff_t>(i);
    }
    return -1;
}

// Must run right after an append. The twelfth member triggers indexing of the whole vector; later
// ones add just their own entry.
void JsonObject::IndexLast() {
    if (!m_index) {
        if (m_entries.size() < INDEX_THRESHOLD) return;
        m_index = std::make_unique<Index>();
        m_index->positions.reserve(m_entries.size() * 2);
        for (std::size_t i = 0; i < m_entries.size(); ++i) m_index->positions.emplace(m_entries[i].first, i);
        return;
    }
    m_index->positions.emplace(m_entries.back().first, m_entries.size() - 1);
}

const JsonValue* JsonObject::Find(std::string_view key) const {
    const std::ptrdiff_t i = IndexOf(key);
    return i < 0 ? nullptr : &m_entries[static_cast<std::size_t>(i)].second;
}

JsonValue* JsonObject::Find(std::string_view key) {
    const std::ptrdiff_t i = IndexOf(key);
    return i < 0 ? nullptr : &m_entries[static_cast<std::size_t>(i)].second;
}

bool JsonObject::Contains(std::string_view key) const {
    return IndexOf(key) >= 0;
}

void JsonObject::Set(std::string key, JsonValue value) {
    const std::ptrdiff_t i = IndexOf(key);
    if (i >= 0) {
        m_entries[static_cast<std::size_t>(i)].second = std::move(value);
        return;
    }
    m_entries.emplace_back(std::move(key), std::move(value));
    IndexLast();
}

// The returned reference points into the vector, so adding or erasing a member can invalidate it.
JsonValue& JsonObject::operator[](std::string_view key) {
    const std::ptrdiff_t i = IndexOf(key);
    if (i >= 0) return m_entries[static_cast<std::size_t>(i)].second;
    m_entries.emplace_back(std::string(key), JsonValue());
    IndexLast();
    return m_entries.back().second;
}

bool JsonObject::Erase(std::string_view key) {
    const std::ptrdiff_t i = IndexOf(key);
    if (i < 0) return false;
    // Later members move down by one, which makes their stored positions wrong, so the index is
    // dropped and not patched. Going from 12 members to 11 leaves none, and lookups scan again.
    m_entries.erase(m_entries.begin() + i);
    if (m_index) {
        m_index.reset();
        IndexLast();  // rebuilds it while the object is still big enough
    }
    return true;
}

void JsonObject::Clear() {
    m_entries.clear();
    m_index.reset();
}

void JsonObject::Reserve(std::size_t count) {
    m_entries.reserve(count);
}

JsonObject::const_iterator JsonObject::begin() const {
    return m_entries.begin();
}
JsonObject::const_iterator JsonObject::end() const {
    return m_entries.end();
}

// With unique keys and equal sizes, finding every member of a in b is enough; no second pass from
// b to a is needed.
bool operator==(const JsonObject& a, const JsonObject& b) {
    if (a.Size() != b.Size()) return false;
    for (const JsonObject::Entry& entry : a.m_entries) {
        const JsonValue* other = b.Find(entry.first);
        if (!other || !(*other == entry.second)) return false;
    }
    return true;
}

}  // namespace BNCore
