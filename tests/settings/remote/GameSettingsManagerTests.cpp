#include <memory>
#include <string>

#include "core/facade/Umbrella.h"
#include "platform/engine/WallClock.h"
#include "settings/remote/GameSettings.h"
#include "settings/remote/GameSettingsEvents.h"
#include "settings/remote/GameSettingsManager.h"
#include "settings/remote/RemoteSettingsTypes.h"
#include "tests/backend/queue/ServerTestWorld.h"

using BNGameSettings::GameSettings;
using BNGameSettings::GameSettingsManager;

namespace {
constexpr int64_t T0 = 1767225600000;
}

// The manager over the real backend queue, the scripted transport and a pinned clock.
class GameSettingsFetch : public ServerTestWorld {
protected:
    GameSettingsFetch() : m_clock(std::make_shared<engine::TestClock>(T0)) {
        engine::WallClock::Install(m_clock);
        m_updated = BNGameSettings::GameSettingsEvents::GameSettingsUpdated.Subscribe([this] { ++m_events; });
    }
    ~GameSettingsFetch() override { engine::WallClock::Reset(); }

    void Start(bool withPlayer = true) {
        BNGameSettings::RegisterGameSettingsType();
        StartServer(withPlayer);
        BNCore::Umbrella::Instance().InitialiseServerUmbrella(m_server, nullptr, nullptr);
        m_manager = std::make_shared<GameSettingsManager>();
        m_manager->Initialise(static_cast<GameSettingsManager::IDelegate*>(nullptr));
    }

    // Adds the next settings answer, whose document says `marker` in its "abGroup" (answers are
    // used in the order given, the last repeating).
    void AnswerSettings(const std::string& marker, int64_t updatedOn) {
        const std::string document =
            R"({"object_id":"settings", "object_type":"game", "gameID":"rotharvester",
            "updated_on":)" +
            std::to_string(updatedOn) + R"(, "abGroup":")" + marker + R"("})";
        m_script->Answer(
            "GET", std::string(LIVE) + "games-settings",
            Reply(200, Envelope(200, R"({"hits":{"settings":)" + document + R"(}, "order":["settings"]})")));
    }
    size_t Fetches() const {
        size_t count = 0;
        for (const auto& request : Sent()) count += request.url.find("games-settings") != std::string::npos;
        return count;
    }
    std::string Group() { return m_manager->GetGameSettings()->abGroup; }
    bool Settle() {
        return StepUntil([&] { return !m_manager->IsRequestPending(); });
    }

    std::shared_ptr<engine::TestClock> m_clock;
    std::shared_ptr<GameSettingsManager> m_manager;
    engine::Subscription m_updated;
    int m_events = 0;
};

TEST_F(GameSettingsFetch, FetchesAtMostOnceInTheDelayAndAgainJustAfterIt) {
    Start();
    AnswerSettings("first", T0);
    AnswerSettings("second", T0 + 1);
    EXPECT_EQ(Group(), "default") << "a fresh document until one arrives";
    m_manager->GetGameSettings();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Fetches(), 1u) << "two asks while pending: one request";
    EXPECT_EQ(m_events, 1);
    EXPECT_TRUE(m_manager->HasSettings());

    m_clock->Advance(GameSettingsManager::GAME_SETTINGS_REQUEST_DELAY);
    EXPECT_EQ(Group(), "first");
    StepSeconds(1.0);
    EXPECT_EQ(Fetches(), 1u) << "exactly the delay: no fetch";

    // The document's "updated_on" is older than the cache time now: its cached answer is stale.
    m_clock->Advance(1);
    Group();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Fetches(), 2u);
    EXPECT_EQ(Group(), "second");
}

