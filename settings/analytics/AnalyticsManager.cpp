/*
 * Routes analytics events to the providers and keeps open events until they are closed. Initialise
 * installs the identity, settles the session and adds providers only when the settings enable
 * them. Open events are held either one per class or under integer keys; closing one removes it
 * from its map and passes it to LogEvent, which offers it to each provider in turn. Pausing ends
 * the session and flushes, and resuming starts one.
 */
#include "settings/analytics/AnalyticsManager.h"

#include <exception>
#include <string>
#include <typeinfo>
#include <utility>

#include "core/boot/BootFactories.h"
#include "core/events/CoreEvents.h"
#include "core/facade/CoreAccess.h"
#include "core/facade/ServerAccess.h"
#include "core/facade/Umbrella.h"
#include "core/save/BucketAnalytics.h"
#include "platform/engine/Log.h"
#include "platform/engine/World.h"
#include "settings/analytics/AnalyticsEventContext.h"
#include "settings/analytics/AnalyticsSession.h"
#include "settings/analytics/BaseProvider.h"
#include "settings/analytics/BaseSchema.h"
#include "settings/analytics/CurrentGameSettings.h"
#include "settings/analytics/DebugProvider.h"
#include "settings/analytics/EventStreamDelivery.h"
#include "settings/analytics/FirehoseProvider.h"
#include "settings/analytics/OpenSchema.h"
#include "settings/analytics/PlayerInstallSchema.h"
#include "settings/analytics/ServiceAnalyticsIdentity.h"
#include "settings/analytics/SessionSchema.h"
#include "settings/remote/FirehoseSettings.h"
#include "settings/remote/GameSettings.h"

