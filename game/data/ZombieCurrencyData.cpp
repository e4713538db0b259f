/*
 * Maps a head currency's authored fields on top of those of CurrencyData.
 */
#include "game/data/ZombieCurrencyData.h"

#include "platform/engine/TypeInfo.h"
#include "platform/render/Material.h"
#include "platform/ui/Font.h"

void ZombieCurrencyData::Reflect(engine::TypeInfo<ZombieCurrencyData>& t) {
    // Adds the base record's fields, so "id" and "value" can be authored beside these two.
    t.Inherit<CurrencyData>()
        .Field("currencyMaterial", &ZombieCurrencyData::currencyMaterial)
        .Field("fontAsset", &ZombieCurrencyData::fontAsset);
}
