#pragma once
#include <string>

#include "platform/device/BridgeValue.h"
#include "platform/engine/WorldService.h"

namespace engine {

class AndroidBridge;
class World;

// The desktop's advertising-identifier plugin. A desktop has no advertising identifier and lets
// nobody track the player: every request is answered with the all-zero identifier and tracking
// not allowed. Each request posts one answer, "<id>~<True|False>", as the named message
// "_OnAdvertisingIDReceived" to the object "DeviceSettingsManager"; it arrives on the main thread
// before the next frame's fixed steps, never inside the requesting call.
class AdvertisingIdPlugin : public WorldService {
public:
    static constexpr const char* ZERO_ID = "00000000-0000-0000-0000-000000000000";

    explicit AdvertisingIdPlugin(World& world);
    static AdvertisingIdPlugin& Get();

    // The plugin instance "getInstance" hands out (one per run).
    AndroidObject Instance(AndroidBridge& bridge);
    // One native request.
    void Request();
    int RequestCount() const { return m_requests; }
    // The message text of an answer.
    static std::string AnswerText(const std::string& id, bool trackingAllowed);

    // What later requests answer (tests).
    void SetAnswer(std::string id, bool trackingAllowed);

private:
    World& m_world;
    AndroidObject m_instance;
    std::string m_id = ZERO_ID;
    bool m_trackingAllowed = false;
    int m_requests = 0;
};

}  // namespace engine
