/*
 * Spawns a pooled currency head whose prefab carries a MeshOutline and checks that the outline
 * ends up both disabled and uninitialised. The two prefabs are written as JSON assets first, then
 * the pool controller is instantiated, a head is taken from it by ID and spawned, and a few frames
 * pass before the outline is read.
 */
#include <gtest/gtest.h>

#include "framework/outline/MeshOutline.h"
#include "framework/outline/OutlineTypes.h"
#include "platform/render/MeshFilter.h"
#include "tests/game/heads/HeadsWorld.h"

namespace {

class HeadOutlineTest : public HeadsWorld {};

TEST_F(HeadOutlineTest, AHeadSwitchesItsOutlineOffSoNoneIsEverPreparedOrDrawn) {
    // The head prefab names MeshOutline by its type string, so the type has to be registered
    // before that prefab is loaded.
    BNGameplay::RegisterOutlineTypes();
    WriteAsset("Resources/Prefabs/OutlinedHead.prefab.json", R"({"id": 1, "name": "Head", "layer": "World",
        "tag": "Currency", "components": [
            {"type": "CircleCollider2D", "fields": {"m_isTrigger": true, "m_radius": 0.5}},
            {"type": "EnemyCurrencyVisual", "fields": {
                "m_model": {"ref": 2, "component": "Transform"},
                "m_meshRenderer": {"ref": 2, "component": "MeshRenderer"},
                "m_meshOutline": {"ref": 2, "component": "MeshOutline"},
                "m_collider2D": {"ref": 1, "component": "CircleCollider2D"}}}],
        "children": [{"id": 2, "name": "Model", "components": [{"type": "MeshFilter"}, {"type": "MeshRenderer"},
            {"type": "MeshOutline"}]}]})");
    WriteAsset("Resources/Prefabs/OutlinedPools.prefab.json",
               R"({"id": 1, "name": "HeadPools", "components": [
        {"type": "EnemyCurrencyVisualPoolController", "fields": {
            "m_templates": [{"asset": "Prefabs/OutlinedHead"}], "m_amount": 2,
            "m_enemyCurrencyDatas": [{"asset": "Heads/Red"}]}}]})");
    auto* pools = engine::Instantiate(
        engine::Resources::Load<EnemyCurrencyVisualPoolController>("Prefabs/OutlinedPools"));
    // The "Heads/Red" data is not written by this test; the fixture has to supply it under the ID
    // "head_red".
    EnemyCurrencyVisual* head = pools->Get("head_red");
    ASSERT_NE(head, nullptr);
    head->Spawn(pools->GetDataFromID("head_red"), {0, 0, 0}, false);
    // Read straight after Spawn, an uninitialised outline would prove little; the frames give an
    // enabled one time to start.
    Step(3);
    auto* outline = head->GetGameObject()->GetComponentInChildren<BNGameplay::MeshOutline>(true);
    ASSERT_NE(outline, nullptr);
    EXPECT_FALSE(outline->IsEnabled());
    EXPECT_FALSE(outline->IsInitialised());
}

}  // namespace
