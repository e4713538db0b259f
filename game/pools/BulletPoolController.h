#pragma once
#include <map>
#include <memory>
#include <vector>

#include "game/data/GameEnums.h"
#include "game/pools/Bullet.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace engine {
template <class T>
class TypeInfo;
}

// The gun's bullets by type, `m_amount` of each made when the controller wakes; a pool grows when
// all of its bullets are in flight.
class BulletPoolController : public engine::Behaviour {
public:
    struct BulletPoolData {
        static void Reflect(engine::TypeInfo<BulletPoolData>& t);

        GameEnums::BulletType GetBulletType() const { return m_bulletType; }
        Bullet* GetTemplate() const { return m_template.Get(); }
        int Amount() const { return m_amount; }

        GameEnums::BulletType m_bulletType = GameEnums::BulletType::GUN;
        engine::Ref<Bullet> m_template;
        int m_amount = 0;
    };

    static void Reflect(engine::TypeInfo<BulletPoolController>& t);

    // An idle bullet of the type (a new one when all are in use), switched on and told its pool;
    // none for a type without a pool.
    Bullet* Get(GameEnums::BulletType type);

    const std::vector<BulletPoolData>& GetDatas() const { return m_datas; }

protected:
    // Writes itself into the game manager's slot, then builds one pool per entry, in order.
    void Awake() override;

private:
    std::vector<BulletPoolData> m_datas;
    std::map<GameEnums::BulletType, std::shared_ptr<BulletPool>> m_pools;
};
