#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/WorldService.h"

namespace engine {

class World;

// What the app-lifecycle broadcaster tells the app, each sent as a named message to the object
// "AppDelegateLoudspeaker" (method = LifecycleMessageName).
enum class LifecycleNotification {
    RegisteredForRemoteNotifications,  // argument: the push token
    FailedToRegisterForRemoteNotifications,
    ReceivedRemoteNotification,  // argument: the payload
    ReceivedLocalNotification,
    OpenUrl,  // argument: the url
    ReceivedMemoryWarning,
    SignificantTimeChange,
    WillChangeStatusBarFrame,
    WillChangeStatusBarOrientation,
    DidFinishLaunching,
    DidBecomeActive,
    WillResignActive,
    WillTerminate,
};

std::string_view LifecycleMessageName(LifecycleNotification notification);

// The desktop's app-lifecycle broadcaster. Until the game starts it (the bridge's "Start") it
// sends nothing; starting it announces the launch and the app becoming active. After that the
// host (or a test) reports what happens to the app and the broadcaster relays it; delivery is on
// the main thread before the next frame's fixed steps.
class LifecycleBroadcaster : public WorldService {
public:
    explicit LifecycleBroadcaster(World& world) : m_world(world) {}
    static LifecycleBroadcaster& Get();

    // Starting twice starts once.
    void Start();
    bool IsStarted() const { return m_started; }
    // False (and nothing sent) before Start.
    bool Broadcast(LifecycleNotification notification, std::string argument = {});
    // The app lost (true) or regained (false) the foreground.
    void ApplicationPaused(bool paused);
    void MemoryWarning() { Broadcast(LifecycleNotification::ReceivedMemoryWarning); }
    void Terminating() { Broadcast(LifecycleNotification::WillTerminate); }

    // Every notification sent, in order.
    const std::vector<LifecycleNotification>& Sent() const { return m_sent; }

private:
    World& m_world;
    bool m_started = false;
    std::vector<LifecycleNotification> m_sent;
};

}  // namespace engine
