/*
 * Follows zombie heads from the pool through dropping, recording, collecting, saving and restoring
 * to their return when a stage unloads. The fixture adds a record object to HeadsWorld, and heads
 * spawned while it exists show up in its entries in spawning order. The tests compare a head's
 * transform, the record's entries in memory and the saved list, which can differ on purpose.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/save/AutoSaveManager.h"
#include "game/events/GameplayEvents.h"
#include "platform/math/Random.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "tests/game/heads/HeadsWorld.h"

namespace {

using Entry = CollectableSaveController::CollectableData;

class HeadsTest : public HeadsWorld {
protected:
    // The object is placed before its first frame, because the record restores heads at its start
    // from positions local to itself.
    CollectableSaveController* MakeRecord(engine::Vector3 position = {0, 0, 0}) {
        engine::GameObject* object = engine::GameObject::Create("Collectables");
        object->GetTransform()->SetPosition(position);
        auto* record = object->AddComponent<CollectableSaveController>();
        Step();  // starts: reads the level's record
        return record;
    }

    // Height runs towards negative z: a drop peaks at -8 and comes to rest at -0.4.
    static float Z(const EnemyCurrencyVisual* head) { return head->GetTransform()->GetPosition().z; }
    static std::vector<Entry> Saved() {
        return Brenlo::GetList<Entry>(CollectableSaveController::SAVED_COLLECTABLES, "0");
    }
};

TEST_F(HeadsTest, GetGivesATintedHeadOnlyForAKnownCurrencyWithAMaterial) {
    EXPECT_EQ(m_pools->Get("head_gone"), nullptr);
    EXPECT_EQ(m_pools->Get("head_plain"), nullptr);  // no material
    EnemyCurrencyVisual* head = m_pools->Get("head_blue");
    ASSERT_TRUE(head);
    EXPECT_TRUE(head->GetGameObject()->IsActiveInHierarchy());
    auto* renderer = head->GetModel()->GetGameObject()->GetComponent<engine::MeshRenderer>();
    // The renderer holds the currency's own material, so heads of one currency share it and no
    // copy is made for each.
    EXPECT_EQ(renderer->GetSharedMaterial(), m_pools->GetDataFromID("head_blue")->currencyMaterial);
    // The list follows the order of the pool's data and includes head_plain, although Get gives no
    // head for it.
    EXPECT_EQ(m_pools->GetAllActiveCurrencyIDs(),
              (std::vector<std::string>{"head_red", "head_blue", "head_plain"}));
}

TEST_F(HeadsTest, TakingAHeadLeavesTheSharedRandomSequenceAlone) {
    engine::Random::InitState(7);
    const float first = engine::Random::Value();
    const float second = engine::Random::Value();
    // The same seed repeats the same two values. If taking a head drew from this sequence, the
    // next value would no longer equal second.
    engine::Random::InitState(7);
    EXPECT_EQ(engine::Random::Value(), first);
    ASSERT_TRUE(m_pools->Get("head_red"));
    EXPECT_EQ(engine::Random::Value(), second);
}

TEST_F(HeadsTest, AFreshDropRisesEightThenRestsAndIsRecordedAtItsRestingDepth) {
    CollectableSaveController* record = MakeRecord();
    EnemyCurrencyVisual* head = Drop("head_red", {2, 3, 0});
    ASSERT_TRUE(head);
    Step(60, 1.0 / 60.0);
    EXPECT_NEAR(Z(head), -8.0f, 0.01f);  // the top of the arc
    EXPECT_EQ(head->GetModel()->GetLocalScale(), engine::Vector3::one);
    // 60 + 70 frames make about 2.17 s in all, by which time the head has landed.
    Step(70, 1.0 / 60.0);
    EXPECT_FLOAT_EQ(Z(head), -0.4f);
    EXPECT_FLOAT_EQ(head->GetTransform()->GetPosition().x, 2.0f);
    ASSERT_EQ(record->GetEntries().size(), 1u);
    EXPECT_EQ(record->GetEntries()[0].zombieType, "head_red");
    // The record stands at the origin, so its local positions equal world positions. The depth is
    // the resting -0.4 and not the 0 given to Drop.
    EXPECT_EQ(record->GetEntries()[0].collectablePosition, engine::Vector3(2, 3, -0.4f));

    // A head restored from the record is placed where it lay and recorded there.
    EnemyCurrencyVisual* restored = m_pools->Get("head_blue");
    restored->Spawn(m_pools->GetDataFromID("head_blue"), {1, 1, -0.4f}, true);
    Step(30);
    EXPECT_FLOAT_EQ(Z(restored), -0.4f);
    EXPECT_EQ(record->GetEntries()[1].collectablePosition, engine::Vector3(1, 1, -0.4f));
}

TEST_F(HeadsTest, CollectingStopsTheDropButNotTheScaleAndInvalidatesTheEntry) {
    CollectableSaveController* record = MakeRecord();
    EnemyCurrencyVisual* head = Drop("head_red", {0, 0, 0});
    Step(3, 0.01);
    // Makes sure the model is still growing when the head is collected; otherwise the full scale
    // checked below would prove nothing.
    ASSERT_LT(head->GetModel()->GetLocalScale().x, 1.0f);
    head->OnCurrencyCollected();
    const float z = Z(head);
    Step(20, 0.01);
    EXPECT_FLOAT_EQ(Z(head), z);
    EXPECT_EQ(head->GetModel()->GetLocalScale(), engine::Vector3::one);
    EXPECT_TRUE(head->IsCollected());
    EXPECT_FALSE(head->GetGameObject()->GetComponent<engine::Collider2D>()->IsEnabled());
    EXPECT_FALSE(record->GetEntries()[0].isValid);
}

TEST_F(HeadsTest, TheSavedRecordHoldsOnlyLyingHeadsAndRestoresThemWhereTheyLay) {
    CollectableSaveController* record = MakeRecord({10, 0, 0});
    EnemyCurrencyVisual* red = Drop("head_red", {11, 2, 0});
    EnemyCurrencyVisual* blue = Drop("head_blue", {12, 4, 0});
    Drop("head_red", {13, 6, 0})->OnCurrencyCollected();
    record->CollectableSpawned("head_gone", {14, 0, -0.4f});  // a currency the game no longer knows
    Step(130, 1.0 / 60.0);
    // The event comes first so that the record can put its list into the store, which Save then
    // writes out for the restart to read.
    BNCore::AutoSaveManager::AutoSaveEvent().Send();
    Brenlo::Save();
    EXPECT_EQ(record->GetEntries().size(), 4u);  // memory keeps every index the heads hold

    const std::vector<Entry> saved = Saved();
    // Four entries less the collected one. The unknown currency is still saved, because saving
    // goes by isValid alone; it is dropped on loading.
    ASSERT_EQ(saved.size(), 3u);
    for (const Entry& entry : saved) EXPECT_TRUE(entry.isValid);
    // World (11, 2) less the record's own (10, 0) gives (1, 2).
    EXPECT_EQ(saved[0].collectablePosition, engine::Vector3(1, 2, -0.4f));  // local to the record
    EXPECT_EQ(Restart()->GetList<Entry>(CollectableSaveController::SAVED_COLLECTABLES, "0").size(), 3u);

    // The places are copied before the heads go back, since the next record may take the same
    // heads from the pool.
    const engine::Vector3 redAt = red->GetTransform()->GetPosition();
    const engine::Vector3 blueAt = blue->GetTransform()->GetPosition();
    // The record goes before the heads are returned, so returning them cannot change its entries.
    engine::Object::DestroyImmediate(record->GetGameObject());
    red->Return();
    blue->Return();
    CollectableSaveController* next = MakeRecord({10, 0, 0});
    ASSERT_EQ(next->GetEntries().size(), 2u);  // the unknown currency is skipped
    EXPECT_EQ(next->GetEntries()[0].zombieType, "head_red");
    EXPECT_EQ(next->GetEntries()[1].zombieType, "head_blue");
    std::vector<engine::Vector3> lying;
    for (EnemyCurrencyVisual* head : m_pools->GetGameObject()->GetComponentsInChildren<EnemyCurrencyVisual>())
        if (!head->IsCollected()) lying.push_back(head->GetTransform()->GetPosition());
    ASSERT_EQ(lying.size(), 2u);
    // The pool's children need not be in the record's order, so each place is searched for instead
    // of compared by index.
    EXPECT_NE(std::find(lying.begin(), lying.end(), redAt), lying.end());
    EXPECT_NE(std::find(lying.begin(), lying.end(), blueAt), lying.end());
}

TEST_F(HeadsTest, AStageUnloadReturnsOnlyTheHeadsLyingInTheWorld) {
    CollectableSaveController* record = MakeRecord();
    EnemyCurrencyVisual* lying = Drop("head_red", {1, 0, 0});
    EnemyCurrencyVisual* collected = Drop("head_blue", {2, 0, 0});
    collected->OnCurrencyCollected();
    Step(10);
    GameplayEvents::SendLevelUnloadedEvent();
    EXPECT_FALSE(lying->GetGameObject()->IsActiveSelf());
    EXPECT_EQ(lying->GetTransform()->GetParent(), m_pools->GetTransform());
    // A collected head no longer lies in the world, so the unload leaves it active.
    EXPECT_TRUE(collected->GetGameObject()->IsActiveSelf());
    EXPECT_TRUE(record->GetEntries()[0].isValid);  // it is restored at the level's next start
    // Back in its pool it rises no further: a pooled head keeps its place until it is taken again.
    const engine::Vector3 at = lying->GetTransform()->GetPosition();
    Step(60);
    EXPECT_EQ(lying->GetTransform()->GetPosition(), at);
}

}  // namespace
