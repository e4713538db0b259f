#pragma once
#include <memory>
#include <type_traits>
#include <typeindex>
#include <typeinfo>

#include "core/facade/ServiceRef.h"
#include "core/facade/services/IAnalyticsManager.h"

namespace BNCore {

// Analytics events. Without an analytics manager every event is accepted and dropped: keyed events
// get the key -1 and a joined event is a fresh one that nobody keeps.
class AnalyticsAccess {
public:
    static constexpr int NO_EVENT_KEY = -1;

    explicit AnalyticsAccess(ServiceRef<IAnalyticsManager> analyticsManager);

    // A closed event is sent at once; an open one (a class derived from OpenSchema) is kept open.
    template <class T>
    void AddEvent(std::shared_ptr<T> event);
    template <class T>
    void AddDebugEvent(std::shared_ptr<T> openSchema);
    template <class T>
    int AddEventWithKey(std::shared_ptr<T> baseSchema);
    template <class T>
    int AddDebugEventWithKey(std::shared_ptr<T> baseSchema);
    // The open event of class T, opened when there is none.
    template <class T>
    std::shared_ptr<T> GetOrJoinEvent();
    template <class T>
    std::shared_ptr<T> GetOrJoinEventWithKey(int key);
    // Closes the open event of class T so that it is sent.
    template <class T>
    void CloseEvent();
    template <class T>
    void CloseEventWithKey(int key);

    IAnalyticsManager* GetAnalyticsManager() const { return m_analyticsManager.Get(); }

private:
    template <class T>
    static std::shared_ptr<T> Joined(const std::shared_ptr<BNAnalytics::OpenSchema>& event);

    ServiceRef<IAnalyticsManager> m_analyticsManager;
};

template <class T>
void AnalyticsAccess::AddEvent(std::shared_ptr<T> event) {
    IAnalyticsManager* manager = m_analyticsManager.Get();
    if (!manager || !event) return;
    if constexpr (std::is_base_of_v<BNAnalytics::OpenSchema, T>) {
        manager->AddOpenEvent(std::move(event));
    } else {
        manager->AddClosedEvent(std::move(event));
    }
}

template <class T>
void AnalyticsAccess::AddDebugEvent(std::shared_ptr<T> openSchema) {
    if (IAnalyticsManager* manager = m_analyticsManager.Get(); manager && openSchema)
        manager->AddDebugEvent(std::move(openSchema));
}

template <class T>
int AnalyticsAccess::AddEventWithKey(std::shared_ptr<T> baseSchema) {
    IAnalyticsManager* manager = m_analyticsManager.Get();
    return manager && baseSchema ? manager->AddEventWithKey(std::move(baseSchema)) : NO_EVENT_KEY;
}

template <class T>
int AnalyticsAccess::AddDebugEventWithKey(std::shared_ptr<T> baseSchema) {
    IAnalyticsManager* manager = m_analyticsManager.Get();
    return manager && baseSchema ? manager->AddDebugEventWithKey(std::move(baseSchema)) : NO_EVENT_KEY;
}

template <class T>
std::shared_ptr<T> AnalyticsAccess::Joined(const std::shared_ptr<BNAnalytics::OpenSchema>& event) {
    // The manager keeps one event per class, so what it answers for T's type is a T.
    return std::static_pointer_cast<T>(event);
}

template <class T>
std::shared_ptr<T> AnalyticsAccess::GetOrJoinEvent() {
    IAnalyticsManager* manager = m_analyticsManager.Get();
    if (!manager) return std::make_shared<T>();
    return Joined<T>(
        manager->GetOrJoinEvent(std::type_index(typeid(T)), [] { return std::make_shared<T>(); }));
}

template <class T>
std::shared_ptr<T> AnalyticsAccess::GetOrJoinEventWithKey(int key) {
    IAnalyticsManager* manager = m_analyticsManager.Get();
    if (!manager) return std::make_shared<T>();
    return Joined<T>(manager->GetOrJoinEventWithKey(std::type_index(typeid(T)), key,
                                                    [] { return std::make_shared<T>(); }));
}

template <class T>
void AnalyticsAccess::CloseEvent() {
    if (IAnalyticsManager* manager = m_analyticsManager.Get())
        manager->CloseEvent(std::type_index(typeid(T)));
}

template <class T>
void AnalyticsAccess::CloseEventWithKey(int key) {
    if (IAnalyticsManager* manager = m_analyticsManager.Get())
        manager->CloseEventWithKey(std::type_index(typeid(T)), key);
}

}  // namespace BNCore