TEST_F(GameSettingsFetch, OnceADocumentArrivedAFreshCachedAnswerCountsAsAFetchWithoutTraffic) {
    Start();
    // Freshness is the cached document's age by its "updated_on", so this one is dated ahead.
    AnswerSettings("first", T0 + 100000);
    AnswerSettings("network", T0 + 200000);
    Group();
    ASSERT_TRUE(Settle());
    ASSERT_EQ(m_events, 1);

    m_clock->Advance(GameSettingsManager::GAME_SETTINGS_REQUEST_DELAY + 1);
    EXPECT_EQ(Group(), "first");
    EXPECT_EQ(m_events, 2) << "answered from the cache before GetGameSettings returned";
    EXPECT_FALSE(m_manager->IsRequestPending());
    StepSeconds(1.0);
    EXPECT_EQ(Fetches(), 1u) << "no traffic";

    // The next run's first fetch takes no cached answer: the cached document becomes current
    // silently and the request still goes out.
    auto nextRun = std::make_shared<GameSettingsManager>();
    nextRun->Initialise(static_cast<GameSettingsManager::IDelegate*>(nullptr));
    const int before = m_events;
    EXPECT_EQ(nextRun->GetGameSettings()->abGroup, "first");
    EXPECT_EQ(m_events, before);
    EXPECT_FALSE(nextRun->HasSettings() && m_events != before);
    ASSERT_TRUE(StepUntil([&] { return !nextRun->IsRequestPending(); }));
    EXPECT_EQ(Fetches(), 2u);
    EXPECT_EQ(nextRun->GetGameSettings()->abGroup, "network");
}

TEST_F(GameSettingsFetch, AnAnswerWithoutADocumentStillCountsAsAFetch) {
    Start();
    m_script->Answer("GET", std::string(LIVE) + "games-settings",
                     Reply(200, Envelope(200, R"({"hits":{}, "order":[]})")));
    Group();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(m_events, 0);
    EXPECT_TRUE(m_manager->HasSettings());
    EXPECT_EQ(Group(), "default");
    m_clock->Advance(GameSettingsManager::GAME_SETTINGS_REQUEST_DELAY);
    Group();
    StepSeconds(1.0);
    EXPECT_EQ(Fetches(), 1u);
    m_clock->Advance(1);
    Group();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Fetches(), 2u);
}

TEST_F(GameSettingsFetch, AFailedFetchIsTriedAgainAtTheNextAsk) {
    Start();
    m_script->Answer("GET", std::string(LIVE) + "games-settings",
                     Reply(404, "{\"message\":\"no\", \"status\":404}"));
    AnswerSettings("second", T0);
    Group();
    ASSERT_TRUE(Settle());
    const size_t afterFailure = Fetches();
    ASSERT_GE(afterFailure, 1u);
    EXPECT_FALSE(m_manager->HasSettings());
    Group();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Fetches(), afterFailure + 1);
    EXPECT_EQ(Group(), "second");
    EXPECT_EQ(m_events, 1);
}

TEST_F(GameSettingsFetch, AFetchTheQueueDroppedIsNotPendingAndANewPlayerFetchesAtOnce) {
    Start(false);
    AnswerSettings("first", T0);
    AnswerSettings("second", T0 + 1);
    Group();
    EXPECT_FALSE(m_manager->IsRequestPending()) << "no player yet: the queue dropped it";
    EXPECT_TRUE(m_server->GetRequestQueue().empty());

    // The player exists now (as the player handler would have stored it): the next ask fetches.
    m_server->GetAuthPlayer().authPlayerId = "player-1";
    Group();
    EXPECT_TRUE(m_manager->IsRequestPending());
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Fetches(), 1u);
    EXPECT_EQ(Group(), "first");

    // A new player: a fetch at once that takes no cached answer as fresh (the cached document only
    // stands in until the network answers).
    m_manager->HandleNewPlayer();
    EXPECT_TRUE(m_manager->IsRequestPending());
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Fetches(), 2u);
    EXPECT_EQ(Group(), "second");
}

TEST_F(GameSettingsFetch, WithoutABackendNothingIsPendingAndTheDefaultStays) {
    m_manager = std::make_shared<GameSettingsManager>();
    m_manager->Initialise(static_cast<GameSettingsManager::IDelegate*>(nullptr));
    EXPECT_EQ(Group(), "default");
    EXPECT_FALSE(m_manager->IsRequestPending());
    EXPECT_EQ(m_manager->GetGameSettings(), m_manager->GetGameSettings());
}
