#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/singletons/MonoSingleton.h"
#include "framework/levels/ILevelData.h"
#include "framework/levels/LevelOrderType.h"
#include "platform/engine/LifeToken.h"

namespace BNGameplay {

// The scene-wide level order: for a level and stage, the scenario key, the scenes to load, the stage
// count, the level count and the level's custom data record, answered by the level source on its own
// object (a LevelDataLocal). Level indexes past the last level repeat the last levels of the list.
//
// Without a source every question but the filters throws engine::Error.
class LevelOrderManager : public BNCore::MonoSingleton<LevelOrderManager> {
public:
    using OrderType = LevelOrderType;
    using FilterByClientId = BNGameplay::FilterByClientId;

    static void Reflect(engine::TypeInfo<LevelOrderManager>& t);

    OrderType Order() const { return m_order; }
    // "l{level}s{stage}": level 3, stage 0 gives "l3s0".
    static std::string GetSenarioKey(int level, int stage);
    std::vector<std::string> GetScenes(int level, int stage);
    int GetStageCount(int level);
    std::string GetUniqueId(int level, int stage);
    std::shared_ptr<Level> GetServerLevelData(int level, int stage);
    int GetlevelCount();
    int LoopedLevelBuffer();
    // GetServerLevelData(level, 0) of every level.
    std::vector<std::shared_ptr<Level>> GetAllLevels();
    // Kept, and passed to the source when there is one.
    void SetLevelDataFilter(FilterByClientId filterFunc);
    void SetStageDataFilter(FilterByClientId filterFunc);

    // The level's custom data record when it is a T, else none.
    template <class T>
    std::shared_ptr<T> GetLevelCustomData(int level) {
        return Source().GetLevelCustomData<T>(level);
    }

protected:
    // Takes the LevelDataLocal of its own object and sets the order on it.
    void Init() override;

private:
    // The source; looked for again on the object when there is none yet (a source added after the
    // manager woke) or it has gone.
    ILevelData& Source();
    bool AttachLocalSource();

    OrderType m_order = OrderType::LEVELS;
    ILevelData* m_levelData = nullptr;
    engine::LifeToken m_levelDataLife;
    FilterByClientId m_levelDataFilter;
    FilterByClientId m_stageDataFilter;
};

}  // namespace BNGameplay
