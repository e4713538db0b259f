/*
 * Sets up the play and carries it through its main steps: start, stage complete, game over and
 * unload. Init shows the start screen, registers the upgrades and creates the car; Start then asks
 * the level manager for the current stage. The later steps are also registered as methods by name.
 * They swap the screen where needed, report to the progress manager and then announce the step
 * through GameplayEvents, in that order, so that listeners see progress already updated.
 */
#include "game/flow/GameManager.h"

#include "core/brenlo/Brenlo.h"
#include "core/facade/CoreAccess.h"
#include "core/facade/Umbrella.h"
#include "core/ui/ScreenManager.h"
#include "economy/upgrades/UpgradeData.h"
#include "economy/upgrades/UpgradeManager.h"
#include "game/car/Car.h"
#include "game/data/ConfigParams.h"
#include "game/events/GameplayEvents.h"
#include "game/flow/CurrentProgress.h"
#include "game/flow/LevelManager.h"
#include "game/flow/UpgradeKeys.h"
#include "game/heads/CollectableSaveController.h"
#include "game/screens/GameScreenManager.h"
#include "game/shop/ShopInitialUnlocks.h"
#include "game/zombies/ZombieArea.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Log.h"
#include "platform/engine/TypeInfo.h"
#include "platform/tween/Tweens.h"

namespace {
constexpr int RESERVED_TWEENS = 500;
constexpr int RESERVED_SEQUENCES = 250;
}  // namespace

void GameManager::Reflect(engine::TypeInfo<GameManager>& t) {
    t.Field("m_canvas", &GameManager::m_canvas)
        .Field("m_carPowerUpgradeData", &GameManager::m_carPowerUpgradeData)
        .Field("m_carSpeedUpgradeData", &GameManager::m_carSpeedUpgradeData)
        .Field("m_carCapacityUpgradeData", &GameManager::m_carCapacityUpgradeData)
        .Field("m_bladesDamageUpgradeData", &GameManager::m_bladesDamageUpgradeData)
        .Field("m_bladesRangeUpgradeData", &GameManager::m_bladesRangeUpgradeData)
        .Field("m_gunDamageUpgradeData", &GameManager::m_gunDamageUpgradeData)
        .Field("m_gunCDUpgradeData", &GameManager::m_gunCDUpgradeData)
        .Field("m_bombDamageUpgradeData", &GameManager::m_bombDamageUpgradeData)
        .Field("m_bombCDUpgradeData", &GameManager::m_bombCDUpgradeData)
        .Field("m_carTemplate", &GameManager::m_carTemplate)
        .Method("StartGame", &GameManager::StartGame)
        .Method("StageComplete", &GameManager::StageComplete)
        .Method("GameOver", &GameManager::GameOver)
        .Method("OnStageUnloaded", &GameManager::OnStageUnloaded);
}

std::string GameManager::GetUpgradeID(GameEnums::UpgradeType type) {
    return UpgradeKeys::ForType(type);
}

// Upgrades are registered before the initial unlocks, which raise the upgrades of items owned from
// the start and so need their keys in place. A missing canvas only skips the screens; the rest of
// the set-up still runs.
void GameManager::Init() {
    if (m_canvas) {
        BNUserInterface::ScreenManager::Instance()->SetRootCanvas(m_canvas.Get());
        GameScreenManager::PushScreen(GameScreenManager::ScreenID::START_SCREEN, false);
    } else {
        engine::Log::Warning("GameManager: no root canvas is set; the screens have nowhere to show");
    }
    RegisterUpgrades();
    ShopInitialUnlocks::Apply();
    CreateCar();
    engine::Tweens::SetCapacity(RESERVED_TWEENS, RESERVED_SEQUENCES);
}

// Pairs the records with UpgradeKeys::ALL by position, so both lists must keep the same order:
// index 3 joins the fourth key to the blades damage record. A key added to UpgradeKeys needs its
// record here at the same index, otherwise the array ends in a null pointer that the loop would
// dereference.
void GameManager::RegisterUpgrades() {
    const std::shared_ptr<UpgradeData>* records[UpgradeKeys::COUNT] = {
        &m_carPowerUpgradeData,     &m_carSpeedUpgradeData,    &m_carCapacityUpgradeData,
        &m_bladesDamageUpgradeData, &m_bladesRangeUpgradeData, &m_gunDamageUpgradeData,
        &m_gunCDUpgradeData,        &m_bombDamageUpgradeData,  &m_bombCDUpgradeData,
    };
    UpgradeManager* upgrades = UpgradeManager::Instance();
    if (!upgrades) return;
    for (int i = 0; i < UpgradeKeys::COUNT; ++i) {
        const std::string key = UpgradeKeys::ALL[i];
        if (!*records[i]) {
            // Without its curve record an upgrade has no cost or value to give.
            engine::Log::Error("GameManager: no upgrade data for '" + key + "'; it is not registered");
            // One missing record costs just that upgrade; the remaining keys are still registered.
            continue;
        }
        upgrades->Register(key, *records[i], 0);
    }
}

