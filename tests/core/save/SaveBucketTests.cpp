/*
 * Follows save values from the typed setters through the in-memory bucket tables to the store
 * entries and back. Most tests take the world's manager from Save(), write through it, then look
 * at the raw entry with Entry() or read the values through a second manager from Restart(), which
 * shares the store but none of the first one's memory. Older or plain entries are planted with
 * PlayerPrefs before the first Save() call, since that call initialises the manager. The later
 * tests cover which buckets get rewritten, what happens to unregistered or clashing keys, and
 * deletion.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <vector>

#include "core/save/BucketAudio.h"
#include "core/save/BucketGameplaySubmodule.h"
#include "core/save/BucketRotHarvester.h"
#include "platform/engine/Error.h"
#include "platform/storage/PreferencesStore.h"
#include "tests/core/save/SaveTestSupport.h"

using BNCore::BucketAudio;
using BNCore::BucketGameplaySubmodule;
using BNCore::BucketRotHarvester;
using BNCore::JsonValue;
using BNCore::SaveDataManager;

namespace {
// Which bucket holds a value depends on the key's registration, not on the caller: current_xp
// lands in GAMEPLAY and shop_station_ftue_shown in GAME.
constexpr const char* GAMEPLAY = BucketGameplaySubmodule::BUCKET_KEY;
constexpr const char* GAME = BucketRotHarvester::BUCKET_KEY;
}  // namespace

TEST_F(SaveTest, EnvelopeCarriesTheTableUnderTheFullKey) {
    Save().SetInt("simple_bank_money", "coin", 5);
    ASSERT_TRUE(Save().Save());

    const std::string entry = Entry(GAMEPLAY);
    // rfind with position 0 can match only at the start, so this is a prefix test. The spaces
    // after the commas are part of the expected text.
    EXPECT_EQ(entry.rfind("{\"version\":\"1.0.1.880\", \"compressed\":true, \"data\":\"", 0), 0u) << entry;
    const auto table = EnvelopeTable(entry);
    ASSERT_TRUE(table);
    EXPECT_EQ(table->Size(), 1u);
    // Key and sub-key are joined with no separator, so simple_bank_money and coin give
    // simple_bank_moneycoin.
    EXPECT_EQ(*table->Find("simple_bank_moneycoin"), JsonValue(5));
    // Save flushes the store to its file.
    EXPECT_FALSE(engine::PlayerPrefs::Bound()->IsDirty());
}

TEST_F(SaveTest, ValuesSurviveARestart) {
    SaveDataManager& save = Save();
    // 2^53 + 1 is the first positive integer a double cannot hold. A long that passed through a
    // double would come back one lower.
    const int64_t big = (int64_t{1} << 53) + 1;
    save.SetFloat("current_xp", "", 3.0f);
    // 0.1f has no exact binary form, and the check after the restart is an exact comparison, so
    // the written text must parse back to the very same float.
    save.SetFloat("upgrade_decay", "gun", 0.1f);
    save.SetLong("while_away_time_stamp", "", big);
    save.SetLong("while_away_time_stamp", "min", std::numeric_limits<int64_t>::min());
    save.SetBool("shop_station_ftue_shown", "", true);
    save.SetBool("furnace_station_ftue_shown", "", false);
    save.SetInt("furnace_deposit_head", "", 2);
    save.SetInt("best_score", "", -7);
    // Mixes a two-byte and a four-byte UTF-8 sequence with quotes and a newline, which JSON text
    // must escape.
    save.SetString("current_cosmetic", "", "Zo\xC3\xAB \xF0\x9F\xA7\x9F \"quoted\"\n");
    // Deliberately unsorted: the list must come back in the order given. The next list ends with
    // an empty string, which must not be dropped.
    save.SetList<int>("unlocked_items", "hats", {3, 1, 2});
    save.SetList<std::string>("seen_cosmetics", "", {"a", "\xC3\xA9", ""});
    save.SetList<float>("zombies_spawn_data", "1", {0.5f, -2.25f, 1e-7f});
    save.SetDictionary<std::string, int>("visual_data_stored", "", {{"wheels", 2}, {"bumper", 1}});
    ASSERT_TRUE(save.Save());

    // A whole-number float is written as an integer and still reads as a float.
    EXPECT_EQ(*EnvelopeTable(Entry(GAMEPLAY))->Find("current_xp"), JsonValue(3));
    // A bool is stored as a number, true as 1, so GetBool also has to interpret other integers, as
    // with the 2 below.
    EXPECT_EQ(*EnvelopeTable(Entry(GAME))->Find("shop_station_ftue_shown"), JsonValue(1));

    const auto after = Restart();
    // Each scalar below is read with a default that differs from the stored value, so a value lost
    // on the way cannot pass.
    EXPECT_EQ(after->GetFloat("current_xp", "", 0.0f), 3.0f);
    EXPECT_EQ(after->GetFloat("upgrade_decay", "gun", 0.0f), 0.1f);
    EXPECT_EQ(after->GetLong("while_away_time_stamp", "", 0), big);
    EXPECT_EQ(after->GetLong("while_away_time_stamp", "min", 0), std::numeric_limits<int64_t>::min());
    EXPECT_TRUE(after->GetBool("shop_station_ftue_shown", "", false));
    EXPECT_FALSE(after->GetBool("furnace_station_ftue_shown", "", true));
    EXPECT_FALSE(after->GetBool("furnace_deposit_head", "", true));  // stored 2 is not true
    EXPECT_EQ(after->GetInt("best_score", "", 0), -7);
    EXPECT_EQ(after->GetString("current_cosmetic", "", ""), "Zo\xC3\xAB \xF0\x9F\xA7\x9F \"quoted\"\n");
    EXPECT_EQ(after->GetList<int>("unlocked_items", "hats"), (std::vector<int>{3, 1, 2}));
    EXPECT_EQ(after->GetList<std::string>("seen_cosmetics"), (std::vector<std::string>{"a", "\xC3\xA9", ""}));
    EXPECT_EQ(after->GetList<float>("zombies_spawn_data", "1"), (std::vector<float>{0.5f, -2.25f, 1e-7f}));
    EXPECT_EQ((after->GetDictionary<std::string, int>("visual_data_stored")),
              (std::map<std::string, int>{{"bumper", 1}, {"wheels", 2}}));
    // The key is registered, but nothing is stored for this sub-key. The result is an empty list,
    // not the one saved under hats.
    EXPECT_TRUE(after->GetList<int>("unlocked_items", "none").empty());
}

// These entries stand in the store under the bare key, outside any bucket. Int, float, string and
// bool reads turn to them when the bucket has no value, while GetLong returns its default although
// "123" is there.
TEST_F(SaveTest, ReadsFallBackToPlainEntriesExceptLongs) {
    engine::PlayerPrefs::SetInt("best_score", 7);
    engine::PlayerPrefs::SetFloat("current_xp", 2.5f);
    engine::PlayerPrefs::SetString("current_cosmetic", "hat");
    engine::PlayerPrefs::SetString("while_away_time_stamp", "123");
    SaveDataManager& save = Save();
    EXPECT_EQ(save.GetInt("best_score", "anySubKey", 0), 7);  // the sub-key is ignored there
    EXPECT_EQ(save.GetFloat("current_xp", "", 0.0f), 2.5f);
    EXPECT_EQ(save.GetString("current_cosmetic", "x", ""), "hat");
    // The default is true, so a false result shows that the plain entry was read and not skipped.
    EXPECT_TRUE(save.GetBool("best_score", "", true) == false);  // 7 is not 1
    EXPECT_EQ(save.GetLong("while_away_time_stamp", "", -1), -1);
    // A value in the bucket wins over the plain entry.
    save.SetInt("best_score", "", 9);
    EXPECT_EQ(save.GetInt("best_score", "", 0), 9);
}

TEST_F(SaveTest, OlderEntryFormsLoad) {
    // A bare table: the values are the top-level members, with no version, compressed or data
    // around them.
    engine::PlayerPrefs::SetString(BucketAudio::BUCKET_KEY, "{\"MUSIC_ENABLED\":0, \"SFX_ENABLED\":1}");
    // Here the compressed flag is false and the value sits beside it in the same object, so there
    // is no data text to unpack.
    engine::PlayerPrefs::SetString(GAME, "{\"compressed\":false, \"tolat_heads_collected\":12}");
    SaveDataManager& save = Save();
    EXPECT_FALSE(save.GetBool(BucketAudio::MUSIC_ENABLED, "", true));
    EXPECT_TRUE(save.GetBool(BucketAudio::SFX_ENABLED, "", false));
    EXPECT_EQ(save.GetInt("tolat_heads_collected", "", 0), 12);
}

// The marker goes straight into the store and the buckets do not notice it, so it stays until a
// bucket is written over it.
TEST_F(SaveTest, OnlyChangedBucketsAreWritten) {
    SaveDataManager& save = Save();
    save.SetInt("simple_bank_money", "coin", 1);
    save.SetInt("tolat_heads_collected", "", 1);
    save.SetBool(BucketAudio::MUSIC_ENABLED, "", true);
    ASSERT_TRUE(save.Save());
    // Mark every entry, so a rewrite shows.
    for (const auto& bucket : save.Buckets()) engine::PlayerPrefs::SetString(bucket->GetBucketKey(), "MARK");

    ASSERT_TRUE(save.Save());  // nothing changed: nothing written
    for (const auto& bucket : save.Buckets()) EXPECT_EQ(Entry(bucket->GetBucketKey()), "MARK");

    save.DeleteKey("tolat_heads_collected", "absent");  // not there: no change
    save.SetInt("simple_bank_money", "coin", 1);        // same value: still a change
    ASSERT_TRUE(save.Save());
    for (const auto& bucket : save.Buckets()) {
        const std::string key = bucket->GetBucketKey();
        // Compares two booleans: the GAMEPLAY entry must have lost its marker, and the entry of
        // each other bucket must still have it.
        EXPECT_EQ(Entry(key) == "MARK", key != GAMEPLAY) << key;
    }

    // A delete of an absent key after a write in the same bucket: the bucket is still written.
    save.SetInt("tolat_heads_collected", "", 2);
    save.DeleteKey("tolat_heads_collected", "absent");
    engine::PlayerPrefs::SetString(GAME, "MARK");
    ASSERT_TRUE(save.Save());
    EXPECT_NE(Entry(GAME), "MARK");
}

TEST_F(SaveTest, UnregisteredKeysReadDefaultsAndAreNotKept) {
    SaveDataManager& save = Save();
    for (const char* key : {"no_such_key", "CURRENT_TOURNAMENT_INDEX", "questComplete", "COLOR_BLIND_ON"}) {
        save.SetInt(key, "", 5);
        save.SetString(key, "x", "text");
        // The defaults differ from the values just set, so a write that was kept would show.
        EXPECT_EQ(save.GetInt(key, "", 4), 4) << key;
        EXPECT_EQ(save.GetString(key, "x", "d"), "d") << key;
        save.DeleteKey(key, "");
        EXPECT_EQ(save.FindBucketForKey(key), nullptr);
    }
    // An ignored write or delete must not flag a bucket either, or the next save would rewrite an
    // entry for nothing.
    for (const auto& bucket : save.Buckets()) EXPECT_FALSE(bucket->NeedsSaveToDisk());
    // Counts the buckets after a normal start with the game's hook, so it has to change when a
    // bucket is added or removed.
    EXPECT_EQ(save.Buckets().size(), 14u);
}

namespace {
// A bucket reusing the key of a service bucket, with a key of its own.
class SecondAudioBucket final : public BNCore::BucketBase {
public:
    std::string GetBucketKey() const override { return BucketAudio::BUCKET_KEY; }
    // The extra key shows whether this bucket was accepted: it resolves only if AddKeys ran for a
    // bucket that was kept.
    void AddKeys(BNCore::KeyBucketMap& keys) override { RegisterKeys(keys, {"second_audio_key"}); }
};
class DuplicateKeyBucket final : public BNCore::BucketBase {
public:
    std::string GetBucketKey() const override { return "BUCKET_DUPLICATE"; }
    // Another bucket already registers vendor_id, so the clash is in the value key while the
    // bucket key is new.
    void AddKeys(BNCore::KeyBucketMap& keys) override { RegisterKeys(keys, {"vendor_id"}); }
};
template <class B>
class OneBucketHook final : public SaveDataManager::IDelegate {
public:
    // Appends to the list and leaves what is already there alone.
    void CreateProjectBuckets(SaveDataManager::BucketList& buckets) override {
        buckets.push_back(std::make_unique<B>());
    }
};
}  // namespace

TEST_F(SaveTest, FirstBucketOfAKeyStaysAndAKeyRegisteredTwiceIsAnError) {
    OneBucketHook<SecondAudioBucket> sameBucketKey;
    SaveDataManager save;
    save.Initialise(&sameBucketKey);
    // The later bucket is dropped without an error: its own key finds nothing, while the first
    // bucket's key still resolves.
    EXPECT_EQ(save.FindBucketForKey("second_audio_key"), nullptr);
    EXPECT_NE(save.FindBucketForKey(BucketAudio::MUSIC_ENABLED), nullptr);

    OneBucketHook<DuplicateKeyBucket> sameValueKey;
    SaveDataManager broken;
    // Caught by hand because the message matters: it must name the clashing key. FAIL leaves the
    // test if nothing is thrown.
    try {
        broken.Initialise(&sameValueKey);
        FAIL() << "expected an error";
    } catch (const engine::Error& e) {
        EXPECT_NE(std::string(e.what()).find("vendor_id"), std::string::npos) << e.what();
    }
    // A failed Initialise must leave no half-built state, neither the flag nor a partial list of
    // buckets.
    EXPECT_FALSE(broken.IsInitialised());
    EXPECT_TRUE(broken.Buckets().empty());
}

TEST_F(SaveTest, DeleteAllEmptiesEveryBucketAndItsEntry) {
    SaveDataManager& save = Save();
    save.SetInt("best_score", "", 3);
    ASSERT_TRUE(save.Save());
    save.DeleteAll();
    // DeleteAll removes the store entry at once, without waiting for a save.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(GAMEPLAY));
    EXPECT_EQ(save.GetInt("best_score", "", 0), 0);
    ASSERT_TRUE(save.Save());
    // The emptied bucket counts as changed, so the save writes its entry again as an envelope
    // around an empty table.
    EXPECT_TRUE(EnvelopeTable(Entry(GAMEPLAY))->Empty());
}
