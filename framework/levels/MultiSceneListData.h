#pragma once
#include <memory>
#include <string>
#include <vector>

#include "framework/levels/SceneLevelList.h"
#include "framework/levels/SceneReference.h"
#include "framework/levels/StageDifficultyData.h"
#include "platform/engine/Asset.h"

namespace BNGameplay {

class Level;

// An authored scene list with several scenes per level (one per stage, or chunks loaded together),
// an optional start, in-between and final scene, and a client id per level. The difficulty fields are
// carried and read by nothing.
class MultiSceneListData : public engine::Asset {
public:
    struct SceneData {
        static void Reflect(engine::TypeInfo<SceneData>& t);

        // `m_customData` when it is a T, else none.
        template <class T>
        std::shared_ptr<T> GetCustomData() const {
            return std::dynamic_pointer_cast<T>(m_customData);
        }

        std::string clientId;
        std::vector<SceneReference> scenes;
        std::shared_ptr<engine::Asset> m_customData;
    };

    static void Reflect(engine::TypeInfo<MultiSceneListData>& t);

    // The index that level `levelIndex` uses (see LoopedLevelIndex). Throws engine::Error naming the
    // list when it holds no levels, or for a negative index.
    virtual int LoopedLevel(int levelIndex, int loopedLevelBuffer) const;
    virtual const std::vector<SceneReference>& GetScenes(int levelIndex, int loopedLevelBuffer) const;
    virtual const SceneData& GetSceneData(int levelIndex, int loopedLevelBuffer) const;
    // The client id of the (looped) entry at `stageIndex`.
    virtual std::string GetClientId(int stageIndex, int loopedLevelBuffer) const;
    virtual int GetLevelCount() const;
    // Throws NotImplementedError: a local list holds no backend level records.
    virtual std::shared_ptr<Level> GetLevelData(int levelIndex, int loopedLevelBuffer) const;
    // Throws engine::Error naming the list when it holds no levels.
    void Validate() const;
    // A list with no levels fails its load.
    void OnLoaded() override { Validate(); }

    bool isDifficultyScaleData = false;
    std::shared_ptr<StageDifficultyData> stageDifficultyData;
    SceneReference startScene;
    SceneReference inbetweenScene;
    SceneReference finalScene;
    SceneLevelList<SceneData> levels;
};

}  // namespace BNGameplay
