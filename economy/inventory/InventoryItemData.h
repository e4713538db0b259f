#pragma once
#include <memory>
#include <string>

#include "platform/engine/Asset.h"

namespace engine {
class Sprite;
template <class T>
class TypeInfo;
}  // namespace engine

// The authored base record of every unlockable item: the id the inventories keep and its picture.
// Authored as {"type": "InventoryItemData", "fields": {"clientID": "hat_red", "displayImage": {"asset":
// ...}}}.
class InventoryItemData : public engine::Asset {
public:
    static void Reflect(engine::TypeInfo<InventoryItemData>& t);

    std::string clientID;
    std::shared_ptr<engine::Sprite> displayImage;
};
