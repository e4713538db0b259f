#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace BNAnalytics {

// The kinds of value an analytics parameter can hold. The enumerators follow the alternatives of
// AnalyticValue, so a value's kind is its variant index.
enum class AnalyticValueType { TEXT = 0, INT = 1, LONG = 2, FLOAT = 3, DOUBLE = 4, BOOL = 5 };

// One parameter value. The exact alternative matters: every parameter accepts exactly one of them,
// and an int offered for a long parameter is not the same value.
using AnalyticValue = std::variant<std::string, int32_t, int64_t, float, double, bool>;

inline AnalyticValueType TypeOf(const AnalyticValue& value) {
    return static_cast<AnalyticValueType>(value.index());
}

// The kind that a C++ type stores as (only the six alternatives of AnalyticValue).
template <class T>
constexpr AnalyticValueType ValueTypeOf() {
    if constexpr (std::is_same_v<T, std::string>) {
        return AnalyticValueType::TEXT;
    } else if constexpr (std::is_same_v<T, int32_t>) {
        return AnalyticValueType::INT;
    } else if constexpr (std::is_same_v<T, int64_t>) {
        return AnalyticValueType::LONG;
    } else if constexpr (std::is_same_v<T, float>) {
        return AnalyticValueType::FLOAT;
    } else if constexpr (std::is_same_v<T, double>) {
        return AnalyticValueType::DOUBLE;
    } else {
        static_assert(std::is_same_v<T, bool>,
                      "an analytics value is text, int32, int64, float, double or bool");
        return AnalyticValueType::BOOL;
    }
}

// "text", "int", "long", "float", "double" or "bool" (for messages).
std::string_view AnalyticValueTypeName(AnalyticValueType type);

}  // namespace BNAnalytics
