// The backend client against apps/backend-standin over HTTPS with certificate verification on.
#include <nlohmann/json.hpp>

#include "apps/backend-standin/BackendProtocol.h"
#include "apps/backend-standin/BackendStandin.h"
#include "backend/requests/SecretStorage.h"
#include "backend/response/ResponseObjectHandler.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/storage/ProtectedStore.h"
#include "tests/backend/queue/ServerTestWorld.h"
#include "tests/platform/net/NetTestSupport.h"

namespace {

using Events = std::vector<std::string>;
using nlohmann::json;

// Runs the same client against a real HTTPS server inside the test process, so sending,
// certificate checks and signatures are exercised together.
class Standin : public ServerTestWorld {
protected:
    // The protocol is attached before the server starts, so no request can arrive without a
    // handler. BaseUrl is read after Start.
    Standin() : m_standin(ServerCertificate().cert, ServerCertificate().key) {
        m_protocol.Attach(m_standin);
        m_standin.Start();
        // The base fixture installed a scripted transport. Setting null takes it away again, so
        // requests really go over the network. Sent() therefore says nothing here, and the tests
        // ask m_protocol what arrived.
        World().Service<engine::WebRequests>().SetScript(nullptr);
        // The server's own certificate serves as the CA file, which lets verification stay on with
        // a certificate made for the tests.
        World().Service<engine::WebRequests>().SetCaFile(ServerCertificate().cert);
        auto& config = World().Service<BNServer::ServerConfig>();
        config.SetLiveBaseAddress(m_standin.BaseUrl() + "/api");  // the final "/" is added
        config.SetUatBaseAddress(m_standin.BaseUrl() + "/api/");
    }
    ~Standin() override { m_standin.Stop(); }

    // Creates the install's player through the real exchange.
    void CreatePlayer() {
        auto create = Call("POST", "users");
        create->forceDoRequest = true;
        // The creation has no key to sign with, so its fields travel in unAuthPayload. The locale
        // set here is read back from the player in the first test.
        create->unAuthPayload = BNServer::JsonTable();
        create->unAuthPayload->Set("locale", BNServer::JsonValue("en"));
        Outcome outcome;
        Queue(create, outcome);
        // The wait allows 3000 frames of 0.05, or 150 simulated seconds, because a real exchange
        // takes real time while frames pass quickly.
        ASSERT_TRUE(StepUntil([&] { return !outcome.events.empty(); }, 3000)) << "no answer to the creation";
        ASSERT_EQ(outcome.events.size(), 1u);
        ASSERT_EQ(outcome.events[0], "finished:" + m_server->GetAuthPlayerId());
    }
    bool Wait(const Outcome& outcome, size_t count = 1) {
        return StepUntil([&] { return outcome.events.size() >= count; }, 3000);
    }

