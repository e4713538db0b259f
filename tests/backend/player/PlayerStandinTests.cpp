// The boot's backend step against apps/backend-standin over HTTPS with certificate verification on.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "apps/backend-standin/BackendProtocol.h"
#include "apps/backend-standin/BackendStandin.h"
#include "backend/config/BackendTypes.h"
#include "backend/config/ServerConfig.h"
#include "backend/player/BackendBoot.h"
#include "backend/player/BackendHooks.h"
#include "backend/requests/SecretStorage.h"
#include "backend/response/ServerEvents.h"
#include "core/boot/BootFactories.h"
#include "core/boot/CoreTypes.h"
#include "core/brenlo/BrenloTypes.h"
#include "core/device/DeviceSettingsManager.h"
#include "core/device/DeviceTypes.h"
#include "core/facade/Umbrella.h"
#include "platform/engine/SceneSystem.h"
#include "platform/net/WebRequests.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/storage/ProtectedStore.h"
#include "tests/platform/net/NetTestSupport.h"
#include "tests/support/TestWorld.h"

namespace {

using nlohmann::json;
using Lines = std::vector<std::string>;

// One object carries all three components. Bootstrap refers to its two neighbours by object id 1
// and component name, and "Configs/ABTests" names the asset that the fixture writes under
// Resources.
constexpr const char* BOOT_SCENE = R"({ "objects": [ { "id": 1, "name": "Boot", "components": [
    { "type": "ProjectSaveDataInterface" },
    { "type": "GameServerInterface", "fields": { "m_clientAB": { "asset": "Configs/ABTests" } } },
    { "type": "Bootstrap", "fields": {
        "m_saveDataInterface": { "ref": 1, "component": "ProjectSaveDataInterface" },
        "m_serverInterface": { "ref": 1, "component": "GameServerInterface" } } } ] } ] })";

// Two groups of equal weight. The draw is not fixed in these tests, so they have to accept either
// group.
constexpr const char* AB_TESTS = R"({"type": "ClientABTestScriptable", "fields": {"clientABTests": [
    {"vantorID": "sample_test", "groups": [{"clientID": "control", "weight": 1},
                                           {"clientID": "variant", "weight": 1}]}]}})";

// Runs the real boot against a local HTTPS server. The constructor starts the server, points the
// client at it, registers the types and writes the assets, so a test only has to load the scene
// and step.
class PlayerStandin : public TestWorld {
protected:
    PlayerStandin() : m_standin(ServerCertificate().cert, ServerCertificate().key) {
        // The protocol is attached before the server starts, so no call can arrive without a
        // handler for it.
        m_protocol.Attach(m_standin);
        m_standin.Start();
        // The server's own certificate serves as the CA file, which lets verification succeed
        // while it stays switched on.
        World().Service<engine::WebRequests>().SetCaFile(ServerCertificate().cert);
        auto& config = World().Service<BNServer::ServerConfig>();
        // Both addresses lead to the local server, so calls arrive there whichever of the two the
        // client picks.
        config.SetLiveBaseAddress(m_standin.BaseUrl() + "/api/");
        config.SetUatBaseAddress(m_standin.BaseUrl() + "/api/");

        // The scene and the asset name their types as text, so the types have to be registered
        // before a test loads them.
        BNCore::RegisterCoreTypes();
        BNCore::RegisterBrenloTypes();
        BNCore::RegisterDeviceTypes();
        BNServer::RegisterBackendTypes();
        BNServer::RegisterBackendClientTypes();
        BNCore::DeviceSettingsManager::RegisterWithBoot(World());
        BNServer::RegisterWithBoot(World());
        auto& hooks = World().Service<BNServer::BackendHooks>();
        // These hooks note only that they were called; unlike the entries for player events,
        // theirs carry no values.
        hooks.sendPlayerCreated = [this](const std::string&, const std::vector<std::string>&) {
            m_journal.push_back("player_created");
        };
        hooks.sendHashedAdvertisingId = [this](const std::string&) { m_journal.push_back("hashed_ad_id"); };
        m_newPlayer = BNServer::ServerEvents::NewPlayer.Subscribe(
            [this](const BNServer::Player& player) { m_journal.push_back("NewPlayer:" + player.objectID); });
        m_gotPlayer = BNServer::ServerEvents::GotPlayer.Subscribe(
            [this](const BNServer::Player& player) { m_journal.push_back("GotPlayer:" + player.objectID); });
        WriteAsset("Resources/Configs/ABTests.asset.json", AB_TESTS);
        WriteAsset("Scenes/Boot.scene.json", BOOT_SCENE);
    }
    // Stops the server in the destructor body, while the protocol, the journal and the rest of the
    // fixture still exist.
    ~PlayerStandin() override { m_standin.Stop(); }

