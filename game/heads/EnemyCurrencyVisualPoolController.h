#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/heads/EnemyCurrencyVisual.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/math/RandomSource.h"

class ZombieCurrencyData;

namespace engine {
template <class T>
class TypeInfo;
}

// The head pools: one growable pool per head template, filled when the controller wakes with
// `m_amount` heads shared out over the templates. It knows the zombie currencies of the game.
class EnemyCurrencyVisualPoolController : public engine::Behaviour {
public:
    static void Reflect(engine::TypeInfo<EnemyCurrencyVisualPoolController>& t);

    // A head of a random template tinted with the currency's material; none for an unknown id, a
    // currency without a material or no usable template.
    EnemyCurrencyVisual* Get(const std::string& currencyId);
    // The first known currency of that id, or none.
    std::shared_ptr<ZombieCurrencyData> GetDataFromID(const std::string& currencyId) const;
    // The ids of every known currency, in authored order.
    std::vector<std::string> GetAllActiveCurrencyIDs() const;

protected:
    // Writes itself into the game manager's slot, then builds the pools.
    void Awake() override;

private:
    std::vector<engine::Ref<EnemyCurrencyVisual>> m_templates;
    int m_amount = 0;
    std::vector<std::shared_ptr<ZombieCurrencyData>> m_enemyCurrencyDatas;
    std::map<int, std::shared_ptr<EnemyCurrencyVisualPool>> m_pools;
    // Its own generator: reseeding the shared one for every head would collapse every other draw
    // of the play (spawn points, weights, yaw, coin offsets) onto a handful of sequences.
    engine::RandomSource m_templatePick;
};
