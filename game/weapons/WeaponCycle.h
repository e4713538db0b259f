#pragma once
#include "framework/statemachine/StateMachine.h"
#include "game/weapons/WeaponBase.h"
#include "platform/engine/Routine.h"
#include "platform/engine/RoutineHandle.h"

// A weapon that acts on its own in a cycle while the car is in an enemy area: act, wait out the
// cooldown (shown by the HUD), act again.
class SpecialWeapon : public WeaponBase {
public:
    enum class States { IDLE = 0, ACTION = 1, COOLDOWN = 2, COUNT = 3 };

    static void Reflect(engine::TypeInfo<SpecialWeapon>& t);

    // Cooldown progress 0 .. 1; 1 when ready.
    float GetCooldownNorm() const { return m_cooldownNorm; }
    void ResetCooldownNorm() { m_cooldownNorm = 1.0f; }
    States GetState() const { return static_cast<States>(m_stateMachine.GetState()); }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void GameplayEvents_EnemyArea(bool entered) override;
    virtual void ActionOnEnter();
    virtual float GetCooldown() { return 0.0f; }

    BNGameplay::StateMachine m_stateMachine{States::COUNT};

private:
    engine::Routine Cooldown();

    bool m_canDoAction = false;
    engine::RoutineHandle m_cooldown;
    bool m_cooldownRunning = false;
    float m_cooldownNorm = 1.0f;
};
