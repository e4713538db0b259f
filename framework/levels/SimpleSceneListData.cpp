/*
 * Finds a level's single scene and its custom data in an authored list. GetScene goes through
 * GetSceneData and LoopedLevel, so an empty list or a negative index throws before levels is read,
 * and an index past the end repeats the last levels.
 */
#include "framework/levels/SimpleSceneListData.h"

#include "framework/levels/LoopedLevelIndex.h"
#include "framework/levels/NotImplementedError.h"
#include "platform/engine/TypeInfo.h"

namespace BNGameplay {

void SimpleSceneListData::SceneData::Reflect(engine::TypeInfo<SceneData>& t) {
    t.Field("scene", &SceneData::scene).Field("m_customData", &SceneData::m_customData);
}

void SimpleSceneListData::Reflect(engine::TypeInfo<SimpleSceneListData>& t) {
    t.Field("startScene", &SimpleSceneListData::startScene)
        .Field("finalScene", &SimpleSceneListData::finalScene)
        .Field("levels", &SimpleSceneListData::levels);
}

void SimpleSceneListData::Validate() const {
    if (levels.empty()) {
        throw engine::Error("SimpleSceneListData '" + GetResourcePath() + "' has no levels");
    }
}

int SimpleSceneListData::LoopedLevel(int levelIndex, int loopedLevelBuffer) const {
    Validate();
    // With 4 levels and a buffer of 0 the whole list repeats: level 5 gives 4 - 4 + (5 - 4) % 4 =
    // 1.
    return LoopedLevelIndex(levelIndex, static_cast<int>(levels.size()), loopedLevelBuffer);
}

// Returns a copy, which stays valid when the list changes, unlike the reference from GetSceneData.
SceneReference SimpleSceneListData::GetScene(int levelIndex, int loopedLevelBuffer) const {
    return GetSceneData(levelIndex, loopedLevelBuffer).scene;
}

const SimpleSceneListData::SceneData& SimpleSceneListData::GetSceneData(int levelIndex,
                                                                        int loopedLevelBuffer) const {
    return levels[static_cast<size_t>(LoopedLevel(levelIndex, loopedLevelBuffer))];
}

int SimpleSceneListData::GetLevelCount() const {
    return static_cast<int>(levels.size());
}

std::shared_ptr<Level> SimpleSceneListData::GetLevelData(int, int) const {
    throw NotImplementedError(
        "SimpleSceneListData::GetLevelData is not implemented: a local scene list "
        "holds no backend level records");
}

}  // namespace BNGameplay
