// A backend answer as callers read it: hits in order, helpers, creation key, records via the cache.
#include <string>
#include <vector>

#include "backend/cache/ServerCache.h"
#include "backend/json/JSON.h"
#include "backend/mapping/ServerObjectFactory.h"
#include "backend/records/BackendRecordTypes.h"
#include "backend/records/Player.h"
#include "backend/response/ResponseObjectHandler.h"
#include "backend/response/ServerEvents.h"
#include "tests/support/TestWorld.h"

namespace {

using BNServer::JsonTable;
using BNServer::ResponseObjectHandler;

// Gives each test a cache without hooks and the built-in record types. "game" is registered inside
// the callback as a second name for Player, so a settings document comes out as a Player object.
class Answers : public TestWorld {
protected:
    Answers() : m_cache(BNServer::ServerCache::Hooks{}) {
        BNServer::RegisterBuiltInRecordTypes([] {
            // A stand-in "game" document type for the settings helper.
            BNServer::ServerObjectFactory::RegisterType<BNServer::Player>("game");
        });
    }
    // Decodes the text and hands its table to a handler that also receives a pointer to m_cache.
    // The cache belongs to the fixture, so it outlives the answers made in a test.
    ResponseObjectHandler Read(const std::string& resources) {
        const BNServer::JsonValue value = BNServer::JSON::JsonDecode(resources);
        EXPECT_TRUE(value.IsObject()) << resources;
        return ResponseObjectHandler(value.AsObject(), &m_cache, 1000);
    }

    BNServer::ServerCache m_cache;
};

TEST_F(Answers, HitsFollowTheOrderAndUnregisteredTypesKeepOnlyTheirPlace) {
    // The hits stand as b, x, a in the table but a, x, b in the order list, so the two sources can
    // be told apart.
    const ResponseObjectHandler answer = Read(
        R"({"hits": {"b": {"object_id": "b", "object_type": "player", "country": "NL"},
                     "x": {"object_id": "x", "object_type": "no_such_type"},
                     "a": {"object_id": "a", "object_type": "player"}},
            "order": ["a", "x", "b"], "creation_key": "top"})");
    EXPECT_EQ(answer.GetOrder(), (std::vector<std::string>{"a", "x", "b"}));
    // The unregistered "x" keeps its place, so there are three hits, but only a and b became
    // records, so there are two ids.
    EXPECT_EQ(answer.GetNumHits(), 3);
    EXPECT_EQ(answer.GetNumHitIDs(), 2);
    EXPECT_EQ(answer.GetObjectId(), "a");
    EXPECT_EQ(answer.GetHit("x"), nullptr);
    ASSERT_NE(answer.GetHit<BNServer::Player>("b"), nullptr);
    EXPECT_EQ(answer.GetHit<BNServer::Player>("b")->country, "NL");
    // Valid positions here are 0 to 2. An index on either side of that range gives null rather
    // than an error.
    EXPECT_EQ(answer.GetHitFromIndex(-1), nullptr);
    EXPECT_EQ(answer.GetHitFromIndex(3), nullptr);
    EXPECT_EQ(answer.GetCreationKey(), "top");
    EXPECT_NE(m_cache.GetObject("b"), nullptr) << "the records live in the cache";

    const ResponseObjectHandler unordered = Read(
        R"({"hits": {"q": {"object_id": "q", "object_type": "player"},
                     "p": {"object_id": "p", "object_type": "player"}}})");
    // "q" before "p" is the order of the text; sorting the keys would give the reverse.
    EXPECT_EQ(unordered.GetOrder(), (std::vector<std::string>{"q", "p"})) << "the hits table's own order";
}

TEST_F(Answers, NonStandardTablesAndHelpersAndExtraData) {
    std::vector<std::string> extras;
    auto subscription = BNServer::ServerEvents::ExtraData.Subscribe([&](const JsonTable& extra) {
        extras.push_back(*BNServer::JSON::JsonEncode(BNServer::JsonValue(extra)));
    });
    const ResponseObjectHandler answer = Read(
        R"({"object_id": "me", "me": {"object_id": "me", "object_type": "player"},
            "settings": {"timeout": 5}, "other": {"object_id": "o", "object_type": "player"}, "odd": 3,
            "creation_key": "top", "extra_data": {"creation_key": "inner", "n": 1}})");
    // With no hits table, object_id names the member that is the single hit. The remaining tables
    // become helpers.
    EXPECT_EQ(answer.GetOrder(), std::vector<std::string>{"me"});
    EXPECT_NE(answer.GetHit("me"), nullptr);
    EXPECT_EQ(answer.GetCreationKey(), "inner") << "extra_data's key wins";
    // Subscribers get the extra_data table whole, its creation key included, and once per answer.
    EXPECT_EQ(extras, std::vector<std::string>{"{\"creation_key\":\"inner\", \"n\":1}"});
    auto settings =
        std::dynamic_pointer_cast<BNServer::ServerObjectDocument>(answer.GetHelperObject("settings"));
    ASSERT_NE(settings, nullptr) << "settings becomes the \"game\" document";
    // The settings table has neither an id nor a type of its own, so its key supplies the id and
    // "game" is filled in as the type.
    EXPECT_EQ(settings->objectID, "settings");
    EXPECT_EQ(settings->objectType, "game");
    EXPECT_NE(answer.GetHelperObject("other"), nullptr);
    EXPECT_EQ(answer.GetHelperObject("odd"), nullptr) << "a helper that is not a table is skipped";
    // The two are "settings", a Player through the "game" registration, and "other". The hit "me"
    // does not count as a helper.
    EXPECT_EQ(answer.GetHelperObjects<BNServer::Player>().size(), 2u);

    // A record dropped from the cache is still reached through the answer's fallback.
    m_cache.RemoveObject("me");
    EXPECT_NE(answer.GetHit("me"), nullptr);
}

TEST_F(Answers, TheCreationKeyNeverEntersTheWrittenForm) {
    const ResponseObjectHandler answer = Read(
        R"({"hits": {"p": {"object_id": "p", "object_type": "player"}}, "order": ["p"], "creation_key": "k"})");
    const JsonTable table = answer.GenerateHashTable();
    // The key was in the answer's text, so its absence here shows that writing leaves it out.
    // Whoever needs it must read it from the live answer.
    EXPECT_FALSE(table.Contains("creation_key"));
    ResponseObjectHandler back(&m_cache);
    // Loading the written table rebuilds the order as well as the hit, with the same cache behind
    // both answers.
    back.LoadFromHashtable(table);
    EXPECT_EQ(back.GetOrder(), std::vector<std::string>{"p"});
    EXPECT_NE(back.GetHit("p"), nullptr);
}

}  // namespace
