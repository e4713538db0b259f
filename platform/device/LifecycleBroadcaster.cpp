/*
 * Turns lifecycle notifications into named messages posted to one fixed object in the world.
 * Control funnels through Broadcast, which checks the started flag, records the notification and
 * posts its message; Start, the pause report and the small helpers in the header all go through
 * it. Start has to come first, because until then Broadcast refuses everything.
 */
#include "platform/device/LifecycleBroadcaster.h"

#include "platform/device/NativePluginNames.h"
#include "platform/engine/World.h"

namespace engine {

// The returned views point at string literals, so they stay valid for the whole run.
std::string_view LifecycleMessageName(LifecycleNotification notification) {
    switch (notification) {
        case LifecycleNotification::RegisteredForRemoteNotifications:
            return "_BroadcastUIApplicationDidRegisterForRemoteNotificationsNotification";
        case LifecycleNotification::FailedToRegisterForRemoteNotifications:
            return "_BroadcastUIApplicationDidFailToRegisterForRemoteNotificationsNotification";
        case LifecycleNotification::ReceivedRemoteNotification:
            return "_BroadcastUIApplicationDidReceiveRemoteNotificationNotification";
        case LifecycleNotification::ReceivedLocalNotification:
            return "_BroadcastUIApplicationDidReceiveLocalNotificationNotification";
        case LifecycleNotification::OpenUrl:
            return "_BroadcastUIApplicationDidOpenURL";
        case LifecycleNotification::ReceivedMemoryWarning:
            return "_BroadcastUIApplicationDidReceiveMemoryWarningNotification";
        case LifecycleNotification::SignificantTimeChange:
            return "_BroadcastUIApplicationSignificantTimeChangeNotification";
        case LifecycleNotification::WillChangeStatusBarFrame:
            return "_BroadcastUIApplicationWillChangeStatusBarFrameNotification";
        case LifecycleNotification::WillChangeStatusBarOrientation:
            return "_BroadcastUIApplicationWillChangeStatusBarOrientationNotification";
        case LifecycleNotification::DidFinishLaunching:
            return "_BroadcastUIApplicationDidFinishLaunchingNotification";
        case LifecycleNotification::DidBecomeActive:
            return "_BroadcastUIApplicationDidBecomeActiveNotification";
        case LifecycleNotification::WillResignActive:
            return "_BroadcastUIApplicationWillResignActiveNotification";
        case LifecycleNotification::WillTerminate:
            return "_BroadcastUIApplicationWillTerminateNotification";
    }
    // Reached only by a value that is none of the enumerators, such as a cast integer; the name is
    // then empty.
    return {};
}

LifecycleBroadcaster& LifecycleBroadcaster::Get() {
    return World::Require().Service<LifecycleBroadcaster>();
}

void LifecycleBroadcaster::Start() {
    // Without this check a second Start would announce the launch again.
    if (m_started) return;
    // Set before the two broadcasts, since Broadcast drops whatever it is given while the flag is
    // unset.
    m_started = true;
    Broadcast(LifecycleNotification::DidFinishLaunching);
    Broadcast(LifecycleNotification::DidBecomeActive);
}

bool LifecycleBroadcaster::Broadcast(LifecycleNotification notification, std::string argument) {
    if (!m_started) return false;
    // Recorded before posting, so Sent() lists notifications in the order they were posted and
    // leaves out refused ones.
    m_sent.push_back(notification);
    m_world.PostMessage(native::LIFECYCLE_OBJECT, std::string(LifecycleMessageName(notification)),
                        std::move(argument));
    return true;
}

// Repeated reports are not filtered. Start, then paused true, then false leaves
// DidFinishLaunching, DidBecomeActive, WillResignActive, DidBecomeActive in Sent().
void LifecycleBroadcaster::ApplicationPaused(bool paused) {
    Broadcast(paused ? LifecycleNotification::WillResignActive : LifecycleNotification::DidBecomeActive);
}

}  // namespace engine
