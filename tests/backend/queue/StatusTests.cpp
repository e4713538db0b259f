// How the queue reads HTTP statuses and the backend's own status.
#include "platform/net/Reachability.h"
#include "platform/storage/PlayerPrefs.h"
#include "tests/backend/queue/ServerTestWorld.h"

namespace {

using BNServer::QueueStatus;
using Events = std::vector<std::string>;

// The scripted answers are registered under the URL without its query, although the calls sent for
// a player carry one.
class Status : public ServerTestWorld {
protected:
    std::string Url() const { return std::string(LIVE) + "users/player-1"; }
    std::string Success() const { return Envelope(200, PlayerResources("player-1")); }
};

TEST_F(Status, A421MovesLiveToUatForGoodAndResendsSignedForTheNewAddress) {
    StartServer();
    m_script->Answer("GET", Url(), Reply(421, ""));
    // The resent call finds an answer only under the UAT address, so delivery already shows that
    // the new address was used.
    m_script->Answer("GET", std::string(UAT) + "users/player-1", Reply(200, Success()));
    Outcome outcome;
    Queue(Call("GET", "users", "player-1"), outcome);
    ASSERT_TRUE(StepUntil([&] { return !outcome.events.empty(); }));
    EXPECT_EQ(outcome.events, Events{"finished:player-1"});
    ASSERT_EQ(Sent().size(), 2u);
    EXPECT_NE(Sent()[1].url.find(std::string(UAT) + "users/player-1?"), std::string::npos);
    // The first and last positions differ only if the host appears at least twice: once as the
    // address and once more inside the signed request_data. A resend that reused the old signed
    // block would still name live there.
    EXPECT_NE(Sent()[1].url.find("uat.test"), Sent()[1].url.rfind("uat.test")) << "request_data names it too";
    EXPECT_EQ(m_server->GetBaseURI(), UAT);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("currentServerEnviroment"), 2);
    EXPECT_FALSE(m_server->IsCurrentEnvironmentLive());

    // The next run starts where this one ended; a second 421 moves UAT to STAGING (UAT's address).
    auto next = std::make_shared<BNServer::Server>();
    // A second server initialised from the same PlayerPrefs acts as the next run of the game.
    next->Initialise(&m_delegate);
    EXPECT_EQ(next->GetBaseURI(), UAT);
}

TEST_F(Status, A202PausesSendingFor30SecondsThenTheRetryIsDelivered) {
    StartServer();
    // Answers for one URL are used in order: the first exchange gets the 202, the retry gets the
    // 200.
    m_script->Answer("GET", Url(), Reply(202, ""));
    m_script->Answer("GET", Url(), Reply(200, Success()));
    Outcome outcome;
    Queue(Call("GET", "users", "player-1"), outcome);
    ASSERT_TRUE(StepUntil([&] { return m_server->IsQueuePaused(); }));
    // 250 frames of 0.1 make 25 s, safely short of the 30 s pause.
    StepSeconds(25.0, 0.1);
    EXPECT_EQ(Sent().size(), 1u) << "nothing goes out while paused";
    EXPECT_TRUE(outcome.events.empty());
    // Up to 200 more frames add 20 s, for 45 s in all, so the pause ends inside this wait.
    ASSERT_TRUE(StepUntil([&] { return !outcome.events.empty(); }, 200, 0.1));
    EXPECT_EQ(outcome.events, Events{"finished:player-1"});
    EXPECT_EQ(Sent().size(), 2u);
}

struct RunPause {
    long status;
    bool retried;  // the item waits to be sent again (forced retry) rather than ending
};

