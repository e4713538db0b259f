#pragma once
#include <string>
#include <vector>

#include "platform/engine/Asset.h"

namespace engine {
template <class T>
class TypeInfo;
}

namespace BNGameplay {

// Authored difficulty names and per-level stage difficulties. Carried with the multi scene list and
// read by nothing.
class StageDifficultyData : public engine::Asset {
public:
    struct LevelDifficulty {
        static void Reflect(engine::TypeInfo<LevelDifficulty>& t);
        std::vector<int> difficulties;
    };

    static void Reflect(engine::TypeInfo<StageDifficultyData>& t);

    std::vector<std::string> difficultyList = {"Easy", "Easy medium", "Medium", "Medium Hard", "Hard"};
    std::vector<LevelDifficulty> levels;
};

}  // namespace BNGameplay
