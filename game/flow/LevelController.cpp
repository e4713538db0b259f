/*
 * Runs a stage from events rather than per-frame polling: game start, zombie kills, auto-saves and
 * two trigger entries. Kills lead through CheckOpenGates to the unlock sequence, a chain of
 * callbacks and routines in which each step starts the next. Two controllers can be alive at once,
 * this stage's and the pre-loaded one's, and both hear the same events; m_gameStarted tells them
 * apart. Progress must move to the next stage before GameStarted is raised again, because
 * activation reads the current level from it.
 */
#include "game/flow/LevelController.h"

#include <algorithm>
#include <string>

#include "core/brenlo/Brenlo.h"
#include "core/save/AutoSaveManager.h"
#include "core/save/BucketRotHarvester.h"
#include "framework/levels/LevelOrderManager.h"
#include "framework/routines/CoroutineUtils.h"
#include "game/cameras/CameraManager.h"
#include "game/car/Car.h"
#include "game/data/LevelData.h"
#include "game/events/GameplayEvents.h"
#include "game/flow/CurrentProgress.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelGuideTargets.h"
#include "game/flow/LevelManager.h"
#include "game/ftue/FTUEManager.h"
#include "game/gates/GatePadlock.h"
#include "game/gates/GatesController.h"
#include "platform/engine/Log.h"
#include "platform/engine/TypeInfo.h"
#include "platform/engine/World.h"

namespace {

using GameEnums::CameraType;
using GameEnums::FTUEType;

// The car made by the game manager; the scene's car when there is no manager (a stage played alone).
Car* CurrentCar() {
    if (GameManager::Exist()) {
        // A manager that has no car also falls through to the scene search.
        if (Car* car = GameManager::Instance()->GetCar()) return car;
    }
    return engine::World::Require().FindObjectOfType<Car>();
}

// Null when there is no guide manager; the callers test for it, so a stage also plays without
// guides.
FTUEManager* Guides() {
    return FTUEManager::Exist() ? FTUEManager::Instance() : nullptr;
}

}  // namespace

void LevelController::SendLevelActivated() {
    LevelActivated.Send();
}

void LevelController::Reflect(engine::TypeInfo<LevelController>& t) {
    t.Field("m_levelObjects", &LevelController::m_levelObjects)
        .Field("m_levelCompleteTrigger", &LevelController::m_levelCompleteTrigger)
        .Field("m_newBaseTarget", &LevelController::m_newBaseTarget)
        .Field("m_furnaceTarget", &LevelController::m_furnaceTarget)
        .Field("m_shopStationTarget", &LevelController::m_shopStationTarget)
        .Field("m_gatesController", &LevelController::m_gatesController)
        .Field("m_gatePadlock", &LevelController::m_gatePadlock)
        .Method("UpdateProgressBar", &LevelController::UpdateProgressBar)
        .Method("OnLevelCompleteTriggerEnter", &LevelController::OnLevelCompleteTriggerEnter)
        .Method("OnNewBaseTriggerEnter", &LevelController::OnNewBaseTriggerEnter);
}

void LevelController::Awake() {
    SetLevelObjectsActive(false);
    // The subscriptions end with this component, so the handlers never outlive it.
    m_gameStartedSubscription =
        GameplayEvents::GameStarted.Subscribe(GetLifeToken(), [this] { OnGameStarted(); });
    m_zombieKilledSubscription = GameplayEvents::ZombieKilled.Subscribe(
        GetLifeToken(), [this](std::shared_ptr<ZombieData>) { OnZombieKilled(); });
    m_autoSaveSubscription =
        BNCore::AutoSaveManager::AutoSaveEvent().Subscribe(GetLifeToken(), [this] { OnAutoSave(); });
}

void LevelController::Start() {
    // Off until the kill target is met, so that driving into it earlier cannot close the end gates
    // or mark the level as completed.
    if (m_levelCompleteTrigger) m_levelCompleteTrigger->SetActive(false);
    RegisterWithGuides();
}

void LevelController::UpdateProgressBar() {
    GameplayEvents::SendProgressBarEvent(KillFraction());
}

void LevelController::OnGameStarted() {
    if (m_gameStarted) return;
    // Must be set before ActivateStage: a saved count may already meet the target, and
    // StartGatesUnlockCinematic returns early while this is false.
    m_gameStarted = true;
    ActivateStage();
}

void LevelController::OnZombieKilled() {
    // A pre-loaded stage's controller hears the kills made in the stage still being played; this
    // keeps them out of its count.
    if (!m_gameStarted) return;
    ++m_totalHeadsCollected;
    CheckOpenGates();
}

