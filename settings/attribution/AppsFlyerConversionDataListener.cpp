/*
 * Bridges the attribution SDK to the rest of the program: a named persistent object receives the
 * SDK's messages and passes them on as static events. Listeners subscribe to those events and need
 * no pointer to the object, so they can subscribe before CreateOnce makes it.
 */
#include "settings/attribution/AppsFlyerConversionDataListener.h"

#include "platform/device/InstallAttributionSdk.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/TypeInfo.h"
#include "platform/engine/World.h"

namespace BNAttribution {

// The strings are the names under which the SDK's messages find these methods, so they must stay
// as the SDK sends them.
void AppsFlyerConversionDataListener::Reflect(engine::TypeInfo<AppsFlyerConversionDataListener>& t) {
    t.Method("onConversionDataSuccess", &AppsFlyerConversionDataListener::onConversionDataSuccess)
        .Method("onConversionDataFail", &AppsFlyerConversionDataListener::onConversionDataFail)
        .Method("onAppOpenAttribution", &AppsFlyerConversionDataListener::onAppOpenAttribution)
        .Method("onAppOpenAttributionFailure", &AppsFlyerConversionDataListener::onAppOpenAttributionFailure);
}

// Searches by object name on each call instead of caching a pointer; null without a world, the
// object or the component.
AppsFlyerConversionDataListener* AppsFlyerConversionDataListener::Instance() {
    engine::World* world = engine::World::Current();
    engine::GameObject* object = world ? world->FindGameObject(OBJECT_NAME) : nullptr;
    return object ? object->GetComponent<AppsFlyerConversionDataListener>() : nullptr;
}

AppsFlyerConversionDataListener* AppsFlyerConversionDataListener::CreateOnce() {
    if (AppsFlyerConversionDataListener* existing = Instance()) return existing;
    engine::GameObject* object = engine::GameObject::Create(OBJECT_NAME);
    // Keeps the object through scene changes, so later calls find it instead of making a second
    // one.
    engine::Object::DontDestroyOnLoad(object);
    return object->AddComponent<AppsFlyerConversionDataListener>();
}

void AppsFlyerConversionDataListener::Awake() {
    // Subscribed with the component's life token; the lambda captures nothing and touches only a
    // static event.
    m_requestResponse = engine::InstallAttributionSdk::Get().RequestResponse().Subscribe(
        GetLifeToken(), [](int status, const std::string& description) {
            OnAppsFlyerStartedEvent.Send(status, description);
        });
}

}  // namespace BNAttribution
