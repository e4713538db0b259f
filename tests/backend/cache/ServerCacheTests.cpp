/*
 * Tests what the server cache remembers: documents, answers to requests and requests still
 * waiting, both in memory and across a restart. A restart is played by writing with one cache and
 * loading with another on the same folder, with the fixture's lists standing for the request
 * queue. Later tests cover an app update, where the version in AuthDetails is compared with the
 * running one and decides whether records are dropped, kept or changed by shipped diffs.
 */
#include <gtest/gtest.h>

#include "backend/cache/CacheEnvelope.h"
#include "backend/cache/CacheSearchCriteria.h"
#include "backend/queue/QueueItem.h"
#include "backend/requests/AuthDetails.h"
#include "backend/response/ResponseObjectHandler.h"
#include "platform/storage/PlayerPrefs.h"
#include "tests/backend/cache/CacheTestWorld.h"

using namespace BNServer;

namespace {
// The text must decode to a JSON object; anything else would dereference an empty result.
JsonTable Table(const std::string& json) {
    return *JSON::JsonDecode(json).TryGet<JsonTable>();
}

// Fills method, endpoint, action, an argument and a cache search, so that a restored request can
// be compared part by part.
std::shared_ptr<Request> SavedRequest(const std::string& endpoint) {
    auto request = std::make_shared<Request>();
    request->method = "POST";
    request->endpoint = endpoint;
    request->action = "consent";
    request->retryRequestFromDisk = true;
    request->requestData.args.Set("answer", JsonValue(int32_t{1}));
    request->hitCacheSearch = CacheSearchCriteria::Of<Player>({{"country", "NL"}}, true);
    return request;
}

// Unpacks the gzip stream, because searching the compressed bytes for a text would prove nothing.
// Failure gives an empty string.
std::string FileBody(const std::string& bytes) {
    std::string whyNot;
    return CacheEnvelope::Unwrap(bytes, ServerCache::MAX_BODY_BYTES, whyNot).value_or("");
}
}  // namespace

class ServerCacheTest : public CacheTestWorld {};

TEST_F(ServerCacheTest, DocumentsAnswersAndWaitingRequestsSurviveARestart) {
    {
        auto cache = MakeCache();
        // Stored unpopulated on purpose: the file must carry the table itself, since the fields
        // hold nothing yet.
        cache->SetObject("bank-1",
                         Record<Bank>(R"({"object_id": "bank-1", "balances": {"coin": 3}})", false));
        QueueItem item;
        item.cacheKey = "key-1";
        item.request = std::make_shared<Request>();
        item.request->cacheToDisk = true;
        // One call fills two places: the hit becomes a cached document under p1, and the answer is
        // kept under the item's cache key. The cacheToDisk flag set above marks that answer for
        // the file.
        cache->CreateObjectHandler(Table(R"({"hits": {"p1": {"object_id": "p1", "object_type": "player",
            "country": "NL", "updated_on": 5}}, "order": ["p1"]})"),
                                   item);
        auto player = std::dynamic_pointer_cast<Player>(cache->GetObject("p1")->objectData);
        // Changes a field that the server's table never contained, so the value can return only if
        // the writer stores fields as well.
        player->pushNotificationToken = "changed after reading";
        m_pending = {SavedRequest("gdpr")};
        ASSERT_TRUE(cache->WriteOutSerializeCache());
    }
    // Clearing the list makes sure that the request found later came from the file and not from
    // the fixture.
    m_pending.clear();
    auto cache = MakeCache();
    cache->LoadCache();

    auto bank = std::dynamic_pointer_cast<Bank>(cache->GetObject("bank-1")->objectData);
    ASSERT_TRUE(bank);
    EXPECT_FALSE(bank->IsPopulated());
    bank->Populate();  // read from its kept table on first use
    EXPECT_EQ(bank->balances.at("coin"), 3);
    auto player = std::dynamic_pointer_cast<Player>(cache->GetObject("p1")->objectData);
    ASSERT_TRUE(player);
    EXPECT_EQ(player->country, "NL");
    EXPECT_EQ(player->updatedOn, 5);
    EXPECT_EQ(player->pushNotificationToken, "changed after reading");  // field values, not only the table
    EXPECT_TRUE(player->ShouldWriteToDisk());

    auto answer = cache->GetRequest("key-1");
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->GetOrder(), std::vector<std::string>{"p1"});
    // Compares pointers: the restored answer refers to the very document in the cache and not to a
    // second copy, so a change to one is seen through the other.
    EXPECT_EQ(answer->GetHit<Player>("p1"), player);
    EXPECT_TRUE(answer->ShouldWriteToDisk());

    // Loading does not keep waiting requests to itself but hands them back through the requeue
    // hook, once each.
    ASSERT_EQ(m_requeued.size(), 1u);
    const Request& request = *m_requeued[0];
    EXPECT_EQ(request.endpoint, "gdpr");
    EXPECT_EQ(request.action, "consent");
    EXPECT_TRUE(request.retryRequestFromDisk);
    EXPECT_EQ(*request.requestData.args.Find("answer"), JsonValue(int32_t{1}));
    ASSERT_TRUE(request.hitCacheSearch);
    EXPECT_TRUE(request.hitCacheSearch->includeInServerResponse);
    EXPECT_TRUE(request.hitCacheSearch->isOfType(Player{}));
    EXPECT_EQ(request.hitCacheSearch->fieldData.at("country"), "NL");
}

