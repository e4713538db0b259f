#include "platform/engine/Event.h"

#include <algorithm>
#include <string>
#include <unordered_set>

#include "platform/engine/Log.h"

namespace engine {
namespace detail {
namespace {

// Compact in place once this many tombstones make up more than half of a list.
constexpr std::size_t MIN_TOMBSTONES_TO_COMPACT = 16;

struct Registry {
    std::mutex mutex;
    std::unordered_set<EventCore*> events;
};

// Never destroyed: events that are static members of hubs unregister during static destruction,
// in an order nobody controls.
Registry& TheRegistry() {
    static Registry* s_registry = new Registry;
    return *s_registry;
}

bool IsCallable(const EventHandler& entry) {
    return entry.fn && IsAlive(entry.owner);
}

}  // namespace

EventCore::EventCore() : m_list(std::make_shared<EventHandlerList>()) {
    Registry& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    registry.events.insert(this);
}

EventCore::~EventCore() {
    Registry& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    registry.events.erase(this);
}

// Handlers are appended with rising ids and compaction keeps their order, so the list is sorted.
EventHandler* EventCore::Find(std::uint64_t id) const {
    auto it = std::lower_bound(m_list->begin(), m_list->end(), id,
                               [](const EventHandler& entry, std::uint64_t key) { return entry.id < key; });
    if (it == m_list->end() || it->id != id || !it->fn) return nullptr;
    return &*it;
}

// The list to change under the lock: a fresh copy (without removed or dead handlers) when a send
// may still read the current one or when tombstones have piled up. The replaced list goes to
// `released`, to be freed by the caller after unlocking, since freeing runs handler destructors.
EventHandlerList& EventCore::Writable(std::shared_ptr<EventHandlerList>& released) {
    const bool crowded = m_removed >= MIN_TOMBSTONES_TO_COMPACT && m_removed * 2 > m_list->size();
    if (m_shared || crowded) {
        auto fresh = std::make_shared<EventHandlerList>();
        fresh->reserve(m_list->size() - m_removed + 1);
        std::copy_if(m_list->begin(), m_list->end(), std::back_inserter(*fresh), IsCallable);
        released = std::exchange(m_list, std::move(fresh));
        m_shared = false;
        m_removed = 0;
    }
    return *m_list;
}

std::uint64_t EventCore::Add(LifeToken owner, std::shared_ptr<const void> fn) {
    std::shared_ptr<EventHandlerList> released;
    std::lock_guard lock(m_mutex);
    const std::uint64_t id = ++m_nextId;
    Writable(released).push_back(EventHandler{id, std::move(owner), std::move(fn)});
    return id;
}

bool EventCore::Remove(std::uint64_t id) {
    std::shared_ptr<EventHandlerList> released;
    std::shared_ptr<const void> removed;
    LifeToken owner;
    std::lock_guard lock(m_mutex);
    if (!Find(id)) return false;
    Writable(released);
    EventHandler* entry = Find(id);
    if (!entry) return false;  // its owner died and the copy dropped it: gone either way
    removed = std::move(entry->fn);
    owner = std::move(entry->owner);
    ++m_removed;
    return true;
}

bool EventCore::Contains(std::uint64_t id) const {
    std::lock_guard lock(m_mutex);
    const EventHandler* entry = Find(id);
    return entry && IsAlive(entry->owner);
}

std::size_t EventCore::Count() const {
    std::lock_guard lock(m_mutex);
    return static_cast<std::size_t>(std::count_if(m_list->begin(), m_list->end(), IsCallable));
}

std::shared_ptr<const EventHandlerList> EventCore::Snapshot() const {
    std::lock_guard lock(m_mutex);
    m_shared = true;
    return m_list;
}

std::shared_ptr<EventHandlerList> EventCore::TakeAll() {
    std::lock_guard lock(m_mutex);
    m_shared = false;
    m_removed = 0;
    return std::exchange(m_list, std::make_shared<EventHandlerList>());
}

void ReportHandlerException(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        Log::Error(std::string("event handler threw: ") + e.what());
    } catch (...) {
        Log::Error("event handler threw a non-standard exception");
    }
}

}  // namespace detail

Subscription::Subscription(Subscription&& other) noexcept
    : m_event(std::move(other.m_event)), m_id(std::exchange(other.m_id, 0)) {}

Subscription& Subscription::operator=(Subscription&& other) noexcept {
    if (this != &other) {
        Unsubscribe();
        m_event = std::move(other.m_event);
        m_id = std::exchange(other.m_id, 0);
    }
    return *this;
}

Subscription::~Subscription() {
    Unsubscribe();
}

void Subscription::Unsubscribe() {
    if (auto event = m_event.lock()) event->Remove(m_id);
    m_event.reset();
    m_id = 0;
}

bool Subscription::Connected() const {
    auto event = m_event.lock();
    return event && event->Contains(m_id);
}

void EventRegistry::ResetAll() {
    std::vector<std::shared_ptr<detail::EventHandlerList>> released;
    {
        detail::Registry& registry = detail::TheRegistry();
        std::lock_guard lock(registry.mutex);
        released.reserve(registry.events.size());
        for (detail::EventCore* event : registry.events) released.push_back(event->TakeAll());
    }
}

}  // namespace engine
