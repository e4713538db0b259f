/*
 * Exercises UseStatsManager over several simulated app runs: boots, sessions, plays, foreground
 * time and days since the install. Each run pairs a fresh save manager with fresh statistics, and
 * what carries over does so through the shared preferences store, which Boot() fills by saving the
 * previous run first. A test clock supplies the time, so elapsed values are exact. Totals grow
 * across runs, the counts of this version restart when the stored version differs from the running
 * one, and the plays of this boot begin again with each run.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "core/brenlo/Brenlo.h"
#include "core/brenlo/BrenloTypes.h"
#include "core/events/CoreEvents.h"
#include "core/facade/Umbrella.h"
#include "core/save/BucketUseStats.h"
#include "core/save/ProjectSaveDataInterface.h"
#include "core/save/SaveDataManager.h"
#include "core/usestats/UseStatsManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/WallClock.h"
#include "tests/support/TestWorld.h"

namespace {

using BNCore::BucketUseStats;
using BNCore::UseStatsManager;

constexpr int64_t T0 = 1767225600000;  // 2026-01-01T00:00:00Z
constexpr int64_t HOUR = 3600000;
// The version that a boot is expected to store as current; it has to match what the program under
// test reports.
const char* const RUNNING_VERSION = "1.0.1.880";

// One app run: its save manager over the shared preferences store and its use statistics, booted
// as the boot's save step does.
struct AppRun {
    // Declared before stats, which is given a raw pointer to it. Members are destroyed in reverse
    // order, so this struct lets go of stats first.
    std::unique_ptr<BNCore::SaveDataManager> save = std::make_unique<BNCore::SaveDataManager>();
    std::shared_ptr<UseStatsManager> stats = std::make_shared<UseStatsManager>();
};

// Holds the clock and the save hook for the whole test, while runs come and go in m_run.
class UseStatsTest : public TestWorld {
protected:
    UseStatsTest() : m_clock(std::make_shared<engine::TestClock>(T0)) {
        engine::WallClock::Install(m_clock);
        BNCore::RegisterBrenloTypes();
        engine::GameObject* boot = engine::GameObject::Create("Boot");
        engine::Object::DontDestroyOnLoad(boot);
        m_hook = boot->AddComponent<BNCore::ProjectSaveDataInterface>();
    }

    // A new run over the same preferences store: the last run's buckets were saved.
    AppRun& Boot() {
        // Without this save the next run would start from an empty store, and counters would not
        // carry over.
        if (m_run) m_run->save->Save();
        // Destroys the previous run, so a reference returned by an earlier Boot() must not be used
        // after the next one.
        m_run = std::make_unique<AppRun>();
        // Save data comes first, because the statistics read their stored counters from it while
        // initialising.
        m_run->save->Initialise(m_hook);
        m_run->stats->Initialise(m_run->save.get());
        return *m_run;
    }

    std::shared_ptr<engine::TestClock> m_clock;
    BNCore::ProjectSaveDataInterface* m_hook = nullptr;
    std::unique_ptr<AppRun> m_run;
};

TEST_F(UseStatsTest, FirstBootOfAFreshInstall) {
    AppRun& run = Boot();
    EXPECT_EQ(run.stats->GetNumberOfBoots(), 1);
    // The first boot of a version sets this count to 0, so it stays one behind the total.
    EXPECT_EQ(run.stats->GetNumberOfBootsThisVersion(), 0);
    // Sessions are counted on returning from a pause, and none has happened yet.
    EXPECT_EQ(run.stats->GetNumberOfSessions(), 0);
    EXPECT_EQ(run.stats->GetInstallTime(), T0);
    EXPECT_EQ(run.save->GetString(BucketUseStats::CURRENT_INSTALL_VERSION), RUNNING_VERSION);
    EXPECT_EQ(run.save->GetString(BucketUseStats::ORIGINAL_INSTALL_VERSION), RUNNING_VERSION);
    EXPECT_FALSE(run.stats->GetHasBeenUpdated());
}

TEST_F(UseStatsTest, CountersAndInstallTimeSurviveThreeBootsWithSessions) {
    Boot();
    // Runs boots 2 and 3, each a day after the last and each with one pause and return, which
    // makes two sessions in all.
    for (int boot = 2; boot <= 3; ++boot) {
        m_clock->Advance(24 * HOUR);
        AppRun& run = Boot();
        run.stats->DoOnApplicationPause(true);
        run.stats->DoOnApplicationPause(false);
    }
    const AppRun& run = *m_run;
    EXPECT_EQ(run.stats->GetNumberOfBoots(), 3);
    EXPECT_EQ(run.stats->GetNumberOfBootsThisVersion(), 2);  // the first boot of a version counts 0
    EXPECT_EQ(run.stats->GetNumberOfSessions(), 2);
    EXPECT_EQ(run.stats->GetNumberOfSessionsThisVersion(), 2);
    EXPECT_EQ(run.stats->GetInstallTime(), T0);
    // The install was at T0 and the clock now stands at T0 + 48 h, hence 2 days.
    EXPECT_EQ(run.stats->NumberOfDaysSinceInstall(), 2);
}

TEST_F(UseStatsTest, AnUpdateRestartsTheCountsOfThisVersion) {
    {
        // Plays the part of an older installation by writing its buckets by hand. The block ends
        // its life before Boot() opens the same store.
        BNCore::SaveDataManager old;
        old.Initialise(m_hook);
        old.SetInt(BucketUseStats::STATS_BOOT_COUNT, "", 5);
        old.SetInt(BucketUseStats::STATS_BOOT_COUNT_THIS_VERSION, "", 4);
        old.SetInt(BucketUseStats::STATS_SESSION_COUNT_THIS_VERSION, "", 7);
        // Placed 100 hours back so that it differs from the current time; a boot that overwrote
        // the install time would be noticed.
        old.SetLong(BucketUseStats::STATS_INSTALL_TIME, "", T0 - 100 * HOUR);
        old.SetString(BucketUseStats::CURRENT_INSTALL_VERSION, "", "1.0.0.1");
        old.SetString(BucketUseStats::ORIGINAL_INSTALL_VERSION, "", "1.0.0.1");
        old.Save();
    }
    AppRun& run = Boot();
    // The total goes on from 5 to 6, while the 4 boots and 7 sessions of the old version go back
    // to 0.
    EXPECT_EQ(run.stats->GetNumberOfBoots(), 6);
    EXPECT_EQ(run.stats->GetNumberOfBootsThisVersion(), 0);
    EXPECT_EQ(run.stats->GetNumberOfSessionsThisVersion(), 0);
    EXPECT_EQ(run.stats->GetInstallTime(), T0 - 100 * HOUR);
    EXPECT_EQ(run.save->GetString(BucketUseStats::CURRENT_INSTALL_VERSION), RUNNING_VERSION);
    // The original version is written once and kept, and differing from the current one is what
    // marks the install as updated.
    EXPECT_EQ(run.save->GetString(BucketUseStats::ORIGINAL_INSTALL_VERSION), "1.0.0.1");
    EXPECT_TRUE(run.stats->GetHasBeenUpdated());
}

TEST_F(UseStatsTest, ForegroundTimeGrowsOnlyWhileInTheForeground) {
    AppRun& run = Boot();
    m_clock->Advance(90000);
    // Closes the stretch that began at boot: 90 s are added and the finish time is stamped.
    run.stats->DoOnApplicationPause(true);
    EXPECT_EQ(run.stats->GetAccumulativeSessionTime(), 90000);
    EXPECT_EQ(run.stats->GetLastSessionFinishedTimeStamp(), T0 + 90000);
    m_clock->Advance(HOUR);
    run.stats->DoOnApplicationPause(true);  // a repeated pause adds nothing
    EXPECT_EQ(run.stats->GetAccumulativeSessionTime(), 90000);

    run.stats->DoOnApplicationPause(false);
    EXPECT_EQ(run.stats->GetNumberOfSessions(), 1);
    // The new session starts at the return, so the hour in the background is left out.
    EXPECT_EQ(run.stats->GetSessionStartTime(), T0 + 90000 + HOUR);
    m_clock->Advance(10500);
    // The running stretch is included without a pause: 90000 + 10500 = 100500 ms. In whole seconds
    // that is 100, with the half second cut off.
    EXPECT_EQ(run.stats->GetAccumulativeSessionTime(), 100500);
    EXPECT_EQ(run.stats->GetAccumulativeSessionTimeSeconds(), 100);
}

TEST_F(UseStatsTest, ARunClosedWithoutAPauseKeepsItsForegroundTime) {
    Boot();
    m_clock->Advance(45000);
    // The boot's quit: high-priority quit, then the save.
    BNCore::CoreEvents::SendHighPriorityOnApplicationQuitEvent();
    AppRun& next = Boot();
    EXPECT_EQ(next.stats->GetAccumulativeSessionTime(), 45000);  // the clock has not moved since
    // The finish time is the moment of quitting, just as it would be for a pause.
    EXPECT_EQ(next.stats->GetLastSessionFinishedTimeStamp(), T0 + 45000);
}

TEST_F(UseStatsTest, PlaysAreCountedThroughBrenloAndPersisted) {
    AppRun& run = Boot();
    BNCore::CoreServices services;
    // Borrowed leaves ownership with the run, while the statistics are shared with the facade.
    services.saveDataManager = BNCore::ServiceRef<BNCore::SaveDataManager>::Borrowed(run.save.get());
    services.useStatsManager = run.stats;
    BNCore::Umbrella::Instance().InitialiseCoreUmbrella(services);
    int recorded = 0;
    engine::Subscription subscription =
        BNCore::CoreEvents::newPlayRecorded.Subscribe([&recorded] { ++recorded; });

    Brenlo::RecordNewPlay();
    Brenlo::RecordNewPlay();
    // Each recorded play announces itself once.
    EXPECT_EQ(recorded, 2);
    EXPECT_EQ(run.stats->GetNumberOfPlaysThisBoot(), 2);
    EXPECT_EQ(run.stats->GetTotalNumberOfPlays(), 2);
    // Find returns the very object handed to the facade, not a copy.
    EXPECT_EQ(UseStatsManager::Find(), run.stats.get());

    AppRun& next = Boot();
    // Called on the new run directly, since the facade was given the earlier run's statistics. The
    // total goes from 2 to 3, while the count of this boot starts again at 1.
    next.stats->RecordANewPlay();
    EXPECT_EQ(next.stats->GetNumberOfPlaysThisBoot(), 1);
    EXPECT_EQ(next.stats->GetTotalNumberOfPlays(), 3);
}

// Days since the install: whole elapsed days, and days between local calendar dates each read at
// the offset of its own instant.
TEST_F(UseStatsTest, DaysSinceInstallCountElapsedTimeAndLocalDates) {
    // One install and one later reading; the offset is the same for both within a row.
    struct Case {
        int32_t offsetHours;
        int64_t installHourUtc;  // after T0
        int64_t elapsedHours;
        int64_t days;
        int64_t calendarDays;
    };
    // Row {-5, 2, 3}: installed at 02:00 UTC, which is 21:00 local on the day before, and read 3
    // hours later at 00:00 local. No whole day has passed, yet the date has changed, so the
    // results are 0 and 1.
    const Case cases[] = {
        {0, 0, 23, 0, 0},  {0, 23, 2, 0, 1},  {10, 13, 2, 0, 1},  // 23:00 local, then 01:00 local
        {10, 0, 15, 0, 1}, {10, 0, 25, 1, 1}, {-5, 2, 3, 0, 1},  {0, 0, 24 * 400, 400, 400},
    };
    for (const Case& c : cases) {
        // Set before the statistics are initialised, because the local date of the install depends
        // on it.
        m_clock->SetUtcOffsetSeconds(c.offsetHours * 3600);
        m_clock->SetNowEpochMs(T0 + c.installHourUtc * HOUR);
        BNCore::SaveDataManager save;
        save.Initialise(m_hook);
        // Stored ahead of Initialise, so the statistics find an existing install time.
        save.SetLong(BucketUseStats::STATS_INSTALL_TIME, "", T0 + c.installHourUtc * HOUR);
        UseStatsManager stats;
        stats.Initialise(&save);
        m_clock->Advance(c.elapsedHours * HOUR);
        // Adds the row's values to a failure message, as the checks are shared by all rows.
        SCOPED_TRACE("offset " + std::to_string(c.offsetHours) + " install +" +
                     std::to_string(c.installHourUtc) + "h elapsed " + std::to_string(c.elapsedHours) + "h");
        EXPECT_EQ(stats.NumberOfDaysSinceInstall(), c.days);
        EXPECT_EQ(stats.NumberOfDaysSinceInstallIgnoringTime(), c.calendarDays);
        EXPECT_EQ(stats.DateTimeSinceInstall().ToEpochMs(), T0 + c.installHourUtc * HOUR);
        // The install moment comes back in UTC, whatever offset the clock has.
        EXPECT_EQ(stats.DateTimeSinceInstall().offsetSeconds, 0);
    }
}

}  // namespace
