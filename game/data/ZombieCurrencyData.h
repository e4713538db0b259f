#pragma once
#include <memory>

#include "economy/bank/CurrencyData.h"

namespace engine {
class Font;
class Material;
template <class T>
class TypeInfo;
}  // namespace engine

// The currency a zombie type's heads are banked in (`id`) and the coins one head is worth at the
// furnace (`value`), with the heads' look. Authored as {"type": "ZombieCurrencyData", "fields":
// {"id": "head_red", "value": 1, "currencyMaterial": {"asset": "Materials/HeadRed"}}}.
class ZombieCurrencyData : public CurrencyData {
public:
    static void Reflect(engine::TypeInfo<ZombieCurrencyData>& t);

    // Material of the head visuals; its main colour tints the kill particle's trail.
    std::shared_ptr<engine::Material> currencyMaterial;
    // Rich-text font of the currency; nothing in the play reads it.
    std::shared_ptr<engine::Font> fontAsset;
};
