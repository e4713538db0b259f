#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

// One preference: the alternative held is its type.
using PrefsValue = std::variant<std::string, int32_t, float>;
using PrefsEntries = std::map<std::string, PrefsValue, std::less<>>;

// The text of the preferences file:
//   {"version": 1, "entries": {"<key>": {"type": "string"|"int"|"float", "value": <value>}}}
// Floats are written with the shortest digits that read back as the same float (plus ".0" when
// those digits are a whole number, so -0.0f keeps its sign) and are read as float directly (never
// through double), so a value survives any number of load/save cycles.
struct PrefsFileFormat {
    static constexpr int VERSION = 1;

    // Entries must hold valid UTF-8 and finite floats (the store refuses anything else at Set).
    static std::string Write(const PrefsEntries& entries);
    // False with a reason when the text is not JSON or not exactly this shape (unknown members,
    // another version, a value of the wrong type, an int beyond 32 bits, a non-finite float).
    static bool Parse(std::string_view text, PrefsEntries& entries, std::string& error);

    // Appends s as a JSON string literal.
    static void AppendJsonString(std::string& out, std::string_view s);
};

}  // namespace engine
