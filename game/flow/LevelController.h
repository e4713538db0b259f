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

class GatePadlock;
class GatesController;
class ZombieData;

namespace engine {
class Collider2D;
}

// One stage's controller, placed under the stage's scene root. Its level objects (the zombie areas
// among them) stay off until the stage activates on the first GameStarted it hears; from then it
// counts kills against the level's kill target and stores the count, per level, on every auto-save.
// At the target it pre-loads the next stage and plays the gates-unlock sequence (camera, padlock,
// end gates); the car driving into the next base then completes the stage and hands over to the
// pre-loaded one, and this stage unloads.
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

    // Bound to the trigger behind the end gates: closes them and ends the new-base guide.
    void OnLevelCompleteTriggerEnter(engine::Collider2D* other);
    // Bound to the trigger in the next base: completes this stage and activates the next.
    void OnNewBaseTriggerEnter(engine::Collider2D* other);

    engine::Transform* GetNewBaseTarget() const { return m_newBaseTarget.Get(); }
    engine::Transform* GetFurnaceTarget() const { return m_furnaceTarget.Get(); }
    engine::Transform* GetShopStationTarget() const { return m_shopStationTarget.Get(); }

    int32_t GetKillCount() const { return m_totalHeadsCollected; }
    int32_t GetKillTarget() const { return m_headsTarget; }
    bool IsGameStarted() const { return m_gameStarted; }
    bool IsCinematicTriggered() const { return m_cinematicTriggered; }
    bool IsNewBaseReached() const { return m_newBaseReached; }
    GatesController* GetGatesController() const { return m_gatesController.Get(); }
    GatePadlock* GetGatePadlock() const { return m_gatePadlock.Get(); }
    // The scenario key of this stage once the next one was pre-loaded; empty before.
    const std::string& GetLastLevelKey() const { return m_lastLevelKey; }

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
    void StartGatesUnlockCinematic();
    void OnGatesUnlockCameraReached();
    void OnPadlockOpened();
    engine::Routine OpenGatesAndReturn();
    void OnCinematicEnded();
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
    engine::Ref<GatesController> m_gatesController;
    engine::Ref<GatePadlock> m_gatePadlock;

    bool m_cinematicTriggered = false;
    GameEnums::CameraType m_lastCamera = GameEnums::CameraType::FOLLOW_ENEMIES;
    // Zombies killed in the current level (kills, not pickups).
    int32_t m_totalHeadsCollected = 0;
    int32_t m_headsTarget = 0;
    std::string m_lastLevelKey;
    bool m_gameStarted = false;
    // Each trigger's flow runs once per controller: a second report (another collider, a second
    // pass) must not complete the stage again.
    bool m_levelCompleteReached = false;
    bool m_newBaseReached = false;

    engine::Subscription m_gameStartedSubscription;
    engine::Subscription m_zombieKilledSubscription;
    engine::Subscription m_autoSaveSubscription;
};
