/*
 * Checks the JSON kind of a value before converting it, so a wrong file ends in an engine::Error
 * that names the place and the kind found. Parse turns the bytes into a document, and the readers
 * then take single values out of it.
 */
#include "platform/anim/AnimJson.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "platform/engine/Error.h"

namespace engine::animjson {

namespace {
std::string Kind(const nlohmann::json& j) {
    return j.type_name();
}
}  // namespace

void RequireObject(const nlohmann::json& j, const std::string& where) {
    if (!j.is_object()) throw Error(where + ": expected an object, found " + Kind(j));
}

void CheckKeys(const nlohmann::json& j, std::initializer_list<std::string_view> allowed,
               const std::string& where) {
    // Needed before the key loop; an empty object passes, as missing fields are not reported here.
    RequireObject(j, where);
    for (auto it = j.begin(); it != j.end(); ++it) {
        bool known = false;
        for (std::string_view key : allowed) known = known || key == it.key();
        if (!known) throw Error(where + ": unknown field '" + it.key() + "'");
    }
}

float ReadFloat(const nlohmann::json& j, const std::string& where) {
    if (!j.is_number()) throw Error(where + ": expected a number, found " + Kind(j));
    const double value = j.get<double>();
    // Tested as a double before narrowing: 1e39 is finite here but does not fit a float.
    if (!std::isfinite(value) || std::abs(value) > std::numeric_limits<float>::max()) {
        throw Error(where + ": number out of range");
    }
    return static_cast<float>(value);
}

int ReadInt(const nlohmann::json& j, const std::string& where) {
    // A number written as 3.0 is stored as floating point and is refused.
    if (!j.is_number_integer()) throw Error(where + ": expected a whole number, found " + Kind(j));
    constexpr int64_t LOW = std::numeric_limits<int>::min();
    constexpr int64_t HIGH = std::numeric_limits<int>::max();
    // Unsigned values are compared as unsigned: 18446744073709551615 read as int64_t would become
    // -1 and slip through the range.
    if (j.is_number_unsigned() ? j.get<uint64_t>() > static_cast<uint64_t>(HIGH)
                               : (j.get<int64_t>() < LOW || j.get<int64_t>() > HIGH)) {
        throw Error(where + ": number out of range");
    }
    return static_cast<int>(j.get<int64_t>());
}

bool ReadBool(const nlohmann::json& j, const std::string& where) {
    if (!j.is_boolean()) throw Error(where + ": expected true or false, found " + Kind(j));
    return j.get<bool>();
}

std::string ReadString(const nlohmann::json& j, const std::string& where) {
    if (!j.is_string()) throw Error(where + ": expected text, found " + Kind(j));
    return j.get<std::string>();
}

// Returns the same node, not a copy, so the result lives only as long as the document.
const nlohmann::json& ReadArray(const nlohmann::json& j, const std::string& where) {
    if (!j.is_array()) throw Error(where + ": expected a list, found " + Kind(j));
    return j;
}

nlohmann::json Parse(const std::string& text) {
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        throw Error(std::string("not valid JSON: ") + e.what());
    }
}

}  // namespace engine::animjson