TEST_F(Status, MaintenanceUpgradeAndLockPauseForTheRestOfTheRun) {
    // The four statuses pause alike and differ in the item's fate: 428 and 503 keep it for another
    // try, 426 and 423 end it as an error.
    for (const RunPause& row :
         {RunPause{426, false}, RunPause{428, true}, RunPause{423, false}, RunPause{503, true}}) {
        SCOPED_TRACE(row.status);
        // A new script for each row starts Sent() at zero and drops unused answers of the row
        // before. It is installed before the new server exists.
        m_script = std::make_shared<engine::ScriptedTransport>();
        World().Service<engine::WebRequests>().SetScript(m_script);
        StartServer();
        m_script->Answer(
            "GET", Url(),
            Reply(row.status, "{\"message\":\"later\", \"status\":" + std::to_string(row.status) + "}"));
        Outcome outcome;
        const std::string key = Queue(Call("GET", "users", "player-1"), outcome);
        ASSERT_TRUE(StepUntil([&] { return m_server->IsQueuePaused(); }));
        // 120 frames of 0.5 make 60 s, twice the pause after a 202, so a pause that merely timed
        // out would show here.
        StepSeconds(60.0, 0.5);
        EXPECT_TRUE(m_server->IsQueuePaused());
        EXPECT_EQ(Sent().size(), 1u);
        EXPECT_TRUE(outcome.events.empty()) << "no callback";
        EXPECT_EQ(m_server->FindQueueItem(key)->status,
                  row.retried ? QueueStatus::REPEAT : QueueStatus::ERROR);
        // The delegate is shared by all rows and its count is never reset. The 426 row comes first
        // and raises it to 1, and the later rows must leave it there, so moving that row would
        // break this check.
        EXPECT_EQ(m_delegate.upgradePopupAsked, 1) << "only the 426 asks for the upgrade popup";
        m_server.reset();
    }
}

TEST_F(Status, AnswersWithoutACallbackStillLeaveTheQueue) {
    StartServer();
    // HTTP 200 and valid resources, but the backend's own code is 0, which counts as neither
    // success nor a reportable error.
    m_script->Answer("GET", Url(), Reply(200, Envelope(0, PlayerResources("player-1"))));
    // The inner answer has an empty status and no resources at all.
    m_script->Answer("GET", std::string(LIVE) + "games-settings",
                     Reply(200, "{\"response\":\"{\\\"status\\\":{}}\"}"));
    Outcome outcome;
    const std::string codeZero = Queue(Call("GET", "users", "player-1"), outcome);
    const std::string noResources = Queue(Call("GET", "games-settings"), outcome);
    ASSERT_TRUE(StepUntil([&] {
        // The items are looked up afresh on each frame because a finished one leaves the queue on
        // a later pass. The null checks cover a key that is already gone.
        auto a = m_server->FindQueueItem(codeZero), b = m_server->FindQueueItem(noResources);
        return a && b && a->status == QueueStatus::ERROR && b->status == QueueStatus::ERROR;
    }));
    EXPECT_TRUE(outcome.events.empty());
    StepSeconds(1.0);
    EXPECT_TRUE(m_server->GetRequestQueue().empty()) << "nothing stuck in progress";
}

TEST_F(Status, FailuresReachTheErrorCallbackWithTheirTable) {
    StartServer();
    // The HTTP exchange succeeds and the 404 is the code inside the envelope. The inner code
    // decides, and the message "m404" and the resources travel in the table.
    m_script->Answer("GET", Url(), Reply(200, Envelope(404, "{\"why\":1}")));
    m_script->Answer("GET", std::string(LIVE) + "games-settings",
                     Reply(400, "{\"message\":\"bad\", \"status\":\"not a number\"}"));
    // The body is not JSON, so there is no message to take. The HTTP status supplies both the code
    // and the text "HTTP 500".
    m_script->Answer("GET", std::string(LIVE) + "gdpr", Reply(500, "<html>"));
    auto stream = Call("POST", "");
    stream->urlOverride = "https://events.test/stream";
    stream->forceDoRequest = true;
    m_script->Answer("POST", "https://events.test/stream", Reply(500, ""));
    Outcome backend, error, html, full;
    Queue(Call("GET", "users", "player-1"), backend);
    Queue(Call("GET", "games-settings"), error);
    Queue(Call("GET", "gdpr"), html);
    Queue(stream, full);
    ASSERT_TRUE(StepUntil([&] {
        return !backend.events.empty() && !error.events.empty() && !html.events.empty() &&
               !full.events.empty();
    }));
    EXPECT_EQ(backend.events, Events{"error:404"});
    EXPECT_EQ(backend.errors[0].Find("status")->AsString(), "m404");
    EXPECT_TRUE(backend.errors[0].Find("resources")->AsObject().Contains("why"));
    EXPECT_EQ(error.events, Events{"error:-1"}) << "a status that is not an integer reads as no code";
    EXPECT_EQ(error.errors[0].Find("status")->AsString(), "bad");
    EXPECT_EQ(html.events, Events{"error:500"});
    EXPECT_EQ(html.errors[0].Find("status")->AsString(), "HTTP 500");
    EXPECT_EQ(full.events, Events{"error:500"});
    // For a call with a full URL, the table gets no message or resources, so its size is 1.
    EXPECT_EQ(full.errors[0].Size(), 1u) << "a full-URL call's error holds only the code";
}

