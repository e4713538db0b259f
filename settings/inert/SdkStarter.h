#pragma once
#include <memory>
#include <string>

#include "platform/engine/Asset.h"
#include "platform/engine/Behaviour.h"

namespace engine {
template <class T>
class TypeInfo;
}

namespace BNGameplay {

// The social SDK's configuration ("Configs/SocialSdkConfig"): its app id and client token. Neither is
// ever written to a log.
class SocialSdkConfig : public engine::Asset {
public:
    static constexpr const char* PATH = "Configs/SocialSdkConfig";
    static void Reflect(engine::TypeInfo<SocialSdkConfig>& t);
    // Refuses an empty app id.
    void OnLoaded() override;

    std::string m_appId;
    std::string m_clientToken;
};

// Starts the crash reporter and the social SDK: sets the target frame rate to 60 when created, runs
// the crash reporter's dependency check and initialises the social SDK when it starts, and reports
// each resume to the social SDK once it is initialised.
class Analytics : public engine::Behaviour {
public:
    static constexpr int TARGET_FRAME_RATE = 60;

    static void Reflect(engine::TypeInfo<Analytics>& t);

protected:
    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;
};

}  // namespace BNGameplay
