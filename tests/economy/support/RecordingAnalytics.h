/*
 * Stands in for the analytics manager and keeps events in memory so that tests can read them back.
 * Open events wait in m_open under an integer key and move to m_sent when their key is closed or
 * the session is flushed; closed events go straight to m_sent. Sent and Open return just the
 * generic events of each store, and Int and Str read their numbered parameters.
 */
#pragma once
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "core/facade/services/IAnalyticsManager.h"
#include "settings/analytics/AnalyticParameterTypes.h"
#include "settings/analytics/GenericEvent.h"

// An analytics manager that keeps keyed events open until they are closed (or flushed, as a pause
// does) and records every event that would be sent, in order.
class RecordingAnalytics final : public BNCore::IAnalyticsManager {
public:
    using P = BNAnalytics::AnalyticParameterTypes;

    void Initialise() override {}
    void AddClosedEvent(std::shared_ptr<BNAnalytics::BaseSchema> event) override { m_sent.push_back(event); }
    // Uses up a key without returning it, so such an event normally reaches m_sent through a
    // flush.
    void AddOpenEvent(std::shared_ptr<BNAnalytics::OpenSchema> event) override {
        m_open[m_nextKey++] = event;
    }
    void AddDebugEvent(std::shared_ptr<BNAnalytics::OpenSchema>) override {}
    int AddEventWithKey(std::shared_ptr<BNAnalytics::BaseSchema> event) override {
        // The cast gives null for an event that is not an OpenSchema. The key is still used up,
        // and Generic later drops the null entry.
        m_open[m_nextKey] = std::dynamic_pointer_cast<BNAnalytics::OpenSchema>(event);
        return m_nextKey++;
    }
    // Keys are counted up from 0, so -1 is never one that AddEventWithKey hands out.
    int AddDebugEventWithKey(std::shared_ptr<BNAnalytics::BaseSchema>) override { return -1; }
    std::shared_ptr<BNAnalytics::OpenSchema> GetOrJoinEvent(std::type_index,
                                                            const EventFactory& make) override {
        // Joins nothing: each call makes a new event and does not store it, so it is recorded only
        // if the caller adds it.
        return make();
    }
    std::shared_ptr<BNAnalytics::OpenSchema> GetOrJoinEventWithKey(std::type_index, int key,
                                                                   const EventFactory& make) override {
        // The key alone decides and the type is ignored. A caller that finds an open event shares
        // that object, so its changes show in what is sent later.
        auto found = m_open.find(key);
        if (found != m_open.end()) return found->second;
        return m_open[key] = make();
    }
    void CloseEvent(std::type_index) override {}
    void CloseEventWithKey(std::type_index, int key) override {
        auto found = m_open.find(key);
        // An unknown or already closed key is ignored, so closing twice sends the event once.
        if (found == m_open.end()) return;
        // Copied to m_sent before the erase, which makes the iterator invalid.
        m_sent.push_back(found->second);
        m_open.erase(found);
    }
    void AppSuspendHasBegun(bool) override {}
    void DoOnApplicationPause(bool) override { FlushSession(); }
    // Sends every open event, as a pause does.
    void FlushSession() override {
        // The map is walked in rising key order, so events with counted keys are sent in the order
        // they were opened. m_nextKey is not reset, so the count goes on after a flush.
        for (auto& [key, event] : m_open) m_sent.push_back(event);
        m_open.clear();
    }

    // The generic events sent so far, then those still open.
    std::vector<std::shared_ptr<BNAnalytics::GenericEvent>> Sent() const { return Generic(m_sent); }
    std::vector<std::shared_ptr<BNAnalytics::GenericEvent>> Open() const {
        std::vector<std::shared_ptr<BNAnalytics::BaseSchema>> open;
        for (const auto& [key, event] : m_open) open.push_back(event);
        return Generic(open);
    }

    static int32_t Int(const BNAnalytics::GenericEvent& e, int index) {
        // The parameter is a template type fixed at compile time, so the index has to be turned
        // into one by cases. An index outside 0 to 2 reads parameter 3.
        switch (index) {
            case 0:
                return e.GetDictValue<P::GenericParameter0<int32_t>, int32_t>();
            case 1:
                return e.GetDictValue<P::GenericParameter1<int32_t>, int32_t>();
            case 2:
                return e.GetDictValue<P::GenericParameter2<int32_t>, int32_t>();
            default:
                return e.GetDictValue<P::GenericParameter3<int32_t>, int32_t>();
        }
    }
    // The string parameter, or "<none>" when it was never set.
    static std::string Str(const BNAnalytics::GenericEvent& e, int index) {
        // String and integer parameters of the same number are different types and are looked up
        // separately. An index other than 0 or 1 reads parameter 2.
        switch (index) {
            case 0:
                return e.HasDictValue<P::GenericParameter0<std::string>>()
                           ? e.GetDictValue<P::GenericParameter0<std::string>, std::string>()
                           : "<none>";
            case 1:
                return e.HasDictValue<P::GenericParameter1<std::string>>()
                           ? e.GetDictValue<P::GenericParameter1<std::string>, std::string>()
                           : "<none>";
            default:
                return e.HasDictValue<P::GenericParameter2<std::string>>()
                           ? e.GetDictValue<P::GenericParameter2<std::string>, std::string>()
                           : "<none>";
        }
    }

private:
    static std::vector<std::shared_ptr<BNAnalytics::GenericEvent>> Generic(
        const std::vector<std::shared_ptr<BNAnalytics::BaseSchema>>& events) {
        std::vector<std::shared_ptr<BNAnalytics::GenericEvent>> out;
        for (const auto& e : events) {
            // Events of other types and null entries fail the cast and are left out; the rest keep
            // their order.
            if (auto generic = std::dynamic_pointer_cast<BNAnalytics::GenericEvent>(e))
                out.push_back(generic);
        }
        return out;
    }

    std::vector<std::shared_ptr<BNAnalytics::BaseSchema>> m_sent;
    std::map<int, std::shared_ptr<BNAnalytics::OpenSchema>> m_open;
    int m_nextKey = 0;
};
