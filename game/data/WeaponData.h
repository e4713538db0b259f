#pragma once
#include <memory>

#include "game/data/GameEnums.h"
#include "platform/engine/Asset.h"

namespace engine {
class Sprite;
template <class T>
class TypeInfo;
}  // namespace engine

// One weapon's authored record. Authored as {"type": "WeaponData", "fields": {"weaponType": "GUN",
// "icon": {"asset": "UI/Icons/Gun"}}}.
class WeaponData : public engine::Asset {
public:
    static void Reflect(engine::TypeInfo<WeaponData>& t);

    GameEnums::WeaponType weaponType = GameEnums::WeaponType::BLADES;
    // Shown by the special-weapon widgets.
    std::shared_ptr<engine::Sprite> icon;
};
