/*
 * Keeps usage counters and time stamps in the save bucket and derives ages and durations from
 * them. Initialise must run first, as it supplies the save store that ReadInt, ReadLong and
 * Increment go through. Foreground time is the saved total plus the stretch since
 * m_sessionStartTime; a pause folds that stretch into the total and a resume starts the next one,
 * with m_paused telling which of the two applies. Plays are counted both in the bucket and in a
 * member that starts at 0 with each instance.
 */
#include "core/usestats/UseStatsManager.h"

#include <limits>
#include <memory>
#include <string>

#include "core/boot/BootFactories.h"
#include "core/events/CoreEvents.h"
#include "core/facade/Umbrella.h"
#include "core/save/BucketUseStats.h"
#include "core/save/SaveDataManager.h"
#include "core/utils/Application.h"
#include "core/utils/TimeUtils.h"
#include "platform/engine/World.h"

namespace BNCore {

namespace {
using Keys = BucketUseStats;

int64_t Now() {
    return TimeUtils::GetEpochTimeMills();
}

// A stored counter at its largest stays there rather than wrapping to a negative count.
int32_t Incremented(int32_t value) {
    return value == std::numeric_limits<int32_t>::max() ? value : value + 1;
}
}  // namespace

// The first stretch starts at construction, because a boot brings no resume call; the session
// counters therefore count only returns from a pause.
UseStatsManager::UseStatsManager() : m_sessionStartTime(Now()) {}

void UseStatsManager::RegisterWithBoot(engine::World& world) {
    world.Service<BootFactories>().Register<IUseStatsManager>(
        [] { return std::make_shared<UseStatsManager>(); });
}

UseStatsManager* UseStatsManager::Find() {
    if (!engine::World::Current()) return nullptr;
    CoreAccess* core = Umbrella::Instance().Core();
    // The cast gives null when the facade holds another implementation of the interface.
    return core ? dynamic_cast<UseStatsManager*>(core->GetUseStats()) : nullptr;
}

void UseStatsManager::Initialise(SaveDataManager* saveDataManager) {
    m_saveDataManager = saveDataManager;
    // The boot's quit fan-out saves right after its high-priority quit: the stretch still running
    // must be in the bucket by then.
    m_quit = CoreEvents::highPriorityOnApplicationQuit.Subscribe([this] {
        // After a pause the total is already closed; running it again would move the session's
        // finish stamp to the moment of quitting.
        if (!m_paused) DoOnApplicationPause(true);
    });
    SaveDataManager* save = m_saveDataManager;
    if (!save) return;

    // Zero means never stored, so the install time is written once and later boots keep it.
    if (ReadLong(Keys::STATS_INSTALL_TIME) == 0) save->SetLong(Keys::STATS_INSTALL_TIME, "", Now());
    Increment(Keys::STATS_BOOT_COUNT);
    Increment(Keys::STATS_BOOT_COUNT_THIS_VERSION);
    const std::string running = Application::GetApplicationVersion();
    // This comes after the increments, so the first boot of a new version ends with a count of 0
    // and the second with 1.
    if (save->GetString(Keys::CURRENT_INSTALL_VERSION) != running) {
        save->SetInt(Keys::STATS_SESSION_COUNT_THIS_VERSION, "", 0);
        save->SetInt(Keys::STATS_BOOT_COUNT_THIS_VERSION, "", 0);
        save->SetString(Keys::CURRENT_INSTALL_VERSION, "", running);
    }
    // Written only while empty, so later updates leave the first recorded version in place for
    // GetHasBeenUpdated.
    if (save->GetString(Keys::ORIGINAL_INSTALL_VERSION).empty())
        save->SetString(Keys::ORIGINAL_INSTALL_VERSION, "", running);
}

void UseStatsManager::DoOnApplicationPause(bool pause) {
    SaveDataManager* save = m_saveDataManager;
    if (pause) {
        if (save) {
            save->SetLong(Keys::STATS_SESSION_FINISHED_TIME_STAMP, "", Now());
            // Must come before m_paused is set, because GetAccumulativeSessionTime leaves out the
            // running stretch once paused. With 60000 saved and 5000 running it stores 65000; a
            // repeated pause stores the saved total again.
            save->SetLong(Keys::ACCUMULATIVE_SESSION_TIME, "", GetAccumulativeSessionTime());
        }
        m_paused = true;
        return;
    }
    Increment(Keys::STATS_SESSION_COUNT);
    Increment(Keys::STATS_SESSION_COUNT_THIS_VERSION);
    m_sessionStartTime = Now();
    m_paused = false;
}

int32_t UseStatsManager::ReadInt(const char* key) const {
    return m_saveDataManager ? m_saveDataManager->GetInt(key) : 0;
}

int64_t UseStatsManager::ReadLong(const char* key) const {
    return m_saveDataManager ? m_saveDataManager->GetLong(key) : 0;
}

// Reads, adds one and writes back at once; does nothing without a save store.
void UseStatsManager::Increment(const char* key) {
    if (m_saveDataManager) m_saveDataManager->SetInt(key, "", Incremented(ReadInt(key)));
}

int32_t UseStatsManager::GetNumberOfBoots() const {
    return ReadInt(Keys::STATS_BOOT_COUNT);
}

int32_t UseStatsManager::GetNumberOfBootsThisVersion() const {
    return ReadInt(Keys::STATS_BOOT_COUNT_THIS_VERSION);
}

int32_t UseStatsManager::GetNumberOfSessions() const {
    return ReadInt(Keys::STATS_SESSION_COUNT);
}

int32_t UseStatsManager::GetNumberOfSessionsThisVersion() const {
    return ReadInt(Keys::STATS_SESSION_COUNT_THIS_VERSION);
}

// Plain clock difference: it goes on growing while paused and turns negative if the clock is set
// back before the start.
int64_t UseStatsManager::GetTimeSinceSessionStartTime() const {
    return Now() - m_sessionStartTime;
}

int64_t UseStatsManager::GetAccumulativeSessionTime() const {
    const int64_t saved = ReadLong(Keys::ACCUMULATIVE_SESSION_TIME);
    // The pause has already added the last stretch to the saved total.
    if (m_paused) return saved;
    // A clock set back while the app ran adds nothing rather than taking time away.
    const int64_t running = Now() - m_sessionStartTime;
    return running > 0 ? saved + running : saved;
}

int64_t UseStatsManager::GetAccumulativeSessionTimeSeconds() const {
    // Milliseconds to seconds: 65999 gives 65.
    return GetAccumulativeSessionTime() / 1000;
}

int64_t UseStatsManager::GetLastSessionFinishedTimeStamp() const {
    return ReadLong(Keys::STATS_SESSION_FINISHED_TIME_STAMP);
}

int64_t UseStatsManager::GetInstallTime() const {
    return ReadLong(Keys::STATS_INSTALL_TIME);
}

// Without a stored install time this is the whole time since the epoch, not 0.
int64_t UseStatsManager::GetTimeSinceInstallTime() const {
    return Now() - GetInstallTime();
}

bool UseStatsManager::GetHasBeenUpdated() const {
    const std::string original =
        m_saveDataManager ? m_saveDataManager->GetString(Keys::ORIGINAL_INSTALL_VERSION) : "";
    // Compares the version texts for any difference, so a move to a lower version counts too.
    return Application::GetApplicationVersion() != original;
}

int64_t UseStatsManager::NumberOfDaysSinceInstall() const {
    // 47 hours after the install this gives 1.
    return GetTimeSinceInstallTime() / TimeUtils::MS_IN_DAYS;
}

int64_t UseStatsManager::NumberOfDaysSinceInstallIgnoringTime() const {
    const auto localDay = [](int64_t epochMs) {
        const engine::DateTime local = engine::DateTime::LocalFromEpochMs(epochMs);
        return engine::DateTime::DaysFromCivil(local.year, local.month, local.day);
    };
    // Counts midnights passed, not hours: installed at 23:00 and asked at 01:00 the next day gives
    // 1, where NumberOfDaysSinceInstall gives 0.
    return localDay(Now()) - localDay(GetInstallTime());
}

engine::DateTime UseStatsManager::DateTimeSinceInstall() const {
    return engine::DateTime::UtcFromEpochMs(GetInstallTime());
}

void UseStatsManager::RecordANewPlay() {
    m_gamesPlayedThisBoot = Incremented(m_gamesPlayedThisBoot);
    Increment(Keys::TOTAL_NUMBER_OF_PLAYS);
    // Raised after both counters have changed, so a subscriber that reads them sees the new play
    // included.
    CoreEvents::SendNewPlayRecordedEvent();
}

int32_t UseStatsManager::GetTotalNumberOfPlays() const {
    return ReadInt(Keys::TOTAL_NUMBER_OF_PLAYS);
}

int32_t UseStatsManager::GetInterstitialsWatched() const {
    return ReadInt(Keys::INTERSTITIALS_WATCHED);
}

}  // namespace BNCore
