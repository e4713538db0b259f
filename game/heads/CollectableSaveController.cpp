/*
 * Remembers the heads lying on a level so that they can be put back. A spawn adds an entry and
 * returns its index, collecting marks that entry invalid, and the auto-save event writes the valid
 * ones under the current level. Start reads that level's record and spawns a head for each usable
 * entry. Positions are stored local to this object's transform and converted back on loading.
 */
#include "game/heads/CollectableSaveController.h"

#include <string>

#include "core/brenlo/Brenlo.h"
#include "core/save/AutoSaveManager.h"
#include "game/data/ZombieCurrencyData.h"
#include "game/flow/CurrentProgress.h"
#include "game/flow/GameManager.h"
#include "game/heads/EnemyCurrencyVisual.h"
#include "game/heads/EnemyCurrencyVisualPoolController.h"
#include "game/pools/GameManagerSlots.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeInfo.h"

void CollectableSaveController::CollectableData::Reflect(engine::TypeInfo<CollectableData>& t) {
    t.Field("zombieType", &CollectableData::zombieType)
        .Field("collectablePosition", &CollectableData::collectablePosition)
        .Field("isValid", &CollectableData::isValid);
}

void CollectableSaveController::Reflect(engine::TypeInfo<CollectableSaveController>&) {}

void CollectableSaveController::Awake() {
    // Done in Awake so that the game manager already knows this controller when Start spawns the
    // saved heads.
    if (GameManager* manager = ExistingGameManager()) {
        manager->SetCollectableSaveController(engine::Ref<CollectableSaveController>(this));
    }
    m_autoSave = BNCore::AutoSaveManager::AutoSaveEvent().Subscribe(GetLifeToken(), [this] {
        // The subscription lasts as long as the component, so a disabled or inactive controller
        // has to be held back here; its list would otherwise be written as the current level's
        // record.
        if (IsEnabled() && GetGameObject()->IsActiveInHierarchy()) Save();
    });
}

void CollectableSaveController::Start() {
    TryLoadAllCollectables();
}

int CollectableSaveController::CollectableSpawned(const std::string& zombieType,
                                                  engine::Vector3 worldPosition) {
    // With this object at (0, 50, 0), unrotated and unscaled, a head at world (3, 52, 0) is stored
    // as (3, 2, 0), which stays right if the object later stands elsewhere.
    m_collectableDatasForLevel.push_back(
        {zombieType, GetTransform()->InverseTransformPoint(worldPosition), true});
    return static_cast<int>(m_collectableDatasForLevel.size()) - 1;
}

void CollectableSaveController::CollectableCollected(int index) {
    if (index < 0 || index >= static_cast<int>(m_collectableDatasForLevel.size())) return;
    // Marked and not erased: erasing would shift the later entries, and indexes already handed out
    // would point at the wrong heads.
    m_collectableDatasForLevel[static_cast<size_t>(index)].isValid = false;
}

void CollectableSaveController::Save() {
    // Collected heads never come back, so their entries would only grow the record.
    std::vector<CollectableData> lying;
    // Filters into a separate list so that live indexes survive a save: with the middle one of
    // three heads collected, two entries are written and three stay in memory.
    for (const CollectableData& entry : m_collectableDatasForLevel)
        if (entry.isValid) lying.push_back(entry);
    // An empty list is written too, so that heads collected since the last save do not stay in the
    // record.
    Brenlo::SetList(SAVED_COLLECTABLES, lying, std::to_string(CurrentProgress::Level()));
}

void CollectableSaveController::TryLoadAllCollectables() {
    GameManager* manager = ExistingGameManager();
    EnemyCurrencyVisualPoolController* pools =
        manager ? manager->GetEnemyCurrencyVisualPoolController() : nullptr;
    const std::vector<CollectableData> saved =
        Brenlo::GetList<CollectableData>(SAVED_COLLECTABLES, std::to_string(CurrentProgress::Level()));
    if (!pools) return;
    for (const CollectableData& entry : saved) {
        if (!entry.isValid) continue;
        EnemyCurrencyVisual* head = pools->Get(entry.zombieType);
        if (!head) continue;  // a currency the game no longer knows
        head->Spawn(pools->GetDataFromID(entry.zombieType),
                    GetTransform()->TransformPoint(entry.collectablePosition), true);
    }
}
