/*
 * Keeps this component in the load manager's registry while a countdown runs, and takes it out
 * when settings arrive or the time ends. Start registers, subscribes and picks the time-out, and
 * Update counts it down. Both endings send a game-loaded report, with true for arrived settings
 * and false for a time-out, and then unregister.
 */
#include "core/splash/BNLoadGameSettings.h"

#include <algorithm>

#include "core/facade/GameCoreAccess.h"
#include "core/facade/Umbrella.h"
#include "core/splash/GameSettingsEvents.h"
#include "core/splash/SplashSettingsHooks.h"
#include "core/usestats/UseStatsManager.h"
#include "core/utils/TimeUtils.h"
#include "platform/engine/Time.h"
#include "platform/engine/TypeInfo.h"
#include "platform/engine/World.h"

namespace BNGameCore {

namespace {
// Sums of 1/60 s steps land a hair above or below a whole time-out; this much counts as reached.
constexpr double REACHED_EPSILON = 1e-9;
}  // namespace

void BNLoadGameSettings::Reflect(engine::TypeInfo<BNLoadGameSettings>&) {}

int64_t BNLoadGameSettings::LoadingStartTime() {
    engine::World* world = engine::World::Current();
    return world ? world->Service<SplashSettingsHooks>().LoadingStartTime() : -1;
}

int32_t BNLoadGameSettings::BootCount() {
    BNCore::UseStatsManager* stats = BNCore::UseStatsManager::Find();
    return stats ? stats->GetNumberOfBoots() : 0;
}

void BNLoadGameSettings::Start() {
    if (BNCore::GameCoreAccess* core = BNCore::Umbrella::Instance().GameCore()) core->RegisterObject(this);
    // The handler captures this, so the subscription is tied to the component's life token.
    m_settingsUpdated = BNGameSettings::GameSettingsEvents::GameSettingsUpdated.Subscribe(
        GetLifeToken(), [this] { HandleGameSettingsUpdated(); });
    int64_t timeoutMs = TIME_WAIT_MS_FIRST_BOOT;
    // A boot count of 0 (no statistics) or 1 keeps the 2500 ms, which becomes 2.5 s below; from 2
    // on the document's value or 1000 ms applies.
    if (BootCount() >= 2)
        timeoutMs =
            SplashSettingsHooks::Current().ReadSubsequentBootTimeout().value_or(TIME_WAIT_MS_OTHER_BOOT);
    m_timeRemaining = static_cast<double>(timeoutMs) / 1000.0;
    SplashSettingsHooks::Current().SetLoadingStartTime(BNCore::TimeUtils::GetEpochTimeMills());
}

void BNLoadGameSettings::Update() {
    if (m_timeRemaining <= 0.0) return;
    // A 2 s stall counts as 1/30 s, so a 2.5 s wait takes at least 75 frames.
    const double step =
        std::clamp(static_cast<double>(engine::Time::unscaledDeltaTime()), 0.0, MAX_FRAME_STEP);
    m_timeRemaining -= step;
    if (m_timeRemaining <= REACHED_EPSILON) {
        // Zero marks the countdown as finished: the test at the top of Update then returns early,
        // so TimeOut runs once.
        m_timeRemaining = 0.0;
        TimeOut();
    }
}

void BNLoadGameSettings::TimeOut() {
    SplashSettingsHooks::Current().SendGameLoaded(BootCount(), false);
    OnTimerRunOut.Send();
    Unregister();
}

void BNLoadGameSettings::HandleGameSettingsUpdated() {
    // The countdown goes on: a wait still running when it ends reports its time-out as well.
    SplashSettingsHooks::Current().SendGameLoaded(BootCount(), true);
    Unregister();
}

void BNLoadGameSettings::Unregister() {
    if (BNCore::GameCoreAccess* core = BNCore::Umbrella::Instance().GameCore()) core->UnregisterObject(this);
}

}  // namespace BNGameCore
