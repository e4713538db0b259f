#pragma once
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/engine/Behaviour.h"

class ZombieData;
class ZombieCurrencyData;

namespace engine {
template <class T>
class TypeInfo;
}

// One zombie of a crowd: an invisible static object at its place, carrying the collider that
// weapons and the detector find, its health and its hit interval. Its area draws it; a kill hides
// its instance there and switches this object off for good.
class Zombie : public engine::Behaviour {
public:
    // The area's hide action for a killed zombie.
    using KillZombieMesh = std::function<void(Zombie& zombie)>;
    using KillCallback = std::function<void()>;

    // Height offset of the kill particle (play "up" is negative z).
    static constexpr float PARTICLE_OFFSET_Y = -1.5f;
    // Least time between two kill particles of any zombie, in seconds of game time.
    static constexpr float PARTICLE_SPAWN_TIME = 0.05f;
    // Least time between two kill pulses of any zombie.
    static constexpr float HAPTIC_PLAY_TIME = 0.15f;
    // The hit particle rises this share of the type's "MasterScale".
    static constexpr float HIT_HEIGHT_MULTIPLIER = 0.7f;

    static void Reflect(engine::TypeInfo<Zombie>& t);

    // Placed by its area: full health, and no hit counts until the type's hitTime has passed.
    void Configure(std::shared_ptr<ZombieData> zombieData, int32_t id, KillZombieMesh killZombieMesh);
    // Lowers health by `damage` (a negative damage heals, up to maxHealth) and kills at 0; ignored
    // within the hit interval and once dead. `onKill` runs when this hit kills.
    void Hit(float damage, KillCallback onKill = {});

    bool IsDead() const { return m_health <= 0.0f; }
    bool CanHit() const;

    void SetCollectionIndex(int32_t index) { m_collectionIndex = index; }
    int32_t GetCollectionIndex() const { return m_collectionIndex; }
    int32_t GetID() const { return m_id; }
    float GetMaxHealth() const;
    float GetCurrentHealth() const { return m_health; }
    float GetHitTime() const { return m_hitTime; }
    float GetDamage() const;
    const std::shared_ptr<ZombieData>& GetZombieData() const { return m_zombieData; }
    std::shared_ptr<ZombieCurrencyData> GetZombieCurrencyData() const;

private:
    void Kill(const KillCallback& onKill);
    void ShowHitParticle();
    void ShowKillParticle(float now);
    void PlayKillHaptic(float now);
    float MasterScale() const;

    int32_t m_id = 0;
    int32_t m_collectionIndex = 0;
    std::shared_ptr<ZombieData> m_zombieData;
    float m_hitTime = 0.0f;
    float m_health = 0.0f;
    KillZombieMesh m_killZombieMesh;
};
