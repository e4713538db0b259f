/*
 * Exercises an event from the outside: handlers go in through Subscribe, and the Subscription held
 * by the test decides how long each one stays. Most handlers append to a local list or bump a
 * counter, and the checks compare that trace with the calls expected from Send. A handler leaves
 * when its Subscription is unsubscribed, destroyed or assigned over, when its owner's token reads
 * dead, when the event goes away, or on a registry-wide reset. The last test subscribes on worker
 * threads while the main thread sends.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/engine/Event.h"
#include "platform/engine/Log.h"

namespace {

using engine::Event;
using engine::Subscription;

// Plays an object with a lifetime. Die flips the shared flag and frees nothing, so a token handed
// out earlier can still be read and then says false.
struct Owner {
    std::shared_ptr<std::atomic<bool>> alive = std::make_shared<std::atomic<bool>>(true);
    engine::LifeToken Token() const { return alive; }
    void Die() { alive->store(false); }
};

TEST(Event, CallsHandlersInSubscriptionOrderEachSubscriptionOnce) {
    Event<int> event;
    std::vector<std::string> calls;
    auto record = [&calls](std::string name) {
        return [&calls, name](int value) { calls.push_back(name + std::to_string(value)); };
    };
    auto shared = record("s");
    Subscription a = event.Subscribe(record("a"));
    Subscription s1 = event.Subscribe(shared);
    Subscription b = event.Subscribe(record("b"));
    // Subscribing the same callable again makes a separate entry at the end of the list: the order
    // is a, s, b, s, so Send(1) gives a1 s1 b1 s1.
    Subscription s2 = event.Subscribe(shared);
    event.Send(1);
    event(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "s1", "b1", "s1", "a2", "s2", "b2", "s2"}));
    EXPECT_EQ(event.HandlerCount(), 4u);

    s1.Unsubscribe();  // only that one of the two subscriptions of `shared`
    calls.clear();
    event.Send(3);
    EXPECT_EQ(calls, (std::vector<std::string>{"a3", "b3", "s3"}));
}

TEST(Event, ChangesDuringASendApplyFromTheNextSend) {
    Event<> event;
    std::vector<std::string> calls;
    // Declared ahead of the handlers, which capture them by reference, and after the event and the
    // list, so they are destroyed before what their handlers use.
    Subscription self, later, added;
    Subscription first = event.Subscribe([&] {
        calls.push_back("first");
        self.Unsubscribe();  // not yet subscribed on the first send: a no-op
    });
    self = event.Subscribe([&] {
        calls.push_back("self");
        self.Unsubscribe();                                          // itself, while running
        later.Unsubscribe();                                         // one still to come
        added = event.Subscribe([&] { calls.push_back("added"); });  // joins later sends only
    });
    later = event.Subscribe([&] { calls.push_back("later"); });

    // All three handlers are registered by now. "first" ends self before its turn and self ends
    // later, yet both still run, because a send keeps to the handlers it began with.
    event.Send();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "self", "later"}));
    EXPECT_FALSE(self.Connected());
    EXPECT_FALSE(later.Connected());
    EXPECT_TRUE(added.Connected());

    calls.clear();
    event.Send();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "added"}));
}

TEST(Event, SkipsHandlersOfDeadOwnersEvenWhenTheyDieDuringTheSend) {
    Event<> event;
    Owner killer, victim, bystander;
    std::vector<std::string> calls;
    Subscription a = event.Subscribe(killer.Token(), [&] {
        calls.push_back("killer");
        victim.Die();
    });
    Subscription b = event.Subscribe(victim.Token(), [&] { calls.push_back("victim"); });
    Subscription c = event.Subscribe(bystander.Token(), [&] { calls.push_back("bystander"); });

    // The token is checked just before each call, unlike an unsubscribe, which waits for the next
    // send: killer runs first, and victim's handler is then skipped in this same send.
    event.Send();
    EXPECT_EQ(calls, (std::vector<std::string>{"killer", "bystander"}));
    EXPECT_FALSE(b.Connected());
    // Three were subscribed and one owner died, so two count, although nobody unsubscribed b.
    EXPECT_EQ(event.HandlerCount(), 2u);

    killer.Die();
    calls.clear();
    event.Send();
    EXPECT_EQ(calls, (std::vector<std::string>{"bystander"}));
}

TEST(Event, SubscriptionEndsWithItsLifetimeAndOutlivesTheEvent) {
    int calls = 0;
    Subscription outliving;
    {
        Event<> event;
        {
            Subscription scoped = event.Subscribe([&] { ++calls; });
            event.Send();
        }
        EXPECT_EQ(event.HandlerCount(), 0u);

        Subscription moved = event.Subscribe([&] { calls += 10; });
        outliving = std::move(moved);  // the move keeps the handler registered
        EXPECT_FALSE(moved.Connected());
        event.Send();
        EXPECT_TRUE(outliving.Connected());

        Subscription replaced = event.Subscribe([&] { calls += 100; });
        replaced = event.Subscribe([&] { calls += 1000; });  // assigning over it ends the old one
        EXPECT_EQ(event.HandlerCount(), 2u);
        // Runs the handlers worth 10 and 1000. With 1 from scoped and 10 from the send before, the
        // total is 1021; a 100 in it would mean the replaced handler had survived.
        event.Send();
    }
    EXPECT_EQ(calls, 1 + 10 + 10 + 1000);
    EXPECT_FALSE(outliving.Connected());
    outliving.Unsubscribe();  // the event is gone: nothing to do, nothing to crash
}

TEST(Event, KeepsOrderThroughManyUnsubscribesWithoutSends) {
    // Removals between sends change the list in place and compact it once removals dominate.
    Event<> event;
    std::vector<int> calls;
    std::vector<Subscription> subs;
    // The vector relocates its elements as it grows, so a Subscription has to keep its handler
    // registered when it changes address.
    for (int i = 0; i < 100; ++i) subs.push_back(event.Subscribe([&calls, i] { calls.push_back(i); }));
    std::vector<int> expected;
    for (int i = 0; i < 100; ++i) {
        if (i % 4 == 0) {
            expected.push_back(i);
        } else {
            subs[static_cast<std::size_t>(i)].Unsubscribe();
        }
    }
    // 25 of the 100 are left (0, 4, up to 96). A handler added after the removals must still land
    // behind them, which makes 26 with 100 last.
    subs.push_back(event.Subscribe([&calls] { calls.push_back(100); }));
    expected.push_back(100);
    EXPECT_TRUE(subs[4].Connected());
    EXPECT_FALSE(subs[5].Connected());

    event.Send();
    EXPECT_EQ(calls, expected);
    EXPECT_EQ(event.HandlerCount(), expected.size());
}

TEST(Event, ThrowingHandlerIsLoggedAndTheSendGoesOn) {
    std::vector<std::string> errors;
    auto previous = engine::Log::SetSink([&errors](engine::LogLevel level, std::string_view text) {
        if (level == engine::LogLevel::Error) errors.emplace_back(text);
    });
    Event<const std::string&> event;
    std::vector<std::string> calls;
    Subscription a = event.Subscribe([](const std::string& what) { throw std::runtime_error(what); });
    // An int is no std::exception, so the send has to contain this one without a what() text; only
    // its presence in the log is checked.
    Subscription b = event.Subscribe([](const std::string&) { throw 42; });
    Subscription c = event.Subscribe([&calls](const std::string& what) { calls.push_back(what); });
    event.Send("boom");
    // Put back before the checks: the sink refers to the local errors, and a failing ASSERT_EQ
    // returns from the test at once.
    engine::Log::SetSink(std::move(previous));

    EXPECT_EQ(calls, (std::vector<std::string>{"boom"}));
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("boom"), std::string::npos);
    EXPECT_EQ(event.HandlerCount(), 3u);  // a faulty handler stays subscribed
}

TEST(Event, RefusesAnEmptyHandler) {
    Event<int> event;
    // An empty function is turned down when subscribing, so it never reaches a send, where calling
    // it would throw.
    EXPECT_THROW((void)event.Subscribe(std::function<void(int)>{}), engine::Error);
    EXPECT_EQ(event.HandlerCount(), 0u);
}

TEST(Event, ResetAllEmptiesEveryLiveEvent) {
    static Event<> s_hubEvent;  // as a hub's static member would be
    Event<int> local;
    int calls = 0;
    Subscription a = s_hubEvent.Subscribe([&] { ++calls; });
    Subscription b = local.Subscribe([&](int) { ++calls; });

    engine::EventRegistry::ResetAll();
    EXPECT_FALSE(a.Connected());
    EXPECT_FALSE(b.Connected());
    s_hubEvent.Send();
    local.Send(1);
    EXPECT_EQ(calls, 0);

    // Two sends to this one handler make 2. If the stale b removed it in between, the count would
    // stay at 1.
    Subscription c = local.Subscribe([&](int) { ++calls; });
    local.Send(1);
    b.Unsubscribe();  // a stale subscription must not remove the new handler
    local.Send(1);
    EXPECT_EQ(calls, 2);
}

TEST(Event, SubscribingFromOtherThreadsWhileSending) {
    Event<int> event;
    std::atomic<int> permanentCalls{0};
    Subscription permanent = event.Subscribe([&](int) { ++permanentCalls; });
    std::atomic<bool> go{false};
    std::atomic<bool> stop{false};
    std::atomic<int> transientCalls{0};

    std::vector<std::thread> workers;
    for (int t = 0; t < 4; ++t) {
        workers.emplace_back([&] {
            while (!go) std::this_thread::yield();
            // The stop flag ends the loop early once the sends are done, so the number of rounds,
            // and with it transientCalls, depends on timing and is not checked.
            for (int i = 0; i < 200 && !stop; ++i) {
                Subscription s = event.Subscribe([&](int) { ++transientCalls; });
                std::optional<Subscription> other;
                // Even rounds hold two subscriptions and odd rounds one; both end with the round,
                // so handlers come and go in the middle of sends.
                if (i % 2 == 0) other.emplace(event.Subscribe([&](int) { ++transientCalls; }));
            }
        });
    }
    constexpr int SENDS = 2000;
    go = true;
    for (int i = 0; i < SENDS; ++i) event.Send(i);
    stop = true;
    // Join before counting: only then have the workers' subscriptions ended, leaving the permanent
    // one, which must have heard each of the 2000 sends exactly once.
    for (std::thread& worker : workers) worker.join();

    EXPECT_EQ(permanentCalls.load(), SENDS);
    EXPECT_EQ(event.HandlerCount(), 1u);
}

}  // namespace
