#pragma once
#include <map>
#include <memory>
#include <vector>

#include "game/data/GameEnums.h"
#include "game/pools/ParticlePoolBase.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace engine {
template <class T>
class TypeInfo;
}

// The play's particle effects by type, made when the controller wakes and never more: at most
// `m_amount` effects of a type play at once, and further requests get none.
class ParticlePoolController : public engine::Behaviour {
public:
    struct ParticlePoolData {
        static void Reflect(engine::TypeInfo<ParticlePoolData>& t);

        GameEnums::ParticleType GetParticleType() const { return m_particleType; }
        ParticlePoolBase* GetTemplate() const { return m_template.Get(); }
        int Amount() const { return m_amount; }

        GameEnums::ParticleType m_particleType = GameEnums::ParticleType::CAR_UPGRADE;
        engine::Ref<ParticlePoolBase> m_template;
        int m_amount = 0;
    };

    static void Reflect(engine::TypeInfo<ParticlePoolController>& t);

    // An idle effect of the type, switched on, told its pool and to return under this controller,
    // playing when `playOnStart`; none for a type without a pool or when all of them are in use.
    ParticlePoolBase* Get(GameEnums::ParticleType type, bool playOnStart);

    const std::vector<ParticlePoolData>& GetDatas() const { return m_datas; }

protected:
    // Writes itself into the game manager's slot, then builds one pool per entry, in order.
    void Awake() override;

private:
    std::vector<ParticlePoolData> m_datas;
    std::map<GameEnums::ParticleType, std::shared_ptr<ParticlePool>> m_pools;
};
