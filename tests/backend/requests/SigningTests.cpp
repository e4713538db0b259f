// The auth block, its signature and where it travels.
#include <gtest/gtest.h>

#include <string>

#include "backend/json/JSON.h"
#include "backend/requests/AuthDetails.h"
#include "backend/requests/AuthPayload.h"
#include "backend/requests/BaseOptions.h"
#include "backend/requests/Request.h"
#include "core/utils/Crypto.h"
#include "platform/engine/WallClock.h"
#include "platform/net/UrlEscape.h"

namespace {

using BNServer::AuthDetails;
using BNServer::AuthPayload;
using BNServer::JsonTable;
using BNServer::JsonValue;
using BNServer::Request;

constexpr const char* BASE = "https://api.test:743/";

// An identity before the player exists: with neither player id nor creation key, the block carries
// no signature and the URL no query.
AuthDetails Install() {
    AuthDetails auth;
    auth.authInstallId = "install-1";
    auth.authGameEditionId = "android";
    return auth;
}

// Adds the two values that change the outcome: the creation key signs the block and the player id
// goes into the block and the query string.
AuthDetails Player() {
    AuthDetails auth = Install();
    auth.authPlayerId = "player-7";
    auth.authCreationKey = "secret-key";
    return auth;
}

// The time and the single argument are fixed, so the request_data text, and with it the signature,
// is the same on every run.
Request Call(std::string method, std::string endpoint) {
    Request request;
    request.method = std::move(method);
    request.endpoint = std::move(endpoint);
    request.requestData.time = 1700000000000;
    request.requestData.args.Set("limit", JsonValue(1000));
    return request;
}

// A text that is not an object is reported and gives an empty table. EXPECT is used because a
// fatal ASSERT cannot stand in a function that returns a value.
JsonTable Decode(const std::string& text) {
    const JsonValue value = BNServer::JSON::JsonDecode(text);
    EXPECT_TRUE(value.IsObject()) << text;
    return value.IsObject() ? value.AsObject() : JsonTable();
}

TEST(AuthPayload, BlockMembersInOrderAndUnsignedBeforeThePlayerExists) {
    Request request = Call("POST", "users");
    request.utcOffset = -250;
    const JsonTable block = AuthPayload::CreateAuthPayload(request, BASE + std::string("users"), Install());
    std::vector<std::string> names;
    for (const auto& [name, value] : block) names.push_back(name);
    // Neither auth_player_id nor request_data_hash is listed, which is how an unsigned block
    // looks. The order matters because the block is encoded in it.
    EXPECT_EQ(names,
              (std::vector<std::string>{"install_id", "game_id", "game_edition_id", "game_edition_version",
                                        "auth_resource_variant", "utc_offset", "request_data"}));
    EXPECT_EQ(block.Find("game_id")->AsString(), "rotharvester");
    EXPECT_EQ(block.Find("game_edition_version")->AsString(), "1.0.1.880");
    EXPECT_EQ(*block.Find("utc_offset"), JsonValue(int64_t{-250}));
    // request_data is a string that contains JSON, not a nested table. The receiver can therefore
    // hash exactly the text that was sent, and the uri inside ties the signature to one address.
    EXPECT_EQ(block.Find("request_data")->AsString(),
              "{\"args\":{\"limit\":1000}, \"time\":1700000000000, \"uri\":\"https://api.test:743/users\"}");

    const BNServer::PreparedCall call = AuthPayload::Prepare(request, BASE, Install());
    EXPECT_EQ(call.method, "POST");
    EXPECT_EQ(call.url, "https://api.test:743/users") << "no player id: the bare URL";
    ASSERT_TRUE(call.body);
    EXPECT_TRUE(call.jsonContentType);
    // Prepare builds the same block as the direct call above, so the body must match it byte for
    // byte.
    EXPECT_EQ(*call.body, BNServer::JSON::JsonEncode(JsonValue(block)));
}

TEST(AuthPayload, SignedWithTheCreationKeyAndThePlayerIdInTheQuery) {
    Request request = Call("PUT", "users");
    request.uriObject = "player-7";
    const BNServer::PreparedCall call = AuthPayload::Prepare(request, BASE, Player());
    // uriObject becomes the path segment after the endpoint, and the player id is added as a query
    // parameter.
    EXPECT_EQ(call.url, "https://api.test:743/users/player-7?auth_player_id=player-7");
    const JsonTable block = Decode(*call.body);
    const std::string data = block.Find("request_data")->AsString();
    // The hash is taken over the request_data string as it stands in the block. Encoding its
    // content again with other spacing or member order would give a different hash.
    EXPECT_EQ(block.Find("request_data_hash")->AsString(), BNCore::Crypto::GetHMAC("secret-key", data));
    EXPECT_EQ(block.Find("auth_player_id")->AsString(), "player-7");
    // Hash and hashed text are also kept on the request, which is what lets a later Prepare reuse
    // them.
    EXPECT_EQ(request.requestHash, BNCore::Crypto::GetHMAC("secret-key", data));
    EXPECT_EQ(request.requestHashData, data);
}

TEST(AuthPayload, GetCarriesTheBlockInTheQueryStringAndNoBody) {
    Request request = Call("GET", "games-settings");
    request.unAuthPayload = JsonTable();
    // game_id already exists in the block, so its value is replaced where it stands, right after
    // install_id. "nothing" is new and goes to the end.
    request.unAuthPayload->Set("game_id", JsonValue("x"));
    request.unAuthPayload->Set("nothing", JsonValue());
    const BNServer::PreparedCall call = AuthPayload::Prepare(request, BASE, Player());
    EXPECT_FALSE(call.body);
    EXPECT_FALSE(call.jsonContentType);
    const std::string prefix = "https://api.test:743/games-settings?install_id=install-1&game_id=x&";
    EXPECT_EQ(call.url.substr(0, prefix.size()), prefix) << "unAuthPayload replaces in place: " << call.url;
    EXPECT_NE(call.url.find("&utc_offset=0&"), std::string::npos);
    // The text holds quotes, braces and colons, so it has to be escaped before it can be a query
    // value.
    EXPECT_NE(call.url.find("&request_data=" + engine::UrlEscape(request.requestHashData) + "&"),
              std::string::npos);
    EXPECT_NE(call.url.find("&request_data_hash=" + engine::UrlEscape(request.requestHash) + "&"),
              std::string::npos);
    // The suffix "&nothing=null" is 13 characters long: 1 + 7 + 1 + 4. A null member is written
    // out as the word null, not left out.
    EXPECT_EQ(call.url.substr(call.url.size() - 13), "&nothing=null");
}

TEST(AuthPayload, RetriesReuseTheSignatureUntilTheTextChanges) {
    Request request = Call("PUT", "gdpr");
    request.action = "consent";
    AuthDetails auth = Player();
    AuthPayload::Prepare(request, BASE, auth);
    const std::string first = request.requestHash;
    // The key is changed so that reuse can be told from recomputing: signing the same text again
    // with the same key would give an equal hash and show nothing.
    auth.authCreationKey = "a-newer-key";
    AuthPayload::Prepare(request, BASE, auth);
    EXPECT_EQ(request.requestHash, first) << "same text: the first signature stands";

    // The base address moved (a 421): the text sent now names the new URL and is signed again.
    const BNServer::PreparedCall moved = AuthPayload::Prepare(request, "https://uat.test:743/", auth);
    const JsonTable block = Decode(*moved.body);
    const std::string data = block.Find("request_data")->AsString();
    EXPECT_NE(data.find("https://uat.test:743/gdpr/consent"), std::string::npos);
    // The new signature uses the key held at this moment, not the one behind the first signature.
    EXPECT_EQ(block.Find("request_data_hash")->AsString(), BNCore::Crypto::GetHMAC("a-newer-key", data));
}

TEST(AuthPayload, FullUrlCallsGoOutAsTheyAre) {
    Request stream = Call("POST", "");
    stream.urlOverride = "https://events.test/stream";
    // Two objects back to back are not one valid JSON document, so the text has to pass through
    // untouched, without being decoded or encoded.
    stream.requestData.argsString = "{\"a\":1}{\"b\":2}";
    BNServer::PreparedCall call = AuthPayload::Prepare(stream, BASE, Player());
    EXPECT_EQ(call.url, "https://events.test/stream");
    EXPECT_EQ(*call.body, "{\"a\":1}{\"b\":2}");
    EXPECT_TRUE(call.jsonContentType);
    EXPECT_TRUE(stream.requestHash.empty()) << "no signature on a full-URL call";

    stream.requestData.argsString.reset();
    // Without argsString the body is the JSON word null, although Call has put "limit" into args:
    // a full-URL call does not fall back to that table.
    EXPECT_EQ(*AuthPayload::Prepare(stream, BASE, Player()).body, "null");
    stream.method = "GET";
    // The flag turns a GET into a HEAD when the call is prepared, while the request itself keeps
    // "GET".
    stream.doHeadRequest = true;
    call = AuthPayload::Prepare(stream, BASE, Player());
    EXPECT_FALSE(call.body);
    EXPECT_EQ(call.method, "HEAD");
}

TEST(AuthPayload, UrlSegmentsSkipEmptyParts) {
    // An empty object leaves no double slash, and the empty action in the last case leaves no
    // slash at the end.
    EXPECT_EQ(AuthPayload::CreateAuthURLPrefix(BASE, "gdpr", "", "consent"),
              "https://api.test:743/gdpr/consent");
    EXPECT_EQ(AuthPayload::CreateAuthURLPrefix(BASE, "gdpr", "o", "consent"),
              "https://api.test:743/gdpr/o/consent");
    EXPECT_EQ(AuthPayload::CreateAuthURLPrefix(BASE, "users", "p", ""), "https://api.test:743/users/p");
}

TEST(BaseOptions, ArgsInTheirOrderAndOnlyWhenSet) {
    BNServer::BaseOptions options;
    JsonTable args;
    options.UpdateArgs(args);
    // A default-constructed BaseOptions already has a limit and a sort order, so these two go out
    // without being set.
    EXPECT_EQ(BNServer::JSON::JsonEncode(JsonValue(args)), "{\"limit\":1000, \"sort_by\":\"new\"}");
    // Zero is still written: whether an option is set decides, not whether it is non-zero.
    options.hitsSize = 0;
    options.orderSize = 3;
    options.queryText = "q";
    options.filterBy = "f";
    options.sortBy.reset();
    // The table still holds sort_by from the first call. Clearing it makes the absence of that
    // name below the result of the reset.
    args.Clear();
    options.UpdateArgs(args);
    EXPECT_EQ(
        BNServer::JSON::JsonEncode(JsonValue(args)),
        "{\"limit\":1000, \"hits_size\":0, \"order_size\":3, \"query_text\":\"q\", \"filter_by\":\"f\"}");
}

TEST(Request, EveryFieldSurvivesItsTableAndBadKindsAreRefused) {
    Request request = Call("PUT", "gdpr");
    request.action = "consent";
    request.requestHash = "h";
    request.requestHashData = "d";
    request.urlOverride = "";
    request.utcOffset = 42;
    request.requestData.uri = "https://api.test:743/gdpr/consent";
    request.forceDoRequest = true;
    request.unAuthPayload = JsonTable();
    request.unAuthPayload->Set("locale", JsonValue("en"));
    request.cacheObjectIDs = std::vector<std::string>{"settings"};
    request.requireCacheDependencies = false;
    request.cacheToDisk = request.retryRequestFromDisk = request.ignoreFrozenRequestsFlag = true;
    request.cachedTimestamp = 7;
    const JsonTable table = request.ToTable();
    const std::optional<Request> back = Request::FromTable(table);
    ASSERT_TRUE(back);
    // Comparing the tables checks both directions at once: a value that FromTable dropped or
    // changed would show when it is written again.
    EXPECT_EQ(back->ToTable(), table);

    JsonTable bad = table;
    // One member of the wrong kind refuses the whole request instead of falling back to a default
    // for that field.
    bad.Set("force_do_request", JsonValue("yes"));
    EXPECT_FALSE(Request::FromTable(bad));
    // Starts again from the good table, so that the list of ids is the only bad member.
    bad = table;
    bad.Set("cache_object_ids", JsonValue(3));
    EXPECT_FALSE(Request::FromTable(bad));
}

}  // namespace
