/*
 * Binds the authored names clientID and displayImage to the members of the record.
 */
#include "economy/inventory/InventoryItemData.h"

#include "platform/engine/TypeInfo.h"
#include "platform/render/Sprite.h"

void InventoryItemData::Reflect(engine::TypeInfo<InventoryItemData>& t) {
    t.Field("clientID", &InventoryItemData::clientID).Field("displayImage", &InventoryItemData::displayImage);
}
