// The request queue: merging, cached answers, who may go out, freeze, and the identity it keeps.
#include "backend/requests/SecretStorage.h"
#include "core/utils/Crypto.h"
#include "platform/engine/WallClock.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/storage/ProtectedStore.h"
#include "tests/backend/queue/ServerTestWorld.h"

namespace {

using BNServer::QueueStatus;
using Events = std::vector<std::string>;

class QueueRules : public ServerTestWorld {};

TEST_F(QueueRules, IdenticalPendingCallsMergeIntoOneExchange) {
    StartServer();
    m_script->Answer("GET", std::string(LIVE) + "users/player-1",
                     Reply(200, Envelope(200, PlayerResources("player-1"))));
    Outcome outcome;
    // Both callers write into the same Outcome, so its list shows the order of their callbacks and
    // the tags "a-" and "b-" tell them apart.
    const std::string key = Queue(Call("GET", "users", "player-1"), outcome, 0, -1.0f, "a-");
    // No frame is stepped between the two calls, so the first is still pending when the second
    // arrives. The equal key shows that the second caller joined the existing item.
    EXPECT_EQ(Queue(Call("GET", "users", "player-1"), outcome, 0, -1.0f, "b-"), key);
    ASSERT_TRUE(StepUntil([&] { return outcome.events.size() == 2; }));
    EXPECT_EQ(outcome.events, (Events{"a-finished:player-1", "b-finished:player-1"}));
    EXPECT_EQ(Sent().size(), 1u);

    // The finished item is replaced by the next call of its key, which is sent again (its cached
    // answer, older than a time-out of 0, goes to the cache callback first).
    Queue(Call("GET", "users", "player-1"), outcome, 0, -1.0f, "c-");
    // Four events are the two from the merged exchange plus the cache and finish callbacks of
    // "c-".
    ASSERT_TRUE(StepUntil([&] { return outcome.events.size() == 4; }));
    EXPECT_EQ(outcome.events[2], "c-cache:player-1");
    EXPECT_EQ(outcome.events[3], "c-finished:player-1");
    EXPECT_EQ(Sent().size(), 2u);
    // Nothing left to do: the next pass empties the queue.
    StepSeconds(1.0);
    // A finished item stays in the queue until a later pass, which is why tests can still look up
    // its status by key after its callbacks ran.
    EXPECT_TRUE(m_server->GetRequestQueue().empty());
}

TEST_F(QueueRules, FreshCachedAnswersAreDeliveredAtOnceAndStaleOnesStillSend) {
    // A hand-driven clock makes the age of the cached answer exact: it moves by Advance and not
    // with real time.
    auto clock = std::make_shared<engine::TestClock>(1700000000000);
    engine::WallClock::Install(clock);
    StartServer();
    m_script->Answer("GET", std::string(LIVE) + "users/player-1",
                     Reply(200, Envelope(200, PlayerResources("player-1"))));
    Outcome first;
    Queue(Call("GET", "users", "player-1"), first);
    ASSERT_TRUE(StepUntil([&] { return !first.events.empty(); }));
    clock->Advance(10000);

    Outcome fresh;
    // The cached answer is 10000 ms old, under the 60000 allowed, so it counts as the final answer
    // and goes to the finish callback, not the cache one.
    Queue(Call("GET", "users", "player-1"), fresh, 60000);
    EXPECT_EQ(fresh.events, Events{"finished:player-1"}) << "before QueueRequest returned";
    StepSeconds(1.0);
    EXPECT_EQ(Sent().size(), 1u) << "a fresh answer sends nothing";

    Outcome stale;
    // The same answer is now older than the 5000 ms allowed. The caller gets it through the cache
    // callback before QueueRequest returns, and a second exchange then brings the finish callback.
    Queue(Call("GET", "users", "player-1"), stale, 5000);
    EXPECT_EQ(stale.events, Events{"cache:player-1"});
    ASSERT_TRUE(StepUntil([&] { return stale.events.size() == 2; }));
    EXPECT_EQ(stale.events.back(), "finished:player-1");
    EXPECT_EQ(Sent().size(), 2u);
}

TEST_F(QueueRules, BeforeThePlayerExistsOnlyCallsMarkedToGoAreQueued) {
    // Without a stored player id the server starts as a new install, with nothing to identify or
    // sign a call with.
    StartServer(false);
    m_script->Answer(
        "POST", std::string(LIVE) + "users",
        Reply(200, Envelope(201, PlayerResources("player-9", 5, ", \"creation_key\":\"new-key\""))));
    Outcome dropped;
    // This call lacks forceDoRequest, so it is dropped without even an error callback. The queue
    // size of 1 below counts the creation alone.
    Queue(Call("GET", "games-settings"), dropped);
    auto create = Call("POST", "users");
    create->forceDoRequest = true;
    Outcome created;
    Queue(create, created);
    EXPECT_EQ(m_server->GetRequestQueue().size(), 1u);
    ASSERT_TRUE(StepUntil([&] { return !created.events.empty(); }));
    EXPECT_EQ(created.events, Events{"finished:player-9"});
    EXPECT_TRUE(dropped.events.empty());
    ASSERT_EQ(Sent().size(), 1u);
    EXPECT_EQ(Sent()[0].url, std::string(LIVE) + "users") << "no player yet: the bare URL";
    // There is no creation key to sign with yet, so the body must not carry a hash.
    EXPECT_EQ(Sent()[0].body.find("request_data_hash"), std::string::npos);

    // The identity the answer issued is kept, and the next call is signed with its key.
    EXPECT_EQ(engine::PlayerPrefs::GetString("authPlayerId"), "player-9");
    // The two halves of the identity are stored apart: the player id in PlayerPrefs, the creation
    // key in the protected store.
    EXPECT_EQ(World().Service<BNServer::SecretStorage>().Store().Get("authCreationKey"), "new-key");
    m_script->Answer("PUT", std::string(LIVE) + "users/player-9",
                     Reply(200, Envelope(203, PlayerResources("player-9"))));
    Outcome updated;
    Queue(Call("PUT", "users", "player-9"), updated);
    ASSERT_TRUE(StepUntil([&] { return !updated.events.empty(); }));
    const engine::ScriptedRequest& put = Sent().back();
    EXPECT_EQ(put.url, std::string(LIVE) + "users/player-9?auth_player_id=player-9");
    const BNServer::JsonTable block = BNServer::JSON::JsonDecode(put.body).AsObject();
    // The hash is recomputed over the request_data string exactly as it was sent. Decoding and
    // encoding it again could change spacing or key order, and the hash would no longer match.
    EXPECT_EQ(block.Find("request_data_hash")->AsString(),
              BNCore::Crypto::GetHMAC("new-key", block.Find("request_data")->AsString()));
}

TEST_F(QueueRules, AFreezeKeepsTheNewIdentityAndThenServesOnlyTheCacheAndIgnoringCalls) {
    StartServer(false);
    // The flag's value is false and the test still expects a freeze, so a freeze does not depend
    // on the value being true.
    const std::string freeze = ", \"creation_key\":\"k-9\", \"extra_data\":{\"freeze_requests\":false}";
    m_script->Answer("POST", std::string(LIVE) + "users",
                     Reply(200, Envelope(201, PlayerResources("player-9", 5, freeze))));
    auto create = Call("POST", "users");
    create->forceDoRequest = true;
    Outcome created;
    const std::string key = Queue(create, created);
    // A frozen answer runs no callback, so the wait has to watch the item's status. Waiting on
    // created.events would run out of frames.
    ASSERT_TRUE(StepUntil([&] { return m_server->FindQueueItem(key)->status == QueueStatus::FINISHED; }));
    EXPECT_TRUE(created.events.empty()) << "a frozen answer calls nothing";
    EXPECT_TRUE(m_server->GetRequestsFrozen());
    EXPECT_EQ(m_server->GetAuthPlayerId(), "player-9") << "saved before the freeze applied";
    EXPECT_EQ(World().Service<BNServer::SecretStorage>().Store().Get("authCreationKey"), "k-9");

    // The creation's answer is cached under its key: while frozen it counts as fresh.
    auto again = Call("POST", "users");
    again->forceDoRequest = true;
    Outcome cached;
    // With a time-out of 0 a cached answer would normally go to the cache callback and be sent for
    // again, as in the merging test. Here the single event is the finish one, with no frame
    // stepped.
    Queue(again, cached, 0);
    EXPECT_EQ(cached.events, Events{"finished:player-9"});

    Outcome dropped;
    Queue(Call("GET", "games-settings"), dropped);
    auto consent = Call("PUT", "gdpr");
    consent->action = "consent";
    // This flag lets the consent call into the queue during the freeze, while the games-settings
    // call above is dropped.
    consent->ignoreFrozenRequestsFlag = true;
    m_script->Answer(
        "PUT", std::string(LIVE) + "gdpr/consent",
        Reply(200, Envelope(203, "{\"hits\":{}, \"order\":[], \"extra_data\":{\"freeze_requests\":1}}")));
    Outcome sentAnyway;
    Queue(consent, sentAnyway);
    EXPECT_EQ(m_server->GetRequestQueue().size(), 2u) << "the creation item and the consent call only";
    ASSERT_TRUE(StepUntil([&] { return !sentAnyway.events.empty(); }));
    // The answer has no hits, so there is a handler but no object id, and the name after the colon
    // is empty.
    EXPECT_EQ(sentAnyway.events, Events{"finished:"});
    EXPECT_TRUE(dropped.events.empty());
}

TEST_F(QueueRules, ANewInstallForgetsAKeyLeftInProtectedStorage) {
    // A key in the protected store with no player id in PlayerPrefs is what a reinstall looks like
    // when protected storage survives it. The key has to be there before Initialise runs.
    World().Service<BNServer::SecretStorage>().Store().Set("authCreationKey", "from-an-earlier-install");
    StartServer(false);
    EXPECT_EQ(m_server->GetAuthInstallId().size(), 44u);
    EXPECT_EQ(m_server->GetAuthGameEditionId(), "android");
    EXPECT_TRUE(m_server->GetAuthPlayer().authCreationKey.empty());
    EXPECT_FALSE(World().Service<BNServer::SecretStorage>().Store().Has("authCreationKey"));
    // A new install starts on the live environment, stored as 3. After a move to UAT the stored
    // value is 2.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("currentServerEnviroment"), 3);
    EXPECT_TRUE(m_server->IsCurrentEnvironmentLive());
    EXPECT_EQ(m_server->GetBaseURI(), LIVE);
}

TEST_F(QueueRules, TheServerClockOffsetIsLearntAndSentWithLaterCalls) {
    auto clock = std::make_shared<engine::TestClock>(1700000000000);
    engine::WallClock::Install(clock);
    StartServer();
    m_script->Answer("GET", std::string(LIVE) + "users/player-1",
                     Reply(200, Envelope(200, PlayerResources("player-1"), ", \"time\":1700000004000")));
    Outcome outcome;
    Queue(Call("GET", "users", "player-1"), outcome);
    ASSERT_TRUE(StepUntil([&] { return !outcome.events.empty(); }));
    // The answer's time minus the pinned local clock is the offset: 1700000004000 - 1700000000000
    // = 4000 ms. With a running clock the difference could not be checked exactly.
    EXPECT_EQ(m_server->GetUTCOffset(), 4000);
    EXPECT_EQ(m_server->GetServerAdjustedEpochTimeMills(), 1700000004000);
    auto later = Call("GET", "users", "player-1");
    // This replaces the limit of 1000 that Call sets, so the request is not identical to the first
    // one.
    later->requestData.args.Set("limit", BNServer::JsonValue(1));
    Queue(later, outcome);
    // No frame is stepped after Queue, so the offset is written into the caller's request object
    // while it is being queued.
    EXPECT_EQ(later->utcOffset, 4000);
}

}  // namespace
