#include <gtest/gtest.h>

#include "core/facade/Umbrella.h"
#include "core/save/AutoSaveManager.h"
#include "core/save/BucketRotHarvester.h"
#include "platform/engine/Time.h"
#include "platform/storage/PreferencesStore.h"
#include "tests/core/save/SaveTestSupport.h"

using BNCore::AutoSaveManager;
using BNCore::BucketRotHarvester;
using BNCore::JsonValue;

namespace {
// Hands the world's save manager to the facade, as the boot does.
void ConnectFacade(BNCore::SaveDataManager& save) {
    BNCore::CoreServices services;
    services.saveDataManager = BNCore::ServiceRef<BNCore::SaveDataManager>::Borrowed(&save);
    BNCore::Umbrella::Instance().InitialiseCoreUmbrella(services);
}
}  // namespace

TEST_F(SaveTest, AutoSaveOnTheEleventhOneSecondFrameAfterItsEvent) {
    BNCore::SaveDataManager& save = Save();
    ConnectFacade(save);
    engine::GameObject::Create("AutoSave")->AddComponent<AutoSaveManager>();
    int raised = 0;
    const engine::Subscription listener = AutoSaveManager::AutoSaveEvent().Subscribe([&] {
        ++raised;
        // A listener stores its latest state just before the write.
        save.SetInt("tolat_heads_collected", "", 10 + raised);
    });

    Step(10, 1.0);  // 10 s: not yet more than the period
    EXPECT_EQ(raised, 0);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(BucketRotHarvester::BUCKET_KEY));

    Step(1, 1.0);
    EXPECT_EQ(raised, 1);
    const auto table = EnvelopeTable(Entry(BucketRotHarvester::BUCKET_KEY));
    ASSERT_TRUE(table);
    EXPECT_EQ(*table->Find("tolat_heads_collected"), JsonValue(11));
    EXPECT_FALSE(engine::PlayerPrefs::Bound()->IsDirty());

    // The timer starts again from zero.
    Step(10, 1.0);
    EXPECT_EQ(raised, 1);
    Step(1, 1.0);
    EXPECT_EQ(raised, 2);
}

TEST_F(SaveTest, AutoSaveRunsOnUnscaledTimeAndItsAuthoredPeriod) {
    ConnectFacade(Save());
    auto* autoSave = engine::GameObject::Create("AutoSave")->AddComponent<AutoSaveManager>();
    autoSave->SetAutoSaveEveryXMs(2000);
    int raised = 0;
    const engine::Subscription listener = AutoSaveManager::AutoSaveEvent().Subscribe([&] { ++raised; });
    engine::Time::SetTimeScale(0.0f);  // paused game: the auto-save still runs
    Step(4, 0.5);
    EXPECT_EQ(raised, 0);
    Step(1, 0.5);
    EXPECT_EQ(raised, 1);
}

TEST_F(SaveTest, AutoSaveBeforeTheBootOnlyRaisesItsEvent) {
    Save().SetInt("tolat_heads_collected", "", 1);  // a manager the facade does not know
    engine::GameObject::Create("AutoSave")->AddComponent<AutoSaveManager>();
    int raised = 0;
    const engine::Subscription listener = AutoSaveManager::AutoSaveEvent().Subscribe([&] { ++raised; });
    Step(11, 1.0);
    EXPECT_EQ(raised, 1);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(BucketRotHarvester::BUCKET_KEY));
}

// Pause and quit write the buckets too; the records that listeners keep up to date only on the
// auto-save event must be stored first, or a quit would save stale ones.
TEST_F(SaveTest, PauseAndQuitRaiseTheAutoSaveEventBeforeWriting) {
    BNCore::SaveDataManager& save = Save();
    int raised = 0;
    const engine::Subscription listener = AutoSaveManager::AutoSaveEvent().Subscribe(
        [&] { save.SetInt("tolat_heads_collected", "", 100 + ++raised); });

    save.DoOnApplicationPause(false);  // resuming writes nothing
    EXPECT_EQ(raised, 0);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(BucketRotHarvester::BUCKET_KEY));

    save.DoOnApplicationPause(true);
    ASSERT_EQ(raised, 1);
    auto table = EnvelopeTable(Entry(BucketRotHarvester::BUCKET_KEY));
    ASSERT_TRUE(table);
    EXPECT_EQ(*table->Find("tolat_heads_collected"), JsonValue(101));

    save.DoOnApplicationQuit();
    ASSERT_EQ(raised, 2);
    table = EnvelopeTable(Entry(BucketRotHarvester::BUCKET_KEY));
    ASSERT_TRUE(table);
    EXPECT_EQ(*table->Find("tolat_heads_collected"), JsonValue(102));
}
