/*
 * Builds the parameter table behind every analytics event and completes it at send time. The
 * constructor stores the facts known at creation, derived constructors add their own through
 * SetDictValue, and the two table getters call ApplySpecialParams before handing the table out.
 * Identity and time are read from the running world, so one must exist both at creation and at
 * sending.
 */
#include "settings/analytics/BaseSchema.h"

#include <nlohmann/json.hpp>

#include "platform/engine/Log.h"
#include "platform/engine/WallClock.h"
#include "settings/analytics/AnalyticsEventContext.h"

namespace BNAnalytics {

namespace {

using P = AnalyticParameterTypes;

// The game's id in the event stream.
constexpr const char* GAME_INFO_ID = "rotharvester";

int64_t NowEpochMs() {
    return engine::WallClock::Current()->NowEpochMs();
}

// Whole hours of the local UTC offset now, truncated toward zero (+5:30 gives 5, -3:30 gives -3).
int32_t UtcOffsetHours() {
    const auto clock = engine::WallClock::Current();
    return clock->UtcOffsetSecondsAt(clock->NowEpochMs()) / 3600;
}

}  // namespace

// The event name is still empty here, since derived constructors set it afterwards; that is why
// ApplySpecialParams stores it later.
BaseSchema::BaseSchema() {
    const AnalyticsIdentity& identity = AnalyticsEventContext::Get().Identity();
    SetDictValue<P::EventInfoCreated>(NowEpochMs());
    SetDictValue<P::EventInfoTimezoneOffset>(UtcOffsetHours());
    SetDictValue<P::AppSessionId>(identity.EngineSessionId());
    SetDictValue<P::GameSessionId>(identity.GameSessionId());
    SetDictValue<P::GameInfoId>(std::string(GAME_INFO_ID));
    // Without a player id the key is left out, so the table never carries an empty one from here.
    if (std::string playerId = identity.PlayerId(); !playerId.empty()) {
        SetDictValue<P::GamePlayerId>(std::move(playerId));
    }
    SetDictValue<P::AppInstallId>(identity.InstallId());
    SetDictValue<P::GameDevicePlatform>(identity.EditionId());
    SetDictValue<P::GameVendorId>(identity.VendorId());
}

void BaseSchema::SetDictValue(const ParameterType& parameter, AnalyticValue value) {
    if (TypeOf(value) != parameter.Type()) {
        engine::Log::Warning("Analytics parameter \"" + std::string(parameter.Name()) + "\" of \"" +
                             m_eventName + "\" takes " +
                             std::string(AnalyticValueTypeName(parameter.Type())) + ", not " +
                             std::string(AnalyticValueTypeName(TypeOf(value))) + ": value dropped");
        return;
    }
    m_dataDict.Set(parameter.Name(), std::move(value));
}

ParameterTable& BaseSchema::GetDataDictionary() {
    ApplySpecialParams();
    return m_dataDict;
}

// The copy stays as it was at this call, even if the event is changed or sent again.
ParameterTable BaseSchema::GetDataHastable() {
    ApplySpecialParams();
    return m_dataDict;
}

std::string BaseSchema::GetDataDictionaryAsJson() const {
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    for (const auto& [key, value] : m_dataDict) {
        // Visiting writes each value with its own type, so numbers stay JSON numbers instead of
        // becoming text.
        std::visit([&object, &key = key](const auto& held) { object[key] = held; }, value);
    }
    // Replace rather than throw on text that is not valid UTF-8: this is a debugging aid.
    return object.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

// Runs again on every table request, so the submitted time is that of the latest one.
void BaseSchema::ApplySpecialParams() {
    SetDictValue<P::EventInfoType>(m_eventName);
    if (std::string playerId = AnalyticsEventContext::Get().Identity().PlayerId(); !playerId.empty()) {
        SetDictValue<P::GamePlayerId>(std::move(playerId));
    }
    SetDictValue<P::EventInfoSubmitted>(NowEpochMs());
}

}  // namespace BNAnalytics
