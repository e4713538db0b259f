#include "game/flow/LevelManager.h"

#include "framework/levels/LevelOrderManager.h"
#include "framework/scenario/SceneHandler.h"
#include "game/flow/CurrentProgress.h"
#include "platform/engine/Log.h"
#include "platform/engine/TypeInfo.h"

void LevelManager::Reflect(engine::TypeInfo<LevelManager>&) {}

void LevelManager::LoadCurrentStage(Callback callback) {
    LoadStage(CurrentProgress::Level(), CurrentProgress::Stage(), std::move(callback));
}

void LevelManager::LoadNextStage(Callback callback) {
    const int level = CurrentProgress::Level();
    const int stage = CurrentProgress::Stage();
    if (IsLastStage()) {
        LoadStage(level + 1, 0, std::move(callback));
    } else {
        LoadStage(level, stage + 1, std::move(callback));
    }
}

bool LevelManager::IsLastStage() {
    return CurrentLevelSize() == CurrentProgress::Stage() + 1;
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
    m_loadedScenarioKey = BNGameplay::LevelOrderManager::GetSenarioKey(level, stage);
    engine::Log::Info("LevelManager: loading stage " + m_loadedScenarioKey);
    BNGameplay::SceneHandler::Instance()->LoadScenario(m_loadedScenarioKey, scenes, std::move(callback));
}
