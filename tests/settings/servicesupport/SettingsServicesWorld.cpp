/*
 * Sets up the services a settings test runs on, part fake and part real. The constructor installs
 * the clock, the scripted transport and the backend addresses, so they are in place before Boot
 * creates the server. Boot then fills the facade with the core services, the server and the
 * settings. After that a test steps frames and reads what was sent from the transport's record.
 */
#include "tests/settings/servicesupport/SettingsServicesWorld.h"

#include <chrono>
#include <thread>

#include "backend/config/ServerConfig.h"
#include "backend/requests/SecretStorage.h"
#include "core/brenlo/BrenloTypes.h"
#include "core/facade/Umbrella.h"
#include "core/save/ProjectSaveDataInterface.h"
#include "core/utils/WaitForThreadedTask.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/net/WebRequests.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/storage/ProtectedStore.h"
#include "settings/remote/FirehoseSettings.h"

namespace {
// Simulated time must not outrun the decoder threads on a busy machine: each frame waits (up to
// two seconds of real time) for the background tasks it started.
void WaitForBackgroundTasks() {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    // The body runs before the count is checked, so even a frame with no running task gives other
    // threads at least 100 microseconds.
    do {
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    } while (BNCore::WaitForThreadedTask::RunningCount() > 0 && std::chrono::steady_clock::now() < deadline);
}
}  // namespace

SettingsServicesWorld::SettingsServicesWorld()
    : m_clock(std::make_shared<engine::TestClock>(NOW_MS, 0)),
      m_script(std::make_shared<engine::ScriptedTransport>()),
      m_settings(std::make_shared<FakeSettingsManager>()),
      m_device(std::make_shared<FakeDevice>()),
      m_coreUI(std::make_shared<FakeCoreUI>()) {
    // The base constructor has already reset the clock, so this one stays until the base
    // destructor resets it again.
    engine::WallClock::Install(m_clock);
    World().Service<engine::WebRequests>().SetScript(m_script);
    auto& config = World().Service<BNServer::ServerConfig>();
    config.SetLiveBaseAddress(LIVE);
    config.SetUatBaseAddress(UAT);
    config.SetEventStreamUrl(EVENTS);
    // An empty document, so that EnableStream has something to write into. A test that clears it
    // must set another before calling that.
    m_settings->document = std::make_shared<BNGameSettings::GameSettings>();
    m_script->Answer("POST", EVENTS, Reply(200));
}

void SettingsServicesWorld::Boot(bool withPlayer) {
    BNCore::RegisterBrenloTypes();
    engine::GameObject* boot = engine::GameObject::Create("Boot");
    engine::Object::DontDestroyOnLoad(boot);
    auto* hook = boot->AddComponent<BNCore::ProjectSaveDataInterface>();
    m_save = &World().Service<BNCore::SaveDataManager>();
    m_save->Initialise(hook);
    m_useStats = std::make_shared<BNCore::UseStatsManager>();
    m_useStats->Initialise(m_save);
    BNCore::CoreServices services;
    // Borrowed because the world's service registry holds this manager; the use statistics below
    // are shared instead.
    services.saveDataManager = BNCore::ServiceRef<BNCore::SaveDataManager>::Borrowed(m_save);
    services.useStatsManager = m_useStats;
    services.deviceSettingsManager = m_device;
    services.coreUI = m_coreUI;
    BNCore::Umbrella::Instance().InitialiseCoreUmbrella(services);

    // Written before the server is created, so the identity is already stored when its Initialise
    // runs.
    if (withPlayer) {
        engine::PlayerPrefs::SetString("authPlayerId", "player-1");
        engine::PlayerPrefs::SetString("authInstallId", "install-1");
        engine::PlayerPrefs::SetString("authGameEditionId", "android");
        World().Service<BNServer::SecretStorage>().Store().Set("authCreationKey", "key-1");
    }
    m_server = std::make_shared<BNServer::Server>();
    m_server->Initialise(static_cast<BNServer::Server::IDelegate*>(nullptr));
    BNCore::Umbrella::Instance().InitialiseServerUmbrella(m_server, nullptr, nullptr);
    BNCore::Umbrella::Instance().InitialiseGameSettingsUmbrella(m_settings);
}

// Replaces the whole stream record in the document the fake manager holds, so fields not set here
// go back to their defaults.
void SettingsServicesWorld::EnableStream(int32_t countToSend, bool debugMode) {
    auto record = std::make_shared<BNGameSettings::FirehoseSettings>();
    record->enabled = true;
    record->countToSend = countToSend;
    record->debugMode = debugMode;
    m_settings->document->firehoseSettings = record;
}

void SettingsServicesWorld::StepSeconds(double seconds, double frame) {
    // Rounds to the nearest whole frame: 1.0 second at 0.05 gives 20 frames, 0.12 gives 2, and
    // less than half a frame gives none.
    const int frames = static_cast<int>(seconds / frame + 0.5);
    for (int i = 0; i < frames; ++i) {
        // One frame per call, so that the wait comes after every frame and not once after the
        // whole run.
        Step(1, frame);
        WaitForBackgroundTasks();
    }
}

std::vector<engine::ScriptedRequest> SettingsServicesWorld::StreamPosts() const {
    std::vector<engine::ScriptedRequest> posts;
    for (const engine::ScriptedRequest& request : m_script->Requests()) {
        // The whole address must match; posts keep the order in which the transport lists them.
        if (request.url == EVENTS) posts.push_back(request);
    }
    return posts;
}

engine::ScriptedReply SettingsServicesWorld::Reply(long status) {
    engine::ScriptedReply reply;
    reply.status = status;
    // Only status 200 carries a body, an empty JSON object; 204 or 500 would have none.
    reply.body = status == 200 ? "{}" : "";
    return reply;
}
