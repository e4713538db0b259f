#pragma once
#include <memory>

#include "framework/pool/Pool.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/render/ParticleSystem.h"

namespace engine {
class Transform;
template <class T>
class TypeInfo;
}  // namespace engine

class ParticlePool;

// A pooled particle effect. Its particle system (on the same object) must have the stop action
// Callback: when the effect has stopped, it goes back under its parent and into its pool by itself.
class ParticlePoolBase : public engine::Behaviour, public engine::ParticleStopListener {
public:
    static void Reflect(engine::TypeInfo<ParticlePoolBase>& t);

    // The pool to return to (held weakly: the pool belongs to its controller), the transform to go
    // back under, and whether to play at once.
    void Config(std::weak_ptr<ParticlePool> pool, engine::Transform* parent, bool playOnStart);
    void PlayParticle();

    engine::ParticleSystem* GetParticle() const { return m_particle.Get(); }
    engine::Transform* GetParent() const { return m_parent.Get(); }
    std::shared_ptr<ParticlePool> GetPool() const { return m_pool.lock(); }

    // Back under its parent and into its pool, switched off; what the stop report does. For a caller
    // that took an effect and decided not to play it, so the effect is not lost to a pool that never
    // grows.
    void ReturnToPool();

    void OnParticleSystemStopped() override { ReturnToPool(); }

protected:
    void Awake() override;

    std::weak_ptr<ParticlePool> m_pool;
    engine::Ref<engine::Transform> m_parent;
    engine::Ref<engine::ParticleSystem> m_particle;
};

// The pool of one particle type; its own class so that ParticlePoolBase can name it before
// Pool<ParticlePoolBase> is complete.
class ParticlePool : public BNGameplay::Pool<ParticlePoolBase> {
public:
    using Pool::Pool;
};
