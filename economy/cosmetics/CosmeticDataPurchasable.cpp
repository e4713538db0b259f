/*
 * Adds the price to the fields that CosmeticData already lists.
 */
#include "economy/cosmetics/CosmeticDataPurchasable.h"

#include "platform/engine/TypeInfo.h"

void CosmeticDataPurchasable::Reflect(engine::TypeInfo<CosmeticDataPurchasable>& t) {
    t.Inherit<CosmeticData>().Field("price", &CosmeticDataPurchasable::price);
}
