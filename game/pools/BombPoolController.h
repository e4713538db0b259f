#pragma once
#include <map>
#include <memory>
#include <vector>

#include "game/data/GameEnums.h"
#include "game/pools/Bomb.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace engine {
template <class T>
class TypeInfo;
}

// The launcher's bombs by type, `m_amount` of each made when the controller wakes; a pool grows when
// all of its bombs are in use.
class BombPoolController : public engine::Behaviour {
public:
    struct BombPoolData {
        static void Reflect(engine::TypeInfo<BombPoolData>& t);

        GameEnums::BombType GetBombType() const { return m_bombType; }
        Bomb* GetTemplate() const { return m_template.Get(); }
        int Amount() const { return m_amount; }

        GameEnums::BombType m_bombType = GameEnums::BombType::NORMAL;
        engine::Ref<Bomb> m_template;
        int m_amount = 0;
    };

    static void Reflect(engine::TypeInfo<BombPoolController>& t);

    // An idle bomb of the type (a new one when all are in use), switched on and told its pool;
    // none for a type without a pool.
    Bomb* Get(GameEnums::BombType type);

    const std::vector<BombPoolData>& GetDatas() const { return m_datas; }

protected:
    // Writes itself into the game manager's slot, then builds one pool per entry, in order.
    void Awake() override;

private:
    std::vector<BombPoolData> m_datas;
    std::map<GameEnums::BombType, std::shared_ptr<BombPool>> m_pools;
};
