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

class BombPool;

// A pooled bomb: what its pool needs of it. The throw and explosion are added by the launcher.
class Bomb : public engine::Behaviour {
public:
    static void Reflect(engine::TypeInfo<Bomb>& t);

    // The pool it returns to, held weakly: the pool belongs to its controller.
    void Config(std::weak_ptr<BombPool> pool) { m_pool = std::move(pool); }
    std::shared_ptr<BombPool> GetPool() const { return m_pool.lock(); }
    // Back into its pool (switched off under the pool's parent); destroyed when the pool is gone.
    void ReturnToPool();

    engine::Transform* GetModel() const { return m_model.Get(); }

protected:
    // The visible bomb.
    engine::Ref<engine::Transform> m_model;
    std::weak_ptr<BombPool> m_pool;
};

// The pool of one bomb type; its own class so that Bomb can name it before Pool<Bomb> is complete.
class BombPool : public BNGameplay::Pool<Bomb> {
public:
    using Pool::Pool;
};
