/*
 * Sweeps the mounted gun model from side to side and fires at zombies that cross its line.
 * Entering an enemy area starts the state machine in RIGHT; each finished sweep switches to the
 * opposite side, and leaving the area goes to IDLE, which turns the model back to rest. Updates in
 * LEFT and RIGHT try a shot. OnSpawnedNewModel supplies the GunVisual that unlocks the gun and
 * gives it its pivot and shoot point. Damage is dealt when the bullet arrives, not when it is
 * fired.
 */
#include "game/weapons/Gun.h"
#include "game/flow/UpgradeValues.h"

#include <memory>

#include "framework/ease/BNEase.h"
#include "game/car/CarVisualUpgradeMeshSwap.h"
#include "game/data/ConfigParams.h"
#include "game/flow/GameManager.h"
#include "game/pools/Bullet.h"
#include "game/pools/BulletPoolController.h"
#include "game/weapons/GunVisual.h"
#include "game/weapons/ProjectileFlights.h"
#include "game/zombies/Zombie.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeInfo.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics2D.h"

namespace {

ConfigParams::GunConfigParams GunConfig() {
    const std::shared_ptr<ConfigParams> config = ConfigParams::Instance();
    return config ? config->gunConfigParams : ConfigParams::GunConfigParams{};
}

}  // namespace

void Gun::Reflect(engine::TypeInfo<Gun>& t) {
    t.Inherit<WeaponBase>();
}

void Gun::Awake() {
    WeaponBase::Awake();
}

void Gun::Start() {
    m_stateMachine.RegisterState(
        States::IDLE,
        [this] {
            // Only a gun that was sweeping has to be turned back; the first SetState in Start
            // finds nothing to undo.
            const int last = m_stateMachine.GetLastState();
            if (last != static_cast<int>(States::LEFT) && last != static_cast<int>(States::RIGHT)) return;
            // LEFT and RIGHT have no exit action, so their sweep may still be running here. Left
            // alone, it would turn the pivot against the return sweep and then switch to the
            // opposite side, out of IDLE.
            StopSweep();
            StartSweep(engine::Quaternion::identity, States::IDLE, false);
        },
        {}, [this] { StopSweep(); });
    // Read once and captured by both side states, unlike the sweep time, which each sweep reads
    // anew. An angle of 30 swings the pivot between +30 in LEFT and -30 in RIGHT about its local y
    // axis.
    const float angle = GunConfig().rotationAngle;
    m_stateMachine.RegisterState(
        States::LEFT,
        [this, angle] { StartSweep(engine::Quaternion::Euler(0.0f, angle, 0.0f), States::RIGHT, true); },
        [this] { TryShoot(); });
    m_stateMachine.RegisterState(
        States::RIGHT,
        [this, angle] { StartSweep(engine::Quaternion::Euler(0.0f, -angle, 0.0f), States::LEFT, true); },
        [this] { TryShoot(); });
    m_stateMachine.SetState(States::IDLE);
    // The action may run long after Start, so it holds a Ref and does nothing once the gun is
    // gone.
    if (auto* swap = GetGameObject()->GetComponent<CarVisualUpgradeMeshSwap>())
        swap->RegisterSpawnAction([self = engine::Ref<Gun>(this)] {
            if (Gun* live = self.Get()) live->OnSpawnedNewModel();
        });
    // Counts as a shot at start, so the first real one waits out a full cooldown.
    m_shootTime = engine::Time::time();
}

void Gun::Update() {
    m_stateMachine.Update();
}

float Gun::GetBaseDamage() {
    return UpgradeValues::Current(GameEnums::UpgradeType::GUN_DAMAGE);
}

float Gun::GetCooldown() {
    return UpgradeValues::Current(GameEnums::UpgradeType::GUN_CD);
}

bool Gun::CanShoot() {
    return GetCooldown() <= engine::Time::time() - m_shootTime;
}

// Looks the visual up afresh for each placed model. The result also decides IsUnlocked, so finding
// no GunVisual locks the gun.
void Gun::OnSpawnedNewModel() {
    m_gunVisual = GetGameObject()->GetComponentInChildren<GunVisual>();
}

void Gun::GameplayEvents_EnemyArea(bool entered) {
    // An event that comes while no model is mounted is dropped, not remembered for later.
    if (!IsUnlocked()) return;
    m_stateMachine.SetState(entered ? States::RIGHT : States::IDLE);
}