// The key is put both in the hit and at the top level of the answer. It stays available on the
// handler in memory, but neither its value nor its field name may be written.
TEST_F(ServerCacheTest, NoCreationKeyReachesTheFile) {
    auto cache = MakeCache();
    QueueItem item;
    item.cacheKey = "create";
    item.request = std::make_shared<Request>();
    item.request->cacheToDisk = true;
    auto handler =
        cache->CreateObjectHandler(Table(R"({"hits": {"p1": {"object_id": "p1", "object_type": "player",
        "creation_key": "SIGNING-SECRET"}}, "order": ["p1"], "creation_key": "SIGNING-SECRET"})"),
                                   item);
    ASSERT_EQ(handler->GetCreationKey(), "SIGNING-SECRET");
    ASSERT_TRUE(cache->WriteOutSerializeCache());
    const std::string body = FileBody(Bytes("mirel_cache.dat.gz1"));
    // Needed because an empty body, which is also what a failed unpacking gives, would let both
    // searches below pass.
    ASSERT_FALSE(body.empty());
    EXPECT_EQ(body.find("SIGNING-SECRET"), std::string::npos);
    EXPECT_EQ(body.find("creation_key"), std::string::npos);
}

// A request is kept when it asks for a retry from disk and its status is still open. The first
// four statuses count as open; finished, failed, canceled and timed out ones do not. The last
// check has an open status but no flag.
TEST_F(ServerCacheTest, OnlyUnfinishedDiskRequestsAreKept) {
    QueueItem item;
    item.request = std::make_shared<Request>();
    item.request->retryRequestFromDisk = true;
    const struct {
        QueueStatus status;
        bool kept;
    } cases[] = {{QueueStatus::NEW_REQUEST, true}, {QueueStatus::IN_PROGRESS, true},
                 {QueueStatus::REPEAT, true},      {QueueStatus::REFRESH, true},
                 {QueueStatus::FINISHED, false},   {QueueStatus::ERROR, false},
                 {QueueStatus::CANCELED, false},   {QueueStatus::TIMEOUT, false}};
    for (const auto& c : cases) {
        item.status = c.status;
        EXPECT_EQ(ServerCache::ShouldKeepOnDisk(item), c.kept) << static_cast<int>(c.status);
    }
    item.status = QueueStatus::NEW_REQUEST;
    item.request->retryRequestFromDisk = false;
    EXPECT_FALSE(ServerCache::ShouldKeepOnDisk(item));
}

// The updated_on value decides: 3 does not replace 5, but 7 does.
TEST_F(ServerCacheTest, NewerDocumentsReplaceOlderOnes) {
    auto cache = MakeCache();
    cache->SetObject("p", Record<Player>(R"({"object_id": "p", "updated_on": 5, "country": "A"})"));
    cache->SetCacheItemImportant("p", true);
    const auto kept = cache->GetObject("p");
    const auto older =
        cache->SetObject("p", Record<Player>(R"({"object_id": "p", "updated_on": 3, "country": "B"})"));
    // The same entry is still there, so the older document did not overwrite it in place.
    EXPECT_EQ(cache->GetObject("p"), kept);
    EXPECT_EQ(std::dynamic_pointer_cast<Player>(older->objectData)->country, "B");  // returned all the same
    cache->SetObject("p", Record<Player>(R"({"object_id": "p", "updated_on": 7, "country": "C"})"));
    EXPECT_EQ(std::dynamic_pointer_cast<Player>(cache->GetObject("p")->objectData)->country, "C");
    // The mark was set on the first entry; it has to pass to the replacement, or an update from
    // the server would silently remove it.
    EXPECT_TRUE(cache->GetObject("p")->isImportant);
}

TEST_F(ServerCacheTest, SearchesMatchClassAndTextFields) {
    auto cache = MakeCache();
    cache->SetObject("p1", Record<Player>(R"({"object_id": "p1", "country": "NL"})"));
    cache->SetObject("p2", Record<Player>(R"({"object_id": "p2", "country": "DE"})", false));
    cache->SetObject("b", Record<Bank>(R"({"object_id": "b"})"));
    EXPECT_EQ(cache->SearchCache(*CacheSearchCriteria::Of<Player>()).size(), 2u);
    // Searching by the base class finds both players and the bank, so the class test accepts
    // derived types.
    EXPECT_EQ(cache->SearchCache(*CacheSearchCriteria::Of<ServerObjectDocument>()).size(), 3u);
    // The second player was stored unpopulated, so the search has to find its country without an
    // earlier Populate by the caller.
    const auto germans = cache->SearchCache(*CacheSearchCriteria::Of<Player>({{"country", "DE"}}));
    ASSERT_EQ(germans.size(), 1u);
    EXPECT_EQ(std::dynamic_pointer_cast<Player>(germans[0])->objectID, "p2");
    // A value that is not text never equals.
    EXPECT_TRUE(cache->SearchCache(*CacheSearchCriteria::Of<Player>({{"last_active", "0"}})).empty());
}

