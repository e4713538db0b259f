/*
 * Keeps the level and stage in memory, stores each change through the core facade, and reports
 * stage starts, completions and failures to analytics. The constructor loads both indices, the
 * override methods set and store them, and CompleteStage advances by calling those same methods.
 * Without a world or core access, loads give 0 and stores do nothing, while the fields in memory
 * still change.
 */
#include "core/progress/ProgressManager.h"

#include <utility>

#include "core/events/GameCoreEvents.h"
#include "core/facade/Umbrella.h"
#include "core/save/BucketGameCore.h"
#include "platform/engine/World.h"

namespace BNGameCore {

namespace {

BNCore::CoreAccess* Core() {
    return engine::World::Current() ? BNCore::Umbrella::Instance().Core() : nullptr;
}

int32_t Load(const char* key) {
    BNCore::CoreAccess* core = Core();
    return core ? core->GetInt(key, 0) : 0;
}

void Store(const char* key, int32_t value) {
    if (BNCore::CoreAccess* core = Core()) core->SetInt(key, value);
}

}  // namespace

ProgressManager::ProgressManager()
    : m_currentLevel(Load(BNCore::BucketGameCore::PROGRESS_MANAGER_LEVEL_INDEX)),
      m_currentStage(Load(BNCore::BucketGameCore::PROGRESS_MANAGER_STAGE_INDEX)) {}

void ProgressManager::StartStage(int stageNumber) {
    Report(m_currentLevel, stageNumber < 0 ? m_currentStage : stageNumber, LevelProgressState::START);
}

bool ProgressManager::CompleteStage(int levelSize, int, int stageNumber) {
    // Taken before the indices move, so the report names the stage just finished. A given
    // stageNumber changes only the report; the advance counts from m_currentStage.
    const int32_t level = m_currentLevel;
    const int32_t stage = stageNumber < 0 ? m_currentStage : stageNumber;
    OverrideStage(m_currentStage + 1);
    bool levelCompleted = false;
    // With levelSize 3 and stage 2, the stage becomes 3, then 0, and the level goes up by one.
    if (levelSize >= 1 && m_currentStage >= levelSize) {
        OverrideStage(0);
        OverrideLevel(m_currentLevel + 1);
        levelCompleted = true;
        // Sent once both indices are updated, so a listener that reads them sees the new level.
        GameCoreEvents::SendLevelCompletedEvent();
    }
    Report(level, stage, LevelProgressState::COMPLETE);
    return levelCompleted;
}

void ProgressManager::FailStage(int, int stageNumber) {
    Report(m_currentLevel, stageNumber < 0 ? m_currentStage : stageNumber, LevelProgressState::FAIL);
}

void ProgressManager::OverrideLevel(int level) {
    m_currentLevel = level;
    Store(BNCore::BucketGameCore::PROGRESS_MANAGER_LEVEL_INDEX, level);
}

void ProgressManager::OverrideStage(int stage) {
    m_currentStage = stage;
    Store(BNCore::BucketGameCore::PROGRESS_MANAGER_STAGE_INDEX, stage);
}

void ProgressManager::Report(int32_t level, int32_t stage, LevelProgressState state) const {
    engine::World* world = engine::World::Current();
    if (!world) return;
    BNCore::AnalyticsAccess* analytics = BNCore::Umbrella::Instance().Analytics();
    BNCore::IAnalyticsManager* manager = analytics ? analytics->GetAnalyticsManager() : nullptr;
    const LevelProgressEvents* events = world->FindService<LevelProgressEvents>();
    // Without an analytics manager or the event service the report is dropped silently.
    if (!manager || !events) return;
    // A closed event: handed over for sending at once.
    if (auto event = events->Make(level, stage, state)) manager->AddClosedEvent(std::move(event));
}

}  // namespace BNGameCore
