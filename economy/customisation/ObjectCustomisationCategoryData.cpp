/*
 * Lists a store category's authored fields by name. The order of randomUnlockPrices matters,
 * because GetRandomUnlockPrice reads it by position and stays on the last entry.
 */
#include "economy/customisation/ObjectCustomisationCategoryData.h"

#include "platform/engine/TypeInfo.h"
#include "platform/render/Sprite.h"

void ObjectCustomisationCategoryData::Reflect(engine::TypeInfo<ObjectCustomisationCategoryData>& t) {
    t.Field("clientID", &ObjectCustomisationCategoryData::clientID)
        .Field("displayImage", &ObjectCustomisationCategoryData::displayImage)
        .Field("displayText", &ObjectCustomisationCategoryData::displayText)
        .Field("multiEquipInSameCategory", &ObjectCustomisationCategoryData::multiEquipInSameCategory)
        .Field("randomUnlockPrices", &ObjectCustomisationCategoryData::randomUnlockPrices);
}
