/*
 * Plays a pooled effect and brings it back: `Config` sets pool and parent, and `ReturnToPool` uses
 * both.
 */
#include "game/pools/ParticlePoolBase.h"

#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeInfo.h"

void ParticlePoolBase::Reflect(engine::TypeInfo<ParticlePoolBase>&) {}

void ParticlePoolBase::Awake() {
    m_particle = GetComponent<engine::ParticleSystem>();
}

void ParticlePoolBase::Config(std::weak_ptr<ParticlePool> pool, engine::Transform* parent, bool playOnStart) {
    m_pool = std::move(pool);
    m_parent = parent;
    if (playOnStart) PlayParticle();
}

void ParticlePoolBase::PlayParticle() {
    // `m_particle` is filled in `Awake`; without a particle system the call does nothing.
    if (m_particle) m_particle->Play();
}

void ParticlePoolBase::ReturnToPool() {
    // Done before the pool is looked up, so the effect leaves its borrowed parent even when the
    // pool is gone.
    if (m_parent) GetTransform()->SetParent(m_parent.Get(), true);
    if (const std::shared_ptr<ParticlePool> pool = m_pool.lock()) {
        pool->ReturnElement(this);
    } else {
        // The pool went with its controller: nothing will hand this effect out again.
        GetGameObject()->SetActive(false);
    }
}
