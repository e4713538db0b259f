#pragma once
#include <cmath>

#include "core/json/JsonValue.h"

// Equality by value: numbers of any class compare by their numeric value (the reader gives back
// 3.0f as the integer 3, and 5 written as a 64-bit integer as a 32-bit one; a double written comes
// back as the 32-bit float the reader's model holds), everything else by type and content.
inline bool EqualByValue(const BNCore::JsonValue& a, const BNCore::JsonValue& b) {
    using BNCore::JsonValue;
    if (a.IsNumber() && b.IsNumber()) {
        if (a.IsInteger() && b.IsInteger()) return *a.ToInt64() == *b.ToInt64();
        if (const double* d = a.TryGet<double>()) return static_cast<float>(*d) == *b.ToDouble();
        return *a.ToDouble() == *b.ToDouble();
    }
    if (a.GetType() != b.GetType()) return false;
    if (const auto* list = a.TryGet<BNCore::JsonArray>()) {
        const auto& other = *b.TryGet<BNCore::JsonArray>();
        if (list->size() != other.size()) return false;
        for (std::size_t i = 0; i < list->size(); ++i) {
            if (!EqualByValue((*list)[i], other[i])) return false;
        }
        return true;
    }
    if (const auto* table = a.TryGet<BNCore::JsonObject>()) {
        const auto& other = *b.TryGet<BNCore::JsonObject>();
        if (table->Size() != other.Size()) return false;
        for (const auto& [key, value] : *table) {
            const JsonValue* match = other.Find(key);
            if (!match || !EqualByValue(value, *match)) return false;
        }
        return true;
    }
    return a == b;
}
