#pragma once
#include <algorithm>
#include <cstddef>
#include <string_view>

#include "settings/analytics/AnalyticValue.h"

namespace BNAnalytics {

// What every analytics parameter gives: its key and the one value type it accepts.
class AnalyticParameterType {
public:
    virtual ~AnalyticParameterType() = default;
    // The key in the event's table (and its JSON).
    virtual std::string_view Name() const = 0;
    // The one value type the parameter accepts.
    virtual AnalyticValueType Type() const = 0;
};

// A key as a template argument, so that each parameter is a class of its own.
template <std::size_t N>
struct ParameterKey {
    constexpr ParameterKey(const char (&text)[N]) { std::copy_n(text, N, chars); }  // implicit on purpose
    char chars[N];
};

// The parameter with a fixed key and value type (see AnalyticParameterTypes for all of them).
template <ParameterKey KEY, AnalyticValueType TYPE>
class AnalyticParameter final : public AnalyticParameterType {
public:
    static constexpr std::string_view NAME{KEY.chars};
    static constexpr AnalyticValueType VALUE_TYPE = TYPE;
    std::string_view Name() const override { return NAME; }
    AnalyticValueType Type() const override { return TYPE; }
};

}  // namespace BNAnalytics
