/*
 * Checks that values set through Brenlo can be read back, both at once and after a restart, and
 * what its calls do when no core services exist. Most tests use the booted world of the shared
 * fixture; the one on use statistics builds its own world and hands over a single service. The
 * last test covers adverts and an empty sound list.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/brenlo/Brenlo.h"
#include "platform/engine/World.h"
#include "tests/core/brenlo/BrenloTestWorld.h"

namespace {

using BrenloSaveTest = BrenloTestWorld;

TEST_F(BrenloSaveTest, TypedValuesGoThroughTheBucketsAndSurviveARestart) {
    // 2^53 + 1 is 9007199254740993, the first whole number a double cannot hold. Storage that went
    // through a double would return a neighbour and fail the comparison.
    const int64_t big = (int64_t{1} << 53) + 1;
    Brenlo::SetInt("best_score", -7);
    Brenlo::SetFloat("current_xp", 2.5f);
    Brenlo::SetBool("shop_station_ftue_shown", true);
    Brenlo::SetLong("while_away_time_stamp", big);
    Brenlo::SetString("current_cosmetic", "hat");
    Brenlo::SetList<int>("unlocked_items", {3, 1, 2}, "hats");
    Brenlo::SetDictionary<std::string, int>("visual_data_stored", {{"wheels", 2}});

    EXPECT_EQ(Brenlo::GetInt("best_score", 0), -7);
    // 2.5 is exact in binary, so comparing for equality is sound.
    EXPECT_EQ(Brenlo::GetFloat("current_xp", 0.0f), 2.5f);
    EXPECT_TRUE(Brenlo::GetBool("shop_station_ftue_shown", false));
    EXPECT_EQ(Brenlo::GetLong("while_away_time_stamp", 0), big);
    EXPECT_EQ(Brenlo::GetString("current_cosmetic", ""), "hat");
    EXPECT_EQ(Brenlo::GetList<int>("unlocked_items", "hats"), (std::vector<int>{3, 1, 2}));
    // The same key under another group is a separate list: what was stored under "hats" does not
    // show up under "wheels".
    EXPECT_TRUE(Brenlo::GetList<int>("unlocked_items", "wheels").empty());

    // Must come before Restart, as the values read below have to come from what was saved.
    Brenlo::Save();
    const auto after = Restart();
    EXPECT_EQ(after->GetInt("best_score", "", 0), -7);
    EXPECT_EQ(after->GetFloat("current_xp", "", 0.0f), 2.5f);
    EXPECT_TRUE(after->GetBool("shop_station_ftue_shown", "", false));
    EXPECT_EQ(after->GetLong("while_away_time_stamp", "", 0), big);
    EXPECT_EQ(after->GetString("current_cosmetic", "", ""), "hat");
    EXPECT_EQ(after->GetList<int>("unlocked_items", "hats"), (std::vector<int>{3, 1, 2}));
    EXPECT_EQ((after->GetDictionary<std::string, int>("visual_data_stored")),
              (std::map<std::string, int>{{"wheels", 2}}));
}

TEST_F(BrenloSaveTest, IncrementAndSetIntStoresAndReturnsTheSum) {
    EXPECT_EQ(Brenlo::IncrementAndSetInt("best_score"), 1);
    EXPECT_EQ(Brenlo::IncrementAndSetInt("best_score"), 2);
    EXPECT_EQ(Brenlo::GetInt("best_score", 0), 2);
    // An absent key starts from the default; the step may be any size.
    EXPECT_EQ(Brenlo::IncrementAndSetInt("furnace_deposit_head", 10, "", 5), 15);
    EXPECT_EQ(Brenlo::GetInt("furnace_deposit_head", 0), 15);
}

TEST_F(BrenloSaveTest, WithoutTheCoreServicesReadsGiveDefaultsAndWritesAreDropped) {
    engine::World bare;  // no boot ran in this world
    Brenlo::SetInt("best_score", 9);
    EXPECT_EQ(Brenlo::GetInt("best_score", 4), 4);
    // The sum is still worked out from the default, 0 + 1, although nothing is stored.
    EXPECT_EQ(Brenlo::IncrementAndSetInt("best_score"), 1);
    EXPECT_EQ(Brenlo::GetString("current_cosmetic", "none"), "none");
    EXPECT_TRUE(Brenlo::GetList<int>("unlocked_items").empty());
    EXPECT_FALSE(Brenlo::IsInAirplaneMode());
    // These two have no result to compare; the test passes if they return without throwing.
    Brenlo::RecordNewPlay();
    Brenlo::Save();
}

// Counts plays and ignores the other calls, so the test needs no save manager.
struct CountingUseStats : BNCore::IUseStatsManager {
    void Initialise(BNCore::SaveDataManager*) override {}
    void DoOnApplicationPause(bool) override {}
    void RecordANewPlay() override { ++plays; }
    int plays = 0;
};

TEST(BrenloUseStatsTest, RecordNewPlayCountsEachPlayInTheUseStatistics) {
    engine::World world;
    auto useStats = std::make_shared<CountingUseStats>();
    BNCore::CoreServices services;
    // Only this service is filled in. The test keeps its own shared pointer so that it can read
    // the count afterwards.
    services.useStatsManager = useStats;
    BNCore::Umbrella::Instance().InitialiseCoreUmbrella(services);
    Brenlo::RecordNewPlay();
    Brenlo::RecordNewPlay();
    EXPECT_EQ(useStats->plays, 2);
}

TEST_F(BrenloSaveTest, AdvertsAnswerAtOnceAndAnEmptySoundListPlaysNothing) {
    int success = 0;
    int fail = 0;
    int finished = 0;
    Brenlo::ShowRewardAd(
        "shop", [&] { ++success; }, [&] { ++fail; });
    Brenlo::ShowInterstitialAd("level_end", [&] { ++finished; });
    // No frame is stepped before these checks, so the callbacks must have run inside the calls
    // themselves. A reward advert reports success and not failure.
    EXPECT_EQ(success, 1);
    EXPECT_EQ(fail, 0);
    EXPECT_EQ(finished, 1);
    // With no sound to pick from, the call has to return before choosing one.
    Brenlo::PlayRandomOneShotSFX({});
}

}  // namespace
