/*
 * Moves pooled bullets and bombs from launch to impact, reports the impact through callbacks and
 * returns each projectile to its pool. A bullet is driven by a coroutine, a bomb by a chain of
 * tweens in which each completion starts the next stage. Callbacks that run later reach the
 * projectile through a Ref and stop if it is gone. Damage is left to the caller: the callbacks say
 * when to hit or which zombie was caught.
 */
#include "game/weapons/ProjectileFlights.h"

#include <array>
#include <memory>
#include <utility>

#include "framework/ease/BNEase.h"
#include "game/flow/GameManager.h"
#include "game/pools/Bomb.h"
#include "game/pools/Bullet.h"
#include "game/pools/ParticlePoolBase.h"
#include "game/pools/ParticlePoolController.h"
#include "game/zombies/Zombie.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/math/Mathf.h"
#include "platform/math/Random.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics2D.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"
#include "platform/tween/Tweens.h"

namespace ProjectileFlights {

namespace {

constexpr float APPEAR_TIMER = 0.15f;
constexpr float PARABOLA_HEIGHT = 5.0f;
// The jump ends at z = -0.4, whatever z the landing point has.
constexpr float LAND_POINT_OFFSET = 0.4f;
constexpr float EXPLOSION_PUNCH_SCALE_OFFSET = 0.5f;
constexpr float EXPLOSION_PUNCH_TIMER = 0.3f;
constexpr float EXPLOSION_FINAL_SCALE_OFFSET = 3.0f;
constexpr float EXPLOSION_FINAL_SCALE_TIMER = 0.25f;
// Must stay below EXPLOSION_FINAL_SCALE_TIMER: the bomb goes back to its pool 0.25 s into the
// swell, and Explode needs its position before that.
constexpr float EXPLOSION_FINAL_DAMAGE_DELAY = 0.15f;
// Capacity of the overlap buffer, so one explosion handles at most 100 colliders.
constexpr int EXPLOSION_DETECTION_AMOUNT = 100;

engine::Routine BulletFlight(engine::Ref<Bullet> bullet, engine::Vector3 end, float duration,
                             std::function<void()> onArrival) {
    engine::Transform* transform = bullet->GetTransform();
    const engine::Vector3 from = transform->GetPosition();
    // Eased time sets the position: halfway through, the in-out sine gives 0.5, the middle of the
    // path, with slower movement near both ends. A zero duration goes straight to the end point.
    for (float t = 0.0f; t < duration; t += engine::Time::deltaTime()) {
        const float e = engine::Mathf::Clamp01(BNGameplay::BNEase::EaseInOutSine(t / duration));
        transform->SetPosition(from + (end - from) * e);
        co_await engine::NextFrame{};
    }
    transform->SetPosition(end);
    // Runs before the return to the pool, so the bullet can't be handed out again while its
    // arrival is being handled. The Ref is then checked again, since the callback is free to
    // destroy the bullet.
    if (onArrival) onArrival();
    if (Bullet* live = bullet.Get()) live->ReturnToPool();
}

void Explode(const engine::Ref<Bomb>& bomb, float range, const std::function<void(Zombie&)>& onHitEnemy) {
    Bomb* live = bomb.Get();
    if (!live) return;
    // Taken when the damage falls due, so effect and overlap are centred on where the bomb really
    // is, not on the requested landing point.
    const engine::Vector3 at = live->GetTransform()->GetPosition();
    GameManager* manager = GameManager::Exist() ? GameManager::Instance() : nullptr;
    if (ParticlePoolController* particles = manager ? manager->GetParticlePoolController() : nullptr) {
        if (ParticlePoolBase* effect = particles->Get(GameEnums::ParticleType::BOMB_EXPLOSION, true))
            effect->GetTransform()->SetPosition(at);
    }
    std::array<engine::Collider2D*, EXPLOSION_DETECTION_AMOUNT> found{};
    const int count = engine::Physics2D::OverlapCircle(
        {at.x, at.y}, range, found.data(), EXPLOSION_DETECTION_AMOUNT, engine::LayerMask::GetMask({"Enemy"}));
    for (int i = 0; i < count; ++i) {
        // The Zombie must sit on the collider's own object; other Enemy-layer colliders are
        // skipped.
        Zombie* zombie = found[static_cast<size_t>(i)]->GetGameObject()->GetComponent<Zombie>();
        if (zombie && onHitEnemy) onHitEnemy(*zombie);
    }
}

}  // namespace

void FlyBullet(Bullet& bullet, engine::Vector3 start, engine::Vector3 end, float duration,
               std::function<void()> onArrival) {
    engine::Transform* model = bullet.GetModel();
    if (model) model->GetGameObject()->SetActive(false);
    // Moved while the model is inactive, and before the coroutine starts, because BulletFlight
    // takes its starting point from the transform.
    bullet.GetTransform()->SetPosition(start);
    if (model) model->GetGameObject()->SetActive(true);
    bullet.StartCoroutine(BulletFlight(engine::Ref<Bullet>(&bullet), end, duration, std::move(onArrival)));
}

void ThrowBomb(Bomb& bomb, float range, float flightTime, engine::Vector3 landing,
               std::function<void(Zombie&)> onHitEnemy) {
    engine::GameObject* object = bomb.GetGameObject();
    engine::Transform* model = bomb.GetModel();
    const engine::Ref<Bomb> self(&bomb);
    if (model) {
        // Only the y angle is randomised; x and z keep the model's values.
        engine::Vector3 euler = model->GetLocalEulerAngles();
        euler.y = engine::Random::Range(0.0f, 360.0f);
        model->SetLocalEulerAngles(euler);
        // A reused bomb still has the scale 3 its last swell ended with, so it has to be reset
        // before growing to 1. The growth runs alongside the jump, not before it.
        model->SetLocalScale(engine::Vector3::zero);
        engine::Tweens::ScaleLocal(model, 1.0f, APPEAR_TIMER)
            .SetEase(engine::Ease::InOutSine)
            .SetLink(object);
    }
    const engine::Vector3 punch(EXPLOSION_PUNCH_SCALE_OFFSET, EXPLOSION_PUNCH_SCALE_OFFSET,
                                EXPLOSION_PUNCH_SCALE_OFFSET);
    const engine::Ref<engine::Transform> modelRef(model);
    // Last stage: starts the damage delay and the swell together, then returns the bomb. With a
    // flight time of 1 s and a model, the bomb lands at 1.0, ends its punches at 1.6, deals damage
    // at 1.75 and returns to the pool at 1.85.
    auto finalSwell = [self, modelRef, range, onHitEnemy] {
        Bomb* live = self.Get();
        if (!live) return;
        engine::Tweens::DelayedCall(EXPLOSION_FINAL_DAMAGE_DELAY, [self, range, onHitEnemy] {
            Explode(self, range, onHitEnemy);
        }).SetLink(live->GetGameObject());
        auto back = [self] {
            if (Bomb* alive = self.Get()) alive->ReturnToPool();
        };
        if (engine::Transform* m = modelRef.Get()) {
            engine::Tweens::ScaleLocal(m, EXPLOSION_FINAL_SCALE_OFFSET, EXPLOSION_FINAL_SCALE_TIMER)
                .SetEase(engine::Ease::InQuart)
                .SetLink(live->GetGameObject())
                .OnComplete(back);
        } else {
            // Without a model there is nothing to scale, but the wait is kept so that the damage
            // still comes before the return.
            engine::Tweens::DelayedCall(EXPLOSION_FINAL_SCALE_TIMER, back).SetLink(live->GetGameObject());
        }
    };
    // Plays one punch and then calls next. Without a model it calls next at once, so the punch
    // time is skipped and the explosion comes 0.6 s sooner over the two punches.
    auto punchThen = [self, modelRef, punch](std::function<void()> next) {
        Bomb* live = self.Get();
        engine::Transform* m = modelRef.Get();
        if (!live) return;
        if (!m) {
            next();
            return;
        }
        engine::Tweens::PunchScale(m, punch, EXPLOSION_PUNCH_TIMER, 0, 0.0f)
            .SetEase(engine::Ease::InOutSine)
            .SetLink(live->GetGameObject())
            .OnComplete(std::move(next));
    };
    // The completion nests the stages: the first punch starts the second, which starts finalSwell.
    // The lambdas are captured by value because they run after ThrowBomb has returned.
    engine::Tweens::Jump(bomb.GetTransform(), engine::Vector3(landing.x, landing.y, -LAND_POINT_OFFSET),
                         PARABOLA_HEIGHT, 1, flightTime)
        .SetEase(engine::Ease::InSine)
        .SetLink(object)
        .OnComplete(
            [punchThen, finalSwell] { punchThen([punchThen, finalSwell] { punchThen(finalSwell); }); });
}

}  // namespace ProjectileFlights
