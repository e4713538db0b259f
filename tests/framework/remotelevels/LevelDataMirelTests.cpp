/*
 * Drives a level source with hand-made remote answers and checks the levels, scenes, ids and
 * records it then reports. A source asks its backend for levels while it is being set up; the
 * canned backend keeps the callback, and the test delivers an answer whenever it likes, more than
 * once or after the source is gone. An answer has two parts, records by id and a separate order
 * list, and both are needed to build levels. The order type decides whether a record is a whole
 * level, a chunk of one or a level with several stages.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "apps/rotharvester/bridges/RemoteLevelServerBackend.h"
#include "framework/levels/NotImplementedError.h"
#include "framework/remotelevels/LevelDataMirel.h"
#include "tests/support/TestWorld.h"

namespace {

using BNGameplay::Level;
using BNGameplay::LevelDataMirel;
using BNGameplay::LevelOrderType;
using BNGameplay::RemoteLevelAnswer;

// Answers with what the test queued, at once, as a cached answer would be.
class CannedBackend : public BNGameplay::IRemoteLevelBackend {
public:
    std::optional<int> RepeatLastXLevels() const override { return m_repeat; }
    // Only stores the callback and notes the query. The callback stays in place after use, which
    // lets a test send a second answer to the same request.
    void RequestLevels(const BNGameplay::RemoteLevelQuery& query, Answered answered) override {
        ++m_requests;
        m_cacheTimeOut = query.cacheTimeOut;
        m_answered = std::move(answered);
    }
    // Needs an earlier RequestLevels, because m_answered is empty until then.
    void Answer(const RemoteLevelAnswer& answer) { m_answered(answer); }

    std::optional<int> m_repeat;
    int m_requests = 0;
    int m_cacheTimeOut = 0;
    Answered m_answered;
};

// One id fills both objectID and clientID, so these tests do not show which of the two the source
// reads. Leaving out stages means no stage list at all, which is different from an empty one.
std::shared_ptr<Level> Record(std::string id, std::string type = "",
                              std::optional<std::vector<std::string>> stages = std::nullopt) {
    auto level = std::make_shared<Level>();
    level->objectID = id;
    level->clientID = id;
    level->levelType = std::move(type);
    level->stageIDs = std::move(stages);
    return level;
}

RemoteLevelAnswer Answer(std::vector<std::shared_ptr<Level>> hits, std::vector<std::string> order) {
    RemoteLevelAnswer answer;
    // Keyed by objectID, so the position in hits carries no meaning; the play order comes from the
    // order list alone.
    for (auto& hit : hits) answer.hits[hit->objectID] = hit;
    answer.orderedLevelIDs = std::move(order);
    return answer;
}

class RemoteLevelsTest : public TestWorld {
protected:
    RemoteLevelsTest() {
        // The source hands on only scene names listed here. Each id that a test expects back as a
        // scene must be in this list, and "Unknown" is left out on purpose.
        WriteAsset("Scenes/SceneRegistry.json",
                   R"({"scenes": ["Start", "End", "a", "b", "c", "l1", "l2", "l3", "l4", "s1", "s2"]})");
        m_backend = std::make_shared<CannedBackend>();
    }
    std::unique_ptr<LevelDataMirel> Source(LevelOrderType order, std::optional<int> repeat = std::nullopt) {
        // Set before the source is constructed, so the repeat count is there whenever the source
        // asks for it.
        m_backend->m_repeat = repeat;
        auto source = std::make_unique<LevelDataMirel>(m_backend);
        source->SetOrder(order);
        return source;
    }

    std::shared_ptr<CannedBackend> m_backend;
};

TEST_F(RemoteLevelsTest, ChunkRecordsUpToTheEndStageMakeOneLevelBetweenTheChunks) {
    auto source = Source(LevelOrderType::LEVELS_WITH_CHUNKS);
    EXPECT_EQ(m_backend->m_requests, 1);
    EXPECT_EQ(m_backend->m_cacheTimeOut, 5000);
    source->SetStartEndChunk("Start", "End");
    int updates = 0;
    auto subscription = source->LevelsUpdatedEvent().Subscribe([&] { ++updates; });
    m_backend->Answer(Answer({Record("a"), Record("b"), Record("c", "END_STAGE")}, {"a", "b", "c"}));
    EXPECT_EQ(updates, 1);
    ASSERT_EQ(source->GetLevelCount(), 1);
    // The chunks of a level are kept as one entry with a semicolon after each. GetScenesInternal
    // splits it again and adds the start and end chunks, 1 + 3 + 1 = 5 scenes.
    EXPECT_EQ(source->Scenes()[0], (std::vector<std::string>{"a;b;c;"}));
    EXPECT_EQ(source->GetScenesInternal(0, 0), (std::vector<std::string>{"Start", "a", "b", "c", "End"}));
    // Three records went into this level; the one that closed it, "c", answers for it.
    EXPECT_EQ(source->GetSeverLevelData(0, 0)->objectID, "c");
}

TEST_F(RemoteLevelsTest, LevelsLoopOverTheLastOnesOfTheRemoteBuffer) {
    auto source = Source(LevelOrderType::LEVELS, 2);
    m_backend->Answer(
        Answer({Record("l1"), Record("l2"), Record("l3"), Record("l4")}, {"l1", "l2", "l3", "l4"}));
    EXPECT_EQ(source->LoopedLevelBuffer(), 2);
    // With four levels and a buffer of two, indexes past the end cycle over 2 and 3: 4 gives 2 and
    // 5 gives 3.
    EXPECT_EQ(source->LevelAdjuster(4), 2);
    EXPECT_EQ(source->LevelAdjuster(5), 3);
    // The id is made from the adjusted index, not from the record's name: 2 + (9 - 4) % 2 = 3, so
    // "l3s0" stands for the level whose record is "l4".
    EXPECT_EQ(source->GetUniqueIdInternal(9, 0), "l3s0");
    EXPECT_EQ(source->GetScenesInternal(4, 0), (std::vector<std::string>{"l3"}));
}

TEST_F(RemoteLevelsTest, TheOrderRecordDecidesAndALaterAnswerReplacesTheLevels) {
    auto source = Source(LevelOrderType::LEVELS);
    int updates = 0;
    auto subscription = source->LevelsUpdatedEvent().Subscribe([&] { ++updates; });
    // The records are given as l1, l2, l3 but the order starts with l3, so index 0 must be l3.
    m_backend->Answer(Answer({Record("l1"), Record("l2"), Record("l3")}, {"l3", "l1", "l2"}));
    EXPECT_EQ(source->GetScenesInternal(0, 0), (std::vector<std::string>{"l3"}));
    m_backend->Answer(Answer({Record("l4")}, {"l4"}));
    EXPECT_EQ(updates, 2);
    // One level, not four: the second answer replaces the first instead of adding to it.
    EXPECT_EQ(source->GetLevelCount(), 1);
    EXPECT_EQ(source->GetScenesInternal(0, 0), (std::vector<std::string>{"l4"}));
}

TEST_F(RemoteLevelsTest, UnsoundAnswersAreSkippedOrIgnored) {
    auto source = Source(LevelOrderType::LEVELS);
    // An id that names no record is skipped.
    m_backend->Answer(Answer({Record("l1")}, {"missing", "l1"}));
    // The skipped id leaves no gap, so l1 moves up to index 0.
    ASSERT_EQ(source->GetLevelCount(), 1);
    EXPECT_TRUE(LogContains(engine::LogLevel::Warning, "missing"));
    // An answer without an order record changes nothing and raises nothing.
    int updates = 0;
    // Subscribed after the first answer, so the counter sees only what the answer without an order
    // does.
    auto subscription = source->LevelsUpdatedEvent().Subscribe([&] { ++updates; });
    RemoteLevelAnswer noOrder;
    noOrder.hits["l2"] = Record("l2");
    m_backend->Answer(noOrder);
    EXPECT_EQ(updates, 0);
    EXPECT_EQ(source->GetScenesInternal(0, 0), (std::vector<std::string>{"l1"}));
    // A scene name the registry does not know is never handed on.
    m_backend->Answer(
        Answer({Record("../../etc/passwd"), Record("Unknown")}, {"../../etc/passwd", "Unknown"}));
    // The registry lookup decides, not the form of the name, so the path and the plain unknown
    // name both give an empty list.
    EXPECT_TRUE(source->GetScenesInternal(0, 0).empty());
    EXPECT_TRUE(source->GetScenesInternal(1, 0).empty());
}

TEST_F(RemoteLevelsTest, StageIndexesAreCheckedAndALevelWithStagesAnswersItsOneRecord) {
    auto source = Source(LevelOrderType::LEVELS_WITH_STAGES);
    m_backend->Answer(Answer({Record("l1", "", std::vector<std::string>{"s1", "s2"})}, {"l1"}));
    EXPECT_EQ(source->GetLevelSizeInternal(0), 2);
    EXPECT_EQ(source->GetScenesInternal(0, 1), (std::vector<std::string>{"s2"}));
    // The stages share the level's single record, so stage 1 also answers l1. Indexes 2 and -1 lie
    // outside the two stages and give no record.
    EXPECT_EQ(source->GetSeverLevelData(0, 1)->objectID, "l1");
    EXPECT_FALSE(source->GetSeverLevelData(0, 2));
    EXPECT_FALSE(source->GetSeverLevelData(0, -1));
    EXPECT_TRUE(source->GetScenesInternal(0, 5).empty());
    EXPECT_THROW(source->GetLevelCustomDataAsset(0), BNGameplay::NotImplementedError);
}

TEST_F(RemoteLevelsTest, NoLevelsMeansNoScenesAndSizeZero) {
    // No answer is sent. The repeat count of 2 is there to show that looping over zero levels
    // gives plain empty results.
    auto source = Source(LevelOrderType::LEVELS, 2);
    EXPECT_EQ(source->GetLevelCount(), 0);
    EXPECT_EQ(source->GetLevelSizeInternal(3), 0);
    EXPECT_TRUE(source->GetScenesInternal(3, 0).empty());
    EXPECT_EQ(source->GetUniqueIdInternal(3, 0), "");
    EXPECT_FALSE(source->GetSeverLevelData(0, 0));
    EXPECT_EQ(source->LevelAdjuster(-1), -1);
}

TEST_F(RemoteLevelsTest, FiltersDropLevelsAndStages) {
    auto source = Source(LevelOrderType::LEVELS_WITH_STAGES);
    m_backend->Answer(Answer({Record("l1", "", std::vector<std::string>{"s1", "s2"}),
                              Record("l2", "", std::vector<std::string>{"s1"})},
                             {"l1", "l2"}));
    // A filter keeps the entries for which it returns true. Dropping s2 leaves both levels with s1
    // alone, so the data filter that rejects s1 then removes them both.
    source->ApplyStageFilter([](const std::string& entry) { return entry != "s2"; });
    EXPECT_EQ(source->Scenes()[0], (std::vector<std::string>{"s1"}));
    source->ApplyDataFilter([](const std::string& entry) { return entry != "s1"; });
    EXPECT_EQ(source->GetLevelCount(), 0);
}

TEST_F(RemoteLevelsTest, AnAnswerAfterTheSourceIsGoneIsDropped) {
    auto source = Source(LevelOrderType::LEVELS);
    // The fixture still owns the backend and its stored callback, so the answer below can arrive
    // after the source is destroyed.
    source.reset();
    m_backend->Answer(Answer({Record("l1")}, {"l1"}));  // must not reach freed memory
    SUCCEED();
}

TEST_F(RemoteLevelsTest, WithoutABackendNothingIsAskedAndTheSourceStaysEmpty) {
    LevelDataMirel source;  // the world's slot is empty
    source.SetOrder(LevelOrderType::LEVELS);
    EXPECT_EQ(source.GetLevelCount(), 0);
    EXPECT_EQ(source.LoopedLevelBuffer(), 0);
    BNGameplay::RemoteLevelServerBackend::Install();
    // Asks a newly made backend, not the one just installed.
    EXPECT_EQ(BNGameplay::RemoteLevelServerBackend().RepeatLastXLevels(), std::nullopt);  // no settings yet
}

}  // namespace