    // Simulated steps alone are not enough here, because real network traffic needs real time:
    // each round also sleeps a millisecond. After 3000 rounds, at least three real seconds, it
    // gives up. The condition is checked once more at the end, so a success in the last round
    // still counts.
    bool StepUntil(const std::function<bool()>& condition) {
        for (int i = 0; i < 3000 && !condition(); ++i) {
            Step(1, 0.05);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return condition();
    }
    bool Journaled(const std::string& entry) const {
        return std::find(m_journal.begin(), m_journal.end(), entry) != m_journal.end();
    }
    std::string Secret() {
        return World().Service<BNServer::SecretStorage>().Store().Get("authCreationKey").value_or("");
    }

    // Declared before the server that it is attached to, so it is destroyed after it.
    standin::BackendProtocol m_protocol{{"/api/", "/events", 0}};
    standin::BackendStandin m_standin;
    Lines m_journal;
    // Both subscriptions are declared after the journal and so are destroyed before it, since
    // their callbacks write into it.
    engine::Subscription m_newPlayer;
    engine::Subscription m_gotPlayer;
};

TEST_F(PlayerStandin, TheFirstBootCreatesThePlayerAndTheNextFetchesItSigned) {
    ASSERT_TRUE(World().Scenes().LoadScene("Boot", engine::LoadSceneMode::Single));
    BNCore::ServerAccess* access = BNCore::Umbrella::Instance().Server();
    ASSERT_NE(access, nullptr);
    ASSERT_NE(access->GetPlayerHandler(), nullptr);
    // Waits for both entries, because the advertising hash is reported after NewPlayer; the
    // comparison of the whole journal then checks the order.
    ASSERT_TRUE(StepUntil([&] { return Journaled("NewPlayer:player-1") && Journaled("hashed_ad_id"); }));
    EXPECT_EQ(m_journal, (Lines{"player_created", "NewPlayer:player-1", "hashed_ad_id"}));

    // The backend knows the install and its A/B letter; the save keeps the group's id.
    const std::vector<standin::ProtocolCall> first = m_protocol.Calls();
    ASSERT_EQ(first.size(), 1u) << "the all-zero advertising id of the desktop is never sent";
    EXPECT_EQ(first[0].method, "POST");
    EXPECT_EQ(first[0].endpoint, "users");
    // The key arrives only with the answer to this call, so there is nothing to sign it with.
    EXPECT_FALSE(first[0].signedCall);
    const json player = json::parse(m_protocol.PlayerJson("player-1"));
    EXPECT_EQ(player["install_id"], access->GetInstallID());
    EXPECT_EQ(player["locale"], "en_GB");
    // The backend is told a letter and the client keeps an id. "A" stands for the first group,
    // "control"; otherwise the group must be "variant".
    const std::string letter = player["client_ab_groups"]["sample_test"];
    const std::string group = access->GetClientABGroupIDFromTestID("sample_test").value_or("");
    EXPECT_EQ(group, letter == "A" ? "control" : "variant") << letter;

    // The identity: the id in the preferences, the key only in the protected store.
    EXPECT_EQ(access->GetPlayerID(), "player-1");
    EXPECT_EQ(engine::PlayerPrefs::GetString("authPlayerId", ""), "player-1");
    const std::string key = m_protocol.CreationKey("player-1");
    // An empty key has to stop the test here: searching any text for an empty string succeeds at
    // position 0, which would make the searches below fail for the wrong reason.
    ASSERT_FALSE(key.empty());
    EXPECT_EQ(Secret(), key);
    engine::PlayerPrefs::Save();
    std::ifstream prefs(DataDir() + "/prefs.json");
    std::stringstream text;
    text << prefs.rdbuf();
    EXPECT_EQ(text.str().find(key), std::string::npos);
    for (engine::LogLevel level :
         {engine::LogLevel::Info, engine::LogLevel::Warning, engine::LogLevel::Error})
        for (const std::string& line : Logged(level)) EXPECT_EQ(line.find(key), std::string::npos) << line;

    // The next start over the same stores: the player is fetched, signed with the stored key, and
    // the A/B group stays as chosen.
    BNCore::BootFactories& factories = World().Service<BNCore::BootFactories>();
    // New objects from the boot's own factories play the second start, while the preferences and
    // the protected store keep what the first one wrote.
    std::shared_ptr<BNCore::IServer> server = factories.Make<BNCore::IServer>();
    std::shared_ptr<BNCore::IClientABTestSystem> abTests = factories.Make<BNCore::IClientABTestSystem>();
    std::shared_ptr<BNCore::IPlayerHandler> handler = factories.Make<BNCore::IPlayerHandler>();
    server->Initialise(nullptr);
    abTests->Initialise(nullptr);
    // Comes last, as the handler takes pointers to the other two. It is given no device settings
    // here.
    handler->Initialise(server.get(), nullptr, abTests.get());
    ASSERT_TRUE(StepUntil([&] { return Journaled("GotPlayer:player-1"); }));
    const std::vector<standin::ProtocolCall> calls = m_protocol.Calls();
    // One creation from the first boot and one fetch from the second start.
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[1].method, "GET");
    EXPECT_EQ(calls[1].endpoint, "users/player-1");
    EXPECT_EQ(calls[1].playerId, "player-1");
    EXPECT_TRUE(calls[1].signatureValid);
    // The second start must not have created another player.
    EXPECT_EQ(m_protocol.PlayerCount(), 1u);
    EXPECT_EQ(access->GetClientABGroupIDFromTestID("sample_test"), group);
}

}  // namespace
