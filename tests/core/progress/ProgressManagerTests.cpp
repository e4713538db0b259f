/*
 * Checks level and stage progress together with the events it reports. The fixture fills the
 * facade with a save manager, a recording analytics manager and an event maker before a
 * ProgressManager is created. Closed analytics events and the LevelCompleted event go into one
 * journal, so a single comparison covers both content and order. BootFacade takes a world so that
 * the restart test can boot a second one over the same stored preferences.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/events/GameCoreEvents.h"
#include "core/facade/Umbrella.h"
#include "core/facade/services/IAnalyticsManager.h"
#include "core/progress/LevelProgressEvents.h"
#include "core/progress/ProgressManager.h"
#include "core/save/ProjectSaveDataInterface.h"
#include "core/save/SaveDataManager.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "settings/analytics/AnalyticParameterTypes.h"
#include "settings/analytics/GameLevelProgressSchema.h"
#include "tests/support/TestWorld.h"

namespace {

using BNAnalytics::GameLevelProgressSchema;
using BNGameCore::ProgressManager;
using P = BNAnalytics::AnalyticParameterTypes;

// Keeps every closed event, and a note of the level-completed event, in the order they came.
class RecordingAnalytics final : public BNCore::IAnalyticsManager {
public:
    // The journal is held by reference, so the vector must outlive this object.
    explicit RecordingAnalytics(std::vector<std::string>& journal) : m_journal(journal) {}
    void Initialise() override {}
    void AddClosedEvent(std::shared_ptr<BNAnalytics::BaseSchema> event) override {
        const auto& schema = static_cast<const BNAnalytics::BaseSchema&>(*event);
        // One line per event: name, level, stage and state, such as "game_level_progress 2 7
        // start". ProgressTest::Event builds the same format, so the two must change together.
        m_journal.push_back(schema.EventName() + " " +
                            std::to_string(schema.GetDictValue<P::GameLevelValue, int32_t>()) + " " +
                            std::to_string(schema.GetDictValue<P::GameStageValue, int32_t>()) + " " +
                            schema.GetDictValue<P::GameStageContext, std::string>());
    }
    void AddOpenEvent(std::shared_ptr<BNAnalytics::OpenSchema>) override {}
    void AddDebugEvent(std::shared_ptr<BNAnalytics::OpenSchema>) override {}
    int AddEventWithKey(std::shared_ptr<BNAnalytics::BaseSchema>) override { return -1; }
    int AddDebugEventWithKey(std::shared_ptr<BNAnalytics::BaseSchema>) override { return -1; }
    // The joining calls run the maker each time and keep nothing, so two calls never share an
    // event.
    std::shared_ptr<BNAnalytics::OpenSchema> GetOrJoinEvent(std::type_index,
                                                            const EventFactory& make) override {
        return make();
    }
    std::shared_ptr<BNAnalytics::OpenSchema> GetOrJoinEventWithKey(std::type_index, int,
                                                                   const EventFactory& make) override {
        return make();
    }
    void CloseEvent(std::type_index) override {}
    void CloseEventWithKey(std::type_index, int) override {}
    void AppSuspendHasBegun(bool) override {}
    void DoOnApplicationPause(bool) override {}
    void FlushSession() override {}

private:
    std::vector<std::string>& m_journal;
};

// What the analytics module registers at start-up.
void RegisterLevelProgressEvents(engine::World& world) {
    world.Service<BNGameCore::LevelProgressEvents>().SetMaker(
        [](int32_t level, int32_t stage, BNGameCore::LevelProgressState state) {
            // The state is converted by number, so both enums must give the same value to the same
            // state.
            return std::make_shared<GameLevelProgressSchema>(
                level, stage, static_cast<GameLevelProgressSchema::ProgressState>(state));
        });
}

class ProgressTest : public TestWorld {
protected:
    ProgressTest() {
        BootFacade(World());
        m_levelCompleted = BNGameCore::GameCoreEvents::LevelCompleted.Subscribe(
            [this] { m_journal.push_back("LevelCompleted"); });
    }

    // The boot's part: save buckets, the analytics manager and the event maker in the facade.
    void BootFacade(engine::World& world) {
        auto* hook = engine::GameObject::Create("Boot")->AddComponent<BNCore::ProjectSaveDataInterface>();
        auto& save = world.Service<BNCore::SaveDataManager>();
        save.Initialise(hook);
        BNCore::CoreServices services;
        services.saveDataManager = BNCore::ServiceRef<BNCore::SaveDataManager>::Borrowed(&save);
        BNCore::Umbrella& facade = BNCore::Umbrella::Instance();
        facade.InitialiseCoreUmbrella(services);
        facade.InitialiseAnalyticsUmbrella(std::make_shared<RecordingAnalytics>(m_journal));
        // The maker is set on a service of the given world, so each booted world needs its own
        // registration.
        RegisterLevelProgressEvents(world);
    }

    static std::string Event(int level, int stage, const std::string& state) {
        return "game_level_progress " + std::to_string(level) + " " + std::to_string(stage) + " " + state;
    }

    std::vector<std::string> m_journal;

private:
    // Declared after m_journal, so it is destroyed first, while the vector its callback writes to
    // still exists.
    engine::Subscription m_levelCompleted;
};

TEST_F(ProgressTest, FirstRunStartsAtLevelZeroStageZero) {
    ProgressManager progress;
    EXPECT_EQ(progress.GetCurrentLevel(), 0);
    EXPECT_EQ(progress.GetCurrentStage(), 0);
}

TEST_F(ProgressTest, StartAndFailReportTheGivenOrCurrentStage) {
    ProgressManager progress;
    progress.OverrideLevel(2);
    progress.OverrideStage(7);
    progress.StartStage();
    progress.StartStage(4);
    // The stage is the second argument here. The event shows stage 3 while the current stage stays
    // 7.
    progress.FailStage(-1, 3);
    progress.FailStage();
    EXPECT_EQ(m_journal, (std::vector<std::string>{Event(2, 7, "start"), Event(2, 4, "start"),
                                                   Event(2, 3, "fail"), Event(2, 7, "fail")}));
    EXPECT_EQ(progress.GetCurrentStage(), 7);  // reporting changes nothing
}

TEST_F(ProgressTest, CompletingTheLastStageMovesToTheNextLevelAfterLevelCompleted) {
    ProgressManager progress;
    progress.OverrideStage(1);
    // Stage 1 plus one is 2, below the level size of 3, so only the stage advances. The event
    // reports stage 1, the one just completed.
    EXPECT_FALSE(progress.CompleteStage(3));
    EXPECT_EQ(progress.GetCurrentStage(), 2);
    EXPECT_EQ(m_journal, (std::vector<std::string>{Event(0, 1, "complete")}));

    m_journal.clear();
    progress.OverrideLevel(4);
    // Stage 2 plus one reaches 3, so the level goes from 4 to 5 and the stage returns to 0. The
    // event still carries 4 and 2, the values before the change, although it follows
    // LevelCompleted.
    EXPECT_TRUE(progress.CompleteStage(3));
    EXPECT_EQ(progress.GetCurrentLevel(), 5);
    EXPECT_EQ(progress.GetCurrentStage(), 0);
    EXPECT_EQ(m_journal, (std::vector<std::string>{"LevelCompleted", Event(4, 2, "complete")}));

    // The reported stage may be given; the one that advances is always the current one.
    m_journal.clear();
    // A level size of 1 makes stage 0 the last one, so the level advances although the event
    // reports stage 9.
    EXPECT_TRUE(progress.CompleteStage(1, -1, 9));
    EXPECT_EQ(m_journal, (std::vector<std::string>{"LevelCompleted", Event(5, 9, "complete")}));
    EXPECT_EQ(progress.GetCurrentLevel(), 6);
}

TEST_F(ProgressTest, ALevelSizeBelowOneNeverCompletesALevel) {
    ProgressManager progress;
    // Under a plain comparison any stage would reach a size of 0. It has to act as no limit
    // instead: five calls move the stage to 5 and leave the level at 0.
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(progress.CompleteStage(0));
    EXPECT_EQ(progress.GetCurrentStage(), 5);
    EXPECT_EQ(progress.GetCurrentLevel(), 0);
    for (const std::string& line : m_journal) EXPECT_NE(line, "LevelCompleted");
}

TEST_F(ProgressTest, ValuesSurviveARestart) {
    {
        ProgressManager progress;
        progress.OverrideLevel(3);
        progress.OverrideStage(1);
        EXPECT_FALSE(progress.CompleteStage(3));
        // Written out before the second world boots, because that world starts from what the
        // preferences store holds.
        BNCore::Umbrella::Instance().Core()->SaveBucketData();
    }
    engine::World next;  // the next start, over the same preferences store
    BootFacade(next);
    ProgressManager restarted;
    EXPECT_EQ(restarted.GetCurrentLevel(), 3);
    EXPECT_EQ(restarted.GetCurrentStage(), 2);
}

}  // namespace
