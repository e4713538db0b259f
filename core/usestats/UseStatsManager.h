#pragma once
#include <cstdint>

#include "core/facade/services/IUseStatsManager.h"
#include "platform/engine/Event.h"
#include "platform/engine/WallClock.h"

namespace engine {
class World;
}

namespace BNCore {

class SaveDataManager;

// Counts boots, returns from the background and plays, remembers when the app was installed and
// which versions it has run as, and measures the time spent in the foreground. Every counter lives
// in the save bucket "BUCKET_USE_STATS" and changes there at once; it reaches storage with the next
// save (the pause fan-out saves right after the pause update). Times are UTC epoch milliseconds.
// Without a save store every read gives 0 (or empty) and writes are dropped. Main thread only.
class UseStatsManager : public IUseStatsManager {
public:
    UseStatsManager();

    // Lets the boot make this service (a maker for IUseStatsManager in the world's BootFactories).
    static void RegisterWithBoot(engine::World& world);
    // The current world's use statistics behind the facade, or null.
    static UseStatsManager* Find();

    // The boot update: install time, boot counters, the versions seen. It also makes a quit without
    // an earlier pause run the pause update before the quit's save, so that run's foreground time
    // is kept.
    void Initialise(SaveDataManager* saveDataManager) override;
    // Pause (true): closes the foreground stretch into the saved total. Resume (false): counts a
    // session and starts a new stretch. A repeated pause adds nothing.
    void DoOnApplicationPause(bool pause) override;

    int32_t GetNumberOfBoots() const;
    int32_t GetNumberOfBootsThisVersion() const;
    int32_t GetNumberOfSessions() const;
    int32_t GetNumberOfSessionsThisVersion() const;
    int64_t GetSessionStartTime() const { return m_sessionStartTime; }
    int64_t GetTimeSinceSessionStartTime() const;
    // The saved foreground time plus the running stretch (none while paused).
    int64_t GetAccumulativeSessionTime() const;
    // Whole seconds, truncated toward zero.
    int64_t GetAccumulativeSessionTimeSeconds() const;
    int64_t GetLastSessionFinishedTimeStamp() const;
    int64_t GetInstallTime() const;
    int64_t GetTimeSinceInstallTime() const;
    // True when the running version differs from the one first installed.
    bool GetHasBeenUpdated() const;
    // Whole days since the install: (now - install) / one day, truncated toward zero.
    int64_t NumberOfDaysSinceInstall() const;
    // Days between the local calendar dates of the install and of now, each read at the UTC
    // offset of its own instant (so a flight across time zones never moves the install date).
    int64_t NumberOfDaysSinceInstallIgnoringTime() const;
    // The install time as a UTC date and time.
    engine::DateTime DateTimeSinceInstall() const;

    // One more play this boot and in total; raises CoreEvents::newPlayRecorded.
    void RecordANewPlay() override;
    int32_t GetTotalNumberOfPlays() const;
    int32_t GetNumberOfPlaysThisBoot() const { return m_gamesPlayedThisBoot; }
    int32_t GetInterstitialsWatched() const;

private:
    int32_t ReadInt(const char* key) const;
    int64_t ReadLong(const char* key) const;
    void Increment(const char* key);

    SaveDataManager* m_saveDataManager = nullptr;
    int32_t m_gamesPlayedThisBoot = 0;
    int64_t m_sessionStartTime = 0;
    bool m_paused = false;
    engine::Subscription m_quit;
};

}  // namespace BNCore
