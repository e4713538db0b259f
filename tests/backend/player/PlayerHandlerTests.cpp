/*
 * Drives the player handler over a scripted transport: a test scripts the answers, calls Start,
 * steps the simulated time and then compares the sent calls, the stored identity and the journal.
 * The journal collects the hooks, the player events and the consent handover in one list, so a
 * comparison of the whole list also checks their order. Start(false) leads to a creation by POST,
 * Start(true) to a fetch of player-1 by GET. Answers must be scripted before the steps that
 * trigger their calls.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "backend/abtest/ClientABTest.h"
#include "backend/requests/SecretStorage.h"
#include "backend/response/ServerEvents.h"
#include "core/device/AppDelegateLoudspeaker.h"
#include "core/facade/Umbrella.h"
#include "core/utils/Encryption.h"
#include "platform/device/CrashReporter.h"
#include "platform/net/Reachability.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/storage/ProtectedStore.h"
#include "tests/backend/player/PlayerTestWorld.h"

namespace {

using BNServer::JsonTable;
using BNServer::JsonValue;
using Lines = std::vector<std::string>;

constexpr const char* ZERO_ID = "00000000-0000-0000-0000-000000000000";

class PlayerHandling : public PlayerTestWorld {
protected:
    // Reads the protected store directly, past the handler. A missing key and a stored empty one
    // both come back as "".
    std::string Secret() {
        return World().Service<BNServer::SecretStorage>().Store().Get("authCreationKey").value_or("");
    }
    // The status here is that of the HTTP reply; the code inside the envelope is part of the body
    // and is set separately, as in 200 around 201.
    void AnswerCreation(long status, const std::string& body) {
        m_script->Answer("POST", std::string(LIVE) + "users", Reply(status, body));
    }
    void AnswerFetch(const std::string& body) {
        m_script->Answer("GET", std::string(LIVE) + "users/player-1", Reply(200, body));
    }
    // Looks for an exact entry anywhere in the journal, so an entry left from an earlier step ends
    // the wait at once. To wait for a repeated entry, compare the journal's size instead.
    bool StepUntilJournal(const std::string& entry) {
        return StepUntil(
            [&] { return std::find(m_journal.begin(), m_journal.end(), entry) != m_journal.end(); });
    }
};

TEST_F(PlayerHandling, AFirstStartOfflineCreatesThePlayerOnceOnlineAndKeepsItsIdentity) {
    auto tests = std::make_shared<BNServer::ClientABTestScriptable>();
    tests->clientABTests.push_back({true, "colour", {{"control", 1}, {"variant", 1}}});
    m_abTests->Initialise(tests);
    // With the draw fixed to its upper bound the pick no longer depends on chance: the second
    // group is expected, sent as the letter "B" and known locally by its id "variant".
    m_abTests->SetRandomRange([](float, float max) { return max; });
    // Has to precede Start, or the creation could go out before the offline phase is checked.
    engine::Reachability::Set(engine::NetworkReachability::NotReachable);
    // The key and the extra data sit beside "hits", not inside the player document. The segment
    // list mixes a string with the number 7, and the journal is expected to show both as text:
    // "s1,7".
    AnswerCreation(
        200,
        PlayerAnswer(201, "p-7", ", \"country\":\"GB\"",
                     ", \"creation_key\":\"secret-key-7\", \"extra_data\":{\"segment_ids\":[\"s1\", 7]}"));
    Start(false);
    StepSeconds(2.0);
    EXPECT_TRUE(Sent().empty()) << "the creation waits while the device is offline";

    engine::Reachability::Set(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    ASSERT_TRUE(StepUntilJournal("NewPlayer:p-7"));
    EXPECT_EQ(m_journal, (Lines{"player_created:GB:s1,7", "NewPlayer:p-7"}))
        << "the event carries the segments of the creation answer, and comes before NewPlayer";
    ASSERT_EQ(SentCalls(), Lines{"POST users"});
    const JsonTable block = AuthBlock(Sent()[0]);
    EXPECT_FALSE(block.Contains("request_data_hash")) << "no key exists before the creation";
    EXPECT_EQ(block.Find("locale")->AsString(), "en_GB");
    EXPECT_FALSE(block.Find("vendor_id")->AsString().empty());
    EXPECT_EQ(block.Find("client_ab_groups")->AsObject().Find("colour")->AsString(), "B");
    EXPECT_EQ(BNCore::Umbrella::Instance().Server()->GetClientABGroupIDFromTestID("colour"), "variant");

    EXPECT_EQ(engine::PlayerPrefs::GetString("authPlayerId", ""), "p-7");
    EXPECT_EQ(Secret(), "secret-key-7");
    // The key is looked up under its own name in the preferences too, to prove that it was not
    // stored in both places.
    EXPECT_EQ(engine::PlayerPrefs::GetString("authCreationKey", ""), "");
    // Writes the preferences out so that the file read next holds the current values.
    engine::PlayerPrefs::Save();
    std::ifstream prefs(DataDir() + "/prefs.json");
    std::stringstream text;
    text << prefs.rdbuf();
    // A file that failed to open would give empty text and let the search for the key pass without
    // proof; finding the player id first rules that out.
    EXPECT_NE(text.str().find("p-7"), std::string::npos) << "the preferences file is where it was looked for";
    EXPECT_EQ(text.str().find("secret-key-7"), std::string::npos);
    for (engine::LogLevel level :
         {engine::LogLevel::Info, engine::LogLevel::Warning, engine::LogLevel::Error})
        for (const std::string& line : Logged(level))
            EXPECT_EQ(line.find("secret-key-7"), std::string::npos) << line;

    // The device lets nobody track: the zero id never reaches the backend, its hash is reported.
    Device().SetAdvertisingInfo(ZERO_ID, false);
    StepSeconds(1.0);
    EXPECT_EQ(m_journal.back(), "hashed_ad_id:" + BNCore::Encryption::CalculateMD5Hash(ZERO_ID));
    // Still the single creation call, so reporting the hash caused no update.
    EXPECT_EQ(SentCalls(), Lines{"POST users"});
}

// One faulty creation answer and the crash line it must leave. The code in that line is -1 where
// the reply succeeded but lacks a player or a key, and 500 where both the HTTP status and the
// error body say 500.
struct BadCreation {
    const char* name;
    long status;
    std::string body;
    const char* crashLine;
};

TEST_F(PlayerHandling, ACreationAnswerWithoutPlayerOrKeyFailsAndKeepsNothing) {
    const std::string key = ", \"creation_key\":\"k-1\"";
    const std::vector<BadCreation> rows{
        {"no hits", 200, Envelope(201, "{\"hits\":{}, \"order\":[]" + key + "}"),
         "NewPlayerError code: -1, status: no player in the answer"},
        {"not a player", 200,
         Envelope(201,
                  "{\"hits\":{\"b-1\":{\"object_id\":\"b-1\", \"object_type\":\"bank\", \"updated_on\":1}}, "
                  "\"order\":[\"b-1\"]" +
                      key + "}"),
         "NewPlayerError code: -1, status: no player in the answer"},
        {"no key", 200, PlayerAnswer(201, "p-2"),
         "NewPlayerError code: -1, status: no creation key in the answer"},
        {"empty key", 200, PlayerAnswer(201, "p-3", "", ", \"creation_key\":\"\""),
         "NewPlayerError code: -1, status: no creation key in the answer"},
        {"error body", 500, R"({"message":"boom","status":500})", "NewPlayerError code: 500, status: boom"},
    };
    for (const BadCreation& row : rows) {
        SCOPED_TRACE(row.name);
        m_journal.clear();
        // Clears the stored player id so that each row starts as a first start. The protected
        // store is not cleared here, so a key wrongly kept by one row would show up in the check
        // of Secret() below.
        engine::PlayerPrefs::DeleteAll();
        // A fresh script per row keeps answers and sent calls of the previous row out of this one.
        m_script = std::make_shared<engine::ScriptedTransport>();
        World().Service<engine::WebRequests>().SetScript(m_script);
        AnswerCreation(row.status, row.body);
        Start(false);
        // The crash reporter keeps the lines of earlier rows, so the wait is for growth beyond
        // this count and not for a first line.
        const size_t lines = engine::CrashReporter::Get().Lines().size();
        ASSERT_TRUE(StepUntil([&] { return engine::CrashReporter::Get().Lines().size() > lines; }));
        EXPECT_EQ(engine::CrashReporter::Get().Lines().back(), row.crashLine);
        EXPECT_EQ(engine::CrashReporter::Get().Exceptions().back(), "NewPlayerError");
        EXPECT_TRUE(m_journal.empty()) << "no player_created, no NewPlayer";
        EXPECT_EQ(m_server->GetAuthPlayerId(), "");
        EXPECT_EQ(engine::PlayerPrefs::GetString("authPlayerId", ""), "");
        EXPECT_EQ(Secret(), "");
        // The handler was initialised with a plain pointer to the server, so the fixture lets go
        // of the handler first.
        m_handler.reset();
        m_server.reset();
    }
}

TEST_F(PlayerHandling, AStoredPlayerIsFetchedAndItsConsentRecordHandedOnOnlyWhenPresent) {
    AnswerFetch(PlayerAnswer(200, "player-1", "",
                             ", \"helper_objects\":{\"g-1\":{\"object_id\":\"g-1\", \"object_type\":"
                             "\"gdpr_consent_record\", \"updated_on\":2, \"consents\":[]}}"));
    Start(true);
    ASSERT_TRUE(StepUntilJournal("GotPlayer:player-1"));
    ASSERT_EQ(SentCalls(), Lines{"GET users/player-1"});
    const JsonTable args = RequestArgs(Sent()[0]);
    EXPECT_EQ(Keys(args), (Lines{"limit", "sort_by", "player_ids"}));
    EXPECT_EQ(args.Find("player_ids")->AsArray(), BNServer::JsonList{JsonValue("player-1")});
    EXPECT_TRUE(AuthBlock(Sent()[0]).Contains("request_data_hash")) << "signed with the stored key";
    // The consent record must be handed on before GotPlayer is announced.
    EXPECT_EQ(m_journal, (Lines{"consent:g-1", "GotPlayer:player-1"}));

    // An update answer without the record leaves the fetched one in place.
    m_script->Answer("PUT", std::string(LIVE) + "users/player-1", Reply(200, PlayerAnswer(203, "player-1")));
    // The fetched player carries no push token, so this one differs and triggers the PUT whose
    // answer lacks the consent record.
    BNCore::AppDelegateLoudspeaker::RegisteredForRemoteNotifications.Send("tok-9");
    // "GotPlayer:player-1" is in the journal already, so only the third entry tells that the
    // update was answered.
    ASSERT_TRUE(StepUntil([&] { return m_journal.size() == 3; }));
    EXPECT_EQ(m_journal, (Lines{"consent:g-1", "GotPlayer:player-1", "GotPlayer:player-1"}));
}

// One id reported by the device and its two expected effects, which are independent: the zero id
// is reported as an event but not sent, a new id does both.
struct AdvertisingRow {
    const char* name;
    std::string deviceId;
    bool sent;   // PUT users/<id> with the hash
    bool event;  // "hashed_ad_id"
};

TEST_F(PlayerHandling, TheAdvertisingIdHashReachesTheBackendOnlyWhenRealAndNew) {
    // The player document holds the hash of the upper-case id while the device reports "known-id".
    // Expecting no PUT for it means that case must not matter to the comparison.
    const std::string knownHash = BNCore::Encryption::CalculateMD5Hash("KNOWN-ID");
    const std::vector<AdvertisingRow> rows{
        {"all zeros", ZERO_ID, false, true},
        {"held already (any case)", "known-id", false, false},
        {"new", "fresh-id", true, true},
        {"absent", "", false, true},
    };
    for (const AdvertisingRow& row : rows) {
        SCOPED_TRACE(row.name);
        m_journal.clear();
        m_script = std::make_shared<engine::ScriptedTransport>();
        World().Service<engine::WebRequests>().SetScript(m_script);
        // New base settings drop the advertising info that the previous row set on the device.
        m_device->SetSettings(std::make_unique<BNCore::DeviceSettings>());
        AnswerFetch(PlayerAnswer(200, "player-1", ", \"advertising_id\":\"" + knownHash + "\""));
        m_script->Answer("PUT", std::string(LIVE) + "users/player-1",
                         Reply(200, PlayerAnswer(203, "player-1")));
        Start(true);
        ASSERT_TRUE(StepUntilJournal("GotPlayer:player-1"));
        EXPECT_TRUE(m_handler->RequestedAdvertisingIDThisBoot());
        Device().SetAdvertisingInfo(row.deviceId, true);
        StepSeconds(1.0);
        // A new id is hashed in upper case, so "fresh-id" is expected as the hash of "FRESH-ID".
        // The zero id and the empty one have no letters to change.
        const std::string hash =
            BNCore::Encryption::CalculateMD5Hash(row.deviceId == "fresh-id" ? "FRESH-ID" : row.deviceId);
        // The GET of the player is the first call in each row; a PUT makes it two.
        EXPECT_EQ(SentCalls().size(), row.sent ? 2u : 1u);
        if (row.sent) {
            const JsonTable args = RequestArgs(Sent()[1]);
            EXPECT_EQ(Keys(args), (Lines{"limit", "sort_by", "advertising_id"}));
            EXPECT_EQ(args.Find("advertising_id")->AsString(), hash);
        }
        const bool reported =
            std::find(m_journal.begin(), m_journal.end(), "hashed_ad_id:" + hash) != m_journal.end();
        EXPECT_EQ(reported, row.event);
        m_handler.reset();
        m_server.reset();
    }
}

TEST_F(PlayerHandling, APushTokenIsSentOnlyWhenItDiffers) {
    AnswerFetch(PlayerAnswer(200, "player-1", ", \"push_notification_token\":\"tok-1\""));
    m_script->Answer("PUT", std::string(LIVE) + "users/player-1", Reply(200, PlayerAnswer(203, "player-1")));
    // Sent before Start, which is what creates the handler, so this token must not lead to an
    // update later.
    BNCore::AppDelegateLoudspeaker::RegisteredForRemoteNotifications.Send("tok-0");
    Start(true);
    ASSERT_TRUE(StepUntilJournal("GotPlayer:player-1"));
    EXPECT_EQ(SentCalls(), Lines{"GET users/player-1"}) << "no player held yet: nothing to compare";
    BNCore::AppDelegateLoudspeaker::RegisteredForRemoteNotifications.Send("tok-1");
    // That nothing is sent can only be seen after giving the handler time to act, hence a fixed
    // stretch and not a wait for a condition.
    StepSeconds(1.0);
    EXPECT_EQ(SentCalls(), Lines{"GET users/player-1"});
    BNCore::AppDelegateLoudspeaker::RegisteredForRemoteNotifications.Send("tok-2");
    ASSERT_TRUE(StepUntil([&] { return SentCalls().size() == 2; }));
    EXPECT_EQ(SentCalls()[1], "PUT users/player-1");
    EXPECT_EQ(Keys(RequestArgs(Sent()[1])), (Lines{"limit", "sort_by", "push_notification_token"}));
    EXPECT_EQ(RequestArgs(Sent()[1]).Find("push_notification_token")->AsString(), "tok-2");
}

TEST_F(PlayerHandling, SegmentIdsComeFromEveryAnswersExtraData) {
    AnswerFetch(PlayerAnswer(200, "player-1", "", ", \"extra_data\":{\"segment_ids\":[\"whale\", \"eu\"]}"));
    Start(true);
    ASSERT_TRUE(StepUntilJournal("GotPlayer:player-1"));
    EXPECT_EQ(m_handler->GetSegmentIDs(), (Lines{"whale", "eu"}));

    JsonTable other;
    other.Set("freeze", JsonValue(1));
    // The event is raised directly, without an answer behind it, and the result is read without
    // stepping in between.
    BNServer::ServerEvents::ExtraData.Send(other);
    EXPECT_EQ(m_handler->GetSegmentIDs(), (Lines{"whale", "eu"}))
        << "extra data without segments changes nothing";
    // A present but empty list is a real value and clears the segments, unlike the missing key
    // above.
    JsonTable none;
    none.Set("segment_ids", JsonValue(BNServer::JsonList{}));
    BNServer::ServerEvents::ExtraData.Send(none);
    EXPECT_EQ(m_handler->GetSegmentIDs(), Lines{});
}

}  // namespace