void Gun::StartSweep(engine::Quaternion to, States next, bool withNext) {
    m_rotating = StartCoroutine(Sweep(to, next, withNext));
}

void Gun::StopSweep() {
    if (m_rotating.IsValid()) StopCoroutine(m_rotating);
    m_rotating = {};
}

// Starts from the pivot's present rotation, so each sweep takes the same time whatever its arc. At
// angle 30 the first one from rest turns 30 degrees, and the following ones turn 60.
engine::Routine Gun::Sweep(engine::Quaternion to, States next, bool withNext) {
    const float duration = GunConfig().rotationTime;
    GunVisual* visual = m_gunVisual.Get();
    engine::Transform* pivot = visual ? visual->GetPivot() : nullptr;
    if (pivot) {
        // The model can be replaced between frames, so the pivot is looked up again after each
        // wait instead of keeping the raw pointer.
        const engine::Ref<engine::Transform> pivotRef(pivot);
        const engine::Quaternion from = pivot->GetLocalRotation();
        // A duration of zero or less skips the loop, so t / duration never divides by zero.
        for (float t = 0.0f; t < duration; t += engine::Time::deltaTime()) {
            if (engine::Transform* live = pivotRef.Get())
                live->SetLocalRotation(
                    engine::Quaternion::Lerp(from, to, BNGameplay::BNEase::EaseInOutSine(t / duration)));
            co_await engine::NextFrame{};
        }
        // The loop ends before drawing the full fraction; this puts the pivot exactly on its
        // target.
        if (engine::Transform* live = pivotRef.Get()) live->SetLocalRotation(to);
    } else {
        // No model to turn: the sweep still takes its time, so the states alternate as they would.
        for (float t = 0.0f; t < duration; t += engine::Time::deltaTime()) co_await engine::NextFrame{};
    }
    // Cleared before the state change, so it can't wipe the handle that the next state's
    // StartSweep stores.
    m_rotating = {};
    if (withNext) m_stateMachine.SetState(next);
}

void Gun::TryShoot() {
    const float now = engine::Time::time();
    // Same test as CanShoot. m_shootTime moves only once a living zombie is found, so a gun with
    // no target stays ready and tries again on the next update.
    if (GetCooldown() > now - m_shootTime) return;
    GunVisual* visual = m_gunVisual.Get();
    engine::Transform* shootPoint = visual ? visual->GetShootPoint() : nullptr;
    if (!shootPoint) return;
    const engine::Vector3 from = shootPoint->GetPosition();
    const engine::Vector3 own = GetTransform()->GetPosition();
    // Aims along the line from the gun's own position through the shoot point, in the xy plane, so
    // the aim follows the turning pivot.
    const engine::Vector2 direction = engine::Vector2(from.x - own.x, from.y - own.y).Normalized();
    const engine::RaycastHit2D hit = engine::Physics2D::Raycast(
        {from.x, from.y}, direction, GunConfig().range, engine::LayerMask::GetMask({"Enemy"}));
    // Just this one hit is examined: an Enemy-layer object with another tag stops the shot, and
    // nothing behind it is tried.
    if (!hit || hit.collider->GetGameObject()->GetTag() != "Zombie") return;
    Zombie* zombie = hit.collider->GetGameObject()->GetComponent<Zombie>();
    if (!zombie || zombie->IsDead()) return;

    visual->DoWeaponVisual();
    GameManager* manager = GameManager::Exist() ? GameManager::Instance() : nullptr;
    BulletPoolController* bullets = manager ? manager->GetBulletPoolController() : nullptr;
    if (Bullet* bullet = bullets ? bullets->Get(GameEnums::BulletType::GUN) : nullptr) {
        // Gun and zombie may both disappear during the flight; the hit needs both still alive as
        // objects. The end point is fixed now, but the damage goes to this zombie even if it has
        // moved.
        const engine::Ref<Gun> self(this);
        const engine::Ref<Zombie> target(zombie);
        ProjectileFlights::FlyBullet(*bullet, from, engine::Vector3(hit.point.x, hit.point.y, from.z),
                                     GunConfig().bulletMovementTime, [self, target] {
                                         Gun* gun = self.Get();
                                         Zombie* live = target.Get();
                                         if (gun && live) gun->HitEnemy(*live);
                                     });
    }
    // The cooldown restarts even when the pool gave no bullet, as the visual has already played.
    m_shootTime = now;
}
