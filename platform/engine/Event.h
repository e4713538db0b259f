#pragma once
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/engine/Error.h"
#include "platform/engine/LifeToken.h"

namespace engine {

namespace detail {

// One registered handler. `fn` points at a std::function<void(Args...)> of the owning event; it is
// null once the handler was removed (a tombstone, dropped at the next copy or compaction).
struct EventHandler {
    std::uint64_t id = 0;
    LifeToken owner;
    std::shared_ptr<const void> fn;
};
using EventHandlerList = std::vector<EventHandler>;

// The type-erased shared state of an Event. Sends read an immutable snapshot of the list; changes
// copy the list only when a send may still be reading it, so a burst of subscriptions between two
// sends costs one copy, not one per subscription.
class EventCore {
public:
    EventCore();
    ~EventCore();
    EventCore(const EventCore&) = delete;
    EventCore& operator=(const EventCore&) = delete;

    std::uint64_t Add(LifeToken owner, std::shared_ptr<const void> fn);
    bool Remove(std::uint64_t id);
    bool Contains(std::uint64_t id) const;
    std::size_t Count() const;
    std::shared_ptr<const EventHandlerList> Snapshot() const;

    // Drops every handler. Returns the old list so the caller can release it (and whatever the
    // handlers captured) outside its own locks.
    std::shared_ptr<EventHandlerList> TakeAll();

private:
    EventHandlerList& Writable(std::shared_ptr<EventHandlerList>& released);
    // The registered (not removed) handler with this id in m_list, or null. Call under the lock.
    EventHandler* Find(std::uint64_t id) const;

    mutable std::mutex m_mutex;
    std::shared_ptr<EventHandlerList> m_list;
    mutable bool m_shared = false;  // a snapshot of m_list was handed out
    std::size_t m_removed = 0;      // tombstones in m_list
    std::uint64_t m_nextId = 0;
};

void ReportHandlerException(const std::exception_ptr& error);

}  // namespace detail

template <typename... Args>
class Event;

// Keeps one handler registered; destroying, moving over or unsubscribing it removes the handler.
// Holds only a weak link to the event, so it may outlive the event, and it may be reset from inside
// its own handler during a send.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    Subscription(Subscription&& other) noexcept;
    Subscription& operator=(Subscription&& other) noexcept;
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription();

    void Unsubscribe();
    // True while the event lives, the handler is registered and its owner (if any) is alive.
    bool Connected() const;

private:
    template <typename... Args>
    friend class Event;
    Subscription(std::weak_ptr<detail::EventCore> event, std::uint64_t id)
        : m_event(std::move(event)), m_id(id) {}

    std::weak_ptr<detail::EventCore> m_event;
    std::uint64_t m_id = 0;
};

// Many subscriptions of one component, all ended together.
class Subscriptions {
public:
    void Add(Subscription subscription) { m_items.push_back(std::move(subscription)); }
    void Clear() { m_items.clear(); }
    std::size_t Size() const { return m_items.size(); }

private:
    std::vector<Subscription> m_items;
};

// Every live event, so a test can start from empty hubs.
class EventRegistry {
public:
    // Removes the handlers of every live event. Sends in progress finish with their snapshot.
    static void ResetAll();
};

// A list of handlers called in subscription order. Subscribing and unsubscribing are safe from any
// thread; a send calls the handlers registered when it began, skipping those whose owner is dead
// at the moment of the call. An exception leaving a handler is logged and the send goes on.
template <typename... Args>
class Event {
    static_assert((!std::is_rvalue_reference_v<Args> && ...),
                  "handlers of one send share its arguments; pass by value or by reference");

public:
    using Handler = std::function<void(Args...)>;

    Event() : m_core(std::make_shared<detail::EventCore>()) {}
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    Subscription Subscribe(Handler handler) { return Subscribe(LifeToken{}, std::move(handler)); }

    // The handler is skipped whenever `owner` reads dead; an empty token never does.
    Subscription Subscribe(LifeToken owner, Handler handler) {
        if (!handler) throw Error("Event::Subscribe: empty handler");
        auto fn = std::make_shared<const Handler>(std::move(handler));
        const std::uint64_t id = m_core->Add(std::move(owner), std::move(fn));
        return Subscription(m_core, id);
    }

    void Send(Args... args) const {
        const std::shared_ptr<const detail::EventHandlerList> list = m_core->Snapshot();
        for (const detail::EventHandler& entry : *list) {
            if (!entry.fn || !IsAlive(entry.owner)) continue;
            try {
                (*static_cast<const Handler*>(entry.fn.get()))(args...);
            } catch (...) {
                detail::ReportHandlerException(std::current_exception());
            }
        }
    }

    void operator()(Args... args) const { Send(args...); }

    // Handlers a send would call now.
    std::size_t HandlerCount() const { return m_core->Count(); }

private:
    std::shared_ptr<detail::EventCore> m_core;
};

}  // namespace engine
