#pragma once
#include <memory>
#include <string>

#include "economy/inventory/InventoryItemData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace engine {
class Sprite;
template <class T>
class TypeInfo;
}  // namespace engine

// One cosmetic, authored: its display name key, the template of the look itself and an optional
// picture for the cycling button (the item's picture when none).
class CosmeticData : public InventoryItemData {
public:
    static void Reflect(engine::TypeInfo<CosmeticData>& t);

    std::string localKey;
    engine::Ref<engine::GameObject> cosmeticObject;
    std::shared_ptr<engine::Sprite> buttonImage;
};