void LevelController::OnAutoSave() {
    // The save key is the current level, so a controller waiting to start would otherwise write
    // its own zero over the count of the stage in play.
    if (m_gameStarted) SaveKillCount();
}

// Restores the level's saved kills, reads its target and checks the gates at once. With 40 kills
// saved and a target of 40, the unlock sequence starts here, without waiting for another kill.
void LevelController::ActivateStage() {
    const int level = CurrentProgress::Level();
    m_totalHeadsCollected =
        Brenlo::GetInt(BNCore::BucketRotHarvester::TOLAT_HEADS_COLLECTED, 0, std::to_string(level));
    const std::shared_ptr<LevelData> data =
        BNGameplay::LevelOrderManager::Instance()->GetLevelCustomData<LevelData>(level);
    if (data) {
        m_headsTarget = data->zombieKillTarget;
    } else {
        engine::Log::Error("LevelController: level " + std::to_string(level) +
                           " has no LevelData; its kill target is taken as 0");
        // A target of 0 leaves nothing remaining, so the check below opens the gates at once and
        // the player is not stuck in a level without data.
        m_headsTarget = 0;
    }
    CheckOpenGates();
    SetLevelObjectsActive(true);
    StartCoroutine(FinishActivation());
}

engine::Routine LevelController::FinishActivation() {
    co_await engine::NextFrame{};
    // Registers again because the guides follow whoever registered last, and another controller
    // may have done so since Start.
    RegisterWithGuides();
    // Raised a second time, a frame after CheckOpenGates, so a listener that subscribed in between
    // also gets the value.
    GameplayEvents::SendProgressBarEvent(KillFraction());
    SendLevelActivated();
}

// Runs after each counted kill and on activation. With a target of 20, the 19th kill reports 1
// remaining; the 20th starts the sequence and then reports 0. Later kills still raise the count,
// but the first line stops further reports and a second sequence.
void LevelController::CheckOpenGates() {
    if (m_cinematicTriggered) return;
    // A target of 0 or less counts as met.
    const int32_t remaining = std::max(0, m_headsTarget - m_totalHeadsCollected);
    if (remaining == 0) StartGatesUnlockCinematic();
    GameplayEvents::SendNotifyRemainingZombiesEvent(remaining);
    GameplayEvents::SendProgressBarEvent(KillFraction());
}

void LevelController::StartGatesUnlockCinematic() {
    if (!m_gameStarted) return;
    if (LevelManager::Exist()) {
        LevelManager* levels = LevelManager::Instance();
        // Copy the key before pre-loading: LoadNextStage replaces LastStageKey with the next
        // stage's key, and this stage needs its own to be unloaded later.
        m_lastLevelKey = levels->LastStageKey();
        levels->LoadNextStage();
    }
    m_cinematicTriggered = true;
    if (m_levelCompleteTrigger) m_levelCompleteTrigger->SetActive(true);
    // Stored now, while progress still points to the level these kills belong to; pre-loading does
    // not change the current level.
    SaveKillCount();
    if (Car* car = CurrentCar()) car->StartedCinematic();
    CameraManager* cameras = CameraManager::Instance();
    if (cameras) {
        m_lastCamera = cameras->GetCurrentCamera();
        // The furnace tour is stopped below, before it could hand the view back: its own way back
        // is the enemy-area view, never the furnace shot.
        if (m_lastCamera == CameraType::FURNACE) m_lastCamera = CameraType::FOLLOW_ENEMIES;
        // The callbacks below may run after this stage is gone, so they hold a handle and check it
        // instead of capturing a bare this.
        const engine::Ref<LevelController> self(this);
        // Without a gates-unlock camera the blend never ends and the car stays in its cinematic.
        cameras->ActivateCamera(CameraType::GATES_UNLOCK, [self] {
            if (LevelController* controller = self.Get()) controller->OnGatesUnlockCameraReached();
        });
    }
    if (FTUEManager* guides = Guides()) {
        guides->TryDisableFTUE(FTUEType::SHOP_STATION);
        guides->TryDisableFTUE(FTUEType::FURNACE);
    }
}

// Waits 0.25 s on the gates view, then plays the padlock and goes on when it reports that it has
// opened. Both the padlock path and the path without one end in OnPadlockOpened, so the rest of
// the sequence is the same.
void LevelController::OnGatesUnlockCameraReached() {
    const engine::Ref<LevelController> self(this);
    StartCoroutine(BNGameplay::CoroutineUtils::Delay(ON_FINISHED_GATES_UNLOCK_CAMERA_DELAY, [self] {
        LevelController* controller = self.Get();
        if (!controller) return;
        GatePadlock* padlock = controller->m_gatePadlock.Get();
        if (!padlock) {
            engine::Log::Warning("LevelController: no padlock on the end gates; they open without it");
            controller->OnPadlockOpened();
            return;
        }
        padlock->PlayOpen([self] {
            if (LevelController* live = self.Get()) live->OnPadlockOpened();
        });
    }));
}

