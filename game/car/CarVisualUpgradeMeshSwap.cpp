/*
 * Swaps the model under a spawn zone for the one that matches the upgrade's level. Start picks the
 * best entry already reached and places it without an effect, while Upgrade places the entry for
 * the new level with one. Both go through PlaceModel, which reports the spawn at the end of the
 * frame.
 */
#include "game/car/CarVisualUpgradeMeshSwap.h"

#include "core/brenlo/Brenlo.h"
#include "economy/upgrades/VisualUpgradeData.h"
#include "economy/upgrades/VisualUpgradeMesh.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeInfo.h"

void CarVisualUpgradeMeshSwap::Reflect(engine::TypeInfo<CarVisualUpgradeMeshSwap>& t) {
    t.Inherit<CarVisualUpgrade>()
        .Field("m_visualUpgradeData", &CarVisualUpgradeMeshSwap::m_visualUpgradeData)
        .Field("m_spawnZone", &CarVisualUpgradeMeshSwap::m_spawnZone);
}

void CarVisualUpgradeMeshSwap::Start() {
    if (!m_visualUpgradeData) return;
    const int level = GetUpgradeLevel();
    const VisualUpgradeData::VisualUpgradeContainer* chosen = nullptr;
    for (const auto& entry : m_visualUpgradeData->visualUpgradeContainers) {
        // The highest level reached; on equal levels the later entry wins.
        if (entry.level < 0 || entry.level > level) continue;
        // With entries for levels 0, 2 and 5, level 4 chooses the entry for 2.
        if (!chosen || entry.level >= chosen->level) chosen = &entry;
    }
    if (chosen) PlaceModel(chosen->mesh.Get(), false);
}

void CarVisualUpgradeMeshSwap::Upgrade() {
    if (!m_visualUpgradeData) return;
    const int level = GetUpgradeLevel();
    // Only an exact match counts here, so a level without an entry keeps the present model.
    for (const auto& entry : m_visualUpgradeData->visualUpgradeContainers)
        if (entry.level == level) PlaceModel(entry.mesh.Get(), true);
}

void CarVisualUpgradeMeshSwap::PlaceModel(const engine::GameObject* model, bool withEffect) {
    engine::Transform* zone = m_spawnZone.Get();
    // Leaving before the loop keeps the old model when there is nothing to replace it.
    if (!zone || !model) return;
    // The rising index relies on Destroy not detaching children at once; otherwise every second
    // child would be skipped.
    for (int i = 0; i < zone->GetChildCount(); ++i)
        engine::Object::Destroy(zone->GetChild(i)->GetGameObject());
    engine::Instantiate(model, zone);
    if (withEffect) {
        // A later frame: by then the old model is gone and the first mesh found is the new one.
        const engine::Ref<engine::Transform> spawnZone = m_spawnZone;
        Brenlo::Invoke(
            [spawnZone] {
                engine::Transform* live = spawnZone.Get();
                if (!live) return;
                if (auto* mesh = live->GetGameObject()->GetComponentInChildren<VisualUpgradeMesh>())
                    mesh->PlayMeshSwapVFX();
            },
            0.0f);
    }
    StartCoroutine(CallSpawnActionAtEndOfFrame());
}

engine::Routine CarVisualUpgradeMeshSwap::CallSpawnActionAtEndOfFrame() {
    co_await engine::WaitForEndOfFrame{};
    // The action is read only now, so one registered later in the placing frame is still called.
    if (m_onSpawn) m_onSpawn();
}
