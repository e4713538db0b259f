#pragma once
#include <cstdint>
#include <string>

#include "backend/json/JsonValue.h"

namespace BNServer {

// The casts a record field accepts when a JSON value is not of the field's own kind. Each returns
// true and sets `out` when the value converts, and leaves `out` untouched otherwise:
//   number (32/64-bit integer, 32-bit float) -> text: its decimal text (C locale; floats in the
//     shortest form that reads back exactly)
//   text -> 32-bit float, 64-bit or 32-bit integer: the text parsed as that number (surrounding
//     white space and a leading "+" allowed)
//   32-bit float -> 32/64-bit integer: rounded to the nearest integer, halves to the even one
//   32/64-bit integer -> 32-bit float: converted
//   32-bit integer -> 64-bit integer: widened
//   64-bit integer -> 32-bit integer: converted when in range
//   anything else (booleans, tables, lists, null): fails
// A value of exactly the target's kind converts too (it is simply copied).
class ValueCasts {
public:
    static bool TryToCast(const JsonValue& value, std::string& out);
    static bool TryToCast(const JsonValue& value, int32_t& out);
    static bool TryToCast(const JsonValue& value, int64_t& out);
    static bool TryToCast(const JsonValue& value, float& out);
    static bool TryToCast(const JsonValue& value, bool& out);
    static bool TryToCast(const JsonValue& value, JsonTable& out);
};

}  // namespace BNServer
