/*
 * Gives the engine the keys of the mesh list and of its elements; the nested container needs its
 * own Reflect because the vector holds whole records.
 */
#include "economy/upgrades/VisualUpgradeData.h"

#include "platform/engine/TypeInfo.h"

void VisualUpgradeData::VisualUpgradeContainer::Reflect(engine::TypeInfo<VisualUpgradeContainer>& t) {
    t.Field("mesh", &VisualUpgradeContainer::mesh).Field("level", &VisualUpgradeContainer::level);
}

void VisualUpgradeData::Reflect(engine::TypeInfo<VisualUpgradeData>& t) {
    t.Field("visualUpgradeContainers", &VisualUpgradeData::visualUpgradeContainers);
}
