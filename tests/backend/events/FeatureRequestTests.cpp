/*
 * Checks the request that each endpoint builder produces and how the settings client delivers its
 * answers. The builder tests inspect finished Request objects without sending them. The settings
 * test starts a server, scripts its replies and steps the world until a delegate has recorded the
 * outcome. The tests share the ServerTestWorld fixture, whose helpers supply the replies, the list
 * of sent requests and the stepping.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "backend/cache/CacheSearchCriteria.h"
#include "backend/events/AdsServer.h"
#include "backend/events/GDPRRequest.h"
#include "backend/events/GameSettingsRequest.h"
#include "backend/events/GameSettingsServer.h"
#include "backend/events/LevelRequest.h"
#include "backend/events/ServerAnalytics.h"
#include "backend/events/XPromoServer.h"
#include "backend/mapping/ServerObjectDocument.h"
#include "backend/mapping/ServerObjectFactory.h"
#include "backend/player/PlayersRequest.h"
#include "backend/response/ResponseObjectHandler.h"
#include "core/facade/Umbrella.h"
#include "core/utils/TimeUtils.h"
#include "tests/backend/queue/ServerTestWorld.h"

namespace {

using BNServer::JsonTable;
using BNServer::JsonValue;
using BNServer::Request;
using Keys = std::vector<std::string>;

// Collects the keys in the table's iteration order, so comparing the result with a list checks
// order as well as membership.
Keys KeysOf(const JsonTable& table) {
    Keys keys;
    for (const auto& [key, value] : table) keys.push_back(key);
    return keys;
}

// One expected request. The name only labels failures; the other fields are compared with the
// Request's own, and args lists the argument keys in the order they must appear.
struct Built {
    const char* name;
    std::shared_ptr<Request> request;
    const char* method;
    const char* endpoint;
    const char* action;
    Keys args;
    bool cacheToDisk;
    bool retryFromDisk;
    bool ignoreFreeze;
    bool force;
};

class FeatureRequests : public ServerTestWorld {};

// Stands for the settings module's document record.
class SettingsRecord : public BNServer::ServerRecord<SettingsRecord, BNServer::ServerObjectDocument> {
public:
    // Adds no keys of its own, so the record maps exactly what ServerObjectDocument maps.
    static void AddMappings(BNServer::MappingBuilder<SettingsRecord>& m) {
        ServerObjectDocument::AddMappings(m);
    }
};

TEST_F(FeatureRequests, EachBuilderMakesItsCall) {
    BNServer::ServerAnalytics::Options analytics;
    analytics.events.emplace_back(JsonTable());
    // Copied after the event was added, so both option sets carry it and differ only in the force
    // flag. The extra argument key in the forced row therefore comes from that flag alone.
    BNServer::ServerAnalytics::Options forced = analytics;
    forced.forceRecordAnalytics = true;
    // The fields are filled in a different order from the keys expected in the "update user" row:
    // the builder decides the argument order, not the caller.
    BNServer::PlayersRequest::UpdateOptions update;
    update.m_adjustID = "adj";
    update.m_countryCode = "GB";
    update.m_notificationToken = "tok";
    update.m_facebookID = "fb";
    // Each row expects these two arguments first; with() appends the endpoint's own keys after
    // them.
    const Keys base{"limit", "sort_by"};
    auto with = [&](Keys more) {
        Keys keys = base;
        keys.insert(keys.end(), more.begin(), more.end());
        return keys;
    };
    // The checks after the loop address rows by position (0 settings, 4 ads, 7 create user, 8
    // update user), so inserting or moving a row means adjusting those indexes.
    const std::vector<Built> table{
        {"settings", BNServer::GameSettingsRequest::Build(), "GET", "games-settings", "", base, true, false,
         false, false},
        {"consent", BNServer::GDPR::Build("v2", true, 1700000000000), "PUT", "gdpr", "consent",
         with({"consent_list"}), false, true, true, false},
        {"levels", BNServer::LevelRequest::Build({}, nullptr, {}), "GET", "rotharvester/levels", "", base,
         true, false, false, false},
        {"xpromo", BNServer::XPromoRequest::Build("3.1"), "GET", "xpromo/query", "",
         with({"brenlo_sdk_version"}), false, false, false, false},
        {"ads", BNServer::AdsRequests::Build("{}", "u-1"), "POST", "mopub-impressions", "",
         with({"vendor_id", "ildr_response", "device_time_ms", "client_unique_id"}), false, false, false,
         false},
        {"analytics", BNServer::ServerAnalytics::Build(analytics), "POST", "analytics_events", "",
         with({"events"}), false, true, true, false},
        {"analytics forced", BNServer::ServerAnalytics::Build(forced), "POST", "analytics_events", "",
         with({"events", "force_record_analytics"}), false, true, true, false},
        {"create user", BNServer::PlayersRequest::BuildCreateUser("en_GB", std::nullopt), "POST", "users", "",
         base, false, false, false, true},
        {"update user", BNServer::PlayersRequest::BuildUpdateUser("p-1", update), "PUT", "users", "",
         with({"country", "facebook_id", "push_notification_token", "adjust_id"}), false, false, false,
         false},
    };
    for (const Built& row : table) {
        SCOPED_TRACE(row.name);
        const Request& request = *row.request;
        EXPECT_EQ(request.method, row.method);
        EXPECT_EQ(request.endpoint, row.endpoint);
        EXPECT_EQ(request.action, row.action);
        EXPECT_EQ(KeysOf(request.requestData.args), row.args);
        // Find is dereferenced unchecked here, so a builder that dropped the default arguments
        // would crash the test after the key comparison above had reported it.
        EXPECT_EQ(request.requestData.args.Find("limit")->ToInt64(), 1000);
        EXPECT_EQ(request.requestData.args.Find("sort_by")->AsString(), "new");
        EXPECT_EQ(request.cacheToDisk, row.cacheToDisk);
        EXPECT_EQ(request.retryRequestFromDisk, row.retryFromDisk);
        EXPECT_EQ(request.ignoreFrozenRequestsFlag, row.ignoreFreeze);
        EXPECT_EQ(request.forceDoRequest, row.force);
    }
    EXPECT_EQ(table[0].request->cacheObjectIDs, std::vector<std::string>{"settings"});
    // Creating a user puts no id in the URI, while the update names the player it changes.
    EXPECT_EQ(table[7].request->uriObject, "");
    EXPECT_EQ(KeysOf(*table[7].request->unAuthPayload), (Keys{"locale", "vendor_id"}))
        << "no A/B groups: no \"client_ab_groups\"";
    EXPECT_EQ(table[8].request->uriObject, "p-1");
    // Epoch milliseconds have 13 digits and do not fit in 32 bits, so the argument must be held as
    // Int64.
    EXPECT_EQ(table[4].request->requestData.args.Find("device_time_ms")->GetType(), JsonValue::Type::Int64);
}

TEST_F(FeatureRequests, TheConsentListHoldsExactlyOneUploadableElement) {
    // Both answers are built because the status text is derived from the flag: true must give
    // "consented" and false "refused", with the other members unchanged.
    for (const bool agreed : {true, false}) {
        const std::shared_ptr<Request> request = BNServer::GDPR::Build("v2", agreed, 1700000000000);
        const BNServer::JsonList& list = request->requestData.args.Find("consent_list")->AsArray();
        ASSERT_EQ(list.size(), 1u);
        const JsonTable& element = list[0].AsObject();
        EXPECT_EQ(KeysOf(element), (Keys{"consent_id", "status", "device_time"}));
        EXPECT_EQ(element.Find("consent_id")->AsString(), "v2");
        EXPECT_EQ(element.Find("status")->AsString(), agreed ? "consented" : "refused");
        EXPECT_EQ(element.Find("device_time")->GetType(), JsonValue::Type::Int64);
        EXPECT_EQ(element.Find("device_time")->ToInt64(), 1700000000000);
    }
}

// The remote settings manager's side of the settings endpoint.
struct SettingsDelegate : BNServer::GameSettingsServer::IDelegate {
    // Each callback appends a tagged entry, so the tests can check which callback ran, for which
    // object and in what order. A handler without an object id leaves the tag bare, as "success:".
    void GetGameSettingsSuccess(BNServer::ResponseObjectHandler* handler) override {
        calls.push_back("success:" + handler->GetObjectId().value_or(""));
    }
    void GetGameSettingsCache(BNServer::ResponseObjectHandler* handler) override {
        calls.push_back("cache:" + handler->GetObjectId().value_or(""));
    }
    void GetGameSettingsFail() override { calls.push_back("fail"); }
    std::vector<std::string> calls;
};

TEST_F(FeatureRequests, SettingsFetchesReachTheDelegateAndACachedDocumentAnswersTheNext) {
    // The scripted reply below names "game" as its object_type, the name this record type is
    // registered under.
    BNServer::ServerObjectFactory::RegisterType<SettingsRecord>("game");
    StartServer();
    // Comes after StartServer because it hands on m_server; the client made below is given just
    // its delegate, not a server.
    BNCore::Umbrella::Instance().InitialiseServerUmbrella(m_server, nullptr, nullptr);
    SettingsDelegate delegate;
    auto client = std::make_shared<BNServer::GameSettingsServer>(&delegate);
    // rfind with position 0 can match only at the very start, so a result of 0 means the group
    // begins with this text, whatever number follows it.
    EXPECT_EQ(client->GetRequestGroup().rfind("BNServer.GameSettingsServer", 0), 0u);

    // The document is stamped with the current time, so that the later call with 540000 finds it
    // young enough.
    const std::string now = std::to_string(BNCore::TimeUtils::GetEpochTimeMills());
    engine::ScriptedReply reply = Reply(200, Envelope(200, R"({"hits":{"settings":{"object_id":"settings",
        "object_type":"game", "updated_on":)" + now + R"(}}, "order":["settings"]})"));
    // Captures reply by reference: assigning to reply further down changes what the next request
    // is answered with, and reply must outlive the handler's use.
    m_script->SetHandler([&reply](const engine::ScriptedRequest&) { return reply; });
    client->GetGameSettings(0);
    ASSERT_TRUE(StepUntil([&] { return !delegate.calls.empty(); }));
    EXPECT_EQ(delegate.calls, (std::vector<std::string>{"success:settings"}));

    // Young enough: answered from the cache at once, nothing sent.
    const size_t sent = Sent().size();
    client->GetGameSettings(540000);
    EXPECT_EQ(delegate.calls.back(), "success:settings");
    EXPECT_EQ(Sent().size(), sent);

    // Too old: the cached document first, then the fetch (which fails here).
    reply = Reply(500, R"({"message":"down","status":500})");
    // With -1 the cached document counts as too old even though it was stamped moments ago. The
    // cached copy is reported inside the call, while the failure arrives only after stepping.
    client->GetGameSettings(-1);
    EXPECT_EQ(delegate.calls.back(), "cache:settings");
    ASSERT_TRUE(StepUntil([&] { return delegate.calls.back() == "fail"; }));

    // A client that is gone hears nothing more.
    client->GetGameSettings(-1);
    // Read after the call, so an answer given from the cache at once is already counted. Only what
    // arrives after the client is destroyed could change the number.
    const size_t heard = delegate.calls.size();
    client.reset();
    StepSeconds(2.0);
    EXPECT_EQ(delegate.calls.size(), heard);
}

// The number at the end of a group name comes from one counter shared by different client classes,
// not one per class. Construction order therefore matters: the settings client takes 0 and the ads
// client 1.
TEST_F(FeatureRequests, EndpointClientsShareOneRunningNumber) {
    SettingsDelegate delegate;
    auto first = std::make_shared<BNServer::GameSettingsServer>(&delegate);
    auto second = std::make_shared<BNServer::AdsServer>();
    EXPECT_EQ(first->GetRequestGroup(), "BNServer.GameSettingsServer0");
    EXPECT_EQ(second->GetRequestGroup(), "BNServer.AdsServer1");
}

}  // namespace
