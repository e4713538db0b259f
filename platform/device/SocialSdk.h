#pragma once
#include <functional>
#include <string>

#include "platform/engine/WorldService.h"

namespace engine {

class World;

// What the social-platform SDK is initialised with; both come from the game's configuration.
struct SocialSdkConfig {
    std::string appId;        // required
    std::string clientToken;  // may be empty
};

// A recording stand-in of the social-platform SDK. Initialisation completes on the main thread in
// the next frame (MainThreadCallbacks), then calls the completion callback; app activations are
// counted once initialised. The app id and client token are never written to the engine log.
class SocialSdk : public WorldService {
public:
    explicit SocialSdk(World& world);
    static SocialSdk& Get();

    // Throws engine::Error for an empty app id. A second call while initialised or initialising
    // takes the new configuration and calls its callback too.
    void Initialise(const SocialSdkConfig& config, std::function<void()> onInitialised = {});
    bool IsInitialised() const { return m_initialised; }
    // The app was activated (opened or resumed); ignored with a warning before initialisation.
    void ReportActivation();

    int ActivationCount() const { return m_activations; }
    const SocialSdkConfig& Config() const { return m_config; }

private:
    World& m_world;
    SocialSdkConfig m_config;
    bool m_initialised = false;
    int m_activations = 0;
};

}  // namespace engine
