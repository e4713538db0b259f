#pragma once
#include <functional>
#include <memory>
#include <typeindex>

namespace BNAnalytics {
class BaseSchema;
class OpenSchema;
}  // namespace BNAnalytics

namespace BNCore {

// Analytics events, their sessions and their delivery.
class IAnalyticsManager {
public:
    using EventFactory = std::function<std::shared_ptr<BNAnalytics::OpenSchema>()>;

    virtual ~IAnalyticsManager() = default;
    virtual void Initialise() = 0;
    // A closed event, handed over for sending.
    virtual void AddClosedEvent(std::shared_ptr<BNAnalytics::BaseSchema> event) = 0;
    virtual void AddOpenEvent(std::shared_ptr<BNAnalytics::OpenSchema> event) = 0;
    virtual void AddDebugEvent(std::shared_ptr<BNAnalytics::OpenSchema> event) = 0;
    // Opens a joinable event and returns its key.
    virtual int AddEventWithKey(std::shared_ptr<BNAnalytics::BaseSchema> event) = 0;
    virtual int AddDebugEventWithKey(std::shared_ptr<BNAnalytics::BaseSchema> event) = 0;
    // The open event of a class (or under a key), made with `make` when there is none.
    virtual std::shared_ptr<BNAnalytics::OpenSchema> GetOrJoinEvent(std::type_index type,
                                                                    const EventFactory& make) = 0;
    virtual std::shared_ptr<BNAnalytics::OpenSchema> GetOrJoinEventWithKey(std::type_index type, int key,
                                                                           const EventFactory& make) = 0;
    virtual void CloseEvent(std::type_index type) = 0;
    virtual void CloseEventWithKey(std::type_index type, int key) = 0;
    // Lifecycle, in the order the boot's fan-out calls them.
    virtual void AppSuspendHasBegun(bool suspend) = 0;
    virtual void DoOnApplicationPause(bool pause) = 0;
    virtual void FlushSession() = 0;
};

}  // namespace BNCore
