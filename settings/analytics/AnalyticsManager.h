#pragma once
#include <map>
#include <memory>
#include <typeindex>
#include <vector>

#include "core/facade/services/IAnalyticsManager.h"
#include "platform/engine/Event.h"

namespace engine {
class World;
}

namespace BNAnalytics {

class BaseProvider;
class BaseSchema;
class OpenSchema;

// Receives every analytics event of the game: keeps the open ones (by class, or under a key) until
// they are closed or the app pauses or quits, hands finished ones to its providers, keeps the game
// session id and sends "app_session" and, once per install, "player_install". The providers (the
// event stream, then the debug provider) are chosen once, at Initialise, and only when the settings
// document held then enables the stream. Main thread only.
class AnalyticsManager : public BNCore::IAnalyticsManager {
public:
    // Lets the boot make this service (a maker for IAnalyticsManager in the world's BootFactories).
    static void RegisterWithBoot(engine::World& world);

    AnalyticsManager();
    ~AnalyticsManager() override;

    // --- BNCore::IAnalyticsManager ---
    void Initialise() override;
    void AddClosedEvent(std::shared_ptr<BaseSchema> event) override;
    void AddOpenEvent(std::shared_ptr<OpenSchema> event) override;
    void AddDebugEvent(std::shared_ptr<OpenSchema> event) override;
    // -1 when the event is not an open one or the next key is already taken.
    int AddEventWithKey(std::shared_ptr<BaseSchema> event) override;
    int AddDebugEventWithKey(std::shared_ptr<BaseSchema> event) override;
    std::shared_ptr<OpenSchema> GetOrJoinEvent(std::type_index type, const EventFactory& make) override;
    std::shared_ptr<OpenSchema> GetOrJoinEventWithKey(std::type_index type, int key,
                                                      const EventFactory& make) override;
    void CloseEvent(std::type_index type) override;
    void CloseEventWithKey(std::type_index type, int key) override;
    void AppSuspendHasBegun(bool suspend) override;
    void DoOnApplicationPause(bool pause) override;
    void FlushSession() override;

    void DoOnApplicationQuit() { FlushSession(); }
    // The open event kept under the class (under the key, when it is of that class), or none.
    std::shared_ptr<OpenSchema> GetOpenEvent(std::type_index type) const;
    std::shared_ptr<OpenSchema> GetOpenEventWithKey(std::type_index type, int key) const;

    const std::vector<std::unique_ptr<BaseProvider>>& Providers() const { return m_providersList; }
    bool IsEventWhitelisted() const { return true; }

private:
    // Hands the event to every provider; the number that took it without failing.
    int LogEvent(BaseSchema& event);
    void TrySendPlayerInstallEvent();
    void CloseAnyOpenEvents();
    static bool DebugModeOn();
    template <class F>
    void ForEachProvider(const char* what, F&& call);

    std::vector<std::unique_ptr<BaseProvider>> m_providersList;
    std::map<std::type_index, std::shared_ptr<OpenSchema>> m_openSchemas;
    std::map<int, std::shared_ptr<OpenSchema>> m_openKeySchemas;
    int m_openSchemaKeyIndex = 0;
    // Writes the backend cache file once the quit's last batch is queued, so it reaches the next run.
    engine::Subscription m_quitWritten;
};

}  // namespace BNAnalytics