TEST_F(Status, TimeOutAndExhaustedRetries) {
    StartServer();
    // The answer is set 100000 frames away, far beyond the 200 stepped below, so the response
    // time-out of 2 s, about 20 frames, must end the call.
    m_script->Answer("GET", Url(), Reply(200, Success(), 100000));
    Outcome slow;
    const std::string key = Queue(Call("GET", "users", "player-1"), slow, 0, 2.0f);
    ASSERT_TRUE(StepUntil([&] { return !slow.events.empty(); }, 200, 0.1));
    EXPECT_EQ(slow.events, Events{"error:-100"});
    EXPECT_EQ(slow.errors[0].Find("status")->AsString(), "Max specified timeout reached");
    EXPECT_EQ(m_server->FindQueueItem(key)->status, QueueStatus::TIMEOUT);

    Outcome retried;
    const std::string other = Queue(Call("GET", "games-settings"), retried);
    // No frame is stepped from here on, so the item is never sent. Its state changes through the
    // direct retry calls alone, and the missing scripted answer does not matter.
    auto item = m_server->FindQueueItem(other);
    m_server->RetryQueueItem(item, false);
    m_server->RetryQueueItem(item, false);
    EXPECT_EQ(item->status, QueueStatus::REPEAT);
    EXPECT_TRUE(retried.events.empty());
    // Two retries are granted and leave the item waiting as REPEAT with no callback. The third
    // exceeds the limit and reports -101 at once.
    m_server->RetryQueueItem(item, false);
    EXPECT_EQ(retried.events, Events{"error:-101"});
    EXPECT_EQ(retried.errors[0].Find("status")->AsString(), "Max retries exceeded");
}

TEST_F(Status, NoAnswerAtAllIsRetriedAndNothingIsSentOffline) {
    StartServer();
    engine::Reachability::Set(engine::NetworkReachability::NotReachable);
    Outcome waiting;
    Queue(Call("GET", "games-settings"), waiting);
    StepSeconds(2.0);
    EXPECT_TRUE(Sent().empty()) << "offline: items wait";
    EXPECT_FALSE(m_server->HasInternet());
    // No frame runs between coming back online and scripting the answer below, so the waiting call
    // cannot go out before its answer exists.
    engine::Reachability::Set(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    m_script->Answer("GET", std::string(LIVE) + "games-settings",
                     Reply(200, Envelope(200, "{\"hits\":{}, \"order\":[]}")));
    engine::ScriptedReply down;
    // A failure text stands for an exchange that never got an HTTP answer. The item is retried and
    // meets the second answer queued for the same URL, so the caller sees just the success.
    down.failure = "Could not connect";
    m_script->Answer("GET", Url(), down);
    m_script->Answer("GET", Url(), Reply(200, Success()));
    Outcome outcome;
    Queue(Call("GET", "users", "player-1"), outcome);
    ASSERT_TRUE(StepUntil([&] { return !outcome.events.empty() && !waiting.events.empty(); }));
    EXPECT_EQ(outcome.events, Events{"finished:player-1"});
    EXPECT_EQ(Sent().size(), 3u) << "the waiting call, then the failed exchange and its retry";
}

}  // namespace
