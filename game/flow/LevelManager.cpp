/*
 * Turns the saved progress into a level and stage, then into a scenario key and scene list for the
 * scene handler. Loading reads progress but moves it only to correct a stage index outside the
 * level's list. Just the latest key is remembered, so a caller that will unload an earlier stage
 * must copy its key before the next load.
 */
#include "game/flow/LevelManager.h"

#include <algorithm>
#include <string>

#include "core/facade/ProgressManagerAccess.h"
#include "framework/levels/LevelOrderManager.h"
#include "framework/scenario/SceneHandler.h"
#include "game/flow/CurrentProgress.h"
#include "platform/engine/Log.h"
#include "platform/engine/TypeInfo.h"

void LevelManager::Reflect(engine::TypeInfo<LevelManager>&) {}

void LevelManager::LoadCurrentStage(Callback callback) {
    const int level = CurrentProgress::Level();
    LoadStage(level, ValidCurrentStage(level), std::move(callback));
}

void LevelManager::LoadNextStage(Callback callback) {
    const int level = CurrentProgress::Level();
    // Runs before IsLastStage so that the test sees the corrected index. A saved stage 5 in a
    // level of 3 becomes 2, which is the last, so stage 0 of the next level loads.
    const int stage = ValidCurrentStage(level);
    if (IsLastStage()) {
        LoadStage(level + 1, 0, std::move(callback));
    } else {
        LoadStage(level, stage + 1, std::move(callback));
    }
}

bool LevelManager::IsLastStage() {
    return CurrentProgress::Stage() + 1 >= CurrentLevelSize();
}

int LevelManager::ValidCurrentStage(int level) {
    const int stage = CurrentProgress::Stage();
    const int count = BNGameplay::LevelOrderManager::Instance()->GetStageCount(level);
    if (stage >= 0 && stage < count) return stage;
    // A saved index outside the list (the list was shortened by a later build, or an override) would
    // ask for a scene the level does not have: the last stage is taken instead.
    const int clamped = count > 0 ? std::clamp(stage, 0, count - 1) : 0;
    engine::Log::Warning("LevelManager: saved stage " + std::to_string(stage) + " of level " +
                         std::to_string(level) + " is outside its " + std::to_string(count) +
                         " stages; stage " + std::to_string(clamped) + " is loaded");
    if (BNCore::ProgressManagerAccess* progress = CurrentProgress::Manager())
        progress->OverrideStage(clamped);
    return clamped;
}

int LevelManager::CurrentLevelSize() {
    return BNGameplay::LevelOrderManager::Instance()->GetStageCount(CurrentProgress::Level());
}

void LevelManager::UnloadStage(const std::string& key, Callback callback) {
    if (key.empty()) return;
    BNGameplay::SceneHandler::Instance()->UnloadScenario(key, std::move(callback));
}

void LevelManager::UnloadLastStage(Callback callback) {
    UnloadStage(m_loadedScenarioKey, std::move(callback));
}

void LevelManager::LoadStage(int level, int stage, Callback callback) {
    BNGameplay::LevelOrderManager* order = BNGameplay::LevelOrderManager::Instance();
    const std::vector<std::string> scenes = order->GetScenes(level, stage);
    // Set before the scenes have loaded, so LastStageKey names the requested stage at once.
    m_loadedScenarioKey = BNGameplay::LevelOrderManager::GetSenarioKey(level, stage);
    engine::Log::Info("LevelManager: loading stage " + m_loadedScenarioKey);
    BNGameplay::SceneHandler::Instance()->LoadScenario(m_loadedScenarioKey, scenes, std::move(callback));
}