namespace BNAnalytics {

namespace {

const BNGameSettings::FirehoseSettings* FirehoseRecord() {
    BNGameSettings::GameSettings* settings = CurrentGameSettings();
    return settings ? settings->firehoseSettings.get() : nullptr;
}

// Uses the event's dynamic class, not OpenSchema, so each concrete event class gets its own entry.
std::type_index TypeOf(const OpenSchema& event) {
    return std::type_index(typeid(event));
}

}  // namespace

void AnalyticsManager::RegisterWithBoot(engine::World& world) {
    world.Service<BNCore::BootFactories>().Register<BNCore::IAnalyticsManager>(
        [] { return std::make_shared<AnalyticsManager>(); });
}

AnalyticsManager::AnalyticsManager() = default;
AnalyticsManager::~AnalyticsManager() = default;

void AnalyticsManager::Initialise() {
    // Installed before any event is built here, so the install event below can already read the
    // services' ids.
    AnalyticsEventContext::Get().SetIdentity(std::make_shared<ServiceAnalyticsIdentity>());
    AnalyticsSession::Get().TryGenerateNewSessionID(false);
    const BNGameSettings::FirehoseSettings* record = FirehoseRecord();
    // Without an enabled record the provider list stays empty: events can still be opened and
    // closed, but LogEvent returns 0.
    if (record && record->enabled) {
        m_providersList.push_back(std::make_unique<FirehoseProvider>());
        m_providersList.push_back(std::make_unique<DebugProvider>());
        EventStreamDelivery::Get().AdoptRequeuedBatches();
        // The callback captures nothing, so it does not depend on this manager and looks the
        // server up at quit time.
        m_quitWritten = BNCore::CoreEvents::lowPriorityOnApplicationQuit.Subscribe([] {
            if (BNCore::ServerAccess* server = BNCore::Umbrella::Instance().Server()) server->WriteOutCache();
        });
    }
    // Must follow the provider setup, because with no providers the install event is not taken and
    // stays unsent.
    TrySendPlayerInstallEvent();
}

// Isolates providers from one another: a std::exception from one is logged and the loop goes on to
// the next. Exceptions of other types still leave the function.
template <class F>
void AnalyticsManager::ForEachProvider(const char* what, F&& call) {
    for (const std::unique_ptr<BaseProvider>& provider : m_providersList) {
        try {
            call(*provider);
        } catch (const std::exception& e) {
            engine::Log::Warning(std::string("analytics provider failed in ") + what + ": " + e.what());
        }
    }
}

int AnalyticsManager::LogEvent(BaseSchema& event) {
    int took = 0;
    ForEachProvider("LogEvent", [&event, &took](BaseProvider& provider) {
        provider.LogEvent(event);
        // Counted only after the provider returns normally. With two providers of which one
        // throws, the result is 1.
        ++took;
    });
    return took;
}

void AnalyticsManager::TrySendPlayerInstallEvent() {
    BNCore::CoreAccess* core = BNCore::Umbrella::Instance().Core();
    // A missing core also ends here, since the sent mark could be neither read nor stored.
    if (!core || core->GetBool(BNCore::BucketAnalytics::SENT_PLAYER_INSTALL_EVENT, false)) return;
    PlayerInstallSchema event;
    // Marked sent only when a provider has it: a run without the stream must not lose the install.
    if (LogEvent(event) > 0) core->SetBool(BNCore::BucketAnalytics::SENT_PLAYER_INSTALL_EVENT, true);
}

void AnalyticsManager::AddClosedEvent(std::shared_ptr<BaseSchema> event) {
    if (event) LogEvent(*event);
}

void AnalyticsManager::AddOpenEvent(std::shared_ptr<OpenSchema> event) {
    if (!event) return;
    event->SetAsNewInstance();
    // An event of the same class that is already open stays in place, and the new one is dropped.
    // GetOrJoinEvent, by contrast, creates an event only when none is open.
    m_openSchemas.try_emplace(TypeOf(*event), std::move(event));
}

bool AnalyticsManager::DebugModeOn() {
    const BNGameSettings::FirehoseSettings* record = FirehoseRecord();
    return record && record->debugMode;
}

void AnalyticsManager::AddDebugEvent(std::shared_ptr<OpenSchema> event) {
    if (DebugModeOn()) AddOpenEvent(std::move(event));
}

int AnalyticsManager::AddEventWithKey(std::shared_ptr<BaseSchema> event) {
    std::shared_ptr<OpenSchema> open = std::dynamic_pointer_cast<OpenSchema>(std::move(event));
    if (!open) {
        engine::Log::Warning("AddEventWithKey: only an open event can be kept under a key");
        return -1;
    }
    open->SetAsNewInstance();
    if (m_openKeySchemas.count(m_openSchemaKeyIndex) > 0) return -1;
    // The index only moves forward, so a closed key is not handed out again by it: after key 4 the
    // next is 5, even if 4 has been closed.
    const int key = m_openSchemaKeyIndex++;
    m_openKeySchemas[key] = std::move(open);
    return key;
}

int AnalyticsManager::AddDebugEventWithKey(std::shared_ptr<BaseSchema> event) {
    // Debug mode off gives the same -1 as a refused event, so callers need only one check.
    return DebugModeOn() ? AddEventWithKey(std::move(event)) : -1;
}

std::shared_ptr<OpenSchema> AnalyticsManager::GetOpenEvent(std::type_index type) const {
    const auto found = m_openSchemas.find(type);
    return found == m_openSchemas.end() ? nullptr : found->second;
}

std::shared_ptr<OpenSchema> AnalyticsManager::GetOpenEventWithKey(std::type_index type, int key) const {
    const auto found = m_openKeySchemas.find(key);
    // The key alone is not enough: an event of another class under it counts as not found, which
    // also stops CloseEventWithKey from closing it.
    if (found == m_openKeySchemas.end() || !found->second || TypeOf(*found->second) != type) return nullptr;
    return found->second;
}

std::shared_ptr<OpenSchema> AnalyticsManager::GetOrJoinEvent(std::type_index type, const EventFactory& make) {
    if (std::shared_ptr<OpenSchema> kept = GetOpenEvent(type)) return kept;
    // An empty factory or a null result leaves the map unchanged and returns nullptr.
    std::shared_ptr<OpenSchema> joined = make ? make() : nullptr;
    if (!joined) return nullptr;
    m_openSchemas[type] = joined;
    return joined;
}

std::shared_ptr<OpenSchema> AnalyticsManager::GetOrJoinEventWithKey(std::type_index type, int key,
                                                                    const EventFactory& make) {
    if (std::shared_ptr<OpenSchema> kept = GetOpenEventWithKey(type, key)) return kept;
    std::shared_ptr<OpenSchema> joined = make ? make() : nullptr;
    if (!joined) return nullptr;
    m_openKeySchemas[key] = joined;
    return joined;
}

void AnalyticsManager::CloseEvent(std::type_index type) {
    const auto found = m_openSchemas.find(type);
    if (found == m_openSchemas.end()) return;
    std::shared_ptr<OpenSchema> event = std::move(found->second);
    // Erased before logging, so a provider that calls back into the manager no longer finds this
    // event open and cannot invalidate the iterator in use.
    m_openSchemas.erase(found);
    if (event) LogEvent(*event);
}

void AnalyticsManager::CloseEventWithKey(std::type_index type, int key) {
    std::shared_ptr<OpenSchema> event = GetOpenEventWithKey(type, key);
    if (!event) return;
    // The local pointer keeps the event alive after its entry is gone.
    m_openKeySchemas.erase(key);
    LogEvent(*event);
}

void AnalyticsManager::CloseAnyOpenEvents() {
    // Taken out first: a provider that adds events while these are sent adds to fresh maps.
    std::map<std::type_index, std::shared_ptr<OpenSchema>> byClass = std::move(m_openSchemas);
    std::map<int, std::shared_ptr<OpenSchema>> byKey = std::move(m_openKeySchemas);
    // A moved-from map is valid but its contents are unspecified; clearing makes it certainly
    // empty.
    m_openSchemas.clear();
    m_openKeySchemas.clear();
    for (auto& [type, event] : byClass) {
        if (event) LogEvent(*event);
    }
    for (auto& [key, event] : byKey) {
        if (event) LogEvent(*event);
    }
}

void AnalyticsManager::FlushSession() {
    // Closing comes first so that the providers hold the last events before they are told to
    // flush.
    CloseAnyOpenEvents();
    ForEachProvider("FlushSession", [](BaseProvider& provider) { provider.FlushSession(); });
}

void AnalyticsManager::AppSuspendHasBegun(bool suspend) {
    ForEachProvider("AppSuspendHasBegun",
                    [suspend](BaseProvider& provider) { provider.AppSuspendHasBegun(suspend); });
}

void AnalyticsManager::DoOnApplicationPause(bool pause) {
    AnalyticsSession& session = AnalyticsSession::Get();
    if (pause) {
        // The end is marked before the ENDED event is built. That event is logged ahead of the
        // open events, which FlushSession then closes, so one flush covers them all.
        session.MarkEnded();
        SessionSchema ended(SessionSchema::State::ENDED);
        LogEvent(ended);
        FlushSession();
        return;
    }
    // Runs before the STARTED event is built, so the event is created under the session now in
    // force.
    session.TryGenerateNewSessionID(true);
    SessionSchema started(SessionSchema::State::STARTED);
    LogEvent(started);
}

}  // namespace BNAnalytics
