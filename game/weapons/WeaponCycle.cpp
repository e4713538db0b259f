/*
 * Runs the idle, action, cooldown cycle: IDLE checks on each update whether it may act,
 * ActionOnEnter passes on to COOLDOWN, and the Cooldown coroutine leads back to IDLE.
 */
#include "game/weapons/WeaponCycle.h"

#include "platform/engine/Time.h"
#include "platform/engine/TypeInfo.h"

void SpecialWeapon::Reflect(engine::TypeInfo<SpecialWeapon>& t) {
    t.Inherit<WeaponBase>();
}

void SpecialWeapon::Awake() {
    WeaponBase::Awake();
}

void SpecialWeapon::Start() {
    m_stateMachine.RegisterState(States::IDLE, {}, [this] {
        // Leaving the area only blocks the next action; a cooldown already running goes on to its
        // end.
        if (m_canDoAction && !m_cooldownRunning && IsUnlocked()) m_stateMachine.SetState(States::ACTION);
    });
    m_stateMachine.RegisterState(States::ACTION, [this] { ActionOnEnter(); });
    m_stateMachine.RegisterState(
        States::COOLDOWN,
        [this] {
            m_cooldownRunning = true;
            m_cooldown = StartCoroutine(Cooldown());
        },
        {}, [this] { m_cooldownNorm = 1.0f; });
    m_stateMachine.SetState(States::IDLE);
    m_cooldownNorm = 1.0f;
}

void SpecialWeapon::Update() {
    m_stateMachine.Update();
}

void SpecialWeapon::GameplayEvents_EnemyArea(bool entered) {
    m_canDoAction = entered;
}

void SpecialWeapon::ActionOnEnter() {
    // Overrides must call this, or the cycle stays in ACTION.
    m_stateMachine.SetState(States::COOLDOWN);
}

engine::Routine SpecialWeapon::Cooldown() {
    const float duration = GetCooldown();
    for (float t = 0.0f; t < duration; t += engine::Time::deltaTime()) {
        // One second into a 4 s cooldown gives 0.25. The loop never writes 1; the exit action of
        // COOLDOWN does.
        m_cooldownNorm = t / duration;
        co_await engine::NextFrame{};
    }
    // Cleared before IDLE is entered, since its check refuses to act while this is set.
    m_cooldownRunning = false;
    m_cooldown = {};
    m_stateMachine.SetState(States::IDLE);
}
