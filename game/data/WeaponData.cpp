/*
 * Maps a weapon record's authored type and icon to its members.
 */
#include "game/data/WeaponData.h"

#include "platform/engine/TypeInfo.h"
#include "platform/render/Sprite.h"

void WeaponData::Reflect(engine::TypeInfo<WeaponData>& t) {
    t.Field("weaponType", &WeaponData::weaponType).Field("icon", &WeaponData::icon);
}
