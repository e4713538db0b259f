/*
 * Loads a level order authored as JSON and asks the LevelOrderManager for scenes, stage counts and
 * records. The fixture registers the types and writes three records and a scene list that refers
 * to them. LoadLevelOrder() then writes a scene with the manager and its LevelDataLocal source on
 * one object and loads it, so the answers pass through asset loading, the source and the manager.
 * Other tests cover lists without levels and a manager without a source.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/FrameworkTypes.h"
#include "framework/levels/LevelOrderManager.h"
#include "framework/levels/MultiSceneListData.h"
#include "framework/levels/NotImplementedError.h"
#include "framework/levels/SimpleSceneListData.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneSystem.h"
#include "platform/engine/TypeInfo.h"
#include "platform/engine/TypeRegistry.h"
#include "tests/support/TestWorld.h"

// A per-level record as the game authors it.
class KillTargetData : public engine::Asset {
public:
    static void Reflect(engine::TypeInfo<KillTargetData>& t) {
        // The name given here is the key in the authored JSON, so the two must match for the value
        // to be loaded.
        t.Field("m_target", &KillTargetData::m_target);
    }
    int m_target = 0;
};

namespace {

using BNGameplay::LevelOrderManager;
using Names = std::vector<std::string>;

class LevelOrderManagerTest : public TestWorld {
protected:
    LevelOrderManagerTest() {
        // The types must be registered before an asset or scene naming them is loaded, because the
        // JSON refers to them by type name.
        BNGameplay::RegisterFrameworkTypes();
        engine::TypeRegistry::Register<KillTargetData>();
        // The targets are 10, 20 and 30, so a value shows which level a record came from.
        for (int i = 0; i < 3; ++i) {
            WriteAsset("Resources/Levels/Data" + std::to_string(i) + ".asset.json",
                       R"({"type": "KillTargetData", "fields": {"m_target": )" +
                           std::to_string(10 * (i + 1)) + "}}");
        }
        // The levels have 2, 1 and 3 scenes, so a stage count also tells which level answered. The
        // final scene has an empty name and the in-between scene is not given, which tests that
        // neither turns up in a scene list.
        WriteAsset("Resources/Levels/Stages.asset.json", R"({"type": "MultiSceneListData", "fields": {
            "startScene": {"m_name": "Camp"}, "finalScene": {"m_name": ""},
            "levels": [
                {"clientId": "one", "scenes": [{"m_name": "A0"}, {"m_name": "A1"}],
                 "m_customData": {"asset": "Levels/Data0"}},
                {"clientId": "two", "scenes": [{"m_name": "B0"}], "m_customData": {"asset": "Levels/Data1"}},
                {"clientId": "three", "scenes": [{"m_name": "C0"}, {"m_name": "C1"}, {"m_name": "C2"}],
                 "m_customData": {"asset": "Levels/Data2"}}]}})");
    }
    // A scene with the manager and its source on one object.
    bool LoadLevelOrder(const std::string& order, const std::string& list, int buffer) {
        // The order, the list path and the buffer are spliced into the JSON as they are. The order
        // is written by its enumerator name, and the list as a path below Resources without its
        // file ending.
        WriteAsset("Scenes/Main.scene.json", R"({"objects": [{"id": 1, "name": "LevelOrder", "components": [
            {"type": "LevelOrderManager", "fields": {"m_order": ")" +
                                                 order + R"("}},
            {"type": "LevelDataLocal", "fields": {"m_multiList": {"asset": ")" +
                                                 list + R"("},
                                                   "m_loopedLevelBuffer": )" +
                                                 std::to_string(buffer) + "}}]}]}");
        return World().Scenes().LoadScene("Main", engine::LoadSceneMode::Single);
    }
};

TEST_F(LevelOrderManagerTest, ScenarioKeysNameLevelAndStage) {
    EXPECT_EQ(LevelOrderManager::GetSenarioKey(0, 0), "l0s0");
    EXPECT_EQ(LevelOrderManager::GetSenarioKey(12, 3), "l12s3");
}

TEST_F(LevelOrderManagerTest, AnAuthoredOrderAnswersScenesStagesAndRecordsWithTheLastLevelsLooping) {
    // Loading has to succeed before Instance() is asked, so that the manager found is the authored
    // one with its source.
    ASSERT_TRUE(LoadLevelOrder("LEVELS_WITH_STAGES", "Levels/Stages", 2));
    LevelOrderManager* order = LevelOrderManager::Instance();
    ASSERT_NE(order, nullptr);
    EXPECT_EQ(order->Order(), LevelOrderManager::OrderType::LEVELS_WITH_STAGES);
    EXPECT_EQ(order->GetlevelCount(), 3);
    EXPECT_EQ(order->LoopedLevelBuffer(), 2);
    // Stage 1 of the first level gives A1 after the start scene, and nothing follows because the
    // final scene has no name.
    EXPECT_EQ(order->GetScenes(0, 1), (Names{"Camp", "A1"}));
    EXPECT_EQ(order->GetStageCount(1), 1);
    // Levels 3, 4, 5 repeat levels 1, 2, 1.
    EXPECT_EQ(order->GetStageCount(4), 3);
    EXPECT_EQ(order->GetScenes(5, 0), (Names{"Camp", "B0"}));
    auto record = order->GetLevelCustomData<KillTargetData>(4);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->m_target, 30);
    // The level does have a record, but not one of this type, so the answer is null.
    EXPECT_EQ(order->GetLevelCustomData<BNGameplay::SimpleSceneListData>(4), nullptr);
    EXPECT_EQ(order->GetServerLevelData(0, 0), nullptr);  // the stage order asks no list for one
    // The filter counts its own calls, so a count still at zero proves that it was not run.
    int filtered = 0;
    order->SetLevelDataFilter([&filtered](const std::string&) { return ++filtered > 0; });
    EXPECT_EQ(filtered, 0);  // the local source ignores filters
}

TEST_F(LevelOrderManagerTest, ChunkOrderAsksItsListForBackendRecordsWhichIsNotImplemented) {
    ASSERT_TRUE(LoadLevelOrder("LEVELS_WITH_CHUNKS", "Levels/Stages", 0));
    LevelOrderManager* order = LevelOrderManager::Instance();
    // In this order the whole level comes back at once, with its chunks side by side.
    EXPECT_EQ(order->GetScenes(2, 0), (Names{"Camp", "C0", "C1", "C2"}));  // no in-between scene authored
    // Listing the levels reaches for the backend records, so the error from the list comes through
    // to the caller instead of a partial result.
    EXPECT_THROW(order->GetAllLevels(), BNGameplay::NotImplementedError);
}

TEST_F(LevelOrderManagerTest, ASceneListWithNoLevelsFailsWithANamedError) {
    WriteAsset("Resources/Levels/Empty.asset.json",
               R"({"type": "MultiSceneListData", "fields": {"levels": []}})");
    // The failure surfaces as a null asset and a logged error, not as an exception, so whoever
    // loads a list has to check for null.
    EXPECT_EQ(engine::Resources::Load<BNGameplay::MultiSceneListData>("Levels/Empty"), nullptr);
    EXPECT_TRUE(LogContains(engine::LogLevel::Error, "a scene list needs at least one level"));

    // Authored without any levels at all: the load fails too, naming the list.
    WriteAsset("Resources/Levels/Bare.asset.json", R"({"type": "MultiSceneListData", "fields": {}})");
    // An absent "levels" field is caught by a different check from an empty one: the message here
    // names the asset, while the one above states the rule for the field.
    EXPECT_EQ(engine::Resources::Load<BNGameplay::MultiSceneListData>("Levels/Bare"), nullptr);
    EXPECT_TRUE(LogContains(engine::LogLevel::Error, "MultiSceneListData 'Levels/Bare' has no levels"));
}

TEST_F(LevelOrderManagerTest, WithoutASourceQuestionsFailWithAnError) {
    // No scene was loaded in this test, yet Instance() still gives a manager. It just has no
    // source to ask, so questions throw.
    LevelOrderManager* order = LevelOrderManager::Instance();
    ASSERT_NE(order, nullptr);
    EXPECT_THROW(order->GetScenes(0, 0), engine::Error);
    // Setting a filter is allowed without a source, unlike asking for scenes, so this call must
    // not throw.
    order->SetStageDataFilter([](const std::string&) { return true; });  // kept, nothing to pass it to
}

}  // namespace
