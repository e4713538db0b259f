/*
 * Simulates SDK start-up by storing the configuration at once and posting the completion to
 * MainThreadCallbacks. Activations count only after that posted step has run.
 */
#include "platform/device/SocialSdk.h"

#include "platform/device/MainThreadCallbacks.h"
#include "platform/engine/Error.h"
#include "platform/engine/Log.h"
#include "platform/engine/World.h"

namespace engine {

SocialSdk::SocialSdk(World& world) : m_world(world) {
    m_world.Service<MainThreadCallbacks>();  // made first, so it outlives this service
}

SocialSdk& SocialSdk::Get() {
    return World::Require().Service<SocialSdk>();
}

void SocialSdk::Initialise(const SocialSdkConfig& config, std::function<void()> onInitialised) {
    if (config.appId.empty()) throw Error("social SDK: the app id is missing");
    // Config() shows the new values immediately, while IsInitialised() changes only when the
    // posted callback runs.
    m_config = config;
    m_world.Service<MainThreadCallbacks>().Post([this, done = std::move(onInitialised)] {
        // Set before done is called, so a completion callback that reports an activation has it
        // counted.
        m_initialised = true;
        Log::Info("social SDK: initialised");
        if (done) done();
    });
}

void SocialSdk::ReportActivation() {
    if (!m_initialised) {
        Log::Warning("social SDK: activation before initialisation ignored");
        return;
    }
    ++m_activations;
}

}  // namespace engine
