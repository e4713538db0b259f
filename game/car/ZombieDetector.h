#pragma once
#include <array>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/math/Vector3.h"
#include "platform/physics/LayerMask.h"

namespace engine {
class Collider2D;
class ParticleSystem;
template <class T>
class TypeInfo;
}  // namespace engine

// Scans a box in front of the car every so often: the toughest zombie there feeds the speed cap, and
// the roller and grind effects show what the car is cutting through.
class ZombieDetector : public engine::Behaviour {
public:
    static constexpr int MAX_NUM_ZOMBIES_DETECTED = 20;
    static constexpr int LOWEST_ZOMBIE_ID = 0;

    static void Reflect(engine::TypeInfo<ZombieDetector>& t);

    bool HasDetectedZombies() const { return m_detectedZombieCount > 0; }
    float GetMaxDetectedHealth() const { return m_highestDetectedZombieHealth; }
    float GetMaxDetectedHitTime() const { return m_highestDetectedZombieHitTime; }
    int GetDetectedCount() const { return m_detectedZombieCount; }

    engine::Vector3 m_cubeDetectionSize = engine::Vector3(1.0f, 1.0f, 1.0f);
    float m_detectionTime = 0.1f;
    engine::LayerMask m_layerMask;

protected:
    void FixedUpdate() override;

private:
    void Scan();
    static void Toggle(engine::ParticleSystem* particle, bool play);

    engine::Ref<engine::ParticleSystem> m_rollerParticle;
    engine::Ref<engine::ParticleSystem> m_grindParticle;
    float m_detectionTimer = 0.0f;
    float m_highestDetectedZombieHealth = 0.0f;
    float m_highestDetectedZombieHitTime = 0.0f;
    int m_detectedZombieCount = 0;
    std::array<engine::Collider2D*, MAX_NUM_ZOMBIES_DETECTED> m_detectedZombies{};
};
