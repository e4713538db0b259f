#pragma once
#include "core/save/SaveDataInterface.h"

namespace BNCore {

// This game's save hook, on the boot object: adds "BUCKET_GAMEPLAYSUBMODULE" (framework and
// economy values) and "BUCKET_ROT_HARVESTER" (the game's own), in that order.
class ProjectSaveDataInterface : public SaveDataInterface {
public:
    void CreateProjectBuckets(SaveDataManager::BucketList& bucketsToAdd) override;

    static void Reflect(engine::TypeInfo<ProjectSaveDataInterface>& t);
};

}  // namespace BNCore