// No answer was ever stored under this key; it is built from the records the request names, and
// only if all of them are cached.
TEST_F(ServerCacheTest, CachedAnswerSynthesisedFromNamedRecords) {
    auto cache = MakeCache();
    cache->SetObject("p1", Record<Player>(R"({"object_id": "p1", "updated_on": 100})"));
    QueueItem item;
    item.cacheKey = "k";
    item.request = std::make_shared<Request>();
    item.request->cacheObjectIDs = std::vector<std::string>{"p1"};
    auto handler = cache->GetCachedObjectHandler(item);
    ASSERT_TRUE(handler);
    EXPECT_EQ(handler->GetCreationTime(), 100);  // no fresher than its oldest record
    // The built answer is stored under the item's key, so the next lookup returns the same object.
    EXPECT_EQ(cache->GetRequest("k"), handler);
    // One of the two named records is absent, so nothing is returned rather than a partial answer.
    // The new key keeps the answer stored above from being found.
    item.request->cacheObjectIDs = std::vector<std::string>{"p1", "missing"};
    item.cacheKey = "other";
    EXPECT_FALSE(cache->GetCachedObjectHandler(item));
}

TEST_F(ServerCacheTest, NewVersionKeepsChosenTypesAndWaitingRequests) {
    {
        auto cache = MakeCache();
        cache->SetObject("bank", Record<Bank>(R"({"object_id": "bank", "balances": {"coin": 9}})"));
        cache->SetObject("player", Record<Player>(R"({"object_id": "player"})"));
        m_pending = {SavedRequest("events")};
        ASSERT_TRUE(cache->WriteOutSerializeCache());
        m_pending.clear();
    }
    AuthDetails auth;
    // Plays the version of the previous run; the difference from the version passed to
    // InitialiseCache is what starts the update.
    auth.authGameEditionVersion = "1.0.0.1";
    auto cache = MakeCache();
    // Returns true because the version changed. Only the listed types survive, so the bank stays
    // and the player goes.
    EXPECT_TRUE(cache->InitialiseCache(auth, "1.0.1.880", {"base_inventory", "bank"}));
    EXPECT_TRUE(cache->GetObject("bank"));
    EXPECT_FALSE(cache->GetObject("player"));
    ASSERT_EQ(m_requeued.size(), 1u);  // an undelivered request is not lost at an update
    EXPECT_EQ(m_requeued[0]->endpoint, "events");
    // The new version is written both to the auth object and to the preferences, while the version
    // from before the update is kept under a key of its own.
    EXPECT_EQ(auth.authGameEditionVersion, "1.0.1.880");
    EXPECT_EQ(engine::PlayerPrefs::GetString("authGameEditionVersion"), "1.0.1.880");
    EXPECT_EQ(engine::PlayerPrefs::GetString("installed_on_version_key"), "1.0.0.1");
    // The file was written again with what was kept.
    auto reloaded = MakeCache();
    reloaded->LoadCache();
    EXPECT_TRUE(reloaded->GetObject("bank"));
    EXPECT_FALSE(reloaded->GetObject("player"));
    // The same version at the next start just loads.
    EXPECT_FALSE(reloaded->InitialiseCache(auth, "1.0.1.880", {"bank"}));
}

TEST_F(ServerCacheTest, FrozenUpdateAppliesShippedDiffs) {
    {
        auto cache = MakeCache();
        cache->SetObject("player", Record<Player>(R"({"object_id": "player", "country": "A"})"));
        ASSERT_TRUE(cache->WriteOutSerializeCache());
    }
    WriteAsset("Resources/Configs/Diffs/DiffVersions.txt", "1.0.0.5\n1.0.1.0\n");
    WriteAsset("Resources/Configs/Diffs/1.0.1.0.txt", R"({"cached_objects": {
        "player": {"object_id": "player", "object_type": "player", "country": "B"},
        "bank": {"object_id": "bank", "object_type": "bank", "balances": {"coin": 1}}}})");
    // Freezing is switched on in both places, the cache's hook and the auth details.
    m_frozen = true;
    AuthDetails auth;
    auth.authGameEditionVersion = "1.0.0.9";
    auth.freezeRequests = true;
    auto cache = MakeCache();
    cache->InitialiseCache(auth, "1.0.1.880", {"bank"});
    // The saved file said A, so B can only come from the diff. The bank below was never saved at
    // all, which shows that a diff can add records as well as change them.
    EXPECT_EQ(std::dynamic_pointer_cast<Player>(cache->GetObject("player")->objectData)->country, "B");
    EXPECT_TRUE(cache->GetObject("bank"));
}
