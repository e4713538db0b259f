#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/json/JsonValue.h"

namespace BNCore {

// The service layer's JSON coder over untyped trees (objects, arrays, strings, 32/64-bit integers,
// 32-bit floats, booleans, null). Numbers come back by their text: a run with "." is a 32-bit
// float; otherwise up to 9 characters a 32-bit integer, 10 or 11 characters a 64-bit integer
// narrowed to 32 bits when it fits, 12 or more a 64-bit integer ("1e5" fails). Stateless and
// thread-safe; nothing here throws for malformed input.
class JsonSerializer {
public:
    static constexpr int TOKEN_NONE = 0;
    static constexpr int TOKEN_CURLY_OPEN = 1;
    static constexpr int TOKEN_CURLY_CLOSE = 2;
    static constexpr int TOKEN_SQUARED_OPEN = 3;
    static constexpr int TOKEN_SQUARED_CLOSE = 4;
    static constexpr int TOKEN_COLON = 5;
    static constexpr int TOKEN_COMMA = 6;
    static constexpr int TOKEN_STRING = 7;
    static constexpr int TOKEN_NUMBER = 8;
    static constexpr int TOKEN_TRUE = 9;
    static constexpr int TOKEN_FALSE = 10;
    static constexpr int TOKEN_NULL = 11;
    // Initial capacity of the text the writer builds.
    static constexpr int BUILDER_CAPACITY = 2000;

    // The tree, or nullopt when parsing failed (the text "null" gives a present null value).
    static std::optional<JsonValue> JsonDecode(std::string_view json);
    // UTF-8 bytes (malformed sequences read as U+FFFD, as a text decoder would), then as above.
    static std::optional<JsonValue> JsonDecode(const std::vector<uint8_t>& json);
    // The tree (null on failure) and whether parsing succeeded.
    static JsonValue JsonDecode(std::string_view json, bool& success);

    // The text, or nullopt when some value cannot be written (a non-finite number, say).
    static std::optional<std::string> JsonEncode(const JsonValue& json, bool isPretty = false);
    // The same for a table, without copying it into a value first.
    static std::optional<std::string> JsonEncode(const JsonObject& json, bool isPretty = false);
};

}  // namespace BNCore
