/*
 * Leaves the manager's list untouched, so Initialise runs with its service buckets alone.
 */
#include "core/save/SaveDataInterface.h"

#include "platform/engine/TypeInfo.h"

namespace BNCore {

void SaveDataInterface::CreateProjectBuckets(SaveDataManager::BucketList&) {}

void SaveDataInterface::Reflect(engine::TypeInfo<SaveDataInterface>&) {}

}  // namespace BNCore
