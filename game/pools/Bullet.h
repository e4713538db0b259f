#pragma once
#include <memory>

#include "framework/pool/Pool.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace engine {
class Transform;
template <class T>
class TypeInfo;
}  // namespace engine

class BulletPool;

// A pooled gun bullet: what its pool needs of it. The flight is added by the gun.
class Bullet : public engine::Behaviour {
public:
    static void Reflect(engine::TypeInfo<Bullet>& t);

    // The pool it returns to, held weakly: the pool belongs to its controller.
    void Config(std::weak_ptr<BulletPool> pool) { m_pool = std::move(pool); }
    std::shared_ptr<BulletPool> GetPool() const { return m_pool.lock(); }
    // Back into its pool (switched off under the pool's parent); destroyed when the pool is gone.
    void ReturnToPool();

    engine::Transform* GetModel() const { return m_model.Get(); }

protected:
    // The visible bullet.
    engine::Ref<engine::Transform> m_model;
    std::weak_ptr<BulletPool> m_pool;
};

// The pool of one bullet type; its own class so that Bullet can name it before Pool<Bullet> is complete.
class BulletPool : public BNGameplay::Pool<Bullet> {
public:
    using Pool::Pool;
};