void LevelController::OnPadlockOpened() {
    StartCoroutine(OpenGatesAndReturn());
}

// Opens the gates 0.1 s after the padlock and holds the view for 2 s more before blending back.
// With the earlier 0.25 s, the fixed waits add up to 2.35 s, besides the camera blends and the
// padlock's animation.
engine::Routine LevelController::OpenGatesAndReturn() {
    co_await engine::WaitForSeconds{OPEN_PADLOCK_DELAY};
    if (GatesController* gates = m_gatesController.Get()) gates->OpenEndGates();
    co_await engine::WaitForSeconds{CINEMATIC_ENDING_DELAY};
    CameraManager* cameras = CameraManager::Instance();
    if (!cameras) co_return;
    const engine::Ref<LevelController> self(this);
    cameras->ActivateCamera(m_lastCamera, [self] {
        if (LevelController* controller = self.Get()) controller->OnCinematicEnded();
    });
}

void LevelController::OnCinematicEnded() {
    // Ends the state begun by StartedCinematic, and only once the camera is back on the view it
    // left.
    if (Car* car = CurrentCar()) car->FinishedCinematic();
    if (FTUEManager* guides = Guides()) guides->TryEnableFTUE(FTUEType::END_LEVEL_GATES);
}

void LevelController::OnLevelCompleteTriggerEnter(engine::Collider2D* other) {
    if (!GatesController::IsPlayer(other) || m_levelCompleteReached) return;
    m_levelCompleteReached = true;
    if (GatesController* gates = m_gatesController.Get()) gates->CloseEndGates();
    if (FTUEManager* guides = Guides()) guides->TryDisableFTUE(FTUEType::END_LEVEL_GATES);
}

void LevelController::OnNewBaseTriggerEnter(engine::Collider2D* other) {
    if (!GatesController::IsPlayer(other) || m_newBaseReached) return;
    if (!m_cinematicTriggered) {
        // No next stage was pre-loaded: completing now would move progress to a stage not loaded.
        engine::Log::Warning("LevelController: the new base was reached before the gates opened; ignored");
        // m_newBaseReached stays false here, so a later entry, once the gates have opened, still
        // completes the stage.
        return;
    }
    m_newBaseReached = true;
    // Comes before GameStarted: it moves progress on, and the pre-loaded controller reads its
    // level, saved kills and target from that progress as it activates.
    if (GameManager::Exist()) GameManager::Instance()->StageComplete();
    // Makes this controller's own OnGameStarted return at once when the event below goes out,
    // while the pre-loaded one, not yet started, takes it as its start.
    m_gameStarted = true;
    GameplayEvents::SendGameStartedEvent();
    // Count and target for the new level; the gate check is inert (the sequence has run) and the
    // part a frame later never runs, as this stage is removed at the end of the frame.
    ActivateStage();
    if (LevelManager::Exist()) {
        // Uses the key copied before the pre-load; LastStageKey by now names the stage the player
        // has just entered. If no key was copied it is empty, and nothing is unloaded.
        LevelManager::Instance()->UnloadStage(m_lastLevelKey,
                                              [] { GameplayEvents::SendLevelUnloadedEvent(); });
    }
    GameplayEvents::SendEnemyAreaEvent(false);
    GameplayEvents::SendCampAreaEvent(true);
    if (CameraManager* cameras = CameraManager::Instance()) cameras->ActivateCamera(CameraType::FOLLOW_CAMP);
}

// The level is read at the time of the call, so the count is filed under whichever level progress
// points to then.
void LevelController::SaveKillCount() const {
    Brenlo::SetInt(BNCore::BucketRotHarvester::TOLAT_HEADS_COLLECTED, m_totalHeadsCollected,
                   std::to_string(CurrentProgress::Level()));
}

void LevelController::SetLevelObjectsActive(bool active) {
    for (const engine::Ref<engine::GameObject>& object : m_levelObjects) {
        if (object) object->SetActive(active);
    }
}

// 30 kills of 40 give 0.75. The result is not capped: 44 of 40 would give 1.1.
float LevelController::KillFraction() const {
    if (m_headsTarget <= 0) return 1.0f;
    return static_cast<float>(m_totalHeadsCollected) / static_cast<float>(m_headsTarget);
}

void LevelController::RegisterWithGuides() {
    LevelGuideTargets::Register(this);
}
