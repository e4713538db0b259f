/*
 * Starts the game at the stage that contains a chosen scene, by overwriting the saved level and
 * stage. It waits through scene loads until the level order manager exists, searches its stages
 * once, and then destroys its own object whether or not a match was found.
 */
#include "game/flow/LevelStageOverrider.h"

#include <algorithm>
#include <vector>

#include "core/facade/ProgressManagerAccess.h"
#include "framework/levels/LevelOrderManager.h"
#include "game/flow/CurrentProgress.h"
#include "platform/engine/Error.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneSystem.h"
#include "platform/engine/TypeInfo.h"
#include "platform/engine/World.h"

void LevelStageOverrider::Reflect(engine::TypeInfo<LevelStageOverrider>& t) {
    t.Field("debugScene", &LevelStageOverrider::debugScene);
}

void LevelStageOverrider::Awake() {
    // The object has to outlive its own scene, since the level order manager may only appear with
    // a later one.
    engine::Object::DontDestroyOnLoad(GetGameObject());
    m_sceneLoaded = GetWorld()->Scenes().SceneLoaded().Subscribe(
        GetLifeToken(), [this](engine::Scene, engine::LoadSceneMode) { OnSceneLoaded(); });
}

void LevelStageOverrider::OnSceneLoaded() {
    if (!BNGameplay::LevelOrderManager::Exist()) return;
    // Ends the subscription first, so that another scene load cannot run the override a second
    // time.
    m_sceneLoaded = {};
    try {
        OverrideProgress();
    } catch (const engine::Error& e) {
        engine::Log::Error(std::string("LevelStageOverrider: ") + e.what());
    }
    engine::Object::Destroy(GetGameObject());
}

bool LevelStageOverrider::OverrideProgress() {
    BNGameplay::LevelOrderManager* order = BNGameplay::LevelOrderManager::Instance();
    const int levels = order->GetlevelCount();
    for (int level = 0; level < levels; ++level) {
        const int stages = order->GetStageCount(level);
        for (int stage = 0; stage < stages; ++stage) {
            const std::vector<std::string> scenes = order->GetScenes(level, stage);
            // The first match in level order wins: a scene listed in level 0, stage 2 and in level
            // 1, stage 0 starts the game at level 0, stage 2.
            if (std::find(scenes.begin(), scenes.end(), debugScene) == scenes.end()) continue;
            if (BNCore::ProgressManagerAccess* progress = CurrentProgress::Manager()) {
                progress->OverrideLevel(level);
                progress->OverrideStage(stage);
            }
            engine::Log::Info("LevelStageOverrider: starting at level " + std::to_string(level) + ", stage " +
                              std::to_string(stage) + " ('" + debugScene + "')");
            return true;
        }
    }
    engine::Log::Warning("LevelStageOverrider: no stage lists the scene '" + debugScene + "'");
    return false;
}
