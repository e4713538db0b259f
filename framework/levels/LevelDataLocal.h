#pragma once
#include <memory>
#include <string>
#include <vector>

#include "framework/levels/ILevelData.h"
#include "framework/levels/MultiSceneListData.h"
#include "framework/levels/SimpleSceneListData.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

namespace BNGameplay {

// The level source over the two authored scene lists, on the level order manager's object: the simple
// list for LEVELS, the multi list for every other order. Scene names that are empty are left out.
//
// A stage outside a level's scenes, a negative level, or a list in use that is missing or empty is
// refused with engine::Error naming it.
class LevelDataLocal : public engine::Component, public ILevelData {
public:
    static void Reflect(engine::TypeInfo<LevelDataLocal>& t);

    // LEVELS: start, the level's scene, final. LEVELS_WITH_STAGES: start, scene `stage` of the level,
    // final. LEVELS_WITH_CHUNKS: start, every scene of the level with the in-between scene between
    // each two, final (the same for every stage). Other orders: none.
    std::vector<std::string> GetScenesInternal(int level, int stage) const override;
    int LoopedLevelBuffer() const override { return m_loopedLevelBuffer; }
    // 1 for LEVELS, else the number of scenes of the level.
    int GetLevelSizeInternal(int level) const override;
    // LEVELS: the level's scene name; LEVELS_WITH_CHUNKS: the name of scene `stage`; else none.
    std::string GetUniqueIdInternal(int level, int stage) const override;
    // Stores the order and cuts the buffer to the level count of the list in use; throws when that
    // list is missing or has no levels (the order stays set, later questions fail the same way).
    void SetOrder(LevelOrderType order) override;
    // LEVELS and LEVELS_WITH_CHUNKS ask their list, which throws NotImplementedError; else none.
    std::shared_ptr<Level> GetSeverLevelData(int level, int stage) const override;
    // Of the list in use; 0 when it is missing.
    int GetLevelCount() const override;
    void ApplyDataFilter(FilterByClientId) override {}
    void ApplyStageFilter(FilterByClientId) override {}
    // Never raised by this source.
    engine::Event<>& LevelsUpdatedEvent() override { return m_levelsUpdatedEvent; }
    // The level's entry's custom data (simple list for LEVELS, multi list for the stage and chunk
    // orders); none for other orders.
    std::shared_ptr<engine::Asset> GetLevelCustomDataAsset(int level) const override;

    LevelOrderType GetOrder() const { return m_order; }
    // Editor-set values, settable from code too (before SetOrder, which cuts the buffer).
    void SetLoopedLevelBuffer(int buffer) { m_loopedLevelBuffer = buffer; }
    void SetSimpleList(std::shared_ptr<SimpleSceneListData> list) { m_simpleList = std::move(list); }
    void SetMultiList(std::shared_ptr<MultiSceneListData> list) { m_multiList = std::move(list); }
    const std::shared_ptr<SimpleSceneListData>& GetSimpleList() const { return m_simpleList; }
    const std::shared_ptr<MultiSceneListData>& GetMultiList() const { return m_multiList; }

private:
    const SimpleSceneListData& Simple() const;
    const MultiSceneListData& Multi() const;
    // Scene `stage` of a level's scenes, checked.
    static const SceneReference& StageScene(const std::vector<SceneReference>& scenes, int level, int stage);

    engine::Event<> m_levelsUpdatedEvent;
    int m_loopedLevelBuffer = 0;
    std::shared_ptr<SimpleSceneListData> m_simpleList;
    std::shared_ptr<MultiSceneListData> m_multiList;
    int m_randomSeedFudge = 0;
    LevelOrderType m_order = LevelOrderType::LEVELS;
};

}  // namespace BNGameplay
