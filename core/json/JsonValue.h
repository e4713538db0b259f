#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/json/JsonObject.h"

namespace BNCore {

using JsonArray = std::vector<JsonValue>;

// One value of an untyped JSON tree. Numbers keep the class they were made with (the reader gives
// 32-bit integers, 64-bit integers or 32-bit floats; callers may also store doubles), because the
// readers of saved and sent data care which one they get.
class JsonValue {
public:
    enum class Type : std::uint8_t { Null, Bool, Int32, Int64, Float, Double, String, Array, Object };

    JsonValue() noexcept = default;
    JsonValue(std::nullptr_t) noexcept {}
    JsonValue(bool value) noexcept : m_value(value) {}
    JsonValue(int32_t value) noexcept : m_value(value) {}
    JsonValue(int64_t value) noexcept : m_value(value) {}
    JsonValue(float value) noexcept : m_value(value) {}
    JsonValue(double value) noexcept : m_value(value) {}
    JsonValue(std::string value) : m_value(std::move(value)) {}
    JsonValue(std::string_view value) : m_value(std::string(value)) {}
    JsonValue(const char* value) : m_value(std::string(value)) {}
    JsonValue(JsonArray value) : m_value(std::move(value)) {}
    JsonValue(JsonObject value) : m_value(std::move(value)) {}

    Type GetType() const { return static_cast<Type>(m_value.index()); }
    bool IsNull() const { return GetType() == Type::Null; }
    bool IsBool() const { return GetType() == Type::Bool; }
    bool IsInteger() const { return GetType() == Type::Int32 || GetType() == Type::Int64; }
    bool IsNumber() const { return GetType() >= Type::Int32 && GetType() <= Type::Double; }
    bool IsString() const { return GetType() == Type::String; }
    bool IsArray() const { return GetType() == Type::Array; }
    bool IsObject() const { return GetType() == Type::Object; }

    // The alternative when the value holds exactly T (bool, int32_t, int64_t, float, double,
    // std::string, JsonArray, JsonObject), else null.
    template <class T>
    const T* TryGet() const {
        return std::get_if<T>(&m_value);
    }
    template <class T>
    T* TryGet() {
        return std::get_if<T>(&m_value);
    }

    // Throw engine::Error when the value is of another type.
    const std::string& AsString() const;
    const JsonArray& AsArray() const;
    JsonArray& AsArray();
    const JsonObject& AsObject() const;
    JsonObject& AsObject();

    // Any number as a double; nullopt for other types.
    std::optional<double> ToDouble() const;
    // An integer of either width as 64 bits; nullopt for other types (floats included).
    std::optional<int64_t> ToInt64() const;

    // Same type and same value (3 and 3.0f differ).
    friend bool operator==(const JsonValue& a, const JsonValue& b) { return a.m_value == b.m_value; }

private:
    std::variant<std::monostate, bool, int32_t, int64_t, float, double, std::string, JsonArray, JsonObject>
        m_value;
};

}  // namespace BNCore
