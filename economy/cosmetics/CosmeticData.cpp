/*
 * Lists a cosmetic's authored fields by name, on top of those it inherits from InventoryItemData,
 * clientID among them.
 */
#include "economy/cosmetics/CosmeticData.h"

#include "platform/engine/TypeInfo.h"
#include "platform/render/Sprite.h"

void CosmeticData::Reflect(engine::TypeInfo<CosmeticData>& t) {
    t.Inherit<InventoryItemData>()
        .Field("localKey", &CosmeticData::localKey)
        .Field("cosmeticObject", &CosmeticData::cosmeticObject)
        .Field("buttonImage", &CosmeticData::buttonImage);
}
