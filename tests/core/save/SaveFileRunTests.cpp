#include <gtest/gtest.h>

#include <filesystem>

#include "core/save/BucketAudio.h"
#include "core/save/BucketGameCore.h"
#include "core/save/BucketHaptic.h"
#include "platform/storage/PreferencesStore.h"
#include "tests/core/save/SaveTestSupport.h"

using BNCore::BucketAudio;
using BNCore::BucketGameCore;
using BNCore::BucketHaptic;
using BNCore::SaveDataManager;

namespace {

// One run of the program over a prefs.json: the store bound for the run, the boot's Initialise,
// then whatever the run does, then the quit fan-out's save.
template <class Body>
void RunProgram(const std::string& path, SaveDataManager::IDelegate* hook, Body body) {
    engine::PreferencesStore* previous = engine::PlayerPrefs::Bound();
    {
        engine::PreferencesStore store(path);
        engine::PlayerPrefs::Bind(&store);
        SaveDataManager save;
        save.Initialise(hook);
        body(save);
        save.DoOnApplicationQuit();
        engine::PlayerPrefs::Bind(nullptr);
    }
    engine::PlayerPrefs::Bind(previous);
}

}  // namespace

// Two runs over a prefs.json left by an older build (the fixture the executable's run uses too).
TEST_F(SaveTest, LegacyFileIsMovedWrittenInEnvelopesAndReadBack) {
    const std::string path = DataDir() + "/run/prefs.json";
    std::filesystem::create_directories(DataDir() + "/run");
    std::filesystem::copy_file(RH_SAVE_FIXTURES "/legacy-prefs.json", path);

    RunProgram(path, Hook(), [](SaveDataManager& save) {
        EXPECT_EQ(save.GetInt(BucketGameCore::PROGRESS_MANAGER_LEVEL_INDEX, "", 0), 4);
        EXPECT_EQ(save.GetInt(BucketGameCore::PROGRESS_MANAGER_STAGE_INDEX, "", 0), 2);
        EXPECT_EQ(save.GetInt("best_score", "", 0), 1234);                  // plain entry fallback
        EXPECT_FALSE(save.GetBool(BucketAudio::MUSIC_ENABLED, "", true));   // older plain table
        EXPECT_TRUE(save.GetBool(BucketHaptic::HAPTIC_ENABLED, "", true));  // corrupt: empty bucket
        save.SetInt("tolat_heads_collected", "", 40);
        save.SetBool(BucketHaptic::HAPTIC_ENABLED, "", false);
    });

    engine::PreferencesStore written(path);
    const engine::PrefsEntries entries = written.Entries();
    EXPECT_FALSE(entries.contains("progress_manager_level"));
    EXPECT_FALSE(entries.contains("progress_manager_stage"));
    EXPECT_EQ(std::get<int32_t>(entries.at("permissions_asked")), 1);  // other entries untouched
    for (const char* bucket : {"BUCKET_GAME_CORE", "BUCKET_ROT_HARVESTER", "BUCKET_HAPTIC_MANAGER"}) {
        SCOPED_TRACE(bucket);
        const std::string& entry = std::get<std::string>(entries.at(bucket));
        EXPECT_EQ(entry.rfind("{\"version\":\"1.0.1.880\", \"compressed\":true, \"data\":\"", 0), 0u);
        EXPECT_TRUE(EnvelopeTable(entry));
    }
    // Unchanged buckets are not rewritten.
    EXPECT_EQ(std::get<std::string>(entries.at("Audio")), "{\"MUSIC_ENABLED\":0, \"SFX_ENABLED\":1}");
    EXPECT_FALSE(entries.contains("BUCKET_USE_STATS"));

    RunProgram(path, Hook(), [](SaveDataManager& save) {
        EXPECT_EQ(save.GetInt(BucketGameCore::PROGRESS_MANAGER_LEVEL_INDEX, "", 0), 4);
        EXPECT_EQ(save.GetInt(BucketGameCore::PROGRESS_MANAGER_STAGE_INDEX, "", 0), 2);
        EXPECT_EQ(save.GetInt("tolat_heads_collected", "", 0), 40);
        EXPECT_FALSE(save.GetBool(BucketHaptic::HAPTIC_ENABLED, "", true));
    });
}