    // Declared before m_standin and so destroyed after it: the server never outlives the protocol
    // attached to it.
    standin::BackendProtocol m_protocol{{"/api/", "/events", 0}};
    standin::BackendStandin m_standin;
};

TEST_F(Standin, EveryEndpointRoundTripsSignedOnceThePlayerExists) {
    StartServer(false);
    CreatePlayer();
    EXPECT_EQ(m_server->GetAuthPlayerId(), "player-1");
    EXPECT_EQ(World().Service<BNServer::SecretStorage>().Store().Get("authCreationKey"),
              m_protocol.CreationKey("player-1"));
    EXPECT_EQ(json::parse(m_protocol.PlayerJson("player-1"))["locale"], "en");

    // Five calls are under way at once and may finish in a different order, so each has its own
    // Outcome.
    Outcome got, updated, settings, consent, events;
    Queue(Call("GET", "users", "player-1"), got);
    auto update = Call("PUT", "users", "player-1");
    update->requestData.args.Set("advertising_id", BNServer::JsonValue("ad-1"));
    Queue(update, updated);
    m_protocol.SetGameSettings("{\"timeoutOnSubsequentBoots\": 1500}");
    Queue(Call("GET", "games-settings"), settings);
    auto gdpr = Call("PUT", "gdpr");
    gdpr->action = "consent";
    BNServer::JsonTable element;
    element.Set("consent_id", BNServer::JsonValue("v1"));
    element.Set("status", BNServer::JsonValue("consented"));
    element.Set("device_time", BNServer::JsonValue(int64_t{1700000000000}));
    gdpr->requestData.args.Set("consent_list",
                               BNServer::JsonValue(BNServer::JsonList{BNServer::JsonValue(element)}));
    gdpr->ignoreFrozenRequestsFlag = true;
    Queue(gdpr, consent);
    auto stream = Call("POST", "");
    // A full URL replaces base address and endpoint, and the call goes out without the auth block.
    stream->urlOverride = m_standin.BaseUrl() + "/events";
    stream->forceDoRequest = true;
    // Two JSON objects follow each other with no separator or enclosing array. The text is sent as
    // it stands, and the protocol is expected to report two events from it.
    stream->requestData.argsString = "{\"event_info_type\":\"a\"}{\"event_info_type\":\"b\"}";
    Queue(stream, events);
    // The waits run one after another, but each one steps the whole queue, so later calls progress
    // during the earlier waits.
    ASSERT_TRUE(Wait(got) && Wait(updated) && Wait(settings) && Wait(consent) && Wait(events));

    EXPECT_EQ(got.events, Events{"finished:player-1"});
    EXPECT_EQ(updated.events, Events{"finished:player-1"});
    EXPECT_EQ(json::parse(m_protocol.PlayerJson("player-1"))["advertising_id"], "ad-1");
    EXPECT_EQ(settings.events, Events{"finished:settings"});
    EXPECT_EQ(consent.events.size(), 1u);
    EXPECT_EQ(json::parse(m_protocol.ConsentJson("player-1"))[0]["status"], "consented");
    // The stream's answer is not the usual envelope, and the handler passed to the callback is not
    // a BNServer one, hence "none".
    EXPECT_EQ(events.events, Events{"finished:none"});
    EXPECT_EQ(m_protocol.Events(),
              (std::vector<std::string>{"{\"event_info_type\":\"a\"}", "{\"event_info_type\":\"b\"}"}));

    const auto calls = m_protocol.Calls();
    // The creation and the five calls queued above. A seventh would mean that something was sent
    // twice.
    ASSERT_EQ(calls.size(), 6u);
    EXPECT_FALSE(calls[0].signedCall) << "the creation goes out before a key exists";
    // The order in which the stream and the other calls reach the backend is not fixed (a run
    // under load had the stream ahead of the consent call): every call but the creation and the
    // stream is signed.
    int streams = 0;
    for (size_t i = 1; i < calls.size(); ++i) {
        if (calls[i].endpoint == "/events") {
            ++streams;
            EXPECT_FALSE(calls[i].signedCall) << "the stream carries no auth block";
            continue;
        }
        EXPECT_TRUE(calls[i].signatureValid) << calls[i].method << " " << calls[i].endpoint;
        EXPECT_EQ(calls[i].playerId, "player-1");
    }
    EXPECT_EQ(streams, 1);
}

TEST_F(Standin, AnUnknownPlayerIsTheBackendsErrorBody) {
    StartServer(false);
    CreatePlayer();
    Outcome missing;
    // The call is validly signed by the existing player and asks for another one, so the 404 is
    // about the object and not the signature.
    Queue(Call("GET", "users", "player-404"), missing);
    ASSERT_TRUE(Wait(missing));
    EXPECT_EQ(missing.events, Events{"error:404"});
    // In the table given to the error callback, "status" holds the message text. The number comes
    // from the error's Code().
    EXPECT_EQ(missing.errors[0].Find("status")->AsString(), "no player player-404");
}

TEST(StandinProtocol, TheControlEndpointForcesTheNextAnswers) {
    standin::BackendProtocol protocol({"/api/", "/events", 0});
    // The protocol is called directly, with no server or client. A count of 2 forces the next two
    // answers to 503, and the order itself is answered with 200 and uses up neither.
    standin::RecordedRequest order{"POST", "/api/_standin/status", "", {}, "{\"status\": 503, \"count\": 2}"};
    EXPECT_EQ(protocol.Handle(order)->status, 200);
    const standin::RecordedRequest call{"GET", "/api/games-settings", "", {}, ""};
    EXPECT_EQ(protocol.Handle(call)->status, 503);
    EXPECT_EQ(protocol.Handle(call)->status, 503);
    EXPECT_EQ(protocol.Handle(call)->status, 400) << "then the protocol again (this call has no auth block)";
    EXPECT_FALSE(protocol.Handle({"GET", "/elsewhere", "", {}, ""}))
        << "outside the base path: not the protocol's";
}

// One forced status and what the client should look like once the wait is over.
struct OnDemand {
    int status;
    bool pausedAfter;
    bool delivered;  // the call's success reaches the caller afterwards (within the test's 40 s)
};

TEST_F(Standin, StatusCodesOnDemand) {
    for (const OnDemand& row :
         {OnDemand{421, false, true}, OnDemand{202, false, true}, OnDemand{426, true, false},
          OnDemand{428, true, false}, OnDemand{423, true, false}, OnDemand{503, true, false}}) {
        SCOPED_TRACE(row.status);
        // The 421 row leaves UAT stored as the environment and a player id behind. Clearing both
        // makes each row begin as a new install on live.
        engine::PlayerPrefs::DeleteAll();
        StartServer(false);
        CreatePlayer();
        // Forced after the creation, so the single forced answer meets the GET below and not the
        // call that sets up the player.
        m_protocol.ForceStatus(row.status, 1);
        Outcome outcome;
        // The protocol lives through all rows and may hand out further ids, so the id is read back
        // instead of assumed.
        Queue(Call("GET", "users", m_server->GetAuthPlayerId()), outcome);
        // The result is ignored because four rows expect no answer. The wait is 800 frames of
        // 0.05, or 40 s, long enough for the 30 s pause after a 202 to end and the retry to
        // arrive. That is also why the 202 row expects an unpaused queue.
        StepUntil([&] { return !outcome.events.empty(); }, 800, 0.05);
        EXPECT_EQ(m_server->IsQueuePaused(), row.pausedAfter);
        EXPECT_EQ(!outcome.events.empty(), row.delivered);
        if (row.status == 421) {
            EXPECT_EQ(m_server->GetEnvironment(), BNServer::Server::ServerEnviromentID::UAT);
        }
        m_protocol.ClearForcedStatus();
        m_server.reset();
    }
}

}  // namespace
