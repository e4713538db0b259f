#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// An ordered list of HTTP header fields with case-insensitive names.
class HttpHeaders {
public:
    using Entry = std::pair<std::string, std::string>;

    // Replaces every field of the name with this one value, placed last (the last value set wins).
    // Throws engine::Error for a name that is not an HTTP token or a value holding CR, LF or NUL.
    void Set(std::string_view name, std::string_view value);
    // Appends a field, keeping earlier ones of the same name (how answers arrive).
    void Add(std::string_view name, std::string_view value);
    // Appends " " and the text to the last field's value (a folded continuation line); no-op when
    // there is no field.
    void ExtendLast(std::string_view text);
    void Remove(std::string_view name);
    // The value of the name; repeated fields joined with ", "; "" when absent.
    std::string Get(std::string_view name) const;
    bool Has(std::string_view name) const;
    void Clear() { m_entries.clear(); }
    bool Empty() const { return m_entries.empty(); }
    const std::vector<Entry>& Entries() const { return m_entries; }

    static bool SameName(std::string_view a, std::string_view b);
    static bool IsValidName(std::string_view name);
    static bool IsValidValue(std::string_view value);

private:
    std::vector<Entry> m_entries;
};

}  // namespace engine
