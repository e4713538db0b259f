/*
 * Fills the list that SaveDataManager::Initialise passes in; the manager takes ownership of each
 * bucket and keeps this order after its service buckets, for loading, transfers and removals
 * alike.
 */
#include "core/save/ProjectSaveDataInterface.h"

#include "core/save/BucketGameplaySubmodule.h"
#include "core/save/BucketRotHarvester.h"
#include "platform/engine/TypeInfo.h"

namespace BNCore {

void ProjectSaveDataInterface::CreateProjectBuckets(SaveDataManager::BucketList& bucketsToAdd) {
    bucketsToAdd.push_back(std::make_unique<BucketGameplaySubmodule>());
    bucketsToAdd.push_back(std::make_unique<BucketRotHarvester>());
}

void ProjectSaveDataInterface::Reflect(engine::TypeInfo<ProjectSaveDataInterface>& t) {
    t.Inherit<SaveDataInterface>();
}

}  // namespace BNCore
