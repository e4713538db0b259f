#include "economy/customisation/ObjectCustomisationItemData.h"

#include "economy/customisation/ObjectCustomisationCategoryData.h"
#include "platform/engine/TypeInfo.h"

void ObjectCustomisationItemData::Reflect(engine::TypeInfo<ObjectCustomisationItemData>& t) {
    t.Inherit<InventoryItemData>()
        .Field("category", &ObjectCustomisationItemData::category)
        .Field("price", &ObjectCustomisationItemData::price)
        .Field("isRewardVideo", &ObjectCustomisationItemData::isRewardVideo)
        .Field("isDefault", &ObjectCustomisationItemData::isDefault)
        .Field("isRandomUnlock", &ObjectCustomisationItemData::isRandomUnlock);
}
