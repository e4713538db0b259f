#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/data/GameEnums.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Transform.h"

namespace engine {
template <class T>
class TypeInfo;
}

class ZombieData;

// One stage's controller, placed under the stage's scene root. Its level objects (the zombie areas
// among them) stay off until the stage activates on the first GameStarted it hears; from then it
// counts kills against the level's kill target and stores the count, per level, on every auto-save.
class LevelController : public engine::Behaviour {
public:
    static constexpr float ON_FINISHED_GATES_UNLOCK_CAMERA_DELAY = 0.25f;
    static constexpr float OPEN_PADLOCK_DELAY = 0.1f;
    static constexpr float CINEMATIC_ENDING_DELAY = 2.0f;

    // Raised one frame after a stage activates (the game screen and the progress bar listen).
    inline static engine::Event<> LevelActivated;
    static void SendLevelActivated();

    static void Reflect(engine::TypeInfo<LevelController>& t);

    // Raises ProgressBar with the kill fraction.
    void UpdateProgressBar();

    engine::Transform* GetNewBaseTarget() const { return m_newBaseTarget.Get(); }
    engine::Transform* GetFurnaceTarget() const { return m_furnaceTarget.Get(); }
    engine::Transform* GetShopStationTarget() const { return m_shopStationTarget.Get(); }

    int32_t GetKillCount() const { return m_totalHeadsCollected; }
    int32_t GetKillTarget() const { return m_headsTarget; }
    bool IsGameStarted() const { return m_gameStarted; }

protected:
    void Awake() override;
    void Start() override;

private:
    void OnGameStarted();
    void OnZombieKilled();
    void OnAutoSave();
    void ActivateStage();
    engine::Routine FinishActivation();
    void CheckOpenGates();
    void SaveKillCount() const;
    void SetLevelObjectsActive(bool active);
    // Kills over target, or 1 once any target of 0 or less is met (a divisor from data).
    float KillFraction() const;
    void RegisterWithGuides();

    std::vector<engine::Ref<engine::GameObject>> m_levelObjects;
    engine::Ref<engine::GameObject> m_levelCompleteTrigger;
    engine::Ref<engine::Transform> m_newBaseTarget;
    engine::Ref<engine::Transform> m_furnaceTarget;
    engine::Ref<engine::Transform> m_shopStationTarget;

    bool m_cinematicTriggered = false;
    GameEnums::CameraType m_lastCamera = GameEnums::CameraType::FOLLOW_ENEMIES;
    // Zombies killed in the current level (kills, not pickups).
    int32_t m_totalHeadsCollected = 0;
    int32_t m_headsTarget = 0;
    std::string m_lastLevelKey;
    bool m_gameStarted = false;

    engine::Subscription m_gameStartedSubscription;
    engine::Subscription m_zombieKilledSubscription;
    engine::Subscription m_autoSaveSubscription;
};
