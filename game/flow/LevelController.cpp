#include "game/flow/LevelController.h"

#include <algorithm>
#include <string>

#include "core/brenlo/Brenlo.h"
#include "core/save/AutoSaveManager.h"
#include "core/save/BucketRotHarvester.h"
#include "framework/levels/LevelOrderManager.h"
#include "game/data/LevelData.h"
#include "game/events/GameplayEvents.h"
#include "game/flow/CurrentProgress.h"
#include "game/flow/LevelGuideTargets.h"
#include "platform/engine/Log.h"
#include "platform/engine/TypeInfo.h"

void LevelController::SendLevelActivated() {
    LevelActivated.Send();
}

void LevelController::Reflect(engine::TypeInfo<LevelController>& t) {
    t.Field("m_levelObjects", &LevelController::m_levelObjects)
        .Field("m_levelCompleteTrigger", &LevelController::m_levelCompleteTrigger)
        .Field("m_newBaseTarget", &LevelController::m_newBaseTarget)
        .Field("m_furnaceTarget", &LevelController::m_furnaceTarget)
        .Field("m_shopStationTarget", &LevelController::m_shopStationTarget)
        .Method("UpdateProgressBar", &LevelController::UpdateProgressBar);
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
    if (m_levelCompleteTrigger) m_levelCompleteTrigger->SetActive(false);
    RegisterWithGuides();
}

void LevelController::UpdateProgressBar() {
    GameplayEvents::SendProgressBarEvent(KillFraction());
}

void LevelController::OnGameStarted() {
    if (m_gameStarted) return;
    m_gameStarted = true;
    ActivateStage();
}

void LevelController::OnZombieKilled() {
    if (!m_gameStarted) return;
    ++m_totalHeadsCollected;
    CheckOpenGates();
}

void LevelController::OnAutoSave() {
    if (m_gameStarted) SaveKillCount();
}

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
        m_headsTarget = 0;
    }
    CheckOpenGates();
    SetLevelObjectsActive(true);
    StartCoroutine(FinishActivation());
}

engine::Routine LevelController::FinishActivation() {
    co_await engine::NextFrame{};
    RegisterWithGuides();
    GameplayEvents::SendProgressBarEvent(KillFraction());
    SendLevelActivated();
}

void LevelController::CheckOpenGates() {
    if (m_cinematicTriggered) return;
    const int32_t remaining = std::max(0, m_headsTarget - m_totalHeadsCollected);
    // Reaching the target opens the gates once the gate sequence exists; until then only the
    // events below tell of it.
    GameplayEvents::SendNotifyRemainingZombiesEvent(remaining);
    GameplayEvents::SendProgressBarEvent(KillFraction());
}

void LevelController::SaveKillCount() const {
    Brenlo::SetInt(BNCore::BucketRotHarvester::TOLAT_HEADS_COLLECTED, m_totalHeadsCollected,
                   std::to_string(CurrentProgress::Level()));
}

void LevelController::SetLevelObjectsActive(bool active) {
    for (const engine::Ref<engine::GameObject>& object : m_levelObjects) {
        if (object) object->SetActive(active);
    }
}

float LevelController::KillFraction() const {
    if (m_headsTarget <= 0) return 1.0f;
    return static_cast<float>(m_totalHeadsCollected) / static_cast<float>(m_headsTarget);
}

void LevelController::RegisterWithGuides() {
    LevelGuideTargets::Register(this);
}
