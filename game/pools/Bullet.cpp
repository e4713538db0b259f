/*
 * Links a bullet to reflection and ends its use by giving it back or destroying it.
 */
#include "game/pools/Bullet.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeInfo.h"

void Bullet::Reflect(engine::TypeInfo<Bullet>& t) {
    t.Field("m_model", &Bullet::m_model);
}

void Bullet::ReturnToPool() {
    // Locking keeps the pool alive until the return has finished.
    if (const std::shared_ptr<BulletPool> pool = m_pool.lock()) {
        pool->ReturnElement(this);
    } else {
        engine::Object::Destroy(GetGameObject());
    }
}
