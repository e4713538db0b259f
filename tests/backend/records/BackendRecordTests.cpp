/*
 * Checks how JSON text turns into typed backend records and what those records write back. Read
 * decodes a literal and passes its table to ParseResponse, so the parsing tests start from text
 * and then look at plain fields, nested record lists and maps. The registry test works on the
 * names held by ServerObjectFactory, where the order of registration is part of the result. The
 * upload test goes the other way, through GenerateHashTable(true).
 */
#include <gtest/gtest.h>

#include "backend/json/JSON.h"
#include "backend/mapping/ServerObjectFactory.h"
#include "backend/records/BackendRecordTypes.h"
#include "backend/records/CrossPromotionRecords.h"
#include "backend/records/GDPRConsentRecord.h"
#include "backend/records/GameRequests.h"
#include "backend/records/InventoryRecords.h"
#include "backend/records/Player.h"
#include "tests/support/TestWorld.h"

using namespace BNServer;

namespace {
// The text must have a JSON object at its top level, because the table pointer from TryGet is
// dereferenced directly.
template <class T>
std::shared_ptr<T> Read(const std::string& json) {
    const JsonValue value = JSON::JsonDecode(json);
    auto record = std::make_shared<T>();
    record->ParseResponse(*value.TryGet<JsonTable>(), true);
    return record;
}
}  // namespace

class BackendRecordsTest : public TestWorld {};

TEST_F(BackendRecordsTest, RegistryOrderAndGameRequestsFirst) {
    RegisterGameRequestTypes();
    int settingsCalls = 0;
    // The callback runs in the middle of registration, right after "player" and before "bank", so
    // a type registered inside it would land between those two names.
    RegisterBuiltInRecordTypes([&] {
        ++settingsCalls;
        EXPECT_EQ(ServerObjectFactory::GetTypeNames().back(), "player");
    });
    EXPECT_EQ(settingsCalls, 1);
    // The two game request types lead because they were registered before the built-in ones.
    // Comparing whole vectors checks order and count as well as membership.
    const std::vector<std::string> expected{"rotharvester_level",
                                            "level_order",
                                            "player",
                                            "bank",
                                            "currency",
                                            "inventory_item",
                                            "base_inventory",
                                            "inventory_group",
                                            "inventory_item_category",
                                            "item_rarity",
                                            "mutation_history_data",
                                            "cross_promotion_ad",
                                            "cross_promotion_location",
                                            "xpromo_struct",
                                            "xpromo_creative",
                                            "gdpr_consent_record"};
    EXPECT_EQ(ServerObjectFactory::GetTypeNames(), expected);
    // The cast gives null both when nothing was created and when the object has another type, so
    // one check covers both.
    EXPECT_TRUE(std::dynamic_pointer_cast<Inventory>(ServerObjectFactory::CreateInstance("base_inventory")));
    EXPECT_TRUE(std::dynamic_pointer_cast<GameRequests::Level>(
        ServerObjectFactory::CreateInstance("rotharvester_level")));
}

TEST_F(BackendRecordsTest, PlayerAcquisitionListGivesOneRecordPerTable) {
    const auto player = Read<Player>(R"({"object_id": "p1", "object_type": "player", "country": "NL",
        "last_active": 1735480000123, "record_analytics": true,
        "acquisition": [{"source": "organic", "status": "done"}, {"campaign": "c", "campaign_hash": "h"}]})");
    EXPECT_EQ(player->objectID, "p1");
    EXPECT_EQ(player->country, "NL");
    // The value is far above the 32-bit range, so it only survives in a 64-bit field.
    EXPECT_EQ(player->lastActive, 1735480000123);
    EXPECT_TRUE(player->recordAnalytics);
    ASSERT_TRUE(player->acquisition);
    ASSERT_EQ(player->acquisition->size(), 2u);
    EXPECT_EQ((*player->acquisition)[0]->source, "organic");
    // The second table has no source and the first no campaign_hash: members may differ from table
    // to table in one list.
    EXPECT_EQ((*player->acquisition)[1]->campaignHash, "h");
}

TEST_F(BackendRecordsTest, OnlyConsentElementsAreUploadable) {
    const auto record = Read<GDPRConsentRecord>(R"({"object_id": "g", "consents": [
        {"consent_id": "terms", "status": "accepted", "device_time": 1735480000123}]})");
    ASSERT_EQ(record->consents->size(), 1u);
    // The encoder writes a comma and a space between members but no space after a colon, and keeps
    // the members in the order the record set them.
    EXPECT_EQ(JSON::JsonEncode(JsonValue((*record->consents)[0]->GenerateHashTable(true))).value(),
              R"({"consent_id":"terms", "status":"accepted", "device_time":1735480000123})");
    // The parent writes an empty table even though it holds one consent, so a consent has to be
    // uploaded from its own element.
    EXPECT_TRUE(record->GenerateHashTable(true).Empty());
    EXPECT_TRUE(Player{}.GenerateHashTable(true).Empty());
    EXPECT_TRUE(Bank{}.GenerateHashTable(true).Empty());
}

TEST_F(BackendRecordsTest, LevelStageIdsFromEitherKeyLaterWins) {
    EXPECT_EQ(*Read<GameRequests::Level>(R"({"minigame_ids": ["a", "b"]})")->stageIDs,
              (std::vector<std::string>{"a", "b"}));
    // With both keys present stage_ids wins. The next case swaps them in the text and still gives
    // "s", so the position in the JSON does not decide.
    EXPECT_EQ(*Read<GameRequests::Level>(R"({"minigame_ids": ["a"], "stage_ids": ["s"]})")->stageIDs,
              std::vector<std::string>{"s"});
    EXPECT_EQ(*Read<GameRequests::Level>(R"({"stage_ids": ["s"], "minigame_ids": ["a"]})")->stageIDs,
              std::vector<std::string>{"s"});
    EXPECT_EQ(*Read<GameRequests::LevelOrder>(R"({"ordered_level_ids": ["l1", "l2"]})")->orderedLevelIDs,
              (std::vector<std::string>{"l1", "l2"}));
}

TEST_F(BackendRecordsTest, BalancesAndNestedCreatives) {
    // Balances are whole numbers: 2.5 is stored as 2, while 10 stays 10.
    EXPECT_EQ(Read<Bank>(R"({"balances": {"coin": 10, "gem": 2.5}})")->balances,
              (std::map<std::string, int32_t>{{"coin", 10}, {"gem", 2}}));
    const auto creative = Read<XPromoCreative>(R"({"name": "n", "ad_type": "rv",
        "stages": [{"url": "u", "timers": [{"key": "close", "value": 3}]}]})");
    ASSERT_EQ(creative->stages->size(), 1u);
    EXPECT_EQ((*(*creative->stages)[0]->timers)[0]->value, 3);
    EXPECT_EQ(XPromoCreative::ToAdType(creative->adType), XPromoCreative::AdType::REWARD);
    // A campaign type that is not recognised, here "other", maps to DISABLED.
    EXPECT_EQ(XPromoCampaign::ToCampaignType("other"), XPromoCampaign::CampaignType::DISABLED);
    EXPECT_EQ(Read<CrossPromotionLocationInfo>(R"({"custom_settings": {"a": 1}})")->customSettings.Size(),
              1u);
}
