/*
 * Checks how a level number is turned into scenes, sizes, ids and custom records from lists held
 * in memory. LoopedLevelIndex() maps numbers past the end back into the list, and LevelDataLocal
 * applies the same looping before it answers. Its tests set a list and, where needed, a buffer,
 * then choose the order with SetOrder(), which decides the list in use and checks it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/levels/LevelDataLocal.h"
#include "framework/levels/LoopedLevelIndex.h"
#include "framework/levels/NotImplementedError.h"
#include "platform/engine/GameObject.h"
#include "tests/support/TestWorld.h"

namespace {

using BNGameplay::LevelDataLocal;
using BNGameplay::LevelOrderType;
using BNGameplay::MultiSceneListData;
using BNGameplay::SceneReference;
using BNGameplay::SimpleSceneListData;
using Names = std::vector<std::string>;

// Two empty record types, so that a lookup by the wrong type can be told from one by the right
// type.
class CustomRecord : public engine::Asset {};
class OtherRecord : public engine::Asset {};

TEST(LoopedLevelIndexTest, PastTheEndTheLastLevelsRepeatAllOfThemWhenNoneAreSet) {
    struct Case {
        int levels, buffer;
        std::vector<int> indexes, expected;
    };
    // Past the end the index is levels - buffer + (index - levels) % buffer. With 10 levels and a
    // buffer of 3, index 13 gives 7 + 3 % 3 = 7. A buffer of zero or less means the whole list,
    // and one larger than the list is cut to its length.
    const Case cases[] = {
        {10, 3, {0, 9, 10, 11, 12, 13}, {0, 9, 7, 8, 9, 7}},
        {10, 0, {10, 11, 12, 13}, {0, 1, 2, 3}},
        {10, -4, {10, 21}, {0, 1}},
        {5, 2, {4, 5, 6, 7}, {4, 3, 4, 3}},
        {5, 7, {5, 6}, {0, 1}},  // never reaches before the first level
        {1, 1, {0, 1, 1000}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        for (size_t i = 0; i < c.indexes.size(); ++i) {
            EXPECT_EQ(BNGameplay::LoopedLevelIndex(c.indexes[i], c.levels, c.buffer), c.expected[i])
                << c.levels << " levels, buffer " << c.buffer << ", level " << c.indexes[i];
        }
    }
    // With no levels there is nothing to loop over, and a negative index is an error rather than
    // something to wrap.
    EXPECT_THROW(BNGameplay::LoopedLevelIndex(0, 0, 0), engine::Error);
    EXPECT_THROW(BNGameplay::LoopedLevelIndex(-1, 5, 0), engine::Error);
}

class LevelDataLocalTest : public TestWorld {
protected:
    LevelDataLocalTest() { m_source = engine::GameObject::Create("Levels")->AddComponent<LevelDataLocal>(); }

    // Builds levels named Level0, Level1 and so on, each with a record of its own, so tests can
    // tell by pointer which level answered. An empty start or final name means that no such scene
    // is loaded.
    static std::shared_ptr<SimpleSceneListData> SimpleList(int count, std::string start = "",
                                                           std::string final = "") {
        auto list = std::make_shared<SimpleSceneListData>();
        list->startScene = SceneReference(std::move(start));
        list->finalScene = SceneReference(std::move(final));
        for (int i = 0; i < count; ++i) {
            SimpleSceneListData::SceneData entry;
            entry.scene = SceneReference("Level" + std::to_string(i));
            entry.m_customData = std::make_shared<CustomRecord>();
            list->levels.push_back(entry);
        }
        return list;
    }
    // The outer list holds the levels, and each inner list holds the scene names of one level.
    // Start, Gap and Final are always set.
    static std::shared_ptr<MultiSceneListData> MultiList(const std::vector<Names>& levels) {
        auto list = std::make_shared<MultiSceneListData>();
        list->startScene = SceneReference("Start");
        list->inbetweenScene = SceneReference("Gap");
        list->finalScene = SceneReference("Final");
        for (const Names& scenes : levels) {
            MultiSceneListData::SceneData entry;
            for (const std::string& name : scenes) entry.scenes.emplace_back(name);
            entry.m_customData = std::make_shared<CustomRecord>();
            list->levels.push_back(entry);
        }
        return list;
    }

    LevelDataLocal* m_source = nullptr;
};

TEST_F(LevelDataLocalTest, SetOrderCutsTheBufferToTheListInUse) {
    m_source->SetSimpleList(SimpleList(5));
    // The buffer has to be set before SetOrder(), the call that cuts it from 7 to 5. With the
    // whole list looping, level 6 becomes 0 + (6 - 5) % 5 = 1.
    m_source->SetLoopedLevelBuffer(7);
    m_source->SetOrder(LevelOrderType::LEVELS);
    EXPECT_EQ(m_source->LoopedLevelBuffer(), 5);
    EXPECT_EQ(m_source->GetScenesInternal(6, 0), (Names{"Level1"}));
    EXPECT_EQ(m_source->GetLevelCount(), 5);
}

TEST_F(LevelDataLocalTest, LevelsGiveOneSceneBetweenTheAuthoredStartAndFinal) {
    m_source->SetSimpleList(SimpleList(3));
    m_source->SetLoopedLevelBuffer(2);
    m_source->SetOrder(LevelOrderType::LEVELS);
    // No start or final scene: exactly the level's own.
    EXPECT_EQ(m_source->GetScenesInternal(0, 0), (Names{"Level0"}));
    EXPECT_EQ(m_source->GetScenesInternal(4, 5), (Names{"Level2"}));  // 4 loops to 2; the stage is not used
    for (const int level : {0, 2, 9}) EXPECT_EQ(m_source->GetLevelSizeInternal(level), 1);
    // The id is taken after looping too: level 3 becomes 1 + 0 % 2 = 1.
    EXPECT_EQ(m_source->GetUniqueIdInternal(3, 0), "Level1");

    // Replacing the list takes effect without another SetOrder().
    m_source->SetSimpleList(SimpleList(3, "Start", "Final"));
    EXPECT_EQ(m_source->GetScenesInternal(1, 0), (Names{"Start", "Level1", "Final"}));
}

TEST_F(LevelDataLocalTest, StagesTakeOneSceneEachAndChunksLoadTogetherWithGapsBetween) {
    m_source->SetMultiList(MultiList({{"a", "b", "c"}, {"d", "", "f"}}));
    m_source->SetOrder(LevelOrderType::LEVELS_WITH_STAGES);
    EXPECT_EQ(m_source->GetScenesInternal(0, 1), (Names{"Start", "b", "Final"}));
    EXPECT_EQ(m_source->GetScenesInternal(1, 1), (Names{"Start", "Final"}));  // an empty name is left out
    EXPECT_EQ(m_source->GetLevelSizeInternal(2), 3);                          // level 2 loops to 0
    // The stage must lie within the level: level 0 has stages 0 to 2, and stages do not loop as
    // levels do.
    EXPECT_THROW(m_source->GetScenesInternal(0, 3), engine::Error);
    EXPECT_EQ(m_source->GetUniqueIdInternal(0, 0), "");

    m_source->SetOrder(LevelOrderType::LEVELS_WITH_CHUNKS);
    // The gap scene stands just between two chunks, never before the first or after the last.
    const Names chunks{"Start", "a", "Gap", "b", "Gap", "c", "Final"};
    EXPECT_EQ(m_source->GetScenesInternal(0, 0), chunks);
    EXPECT_EQ(m_source->GetScenesInternal(0, 2), chunks);  // the same for every stage
    // The stage still selects the id, even though the scenes are the same for each stage.
    EXPECT_EQ(m_source->GetUniqueIdInternal(0, 2), "c");

    // OVERRIDE uses neither list, so these questions get empty answers instead of errors.
    m_source->SetOrder(LevelOrderType::OVERRIDE);
    EXPECT_TRUE(m_source->GetScenesInternal(0, 0).empty());
    EXPECT_EQ(m_source->GetLevelCustomDataAsset(0), nullptr);
    EXPECT_EQ(m_source->GetSeverLevelData(0, 0), nullptr);
}

TEST_F(LevelDataLocalTest,
       CustomDataIsTheLoopedLevelsRecordOfTheAskedTypeAndBackendRecordsAreNotImplemented) {
    auto list = SimpleList(4);
    m_source->SetSimpleList(list);
    m_source->SetLoopedLevelBuffer(1);
    m_source->SetOrder(LevelOrderType::LEVELS);
    // With a buffer of 1 the last level repeats for good: 3 + (9 - 4) % 1 = 3. Comparing pointers
    // shows that the list's own record is handed out, not a copy.
    EXPECT_EQ(m_source->GetLevelCustomData<CustomRecord>(9), list->levels[3].m_customData);
    EXPECT_EQ(m_source->GetLevelCustomData<CustomRecord>(1), list->levels[1].m_customData);
    // A record of another type gives null, not an error, so callers have to check the result.
    EXPECT_EQ(m_source->GetLevelCustomData<OtherRecord>(1), nullptr);
    EXPECT_THROW(m_source->GetSeverLevelData(0, 0), BNGameplay::NotImplementedError);
    EXPECT_THROW(m_source->GetScenesInternal(-1, 0), engine::Error);
}

TEST_F(LevelDataLocalTest, AMissingOrEmptyListInUseIsANamedError) {
    // No list has been set at all here; the rest of the test covers a list that is present but
    // empty.
    EXPECT_THROW(m_source->SetOrder(LevelOrderType::LEVELS), engine::Error);
    m_source->SetMultiList(std::make_shared<MultiSceneListData>());
    try {
        m_source->SetOrder(LevelOrderType::LEVELS_WITH_STAGES);
        // Reached when SetOrder() does not throw; without it the test would pass silently in that
        // case.
        FAIL() << "an empty list was accepted";
    } catch (const engine::Error& e) {
        EXPECT_NE(std::string(e.what()).find("has no levels"), std::string::npos) << e.what();
    }
    EXPECT_THROW(m_source->GetLevelSizeInternal(0), engine::Error);  // never a division by zero
    // The count is the one question that an empty list answers normally.
    EXPECT_EQ(m_source->GetLevelCount(), 0);
}

}  // namespace
