#pragma once
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace BNCore {

class JsonValue;

// A JSON object: text keys to values, kept in insertion order. Setting a key that is already
// present replaces its value in place, so a later duplicate wins without moving the member.
// Lookups are linear for small objects and hashed once an object grows past a few members.
class JsonObject {
public:
    using Entry = std::pair<std::string, JsonValue>;
    using const_iterator = std::vector<Entry>::const_iterator;

    JsonObject();
    JsonObject(const JsonObject& other);
    JsonObject(JsonObject&& other) noexcept;
    JsonObject& operator=(const JsonObject& other);
    JsonObject& operator=(JsonObject&& other) noexcept;
    ~JsonObject();

    std::size_t Size() const;
    bool Empty() const;

    // Null when the key is absent.
    const JsonValue* Find(std::string_view key) const;
    JsonValue* Find(std::string_view key);
    bool Contains(std::string_view key) const;

    // Adds the member, or replaces the value of an existing one.
    void Set(std::string key, JsonValue value);
    // The member's value, added as null when absent.
    JsonValue& operator[](std::string_view key);
    // True when the key was present.
    bool Erase(std::string_view key);
    void Clear();
    void Reserve(std::size_t count);

    // Members in insertion order (read only: change values through Find or Set).
    const_iterator begin() const;
    const_iterator end() const;

    // Same members with equal values, whatever their order.
    friend bool operator==(const JsonObject& a, const JsonObject& b);

private:
    struct Index;
    std::ptrdiff_t IndexOf(std::string_view key) const;
    void IndexLast();

    std::vector<Entry> m_entries;
    std::unique_ptr<Index> m_index;  // made once the object is big enough to need it
};

}  // namespace BNCore
