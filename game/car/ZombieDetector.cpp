/*
 * Periodically scans a box around itself and keeps the highest health and hit time found there,
 * which Car uses to limit its speed. The same scan switches the roller and grind particles.
 */
#include "game/car/ZombieDetector.h"

#include <algorithm>

#include "game/data/ZombieData.h"
#include "game/zombies/Zombie.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/TypeInfo.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/ParticleSystem.h"

void ZombieDetector::Reflect(engine::TypeInfo<ZombieDetector>& t) {
    t.Field("m_cubeDetectionSize", &ZombieDetector::m_cubeDetectionSize)
        .Field("m_detectionTime", &ZombieDetector::m_detectionTime)
        .Field("m_layerMask", &ZombieDetector::m_layerMask)
        .Field("m_rollerParticle", &ZombieDetector::m_rollerParticle)
        .Field("m_grindParticle", &ZombieDetector::m_grindParticle);
}

void ZombieDetector::FixedUpdate() {
    m_detectionTimer += engine::Time::fixedDeltaTime();
    if (m_detectionTimer < m_detectionTime) return;
    // Time beyond the interval is dropped: with steps of 0.02 s and an interval of 0.25 s, a scan
    // comes about every 0.26 s.
    m_detectionTimer = 0.0f;
    Scan();
}

void ZombieDetector::Scan() {
    const engine::Transform* self = GetTransform();
    const engine::Vector3 position = self->GetPosition();
    const int count = engine::Physics2D::OverlapBox(
        {position.x, position.y}, {m_cubeDetectionSize.x, m_cubeDetectionSize.y}, self->GetEulerAngles().z,
        m_detectedZombies.data(), MAX_NUM_ZOMBIES_DETECTED, m_layerMask.value);
    float health = 0.0f;
    float hitTime = 0.0f;
    int lowestIndex = 3;
    for (int i = 0; i < count; ++i) {
        const Zombie* zombie =
            m_detectedZombies[static_cast<size_t>(i)]->GetGameObject()->GetComponent<Zombie>();
        // Other colliders are skipped here but remain in count, so they still set off the grind
        // particles.
        if (!zombie) continue;
        // The two maxima are independent: zombies with health 30 and hit time 0.2, and health 10
        // and hit time 0.5, give 30 and 0.5.
        health = std::max(health, zombie->GetMaxHealth());
        if (const auto& data = zombie->GetZombieData()) hitTime = std::max(hitTime, data->hitTime);
        lowestIndex = std::min(lowestIndex, static_cast<int>(zombie->GetCollectionIndex()));
    }
    Toggle(m_rollerParticle.Get(), lowestIndex == LOWEST_ZOMBIE_ID);
    Toggle(m_grindParticle.Get(), count >= 1);
    m_detectedZombieCount = count;
    m_highestDetectedZombieHealth = health;
    m_highestDetectedZombieHitTime = hitTime;
}

void ZombieDetector::Toggle(engine::ParticleSystem* particle, bool play) {
    if (!particle) return;
    // Acts only on a change, so a particle already playing is not started again by each scan.
    if (play && !particle->IsPlaying()) particle->Play();
    if (!play && particle->IsPlaying()) particle->Stop();
}
