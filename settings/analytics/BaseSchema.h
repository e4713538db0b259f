#pragma once
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include "settings/analytics/AnalyticParameterTypes.h"
#include "settings/analytics/AnalyticValue.h"
#include "settings/analytics/ParameterTable.h"

namespace BNAnalytics {

// An analytics event: a name and a table from parameter key to value. Building one fills the
// common parameters (creation time, time-zone offset, session, game, player, install, platform
// and vendor ids); handing its table to a provider adds the send-time parameters first.
//
// Events are built on the game thread while an engine world exists (they read the world's clock,
// device and identity facts).
class BaseSchema {
public:
    using ParameterType = AnalyticParameterTypes::BaseParameterType;

    virtual ~BaseSchema() = default;

    // The event name ("event_info_type" on the wire).
    const std::string& EventName() const { return m_eventName; }

    // Stores `value` under the parameter's key. A value whose type is not exactly the parameter's
    // (an int offered for a long parameter) leaves the table unchanged and is logged as a warning,
    // since it is always a coding mistake. An absent value (std::nullopt) leaves it unchanged too.
    void SetDictValue(const ParameterType& parameter, AnalyticValue value);
    void SetDictValue(const ParameterType&, std::nullopt_t) {}
    // The same through the parameter's class; also takes a std::optional<AnalyticValue>.
    template <class P, class V>
    void SetDictValue(V&& value) {
        const ParameterType& parameter = AnalyticParameterTypes::GetParameterType<P>();
        if constexpr (std::is_same_v<std::remove_cvref_t<V>, std::nullopt_t>) {
            return;
        } else if constexpr (std::is_same_v<std::remove_cvref_t<V>, std::optional<AnalyticValue>>) {
            if (value) SetDictValue(parameter, AnalyticValue(*std::forward<V>(value)));
        } else {
            SetDictValue(parameter, AnalyticValue(std::forward<V>(value)));
        }
    }

    // The stored value when the parameter's type is R and the key is present; else R's default.
    template <class R>
    R GetDictValue(const ParameterType& parameter) const {
        if (parameter.Type() != ValueTypeOf<R>()) return R{};
        const AnalyticValue* found = m_dataDict.Find(parameter.Name());
        if (!found) return R{};
        const R* typed = std::get_if<R>(found);
        return typed ? *typed : R{};
    }
    template <class P, class R>
    R GetDictValue() const {
        return GetDictValue<R>(AnalyticParameterTypes::GetParameterType<P>());
    }
    bool HasDictValue(const ParameterType& parameter) const { return m_dataDict.Contains(parameter.Name()); }
    template <class P>
    bool HasDictValue() const {
        return HasDictValue(AnalyticParameterTypes::GetParameterType<P>());
    }

    // The table as it stands (no send-time parameters applied).
    const ParameterTable& Data() const { return m_dataDict; }
    // Applies the send-time parameters and returns the table itself.
    ParameterTable& GetDataDictionary();
    // Applies the send-time parameters and returns a copy of the table (what a provider keeps).
    ParameterTable GetDataHastable();
    // The table as one JSON object, in table order (for debugging; no send-time parameters).
    std::string GetDataDictionaryAsJson() const;

    // The send-time parameters: "event_info_type" (the name), "game_player_id" (when the backend
    // has issued one by now) and "event_info_submitted" (epoch milliseconds now).
    virtual void ApplySpecialParams();

protected:
    // Fills the common parameters, in their order.
    BaseSchema();
    // Copies only as the concrete event (never sliced through a base).
    BaseSchema(const BaseSchema&) = default;
    BaseSchema& operator=(const BaseSchema&) = default;

    std::string m_eventName;
    ParameterTable m_dataDict;
};

}  // namespace BNAnalytics
