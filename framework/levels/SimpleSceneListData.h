#pragma once
#include <memory>
#include <string>

#include "framework/levels/SceneLevelList.h"
#include "framework/levels/SceneReference.h"
#include "platform/engine/Asset.h"

namespace BNGameplay {

class Level;

// An authored scene list with one scene per level, between an optional start and final scene.
// Authored as {"type": "SimpleSceneListData", "fields": {"startScene": {...}, "finalScene": {...},
// "levels": [{"scene": {"m_name": "L1"}, "m_customData": {"asset": "Levels/L1Data"}}, ...]}}.
class SimpleSceneListData : public engine::Asset {
public:
    struct SceneData {
        static void Reflect(engine::TypeInfo<SceneData>& t);

        // `m_customData` when it is a T, else none.
        template <class T>
        std::shared_ptr<T> GetCustomData() const {
            return std::dynamic_pointer_cast<T>(m_customData);
        }

        SceneReference scene;
        std::shared_ptr<engine::Asset> m_customData;
    };

    static void Reflect(engine::TypeInfo<SimpleSceneListData>& t);

    // The index that level `levelIndex` uses (see LoopedLevelIndex). Throws engine::Error naming the
    // list when it holds no levels, or for a negative index.
    int LoopedLevel(int levelIndex, int loopedLevelBuffer) const;
    virtual SceneReference GetScene(int levelIndex, int loopedLevelBuffer) const;
    virtual const SceneData& GetSceneData(int levelIndex, int loopedLevelBuffer) const;
    virtual int GetLevelCount() const;
    // Throws NotImplementedError: a local list holds no backend level records.
    virtual std::shared_ptr<Level> GetLevelData(int levelIndex, int loopedLevelBuffer) const;
    // Throws engine::Error naming the list when it holds no levels.
    void Validate() const;
    // A list with no levels fails its load.
    void OnLoaded() override { Validate(); }

    SceneReference startScene;
    SceneReference finalScene;
    SceneLevelList<SceneData> levels;
};

}  // namespace BNGameplay
