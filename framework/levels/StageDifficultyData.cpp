/*
 * Maps the authored keys of the difficulty record, and of the level entries nested in it, to their
 * fields, without checking the values.
 */
#include "framework/levels/StageDifficultyData.h"

#include "platform/engine/TypeInfo.h"

namespace BNGameplay {

void StageDifficultyData::LevelDifficulty::Reflect(engine::TypeInfo<LevelDifficulty>& t) {
    t.Field("difficulties", &LevelDifficulty::difficulties);
}

void StageDifficultyData::Reflect(engine::TypeInfo<StageDifficultyData>& t) {
    t.Field("difficultyList", &StageDifficultyData::difficultyList)
        .Field("levels", &StageDifficultyData::levels);
}

}  // namespace BNGameplay