// The car takes its position from the config, or the world origin without one, and its rotation
// from the template. m_car stays empty when there is no template or the new object has no Car, so
// users of GetCar must handle null.
void GameManager::CreateCar() {
    const Car* carTemplate = m_carTemplate.Get();
    if (!carTemplate) {
        engine::Log::Warning("GameManager: no car template is set; there is nothing to drive");
        return;
    }
    const std::shared_ptr<ConfigParams> config = ConfigParams::Instance();
    const engine::Vector3 spawnPoint = config ? config->carConfigParams.spawnPoint : engine::Vector3::zero;
    engine::GameObject* car = engine::Instantiate(carTemplate->GetGameObject(), spawnPoint,
                                                  carTemplate->GetTransform()->GetRotation());
    m_car = car ? car->GetComponent<Car>() : nullptr;
}

Car* GameManager::GetCar() const {
    return m_car.Get();
}

// The event is sent from the callback given to the level manager, not right after the call, so
// listeners hear it when the stage has loaded.
void GameManager::Start() {
    // Without a level manager nothing is loaded and play cannot start.
    if (!LevelManager::Exist()) return;
    LevelManager::Instance()->LoadCurrentStage([] { GameplayEvents::SendLevelGeneratedEvent(); });
}

// Without game-core services the stage start is not reported, but the game screen and the started
// event still follow.
void GameManager::StartGame() {
    GameScreenManager::ReplaceScreen(GameScreenManager::ScreenID::GAME_SCREEN, false);
    if (BNCore::GameCoreAccess* gameCore = BNCore::Umbrella::Instance().GameCore()) {
        BNCore::ProgressManagerAccess& progress = gameCore->ProgressManager();
        engine::Log::Info("GameManager: play starts at level " + std::to_string(progress.GetCurrentLevel()) +
                          ", stage " + std::to_string(progress.GetCurrentStage()));
        progress.StartStage(-1);
    }
    GameplayEvents::SendGameStartedEvent();
}

void GameManager::StageComplete() {
    // Remembered because the report below can move the player to another level. If this is 4 and
    // the level afterwards is 5, the records of level 4 are deleted; if it is still 4, they stay.
    // Without a progress manager both reads give 0 and nothing is deleted.
    const int levelBefore = CurrentProgress::Level();
    // The size is taken before the report, which moves the stage on.
    const int levelSize = LevelManager::Exist() ? LevelManager::Instance()->CurrentLevelSize() : 1;
    if (BNCore::ProgressManagerAccess* progress = CurrentProgress::Manager())
        progress->CompleteStage(levelSize, -1, -1);
    // Both events go out for each completed stage, also when the level goes on, so a LevelComplete
    // handler cannot take it as the end of a whole level.
    GameplayEvents::SendLevelCompleteEvent();
    GameplayEvents::SendStageCompleteEvent();
    // Every auto-save rewrites the whole bucket: records of a level nobody returns to would make it
    // grow without end. A stage that stays in its level keeps them (they are per level).
    if (CurrentProgress::Level() != levelBefore) DeleteLevelRecords(levelBefore);
    // Saving comes last so that the new progress, the changes made by event handlers and the
    // deletions are stored together.
    Brenlo::Save();
}

// Takes the level as an argument because by now the current level is already the next one. It
// removes the zombie areas' record and the saved collectables, both keyed by level.
void GameManager::DeleteLevelRecords(int level) {
    BNCore::CoreAccess* core = BNCore::Umbrella::Instance().Core();
    if (!core) return;
    core->DeleteKey(ZombieArea::SAVE_KEY, ZombieArea::SaveSubKey(level));
    core->DeleteKey(CollectableSaveController::SAVED_COLLECTABLES, std::to_string(level));
}

// The failure is reported before the event, so handlers that read progress see the state after it.
// Unlike StageComplete, this neither deletes records nor asks for a save.
void GameManager::GameOver() {
    GameScreenManager::ReplaceScreen(GameScreenManager::ScreenID::GAME_OVER, false);
    if (BNCore::ProgressManagerAccess* progress = CurrentProgress::Manager()) progress->FailStage(-1, -1);
    GameplayEvents::SendGameOverEvent();
}

void GameManager::OnStageUnloaded() {
    GameplayEvents::SendLevelUnloadedEvent();
}
