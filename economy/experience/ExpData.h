#pragma once
#include <cstdint>
#include <vector>

#include "platform/engine/Asset.h"

namespace engine {
template <class T>
class TypeInfo;
}

// The XP thresholds of the player levels: entry i is the XP target of level i. Authored as
// {"type": "ExpData", "fields": {"levelData": [{"nextLevelXP": 100}, ...]}}.
class ExpData : public engine::Asset {
public:
    struct LevelData {
        static void Reflect(engine::TypeInfo<LevelData>& t);
        int32_t nextLevelXP = 0;
    };

    static void Reflect(engine::TypeInfo<ExpData>& t);

    std::vector<LevelData> levelData;
};
