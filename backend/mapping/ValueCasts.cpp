/*
 * Converts a dynamic value to the type of a field, with one overload per target type that chooses
 * its route by the kind of the value. An overload assigns out only when it is about to return
 * true, so after a failed cast the field keeps its old value. Numbers and text convert into each
 * other where the value fits or parses, while bools and tables are accepted only as themselves.
 */
#include "backend/mapping/ValueCasts.h"

#include <cmath>
#include <limits>

#include "backend/json/NumberText.h"

namespace BNServer {

namespace {
// Round half to even, as the original casts do; nullopt for a float outside the target's range.
template <class I>
std::optional<I> RoundToInteger(float value) {
    // NaN has to be caught here, since it would pass both comparisons of the range test and
    // converting it to an integer is undefined.
    if (!std::isfinite(value)) return std::nullopt;
    const double v = static_cast<double>(value);
    double rounded = std::floor(v);
    const double diff = v - rounded;
    // A tie moves up only from an odd floor: 2.5 has floor 2 and stays 2, 3.5 has floor 3 and
    // becomes 4, and -2.5 has floor -3 and becomes -2.
    if (diff > 0.5 || (diff == 0.5 && std::fmod(rounded, 2.0) != 0.0)) rounded += 1.0;
    // The range test runs on doubles: every float integer compares exactly there.
    if (rounded < static_cast<double>(std::numeric_limits<I>::min()) ||
        rounded >= -static_cast<double>(std::numeric_limits<I>::min())) {
        // The upper bound is the negated minimum, a power of two that a double holds exactly,
        // whereas the maximum of int64_t would round up when converted. For int32_t the bound is
        // 2147483648, which is itself refused.
        return std::nullopt;
    }
    return static_cast<I>(rounded);
}
}  // namespace

bool ValueCasts::TryToCast(const JsonValue& value, std::string& out) {
    switch (value.GetType()) {
        case JsonValue::Type::String:
            out = *value.TryGet<std::string>();
            return true;
        case JsonValue::Type::Int32:
            out = std::to_string(*value.TryGet<int32_t>());
            return true;
        case JsonValue::Type::Int64:
            out = std::to_string(*value.TryGet<int64_t>());
            return true;
        case JsonValue::Type::Float: {
            const float f = *value.TryGet<float>();
            // NaN and the infinities are refused, so the text keeps its old value.
            if (!std::isfinite(f)) return false;
            out = NumberText::FloatShortest(f);
            return true;
        }
        default:
            return false;
    }
}

bool ValueCasts::TryToCast(const JsonValue& value, int32_t& out) {
    switch (value.GetType()) {
        case JsonValue::Type::Int32:
            out = *value.TryGet<int32_t>();
            return true;
        case JsonValue::Type::Int64: {
            const int64_t v = *value.TryGet<int64_t>();
            // A value out of range fails rather than wraps: 3000000000 leaves out untouched.
            if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max())
                return false;
            out = static_cast<int32_t>(v);
            return true;
        }
        case JsonValue::Type::Float: {
            const auto v = RoundToInteger<int32_t>(*value.TryGet<float>());
            if (!v) return false;
            out = *v;
            return true;
        }
        case JsonValue::Type::String: {
            const auto v = NumberText::ParseInt32(NumberText::Trim(*value.TryGet<std::string>()));
            if (!v) return false;
            out = *v;
            return true;
        }
        default:
            return false;
    }
}

bool ValueCasts::TryToCast(const JsonValue& value, int64_t& out) {
    switch (value.GetType()) {
        case JsonValue::Type::Int64:
            out = *value.TryGet<int64_t>();
            return true;
        case JsonValue::Type::Int32:
            out = *value.TryGet<int32_t>();
            // Widening cannot lose anything, so no range check is needed.
            return true;
        case JsonValue::Type::Float: {
            const auto v = RoundToInteger<int64_t>(*value.TryGet<float>());
            if (!v) return false;
            out = *v;
            return true;
        }
        case JsonValue::Type::String: {
            const auto v = NumberText::ParseInt64(NumberText::Trim(*value.TryGet<std::string>()));
            if (!v) return false;
            out = *v;
            return true;
        }
        default:
            return false;
    }
}

bool ValueCasts::TryToCast(const JsonValue& value, float& out) {
    switch (value.GetType()) {
        case JsonValue::Type::Float:
            out = *value.TryGet<float>();
            return true;
        case JsonValue::Type::Int32:
            out = static_cast<float>(*value.TryGet<int32_t>());
            return true;
        case JsonValue::Type::Int64:
            // This succeeds even when precision is lost: a float has 24 significant bits, so
            // 16777217 is stored as 16777216.
            out = static_cast<float>(*value.TryGet<int64_t>());
            return true;
        case JsonValue::Type::String: {
            const auto v = NumberText::ParseFloat(NumberText::Trim(*value.TryGet<std::string>()));
            if (!v) return false;
            out = *v;
            return true;
        }
        default:
            return false;
    }
}

bool ValueCasts::TryToCast(const JsonValue& value, bool& out) {
    // Only a real bool counts; the number 1 or the text "true" fails the cast.
    const bool* b = value.TryGet<bool>();
    if (b == nullptr) return false;
    out = *b;
    return true;
}

bool ValueCasts::TryToCast(const JsonValue& value, JsonTable& out) {
    // A value of another kind fails here and leaves the field alone, unlike a nested record, which
    // reads such a value as an empty table.
    const JsonTable* t = value.TryGet<JsonTable>();
    if (t == nullptr) return false;
    out = *t;
    return true;
}

}  // namespace BNServer
