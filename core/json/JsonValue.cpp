/*
 * Gives checked access to the content of a JSON value, built on TryGet, which looks at the
 * variant's current alternative. The As functions return a reference into the value itself or
 * throw through one shared helper, while the To functions report a mismatch as nullopt.
 */
#include "core/json/JsonValue.h"

#include "platform/engine/Error.h"

namespace BNCore {

namespace {
[[noreturn]] void WrongType(const char* wanted) {
    throw engine::Error(std::string("JsonValue: not ") + wanted);
}
}  // namespace

const std::string& JsonValue::AsString() const {
    if (const auto* s = TryGet<std::string>()) return *s;
    WrongType("a string");
}

const JsonArray& JsonValue::AsArray() const {
    if (const auto* a = TryGet<JsonArray>()) return *a;
    WrongType("an array");
}

JsonArray& JsonValue::AsArray() {
    if (auto* a = TryGet<JsonArray>()) return *a;
    WrongType("an array");
}

const JsonObject& JsonValue::AsObject() const {
    if (const auto* o = TryGet<JsonObject>()) return *o;
    WrongType("an object");
}

JsonObject& JsonValue::AsObject() {
    if (auto* o = TryGet<JsonObject>()) return *o;
    WrongType("an object");
}

// Each case can dereference TryGet unchecked because GetType has just named the alternative held.
// Integers beyond 2^53 may lose low digits: 9007199254740993 becomes 9007199254740992.
std::optional<double> JsonValue::ToDouble() const {
    switch (GetType()) {
        case Type::Int32:
            return static_cast<double>(*TryGet<int32_t>());
        case Type::Int64:
            return static_cast<double>(*TryGet<int64_t>());
        case Type::Float:
            return static_cast<double>(*TryGet<float>());
        case Type::Double:
            return *TryGet<double>();
        default:
            return std::nullopt;
    }
}

std::optional<int64_t> JsonValue::ToInt64() const {
    if (const auto* i = TryGet<int32_t>()) return *i;
    if (const auto* l = TryGet<int64_t>()) return *l;
    return std::nullopt;
}

}  // namespace BNCore
