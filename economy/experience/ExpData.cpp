/*
 * Binds the authored names levelData and nextLevelXP to the members that hold them.
 */
#include "economy/experience/ExpData.h"

#include "platform/engine/TypeInfo.h"

void ExpData::LevelData::Reflect(engine::TypeInfo<LevelData>& t) {
    t.Field("nextLevelXP", &LevelData::nextLevelXP);
}

void ExpData::Reflect(engine::TypeInfo<ExpData>& t) {
    t.Field("levelData", &ExpData::levelData);
}
