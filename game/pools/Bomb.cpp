/*
 * Ends a bomb's use by pooling or destroying it.
 */
#include "game/pools/Bomb.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeInfo.h"

void Bomb::Reflect(engine::TypeInfo<Bomb>& t) {
    t.Field("m_model", &Bomb::m_model);
}

void Bomb::ReturnToPool() {
    // A bomb never given a pool fails the lock too and is destroyed.
    if (const std::shared_ptr<BombPool> pool = m_pool.lock()) {
        pool->ReturnElement(this);
    } else {
        engine::Object::Destroy(GetGameObject());
    }
}
