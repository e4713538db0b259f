/*
 * Damages save data at three points and checks how far the damage spreads: in the stored entry
 * before loading, in the bucket before writing, and in the arguments of the typed setters. A bad
 * entry costs its own bucket, a failed write keeps the previous entry and the pending change, and
 * a refused set leaves the earlier value. Error log lines are part of the contract, so ClearLog()
 * runs before the steps whose messages are checked in bulk.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "core/save/BucketAudio.h"
#include "core/save/BucketHaptic.h"
#include "core/save/BucketRotHarvester.h"
#include "tests/core/save/SaveTestSupport.h"

using BNCore::BucketAudio;
using BNCore::BucketHaptic;
using BNCore::BucketRotHarvester;
using BNCore::JsonValue;
using BNCore::SaveDataManager;

TEST_F(SaveTest, ACorruptEntryEmptiesOnlyItsOwnBucket) {
    // The 600 brackets are balanced, so this is well-formed JSON and only its depth can get it
    // refused.
    const std::string deep = std::string(600, '[') + std::string(600, ']');
    // The first entries are damaged as plain tables, the later ones as envelopes or in the text
    // they carry. Several hold a readable haptic_enabled ahead of the damage, so keeping a
    // half-read table would show.
    const std::string corrupt[] = {
        "not json at all",
        "[1, 2]",
        "\"text\"",
        "{\"haptic_enabled\":0",                       // cut short
        "{\"haptic_enabled\":99999999999999999999}",   // beyond 64 bits
        "{\"haptic_enabled\":1, \"x\":\"\\ud800\"}",   // unpaired surrogate
        "{\"haptic_enabled\":1, \"x\":" + deep + "}",  // nested too deep
        "{\"version\":\"1.0.1.880\", \"compressed\":true, \"data\":\"!!!\"}",
        "{\"version\":\"1.0.1.880\", \"compressed\":true, \"data\":5}",
        "{\"version\":\"1.0.1.880\", \"compressed\":true}",
        MakeEnvelope("[1]"),
        MakeEnvelope("{\"haptic_enabled\":"),
        MakeEnvelope("{\"haptic_enabled\":1.0E+39}"),  // a float out of range
    };
    for (const std::string& entry : corrupt) {
        SCOPED_TRACE(entry.substr(0, 80));
        ClearLog();
        engine::PlayerPrefs::SetString(BucketHaptic::BUCKET_KEY, entry);
        engine::PlayerPrefs::SetString(BucketAudio::BUCKET_KEY, MakeEnvelope("{\"MUSIC_ENABLED\":0}"));
        // A local manager, because the world's one initialises only once and each entry needs a
        // fresh load.
        SaveDataManager save;
        save.Initialise(Hook());
        EXPECT_TRUE(save.FindBucket(BucketHaptic::BUCKET_KEY)->GetData().Empty());
        EXPECT_TRUE(save.GetBool(BucketHaptic::HAPTIC_ENABLED, "", true));
        EXPECT_FALSE(save.GetBool(BucketAudio::MUSIC_ENABLED, "", true));  // its neighbour loads
        EXPECT_TRUE(LogContains(engine::LogLevel::Error, BucketHaptic::BUCKET_KEY));
    }
}

TEST_F(SaveTest, AWriteThatCannotBeEncodedKeepsTheLastGoodEntry) {
    SaveDataManager& save = Save();
    save.SetInt("tolat_heads_collected", "", 3);
    ASSERT_TRUE(save.Save());
    const std::string good = Entry(BucketRotHarvester::BUCKET_KEY);

    // A value the writer refuses, put straight into the bucket.
    BNCore::BucketBase* bucket = save.FindBucket(BucketRotHarvester::BUCKET_KEY);
    // SetValue skips the checks of the typed setters. 1e300 is a finite double but far above the
    // largest float, about 3.4e38.
    bucket->SetValue("zombies_spawn_data", JsonValue(1e300));
    save.SetInt("tolat_heads_collected", "", 4);
    EXPECT_FALSE(save.Save());
    // The bucket is written whole or not at all: the valid change to 4 is held back too, and a
    // restart still reads 3.
    EXPECT_EQ(Entry(BucketRotHarvester::BUCKET_KEY), good);
    EXPECT_TRUE(bucket->NeedsSaveToDisk());
    EXPECT_TRUE(LogContains(engine::LogLevel::Error, "BUCKET_ROT_HARVESTER"));
    EXPECT_EQ(Restart()->GetInt("tolat_heads_collected", "", 0), 3);

    // Once the bad value is gone the pending change is written.
    bucket->DeleteKey("zombies_spawn_data");
    EXPECT_TRUE(save.Save());
    EXPECT_EQ(Restart()->GetInt("tolat_heads_collected", "", 0), 4);
}

TEST_F(SaveTest, WritesOfValuesThatWouldNotReadBackAreRefused) {
    SaveDataManager& save = Save();
    save.SetFloat("current_xp", "", 1.5f);
    save.SetString("current_cosmetic", "", "hat");
    save.SetList<float>("zombies_spawn_data", "", {1.0f});
    ClearLog();
    for (const float bad : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                            -std::numeric_limits<float>::infinity()}) {
        save.SetFloat("current_xp", "", bad);
        // One bad element refuses the whole list, so 2.0 is not stored either and the list stays
        // {1.0}.
        save.SetList<float>("zombies_spawn_data", "", {2.0f, bad});
    }
    // The byte FF never occurs in UTF-8, and C3 in the next string opens a two-byte sequence that
    // is not completed.
    save.SetString("current_cosmetic", "", "bad \xFF byte");
    save.SetList<std::string>("seen_cosmetics", "", {"bad \xC3"});
    // Three bad floats, each tried as a scalar and as a list, give six errors; the two strings
    // bring it to eight.
    EXPECT_EQ(Logged(engine::LogLevel::Error).size(), 8u);
    EXPECT_EQ(save.GetFloat("current_xp", "", 0.0f), 1.5f);
    EXPECT_EQ(save.GetString("current_cosmetic", "", ""), "hat");
    EXPECT_EQ(save.GetList<float>("zombies_spawn_data"), std::vector<float>{1.0f});
    EXPECT_FALSE(save.HasValue("seen_cosmetics"));
    // Refused values never reached the bucket, so they cannot block the write as the 1e300 above
    // does.
    EXPECT_TRUE(save.Save());
}

TEST_F(SaveTest, UnreadableListsAndDictionariesGiveWhatCanBeRead) {
    SaveDataManager& save = Save();
    save.SetString("unlocked_items", "a", "not a list");
    save.SetString("unlocked_items", "b", "{\"savedList\":[1, \"two\"]}");
    // Dictionaries are read as parallel arrays, the nth key with the nth value. Here a=1 and b=2
    // are taken, then the second a ends the reading and c=4 is not reached.
    save.SetString("visual_data_stored", "", "{\"key\":[\"a\",\"b\",\"a\",\"c\"], \"value\":[1,2,3,4]}");
    save.SetString("visual_data_stored", "short", "{\"key\":[\"a\",\"b\"], \"value\":[1]}");
    EXPECT_TRUE(save.GetList<int>("unlocked_items", "a").empty());
    // A list is all or nothing: the readable 1 is dropped along with "two", while a dictionary
    // keeps the pairs before the problem.
    EXPECT_TRUE(save.GetList<int>("unlocked_items", "b").empty());
    EXPECT_EQ((save.GetDictionary<std::string, int>("visual_data_stored")),
              (std::map<std::string, int>{{"a", 1}, {"b", 2}}));  // stops at the repeated key
    // The second key has no value, so reading ends after the first pair.
    EXPECT_EQ((save.GetDictionary<std::string, int>("visual_data_stored", "short")),
              (std::map<std::string, int>{{"a", 1}}));
}
