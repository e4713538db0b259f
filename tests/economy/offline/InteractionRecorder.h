/*
 * Takes the place of the analytics manager and turns closed player-interaction events into lines
 * of text that a test can compare whole. Closed events of other schemas are dropped, open events
 * are built on request but not kept, and the calls that return a key answer -1.
 */
#pragma once
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "core/facade/services/IAnalyticsManager.h"
#include "settings/analytics/AnalyticParameterTypes.h"
#include "settings/analytics/PlayerInteractionSchema.h"

// Records every "player_interaction" event sent, as "context ACTION value".
class InteractionRecorder final : public BNCore::IAnalyticsManager {
public:
    using P = BNAnalytics::AnalyticParameterTypes;

    void Initialise() override {}
    void AddClosedEvent(std::shared_ptr<BNAnalytics::BaseSchema> event) override {
        // The cast gives null for another schema and for a null event, and both are skipped. A
        // plain collect of 180000 becomes "reward_offline_earnings COLLECT 180000".
        auto interaction = std::dynamic_pointer_cast<BNAnalytics::PlayerInteractionSchema>(event);
        if (!interaction) return;
        m_sent.push_back(interaction->GetDictValue<P::AppActionContext, std::string>() + " " +
                         interaction->GetDictValue<P::AppActionType, std::string>() + " " +
                         std::to_string(interaction->GetDictValue<P::AppActionValue, int32_t>()));
    }
    void AddOpenEvent(std::shared_ptr<BNAnalytics::OpenSchema>) override {}
    void AddDebugEvent(std::shared_ptr<BNAnalytics::OpenSchema>) override {}
    int AddEventWithKey(std::shared_ptr<BNAnalytics::BaseSchema>) override { return -1; }
    int AddDebugEventWithKey(std::shared_ptr<BNAnalytics::BaseSchema>) override { return -1; }
    std::shared_ptr<BNAnalytics::OpenSchema> GetOrJoinEvent(std::type_index,
                                                            const EventFactory& make) override {
        // Builds a new event on each call, so the caller gets an object to fill in, but two calls
        // for the same type do not share one.
        return make();
    }
    std::shared_ptr<BNAnalytics::OpenSchema> GetOrJoinEventWithKey(std::type_index, int,
                                                                   const EventFactory& make) override {
        return make();
    }
    void CloseEvent(std::type_index) override {}
    void CloseEventWithKey(std::type_index, int) override {}
    void AppSuspendHasBegun(bool) override {}
    void DoOnApplicationPause(bool) override {}
    void FlushSession() override {}

    // Kept in the order of sending. A test that runs several cases in one world clears it between
    // them.
    std::vector<std::string> m_sent;
};
