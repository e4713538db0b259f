/*
 * Runs a zombie's health and what follows when it is hit or killed. Configure must come first,
 * since without data the maximum health is 0 and every hit is refused. Hit then checks the
 * interval, lowers health and, at 0, calls Kill, which announces the death, plays the effects, has
 * the area hide the drawn instance and switches the object off. Kill particles and haptics are
 * limited by times kept in the world's ZombieSharedState, so many deaths at once share one limit.
 */
#include "game/zombies/Zombie.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/brenlo/Brenlo.h"
#include "core/haptics/HapticType.h"
#include "game/data/ZombieCurrencyData.h"
#include "game/data/ZombieData.h"
#include "game/events/GameplayEvents.h"
#include "game/flow/GameManager.h"
#include "game/pools/GameManagerSlots.h"
#include "game/pools/ParticlePoolController.h"
#include "game/pools/ParticlePoolZombie.h"
#include "game/zombies/ZombieHeadDrop.h"
#include "game/zombies/ZombieSharedState.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeInfo.h"
#include "platform/engine/World.h"
#include "platform/render/Material.h"

namespace {

float Now() {
    return static_cast<float>(engine::Time::time());
}

ParticlePoolController* ParticlePools() {
    const GameManager* manager = ExistingGameManager();
    return manager ? manager->GetParticlePoolController() : nullptr;
}

ZombieSharedState& Shared() {
    return engine::World::Require().Service<ZombieSharedState>();
}

}  // namespace

void Zombie::Reflect(engine::TypeInfo<Zombie>&) {}

// The data has to be stored before GetMaxHealth reads it. Taking the current time as the last hit
// starts the first hit interval at placement.
void Zombie::Configure(std::shared_ptr<ZombieData> zombieData, int32_t id, KillZombieMesh killZombieMesh) {
    m_zombieData = std::move(zombieData);
    m_id = id;
    m_killZombieMesh = std::move(killZombieMesh);
    m_hitTime = Now();
    m_health = GetMaxHealth();
}

// With a hitTime of 0.2 and a last hit at 5.0, hits count again from about 5.2. Zero health
// refuses them for good.
bool Zombie::CanHit() const {
    const float hitTime = m_zombieData ? m_zombieData->hitTime : 0.0f;
    return hitTime <= Now() - m_hitTime && m_health > 0.0f;
}

void Zombie::Hit(float damage, KillCallback onKill) {
    if (!CanHit()) return;
    if (std::isnan(damage)) damage = 0.0f;  // a broken damage value still counts as a hit, of none
    // With a maximum of 10 and health 8, damage 12 ends at 0 and damage -5 ends at 10, not 13. The
    // inner max keeps the upper bound from falling below the lower one, which clamp requires.
    m_health = std::clamp(m_health - damage, 0.0f, std::max(0.0f, GetMaxHealth()));
    m_hitTime = Now();
    // Kill switches this object off; the hit particle still shows where it stood.
    const bool killed = m_health <= 0.0f;
    // Health is already 0 here, so a callback that hits this zombie again during Kill is turned
    // away by CanHit.
    if (killed) Kill(onKill);
    // Only zombies in the area's first collection show a hit particle.
    if (m_collectionIndex == 0) ShowHitParticle();
}

float Zombie::GetMaxHealth() const {
    return m_zombieData ? m_zombieData->maxHealth : 0.0f;
}

float Zombie::GetDamage() const {
    return m_zombieData ? m_zombieData->damage : 0.0f;
}

std::shared_ptr<ZombieCurrencyData> Zombie::GetZombieCurrencyData() const {
    return m_zombieData ? m_zombieData->zombieCurrencyData : nullptr;
}

void Zombie::Kill(const KillCallback& onKill) {
    GameplayEvents::SendZombieKilledEvent(m_zombieData);
    if (onKill) onKill();
    const float now = Now();
    ShowKillParticle(now);
    PlayKillHaptic(now);
    ZombieHeadDrop::Drop(m_zombieData, GetTransform()->GetPosition());
    // The area draws the instance separately from this object, so SetActive(false) alone would
    // leave the zombie visible.
    if (m_killZombieMesh) m_killZombieMesh(*this);
    GetGameObject()->SetActive(false);
}

void Zombie::ShowHitParticle() {
    ParticlePoolController* pools = ParticlePools();
    if (!pools) return;
    ParticlePoolBase* particle = pools->Get(GameEnums::ParticleType::HIT, true);
    if (!particle) return;
    // Negative z is up, so a scale of 2 lifts the particle by 1.4, to z - 1.4.
    const engine::Vector3 lift(0.0f, 0.0f, -HIT_HEIGHT_MULTIPLIER * MasterScale());
    particle->GetTransform()->SetPosition(GetTransform()->GetPosition() + lift);
}

void Zombie::ShowKillParticle(float now) {
    ZombieSharedState& shared = Shared();
    // After an effect at 1.00, a kill at 1.03 shows none and one at 1.06 does. The time is stored
    // only once an effect has really played, so a failed fetch does not use up the interval.
    if (now - shared.m_lastKillParticleTime < PARTICLE_SPAWN_TIME) return;
    ParticlePoolController* pools = ParticlePools();
    if (!pools) return;
    ParticlePoolBase* particle = pools->Get(GameEnums::ParticleType::ZOMBIE_KILL, false);
    if (!particle) return;
    auto* zombieParticle = dynamic_cast<ParticlePoolZombie*>(particle);
    if (!zombieParticle) {
        // Not a kill effect: it would never play, so never stop and go back by itself.
        particle->ReturnToPool();
        return;
    }
    const std::shared_ptr<ZombieCurrencyData> currency = GetZombieCurrencyData();
    if (currency && currency->currencyMaterial)
        zombieParticle->SetTrailColor(currency->currencyMaterial->GetMainColor());
    zombieParticle->PlayParticle();
    const float scale = MasterScale();
    zombieParticle->GetTransform()->SetPosition(GetTransform()->GetPosition() +
                                                engine::Vector3(0.0f, 0.0f, PARTICLE_OFFSET_Y));
    zombieParticle->GetTransform()->SetLocalScale(engine::Vector3(scale, scale, scale));
    shared.m_lastKillParticleTime = now;
}

void Zombie::PlayKillHaptic(float now) {
    ZombieSharedState& shared = Shared();
    // Same scheme as the particle but with its own clock, so a kill may show an effect without a
    // pulse.
    if (now - shared.m_lastKillHapticTime < HAPTIC_PLAY_TIME) return;
    Brenlo::TriggerHaptics(BNHaptics::HapticType::MEDIUM);
    shared.m_lastKillHapticTime = now;
}

// Falls back to 1 without data or material, which leaves effects at their normal size.
float Zombie::MasterScale() const {
    if (!m_zombieData || !m_zombieData->material) return 1.0f;
    return m_zombieData->material->GetFloat(Shared().m_masterScaleId);
}
