#include "core/device/AppDelegateLoudspeaker.h"

#include <string_view>

#include "platform/device/AndroidBridge.h"
#include "platform/device/LifecycleBroadcaster.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/TypeInfo.h"
#include "platform/engine/World.h"

namespace BNCore {

namespace {
using engine::LifecycleNotification;

// The message names are the broadcaster's; the platform lists them once.
const char* Name(LifecycleNotification notification) {
    return engine::LifecycleMessageName(notification).data();
}
}  // namespace

void AppDelegateLoudspeaker::Reflect(engine::TypeInfo<AppDelegateLoudspeaker>& t) {
    using L = LifecycleNotification;
    using A = AppDelegateLoudspeaker;
    t.Method(Name(L::RegisteredForRemoteNotifications), &A::DidRegisterForRemoteNotifications)
        .Method(Name(L::FailedToRegisterForRemoteNotifications), &A::DidFailToRegisterForRemoteNotifications)
        .Method(Name(L::ReceivedRemoteNotification), &A::DidReceiveRemoteNotification)
        .Method(Name(L::ReceivedLocalNotification), &A::DidReceiveLocalNotification)
        .Method(Name(L::OpenUrl), &A::DidOpenURL)
        .Method(Name(L::ReceivedMemoryWarning), &A::DidReceiveMemoryWarning)
        .Method(Name(L::SignificantTimeChange), &A::SignificantTimeChanged)
        .Method(Name(L::WillChangeStatusBarFrame), &A::WillChangeStatusBarFrameReceived)
        .Method(Name(L::WillChangeStatusBarOrientation), &A::WillChangeStatusBarOrientationReceived)
        .Method(Name(L::DidFinishLaunching), &A::DidFinishLaunching)
        .Method(Name(L::DidBecomeActive), &A::DidBecomeActive)
        .Method(Name(L::WillResignActive), &A::WillResignActive)
        .Method(Name(L::WillTerminate), &A::WillTerminate);
}

AppDelegateLoudspeaker* AppDelegateLoudspeaker::Find() {
    engine::World* world = engine::World::Current();
    engine::GameObject* object = world ? world->FindGameObject(OBJECT_NAME) : nullptr;
    return object ? object->GetComponent<AppDelegateLoudspeaker>() : nullptr;
}

AppDelegateLoudspeaker* AppDelegateLoudspeaker::Create() {
    if (AppDelegateLoudspeaker* existing = Find()) return existing;
    engine::GameObject* object = engine::GameObject::Create(OBJECT_NAME);
    engine::Object::DontDestroyOnLoad(object);
    return object->AddComponent<AppDelegateLoudspeaker>();
}

void AppDelegateLoudspeaker::SendReadyToRecieveMessagesEvent() {
    ApplicationReadyToRecieveMessages.Send();
}

void AppDelegateLoudspeaker::SetReadyForMessages() {
    SendReadyToRecieveMessagesEvent();
    engine::AndroidBridge::Get().CallStatic(engine::native::BROADCAST_CLASS, engine::native::BROADCAST_START);
}

void AppDelegateLoudspeaker::DidRegisterForRemoteNotifications(std::string token) {
    RegisteredForRemoteNotifications.Send(token);
}
void AppDelegateLoudspeaker::DidFailToRegisterForRemoteNotifications() {
    FailedToRegisterForRemoteNotifications.Send();
}
void AppDelegateLoudspeaker::DidReceiveRemoteNotification(std::string payload) {
    ReceivedRemoteNotification.Send(payload);
}
void AppDelegateLoudspeaker::DidReceiveLocalNotification() {
    ReceivedLocalNotification.Send();
}
void AppDelegateLoudspeaker::DidOpenURL(std::string url) {
    OpenURL.Send(url);
}
void AppDelegateLoudspeaker::DidReceiveMemoryWarning() {
    ReceivedMemoryWarning.Send();
}
void AppDelegateLoudspeaker::SignificantTimeChanged() {
    SignificantTimeChange.Send();
}
void AppDelegateLoudspeaker::WillChangeStatusBarFrameReceived() {
    WillChangeStatusBarFrame.Send();
}
void AppDelegateLoudspeaker::WillChangeStatusBarOrientationReceived() {
    WillChangeStatusBarOrientation.Send();
}
void AppDelegateLoudspeaker::DidFinishLaunching() {
    ApplicationDidFinishLaunching.Send();
}
void AppDelegateLoudspeaker::DidBecomeActive() {
    ApplicationDidBecomeActive.Send();
}
void AppDelegateLoudspeaker::WillResignActive() {
    ApplicationWillResignActive.Send();
}
void AppDelegateLoudspeaker::WillTerminate() {
    ApplicationWillTerminate.Send();
}

}  // namespace BNCore
