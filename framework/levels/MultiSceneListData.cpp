/*
 * Finds a level's scenes, custom data and client id in an authored list. GetScenes and GetClientId
 * go through GetSceneData, which goes through LoopedLevel, so the empty check and the index
 * looping sit in one place. GetLevelCount reads the plain size instead and answers 0 for an empty
 * list.
 */
#include "framework/levels/MultiSceneListData.h"

#include "framework/levels/LoopedLevelIndex.h"
#include "framework/levels/NotImplementedError.h"
#include "platform/engine/TypeInfo.h"

namespace BNGameplay {

void MultiSceneListData::SceneData::Reflect(engine::TypeInfo<SceneData>& t) {
    t.Field("clientId", &SceneData::clientId)
        .Field("scenes", &SceneData::scenes)
        .Field("m_customData", &SceneData::m_customData);
}

void MultiSceneListData::Reflect(engine::TypeInfo<MultiSceneListData>& t) {
    t.Field("isDifficultyScaleData", &MultiSceneListData::isDifficultyScaleData)
        .Field("stageDifficultyData", &MultiSceneListData::stageDifficultyData)
        .Field("startScene", &MultiSceneListData::startScene)
        .Field("inbetweenScene", &MultiSceneListData::inbetweenScene)
        .Field("finalScene", &MultiSceneListData::finalScene)
        .Field("levels", &MultiSceneListData::levels);
}

void MultiSceneListData::Validate() const {
    if (levels.empty()) {
        throw engine::Error("MultiSceneListData '" + GetResourcePath() + "' has no levels");
    }
}

int MultiSceneListData::LoopedLevel(int levelIndex, int loopedLevelBuffer) const {
    // LoopedLevelIndex refuses an empty list too, but it cannot name the resource; checking first
    // puts the path in the message.
    Validate();
    // With 5 levels and a buffer of 2, level 6 gives 5 - 2 + (6 - 5) % 2 = 4, and level 7 gives 3.
    return LoopedLevelIndex(levelIndex, static_cast<int>(levels.size()), loopedLevelBuffer);
}

const std::vector<SceneReference>& MultiSceneListData::GetScenes(int levelIndex,
                                                                 int loopedLevelBuffer) const {
    return GetSceneData(levelIndex, loopedLevelBuffer).scenes;
}

const MultiSceneListData::SceneData& MultiSceneListData::GetSceneData(int levelIndex,
                                                                      int loopedLevelBuffer) const {
    // The looped index is always within the list, so no further bounds check is needed. The
    // reference points into levels and ends with any change that moves its entries.
    return levels[static_cast<size_t>(LoopedLevel(levelIndex, loopedLevelBuffer))];
}

std::string MultiSceneListData::GetClientId(int stageIndex, int loopedLevelBuffer) const {
    return GetSceneData(stageIndex, loopedLevelBuffer).clientId;
}

int MultiSceneListData::GetLevelCount() const {
    return static_cast<int>(levels.size());
}

std::shared_ptr<Level> MultiSceneListData::GetLevelData(int, int) const {
    throw NotImplementedError(
        "MultiSceneListData::GetLevelData is not implemented: a local scene list "
        "holds no backend level records");
}

}  // namespace BNGameplay
