/*
 * Starts two independent SDKs and reports app activations. The crash reporter's check runs
 * asynchronously, so its failure does not hold back the social SDK, which needs a configuration
 * asset first.
 */
#include "settings/inert/SdkStarter.h"

#include "platform/device/CrashReporter.h"
#include "platform/device/SocialSdk.h"
#include "platform/engine/Application.h"
#include "platform/engine/Error.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/TypeInfo.h"

namespace BNGameplay {

void SocialSdkConfig::Reflect(engine::TypeInfo<SocialSdkConfig>& t) {
    t.Field("m_appId", &SocialSdkConfig::m_appId).Field("m_clientToken", &SocialSdkConfig::m_clientToken);
}

void SocialSdkConfig::OnLoaded() {
    // Only the app id is required; an empty client token passes.
    if (m_appId.empty()) throw engine::Error("SocialSdkConfig: m_appId is empty");
}

void Analytics::Reflect(engine::TypeInfo<Analytics>&) {}

void Analytics::Awake() {
    engine::Application::SetTargetFrameRate(TARGET_FRAME_RATE);
}

void Analytics::Start() {
    engine::CrashReporter::Get().CheckDependenciesAsync([](engine::DependencyStatus status) {
        if (status != engine::DependencyStatus::Available) {
            engine::Log::Error("Could not resolve all crash reporter dependencies: " +
                               std::string(engine::DependencyStatusName(status)));
            return;
        }
        (void)engine::CrashReporter::Get().DefaultApp();
    });
    std::shared_ptr<SocialSdkConfig> config = engine::Resources::Load<SocialSdkConfig>(SocialSdkConfig::PATH);
    if (!config) {
        engine::Log::Warning(std::string("no social SDK configuration at ") + SocialSdkConfig::PATH);
        // Start never initialises the social SDK on this path, so the resume handler's check
        // guards that case too.
        return;
    }
    // The engine's config struct shares its name with this namespace's asset, so the engine prefix
    // is needed.
    engine::SocialSdk::Get().Initialise(engine::SocialSdkConfig{config->m_appId, config->m_clientToken}, [] {
        engine::SocialSdk& social = engine::SocialSdk::Get();
        if (social.IsInitialised()) social.ReportActivation();
    });
}

void Analytics::OnApplicationPause(bool paused) {
    // Only the resume call, with paused false, counts as an activation.
    if (paused) return;
    engine::SocialSdk& social = engine::SocialSdk::Get();
    if (social.IsInitialised()) social.ReportActivation();
}

}  // namespace BNGameplay
