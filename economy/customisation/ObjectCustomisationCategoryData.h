#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Asset.h"

namespace engine {
class Sprite;
template <class T>
class TypeInfo;
}  // namespace engine

// One category of the customisation store, authored. `randomUnlockPrices` holds the price of the
// first, second, ... random unlock bought in the category; the last price repeats.
class ObjectCustomisationCategoryData : public engine::Asset {
public:
    static void Reflect(engine::TypeInfo<ObjectCustomisationCategoryData>& t);

    std::string clientID;
    std::shared_ptr<engine::Sprite> displayImage;
    std::string displayText;
    // Items of the category are equipped independently of each other.
    bool multiEquipInSameCategory = false;
    std::vector<int32_t> randomUnlockPrices;
};
