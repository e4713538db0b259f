#pragma once
#include "framework/statemachine/StateMachine.h"
#include "game/weapons/WeaponBase.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/RoutineHandle.h"
#include "platform/math/Quaternion.h"

class GunVisual;

namespace engine {
class Transform;
}

// The car's gun: locked until an upgrade mounts a model; inside an enemy area it sweeps left and
// right and, once its cooldown has passed, fires a pooled bullet at the first zombie in its line.
class Gun : public WeaponBase {
public:
    enum class States { IDLE = 0, LEFT = 1, RIGHT = 2, COUNT = 3 };

    static void Reflect(engine::TypeInfo<Gun>& t);

    bool IsUnlocked() override { return static_cast<bool>(m_gunVisual); }
    float GetCooldown();
    bool CanShoot();
    // After every model placement of the mesh swap on this object.
    void OnSpawnedNewModel();
    States GetState() const { return static_cast<States>(m_stateMachine.GetState()); }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    float GetBaseDamage() override;
    void GameplayEvents_EnemyArea(bool entered) override;

private:
    void StartSweep(engine::Quaternion to, States next, bool withNext);
    engine::Routine Sweep(engine::Quaternion to, States next, bool withNext);
    void StopSweep();
    void TryShoot();

    BNGameplay::StateMachine m_stateMachine{States::COUNT};
    engine::Ref<GunVisual> m_gunVisual;
    engine::RoutineHandle m_rotating;
    float m_shootTime = 0.0f;
};
