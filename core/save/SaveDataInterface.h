#pragma once
#include "core/save/SaveDataManager.h"
#include "platform/engine/Behaviour.h"

namespace BNCore {

// The scene component through which a project adds its own save buckets: the boot hands it to
// SaveDataManager::Initialise. This base adds none.
class SaveDataInterface : public engine::Behaviour, public SaveDataManager::IDelegate {
public:
    void CreateProjectBuckets(SaveDataManager::BucketList& bucketsToAdd) override;

    static void Reflect(engine::TypeInfo<SaveDataInterface>& t);
};

}  // namespace BNCore
