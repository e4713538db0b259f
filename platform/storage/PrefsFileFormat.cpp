/*
 * Turns preference entries into JSON text and back. Write builds the text by hand, with
 * AppendJsonString for escaping and ValueWriter for the typed part; Parse hands the text to
 * nlohmann::json, checks the outer object and passes each entry to ReadEntry. Both sides have to
 * agree on exactly two members at either level and on the type names "string", "int" and "float".
 * One bad entry fails the whole parse.
 */
#include "platform/storage/PrefsFileFormat.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <nlohmann/json.hpp>
#include <vector>

namespace engine {
namespace {

// Numbers with a fraction or exponent are parsed straight to float (strtof), so reading never
// rounds twice.
using FloatJson =
    nlohmann::basic_json<std::map, std::vector, std::string, bool, std::int64_t, std::uint64_t, float>;

// Appends what goes between one entry's braces; Write adds the key and the braces. 0.5f gives
// "type": "float", "value": 0.5.
struct ValueWriter {
    std::string& out;
    void operator()(const std::string& value) const {
        out += R"("type": "string", "value": )";
        PrefsFileFormat::AppendJsonString(out, value);
    }
    void operator()(int32_t value) const {
        out += R"("type": "int", "value": )";
        out += std::to_string(value);
    }
    void operator()(float value) const {
        out += R"("type": "float", "value": )";
        char digits[64];
        // Gives the shortest digits that read back as the same float. 0.1f gives "0.1" and 1e10f
        // gives "1e+10", both kept as they are, while 1.0f gives "1" and gets ".0" below. The
        // value must be finite, which PreferencesStore::Set sees to.
        const auto result = std::to_chars(digits, digits + sizeof digits, value);
        const std::string_view text(digits, static_cast<size_t>(result.ptr - digits));
        out += text;
        // Keep it a JSON fraction: "-0" would read back as the integer 0 and lose its sign.
        if (text.find_first_of(".e") == std::string_view::npos) out += ".0";
    }
};

// value is assigned only once its checks have passed; on failure it is left alone and error names
// the entry.
bool ReadEntry(const std::string& key, const FloatJson& entry, PrefsValue& value, std::string& error) {
    auto fail = [&](const std::string& why) {
        error = "entry \"" + key + "\": " + why;
        return false;
    };
    // The [] lookups below work on a const object, where the key has to exist, so both names are
    // checked first.
    if (!entry.is_object() || entry.size() != 2 || !entry.contains("type") || !entry.contains("value"))
        return fail("not an object of exactly \"type\" and \"value\"");
    const FloatJson& type = entry["type"];
    const FloatJson& raw = entry["value"];
    if (!type.is_string()) return fail("\"type\" is not a string");
    const auto& typeName = type.get_ref<const std::string&>();
    if (typeName == "string") {
        if (!raw.is_string()) return fail("string value is not a string");
        value = raw.get<std::string>();
    } else if (typeName == "int") {
        // The parser stores non-negative integers as unsigned, and is_number_integer is true for
        // both kinds, so unsigned has to be tested first. 2147483648 is refused here, while
        // -2147483648 passes in the signed branch.
        if (raw.is_number_unsigned()) {
            const auto number = raw.get<std::uint64_t>();
            if (number > static_cast<std::uint64_t>(std::numeric_limits<int32_t>::max()))
                return fail("int value beyond 32 bits");
            value = static_cast<int32_t>(number);
        } else if (raw.is_number_integer()) {
            const auto number = raw.get<std::int64_t>();
            if (number < std::numeric_limits<int32_t>::min() || number > std::numeric_limits<int32_t>::max())
                return fail("int value beyond 32 bits");
            value = static_cast<int32_t>(number);
        } else {
            // 1.0 ends up here too, because the parser stores it as a float.
            return fail("int value is not an integer");
        }
    } else if (typeName == "float") {
        if (!raw.is_number()) return fail("float value is not a number");
        // The writer always gives a fraction or exponent, but a hand-edited "1" is fine too.
        const float number = raw.is_number_float()      ? raw.get<float>()
                             : raw.is_number_unsigned() ? static_cast<float>(raw.get<std::uint64_t>())
                                                        : static_cast<float>(raw.get<std::int64_t>());
        if (!std::isfinite(number)) return fail("float value is not finite");
        value = number;
    } else {
        return fail("unknown type \"" + typeName + "\"");
    }
    return true;
}

}  // namespace

// Expects valid UTF-8 and does not check it; PreferencesStore::Set has done so for keys and
// values.
void PrefsFileFormat::AppendJsonString(std::string& out, std::string_view s) {
    out += '"';
    for (const char c : s) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\b':
                out += "\\b";
                break;
            case '\f':
                out += "\\f";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    char escape[8];
                    std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(c));
                    out += escape;
                } else {
                    out += c;  // UTF-8 passes through as is
                }
        }
    }
    out += '"';
}

std::string PrefsFileFormat::Write(const PrefsEntries& entries) {
    std::string out = "{\n  \"version\": " + std::to_string(VERSION) + ",\n  \"entries\": {";
    bool first = true;
    for (const auto& [key, value] : entries) {
        // The comma goes in front of every entry but the first, so none follows the last one,
        // which JSON would not allow.
        out += first ? "\n    " : ",\n    ";
        first = false;
        AppendJsonString(out, key);
        out += ": {";
        std::visit(ValueWriter{out}, value);
        out += '}';
    }
    // first is still true when there were no entries, which gives "entries": {} on one line.
    out += first ? "}\n}\n" : "\n  }\n}\n";
    return out;
}

// entries is emptied at once and filled only after everything has passed, so a failed parse leaves
// it empty, with the reason in error.
bool PrefsFileFormat::Parse(std::string_view text, PrefsEntries& entries, std::string& error) {
    entries.clear();
    FloatJson root;
    try {
        root = FloatJson::parse(text.begin(), text.end());
    } catch (const FloatJson::exception& e) {
        error = std::string("not JSON: ") + e.what();
        return false;
    }
    // root is not const, so [] below would add a missing member as null; contains has to be asked
    // first.
    if (!root.is_object() || root.size() != 2 || !root.contains("version") || !root.contains("entries")) {
        error = "not an object of exactly \"version\" and \"entries\"";
        return false;
    }
    const FloatJson& version = root["version"];
    if (!version.is_number_integer() || version.get<std::int64_t>() != VERSION) {
        error = "version is " + version.dump() + ", expected " + std::to_string(VERSION);
        return false;
    }
    const FloatJson& list = root["entries"];
    if (!list.is_object()) {
        error = "\"entries\" is not an object";
        return false;
    }
    PrefsEntries result;
    for (const auto& [key, entry] : list.items()) {
        PrefsValue value;
        // ReadEntry has already filled error, and the entries gathered so far are dropped with
        // result.
        if (!ReadEntry(key, entry, value, error)) return false;
        result.emplace(key, std::move(value));
    }
    entries = std::move(result);
    return true;
}

}  // namespace engine
