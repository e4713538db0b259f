#pragma once
#include <string>

#include "platform/device/NativePluginNames.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/TypeOf.h"

namespace BNCore {

// Relays the native app-lifecycle broadcaster's notifications as static events. It lives on a
// persistent object whose name is fixed because the broadcaster addresses its messages to it:
// "AppDelegateLoudspeaker". Each message raises its event (a send without listeners does nothing).
// Pause, resume and quit reach the boot from the host, not from here.
class AppDelegateLoudspeaker : public engine::Behaviour {
public:
    static constexpr const char* OBJECT_NAME = engine::native::LIFECYCLE_OBJECT;

    inline static engine::Event<std::string> RegisteredForRemoteNotifications;  // the push token
    inline static engine::Event<> FailedToRegisterForRemoteNotifications;
    inline static engine::Event<std::string> ReceivedRemoteNotification;  // the payload
    inline static engine::Event<> ReceivedLocalNotification;
    inline static engine::Event<std::string> OpenURL;  // the url
    inline static engine::Event<> ReceivedMemoryWarning;
    inline static engine::Event<> SignificantTimeChange;
    inline static engine::Event<> WillChangeStatusBarFrame;
    inline static engine::Event<> WillChangeStatusBarOrientation;
    inline static engine::Event<> ApplicationDidFinishLaunching;
    inline static engine::Event<> ApplicationDidBecomeActive;
    inline static engine::Event<> ApplicationWillResignActive;
    inline static engine::Event<> ApplicationWillTerminate;
    // Raised by SetReadyForMessages, just before the broadcaster is started.
    inline static engine::Event<> ApplicationReadyToRecieveMessages;

    static void Reflect(engine::TypeInfo<AppDelegateLoudspeaker>& t);
    // The live loudspeaker of the current world, made on a new persistent object when there is none.
    static AppDelegateLoudspeaker* Create();
    // The live loudspeaker of the current world, or null.
    static AppDelegateLoudspeaker* Find();
    static void SendReadyToRecieveMessagesEvent();

    // Called by the boot right after it adds the component: raises
    // ApplicationReadyToRecieveMessages, then starts the native broadcaster ("Start").
    void SetReadyForMessages();

    // --- native messages, reflected under their "_BroadcastUIApplication..." names ---
    void DidRegisterForRemoteNotifications(std::string token);
    void DidFailToRegisterForRemoteNotifications();
    void DidReceiveRemoteNotification(std::string payload);
    void DidReceiveLocalNotification();
    void DidOpenURL(std::string url);
    void DidReceiveMemoryWarning();
    void SignificantTimeChanged();
    void WillChangeStatusBarFrameReceived();
    void WillChangeStatusBarOrientationReceived();
    void DidFinishLaunching();
    void DidBecomeActive();
    void WillResignActive();
    void WillTerminate();
};

}  // namespace BNCore
