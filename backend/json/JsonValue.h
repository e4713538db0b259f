#pragma once
#include "core/json/JsonObject.h"
#include "core/json/JsonValue.h"

namespace BNServer {

// The dynamic values the backend client exchanges: null, booleans, texts (UTF-8), 32-bit and
// 64-bit integers, 32-bit floats (doubles are accepted by the writer), tables and lists. The
// service layer's tree types are used as they stand, so a table read from a backend answer can be
// handed to the rest of the service layer without conversion.
using JsonValue = BNCore::JsonValue;
// Text key to value, one entry per key, iterated in insertion order (a later Set of the same key
// replaces the value in place).
using JsonTable = BNCore::JsonObject;
using JsonList = BNCore::JsonArray;

}  // namespace BNServer
