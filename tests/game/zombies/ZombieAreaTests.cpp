/*
 * Follows a zombie area through its life: it spawns from texture and markers, draws in batches,
 * takes kills, saves its survivors and rebuilds them in a later stage. The tests act through the
 * fixture's stage and judge by the collections, the recorded draws, the log and the saved text.
 * Hits need the game clock to run past the hit interval first. A stage that is to be followed by
 * another is destroyed and stepped once, so that the two never overlap.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/brenlo/Brenlo.h"
#include "core/save/AutoSaveManager.h"
#include "game/events/GameplayEvents.h"
#include "game/zombies/ZombiesState.h"
#include "platform/engine/RecordSerializer.h"
#include "tests/game/zombies/CrowdFixture.h"

namespace {

using engine::Color;
using engine::Vector2;
using engine::Vector3;

// Pure colours take the chance out of the type: red always gives type 0, green type 1, and black
// no zombie.
const Color RED{1, 0, 0, 1};
const Color GREEN{0, 1, 0, 1};
const Color BLACK{0, 0, 0, 1};

class ZombieAreaTest : public CrowdTest {
protected:
    // Runs the game clock past every zombie's hit interval.
    void WaitOutHitInterval() { Step(40, 1.0 / 60.0); }

    // The record as stored for level 0, the level every stage here plays.
    std::string SavedText() { return Brenlo::GetString(ZombieArea::SAVE_KEY, "", ZombieArea::SaveSubKey(0)); }
};

// Drops z, because spacing and clear radius are measured in the play plane.
Vector2 PlanePosition(const Zombie* zombie) {
    const Vector3 p = zombie->GetTransform()->GetPosition();
    return {p.x, p.y};
}

TEST_F(ZombieAreaTest, SpawnsTheTextureTypesWithPoissonSpacingAroundItsMarkersAndDrawsInBatches) {
    // Left half red (type 0), right half green (type 1).
    SetLevelTexture(2, 1, {RED, GREEN});
    Stage stage = BuildStage();
    // The marker sits on the border of the two halves, so its clear radius cuts into both. Its
    // type has no colour in the texture, which makes its zombie easy to tell apart.
    SingleZombieMarker* marker = AddMarker(stage, 2, {5.0f, 3.0f, 0.0f}, 3.0f);
    ZombieAreaController* announced = nullptr;
    // Subscribed before Activate, because the event is sent while the stage starts.
    auto listening = ZombieAreaController::ZombieAreaChanged.Subscribe(
        [&announced](ZombieAreaController* controller) { announced = controller; });
    Activate(stage);

    EXPECT_TRUE(stage.controller->IsInitialised());
    EXPECT_EQ(announced, stage.controller);
    EXPECT_EQ(ZombieAreaController::CurrentInstance(), stage.controller);
    const auto& collections = stage.area->GetZombieCollections();
    ASSERT_EQ(collections.size(), 3u);
    for (int c = 0; c < 3; ++c) {
        EXPECT_EQ(collections[static_cast<size_t>(c)].m_zombieDefID, c);
        const std::vector<Zombie*> zombies = Zombies(stage.area, c);
        for (size_t i = 0; i < zombies.size(); ++i) {
            // A zombie's ID is its place within its own collection, so IDs repeat from one
            // collection to the next.
            EXPECT_EQ(zombies[i]->GetID(), static_cast<int>(i));
            EXPECT_EQ(zombies[i]->GetCollectionIndex(), c);
            EXPECT_EQ(zombies[i]->GetZombieData(), m_types[static_cast<size_t>(c)]);
            const Vector2 at = PlanePosition(zombies[i]);
            // Arena centre (5, 3): red left of it, green right of it.
            if (c == 0) {
                EXPECT_LE(at.x, 5.0f);
            }
            if (c == 1) {
                EXPECT_GE(at.x, 5.0f);
            }
            // Type 2 is left out because the marker's own zombie stands at the centre of the
            // cleared circle.
            if (c < 2) {
                EXPECT_GE(Vector2::Distance(at, {5.0f, 3.0f}), 3.0f) << "inside the marker's clear radius";
            }
            // Each pair within a collection is compared once. The small allowance covers rounding
            // in the distance.
            for (size_t j = 0; j < i; ++j)
                EXPECT_GE(Vector2::Distance(at, PlanePosition(zombies[j])), m_types[0]->radius - 1e-4f);
        }
    }
    EXPECT_GT(collections[0].m_zombies.size(), 20u);
    EXPECT_GT(collections[1].m_zombies.size(), 20u);
    ASSERT_EQ(collections[2].m_zombies.size(), 1u);  // the marker's zombie only: no blue in the texture
    // The marker's object is switched off once its zombie has taken its place.
    EXPECT_FALSE(marker->GetGameObject()->IsActiveSelf());

    // One instanced draw per batch, of the repacked mesh and the type's material.
    const auto& draws = LastFrame().draws;
    // Each of the three collections is far below the batch limit, so there is one draw per type,
    // in the order of the collections.
    ASSERT_EQ(draws.size(), 3u);
    for (size_t c = 0; c < 3; ++c) {
        EXPECT_TRUE(draws[c].instanced);
        EXPECT_EQ(draws[c].materialName, "Crowd" + std::to_string(c));
        EXPECT_EQ(draws[c].meshName, "ZombieMesh" + std::to_string(c) + ":repacked");
        EXPECT_EQ(draws[c].instanceCount, static_cast<int>(collections[c].m_zombies.size()));
        // Each instance needs its own data entry as well as its matrix.
        EXPECT_EQ(DataOf(draws[c]).size(), collections[c].m_zombies.size());
        EXPECT_EQ(draws[c].matrices.front(),
                  collections[c].m_zombies.front()->GetTransform()->GetLocalToWorldMatrix());
    }
    EXPECT_FLOAT_EQ(m_types[0]->material->GetFloat("AnimDuration"), 0.5f);

    stage.controller->UpdatePlayerPosInAreas({1, 2, 3});
    // The position is written to the outline material with 0 as its fourth component.
    EXPECT_EQ(m_types[1]->outlineMaterial->GetVector("PlayerPos"), engine::Vector4(1, 2, 3, 0));
}

TEST_F(ZombieAreaTest, BatchesHoldAtMost1022AndAKillHidesOnlyItsSlot) {
    SetLevelTexture(1, 1, {RED});
    struct Case {
        int zombies;
        std::vector<int> batchSizes;
    };
    // A batch that reaches 1022 is closed and a new one opened at once, so exactly 1022 zombies
    // leave an empty second batch, while 1021 do not. 2045 is 1022 + 1022 + 1.
    for (const Case& c : {Case{1021, {1021}}, Case{1022, {1022, 0}}, Case{2045, {1022, 1022, 1}}}) {
        // Without Poisson spacing the area spawns exactly the number asked for, which these cases
        // depend on.
        Stage stage = BuildStage(false, c.zombies);
        Activate(stage);
        const auto& collections = stage.area->GetZombieCollections();
        ASSERT_EQ(collections.size(), 1u);
        ASSERT_EQ(collections[0].m_batches.size(), c.batchSizes.size()) << c.zombies;
        std::vector<int> drawn;
        for (const auto& draw : LastFrame().draws) drawn.push_back(draw.instanceCount);
        std::vector<int> expected;
        for (int size : c.batchSizes)
            if (size > 0) expected.push_back(size);  // an empty batch draws nothing
        EXPECT_EQ(drawn, expected) << c.zombies;
        if (c.zombies == 2045) {
            std::vector<std::shared_ptr<ZombieData>> killed;
            auto listening = GameplayEvents::ZombieKilled.Subscribe(
                [&killed](std::shared_ptr<ZombieData> type) { killed.push_back(type); });
            // 40 frames of 1/60 s make about 0.67 s, more than the hit time of 0.5 s, so the hit
            // below counts.
            WaitOutHitInterval();
            // Number 1500 lies in the second batch, at slot 1500 - 1022 = 478.
            Zombie* zombie = Zombies(stage.area, 0)[1500];
            zombie->Hit(25.0f);
            EXPECT_TRUE(zombie->IsDead());
            EXPECT_FALSE(zombie->GetGameObject()->IsActiveSelf());
            // One kill sends one event, and it carries the type of the zombie.
            ASSERT_EQ(killed.size(), 1u);
            EXPECT_EQ(killed[0], m_types[0]);
            Step();
            const auto& draws = LastFrame().draws;
            ASSERT_EQ(draws.size(), 3u);
            // The second component of the data marks a zombie as shown, 1, or hidden, 0. The dead
            // one keeps its slot, so the others do not shift and a slot can still be worked out
            // from the ID.
            EXPECT_FLOAT_EQ(DataOf(draws[1])[1500 - 1022].y, 0.0f);
            for (size_t b = 0; b < 3; ++b)
                for (size_t k = 0; k < DataOf(draws[b]).size(); ++k)
                    if (b != 1 || k != 1500 - 1022) {
                        // An assertion stops at the first wrong slot instead of reporting up to
                        // two thousand of them.
                        ASSERT_FLOAT_EQ(DataOf(draws[b])[k].y, 1.0f);
                    }
        }
        // The step completes the destruction, so the next case's frame holds only its own draws.
        engine::Object::Destroy(stage.root);
        Step();
    }
}

TEST_F(ZombieAreaTest, ABlackTextureLeavesOnlyTheMarkersZombies) {
    SetLevelTexture(1, 1, {BLACK});
    Stage stage = BuildStage();
    AddMarker(stage, 1, {0, 0, 0}, 0.5f);
    AddMarker(stage, 1, {2, 0, 0}, 0.5f);
    Activate(stage);
    const auto& collections = stage.area->GetZombieCollections();
    // Only types that have zombies get a collection, so here index 0 holds type 1. Code that needs
    // the type must read m_zombieDefID and not the index.
    ASSERT_EQ(collections.size(), 1u);
    EXPECT_EQ(collections[0].m_zombieDefID, 1);
    EXPECT_EQ(collections[0].m_zombies.size(), 2u);
}

TEST_F(ZombieAreaTest, AutoSaveThenRestartBringsBackExactlyTheSurvivorsInTheirOrder) {
    SetLevelTexture(2, 1, {RED, GREEN});
    Stage first = BuildStage();
    Activate(first);
    // Without this wait the hits below would fall inside the interval after spawning.
    WaitOutHitInterval();
    std::vector<Zombie*> reds = Zombies(first.area, 0);
    std::vector<Zombie*> greens = Zombies(first.area, 1);
    ASSERT_GT(reds.size(), 3u);
    reds[0]->Hit(100.0f);
    reds[2]->Hit(100.0f);
    greens[1]->Hit(100.0f);
    greens[0]->Hit(4.0f);  // hurt, not killed: comes back at full health

    // Collected type by type and in ID order, the order in which the record lists them.
    std::vector<Vector3> survivors;
    for (const auto* list : {&reds, &greens})
        for (const Zombie* zombie : *list)
            if (!zombie->IsDead()) survivors.push_back(zombie->GetTransform()->GetPosition());

    // The event makes the area write its record, and Save then passes the record on to the
    // preferences store.
    BNCore::AutoSaveManager::AutoSaveEvent().Send();
    Brenlo::Save();
    const std::string text = SavedText();
    // Searching backwards from position 0 can only match at the start, so this is a test for a
    // prefix.
    EXPECT_EQ(text.rfind("{\"m_zombieTypes\":[0,1],\"m_zombieCounts\":[", 0), 0u) << text;
    EXPECT_NE(text.find("\"m_zombiePositions\":[{\"x\":"), std::string::npos);
    // What reached the preferences store is what a later start reads.
    EXPECT_EQ(Restart()->GetString(ZombieArea::SAVE_KEY, ZombieArea::SaveSubKey(0), ""), text);

    engine::Object::Destroy(first.root);
    Step();
    Stage second = BuildStage();
    // In an area that spawns anew this marker would add a zombie of type 2. It is there to show
    // that a rebuilt area adds none.
    SingleZombieMarker* marker = AddMarker(second, 2, {5, 3, 0}, 3.0f);
    // Clears the first stage's messages, so the line found below must come from the second.
    ClearLog();
    Activate(second);

    EXPECT_TRUE(LogContains(engine::LogLevel::Info, "Deleting 0 zombies"));
    EXPECT_TRUE(marker->GetGameObject()->IsActiveSelf());  // markers are not read when rebuilding
    const auto& collections = second.area->GetZombieCollections();
    ASSERT_EQ(collections.size(), 2u);
    EXPECT_EQ(collections[0].m_zombies.size(), reds.size() - 2);
    EXPECT_EQ(collections[1].m_zombies.size(), greens.size() - 1);
    // Runs on through both collections, because the survivors are one flat list.
    size_t k = 0;
    for (int c = 0; c < 2; ++c) {
        const std::vector<Zombie*> zombies = Zombies(second.area, c);
        for (size_t i = 0; i < zombies.size(); ++i, ++k) {
            // The gaps left by the dead are closed and IDs start again from 0: the red that had ID
            // 1 now has 0.
            EXPECT_EQ(zombies[i]->GetID(), static_cast<int>(i));
            EXPECT_FLOAT_EQ(zombies[i]->GetCurrentHealth(), 10.0f);
            // Exact equality: x and y come through the text form unchanged, and z, which the
            // record does not hold, comes out the same too.
            EXPECT_EQ(zombies[i]->GetTransform()->GetPosition(), survivors[k]);
        }
    }
    EXPECT_EQ(k, survivors.size());
}

TEST_F(ZombieAreaTest, ASavedCrowdThatDoesNotFitIsLoggedAndTheAreaSpawnsAnew) {
    SetLevelTexture(1, 1, {RED});
    // In order: text that cannot be parsed, a type beyond the area's three, more zombies than
    // positions, fewer counts than types, a negative count, and a string where a list belongs.
    const std::string cases[] = {
        "not json at all",
        R"({"m_zombieTypes": [0, 7], "m_zombieCounts": [1, 1], "m_zombiePositions": [{"x": 0, "y": 0}, {"x": 1, "y": 1}]})",
        R"({"m_zombieTypes": [0], "m_zombieCounts": [3], "m_zombiePositions": [{"x": 0, "y": 0}]})",
        R"({"m_zombieTypes": [0, 1], "m_zombieCounts": [1], "m_zombiePositions": [{"x": 0, "y": 0}]})",
        R"({"m_zombieTypes": [0], "m_zombieCounts": [-1], "m_zombiePositions": []})",
        R"({"m_zombieTypes": "zero", "m_zombieCounts": [], "m_zombiePositions": []})",
    };
    for (const std::string& text : cases) {
        // The bad record must be in place before the stage is activated, since the area looks for
        // a saved crowd when it starts.
        Brenlo::SetString(ZombieArea::SAVE_KEY, text, ZombieArea::SaveSubKey(0));
        ClearLog();
        Stage stage = BuildStage();
        Activate(stage);
        EXPECT_TRUE(LogContains(engine::LogLevel::Error, "spawning anew")) << text;
        // None of the records lists more than two positions, so a crowd above 20 must have come
        // from the texture.
        EXPECT_GT(ZombieCount(stage.area), 20) << text;
        engine::Object::Destroy(stage.root);
        Step();
    }
}

}  // namespace
