/*
 * Follows application lifecycle notifications from the broadcaster through the loudspeaker to its
 * static events. The fixture subscribes to those events and writes what it hears into one list, so
 * a test can compare both content and order. SetReadyForMessages opens the path, and notifications
 * sent afterwards wait for the next Step before they are heard.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/device/AppDelegateLoudspeaker.h"
#include "core/device/DeviceTypes.h"
#include "platform/device/LifecycleBroadcaster.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "tests/support/TestWorld.h"

namespace {

using BNCore::AppDelegateLoudspeaker;
using engine::LifecycleNotification;

// What a service subscribed to the loudspeaker hears, in order.
class LoudspeakerTest : public TestWorld {
protected:
    LoudspeakerTest() {
        BNCore::RegisterDeviceTypes();
        using A = AppDelegateLoudspeaker;
        // Builds a handler that holds the text pointer by value, so it stays valid after note
        // returns; the string literals passed in live for the whole program.
        const auto note = [this](const char* what) { return [this, what] { m_heard.push_back(what); }; };
        m_subs.Add(A::ApplicationReadyToRecieveMessages.Subscribe(note("ready")));
        m_subs.Add(A::ApplicationDidFinishLaunching.Subscribe(note("launched")));
        m_subs.Add(A::ApplicationDidBecomeActive.Subscribe(note("active")));
        m_subs.Add(A::ApplicationWillResignActive.Subscribe(note("resign")));
        m_subs.Add(A::ApplicationWillTerminate.Subscribe(note("terminate")));
        m_subs.Add(A::ReceivedMemoryWarning.Subscribe(note("memory")));
        m_subs.Add(A::RegisteredForRemoteNotifications.Subscribe(
            [this](std::string token) { m_heard.push_back("token " + token); }));
        m_subs.Add(A::OpenURL.Subscribe([this](std::string url) { m_heard.push_back("url " + url); }));
    }

    engine::LifecycleBroadcaster& Broadcaster() { return World().Service<engine::LifecycleBroadcaster>(); }

    engine::Subscriptions m_subs;
    std::vector<std::string> m_heard;
};

TEST_F(LoudspeakerTest, TheBroadcastersNotificationsReachTheServiceLayerOnceItIsReady) {
    AppDelegateLoudspeaker* loudspeaker = AppDelegateLoudspeaker::Create();
    EXPECT_EQ(loudspeaker->GetGameObject()->GetName(), "AppDelegateLoudspeaker");
    EXPECT_FALSE(Broadcaster().Broadcast(LifecycleNotification::ReceivedMemoryWarning));  // not started yet

    loudspeaker->SetReadyForMessages();
    // The ready event is raised inside SetReadyForMessages, while "launched" and "active" need a
    // frame to arrive.
    EXPECT_EQ(m_heard, std::vector<std::string>{"ready"});
    EXPECT_TRUE(Broadcaster().IsStarted());
    Step();
    EXPECT_EQ(m_heard, (std::vector<std::string>{"ready", "launched", "active"}));

    // A pause is heard as "resign", the first of the five entries that the next Step adds to the
    // three already there.
    Broadcaster().ApplicationPaused(true);
    Broadcaster().MemoryWarning();
    Broadcaster().Broadcast(LifecycleNotification::RegisteredForRemoteNotifications, "push-token");
    Broadcaster().Broadcast(LifecycleNotification::OpenUrl, "https://example.org/a");
    Broadcaster().Terminating();
    EXPECT_EQ(m_heard.size(), 3u);  // delivered on the next frame, never inside the call
    Step();
    EXPECT_EQ(m_heard,
              (std::vector<std::string>{"ready", "launched", "active", "resign", "memory", "token push-token",
                                        "url https://example.org/a", "terminate"}));
}

TEST_F(LoudspeakerTest, EveryBroadcasterMessageHasItsReceiver) {
    AppDelegateLoudspeaker::Create()->SetReadyForMessages();
    // Walks the enumerators by number from 0 to WillTerminate, so a new notification has to be
    // placed before that one to be covered. The same "x" payload goes with each, whether its
    // receiver takes text or not.
    for (int n = 0; n <= static_cast<int>(LifecycleNotification::WillTerminate); ++n)
        Broadcaster().Broadcast(static_cast<LifecycleNotification>(n), "x");
    Step();
    // A message without a receiver would show up as a warning containing "dropped", which is why
    // the log is checked and not the list of heard events.
    EXPECT_FALSE(LogContains(engine::LogLevel::Warning, "dropped"));
}

}  // namespace
