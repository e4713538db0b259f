/*
 * Answers identifier requests by posting a text built from the stored id and tracking flag, and
 * counts them.
 */
#include "platform/device/AdvertisingIdPlugin.h"

#include "platform/device/AndroidBridge.h"
#include "platform/device/NativePluginNames.h"
#include "platform/engine/World.h"

namespace engine {

AdvertisingIdPlugin::AdvertisingIdPlugin(World& world) : m_world(world) {}

AdvertisingIdPlugin& AdvertisingIdPlugin::Get() {
    return World::Require().Service<AdvertisingIdPlugin>();
}

AndroidObject AdvertisingIdPlugin::Instance(AndroidBridge& bridge) {
    // Created on first use and kept, so later calls hand out the same object id.
    if (!m_instance) m_instance = bridge.NewObject(native::ADVERTISING_ID_CLASS);
    return m_instance;
}

void AdvertisingIdPlugin::Request() {
    ++m_requests;
    // The text is built now, so a later SetAnswer does not alter an answer already posted.
    m_world.PostMessage(native::DEVICE_SETTINGS_OBJECT, native::ON_ADVERTISING_ID_RECEIVED,
                        AnswerText(m_id, m_trackingAllowed));
}

std::string AdvertisingIdPlugin::AnswerText(const std::string& id, bool trackingAllowed) {
    return id + "~" + (trackingAllowed ? "True" : "False");
}

void AdvertisingIdPlugin::SetAnswer(std::string id, bool trackingAllowed) {
    m_id = std::move(id);
    m_trackingAllowed = trackingAllowed;
}

}  // namespace engine
