#pragma once
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/math/Vector3.h"

namespace engine {
template <class T>
class TypeInfo;
}

// The record of the heads dropped in this level, so that heads still lying on the ground come back
// at the next start. It belongs to one level: it lives among a stage's level objects (authored
// inactive), so it wakes and reads its level's record when the stage activates.
//
// Saved on every auto-save under "saved_collectables" with the current level as sub-key, in the
// list form {"savedList": [{"zombieType", "collectablePosition": {"x","y","z"}, "isValid"}, ...]}.
// Only the heads still lying are written; in memory every entry stays, because the heads hold
// their index.
class CollectableSaveController : public engine::Behaviour {
public:
    static constexpr const char* SAVED_COLLECTABLES = "saved_collectables";

    struct CollectableData {
        static void Reflect(engine::TypeInfo<CollectableData>& t);

        std::string zombieType;
        // Local to the controller's transform.
        engine::Vector3 collectablePosition;
        // True while the head lies uncollected.
        bool isValid = true;
    };

    static void Reflect(engine::TypeInfo<CollectableSaveController>& t);

    // Appends a lying head at a world position; its index in the record.
    int CollectableSpawned(const std::string& zombieType, engine::Vector3 worldPosition);
    // The head of that index was picked up; an index the record does not hold is ignored.
    void CollectableCollected(int index);
    void Save();
    // Drops every valid head of this level's record again, where it lay.
    void TryLoadAllCollectables();

    const std::vector<CollectableData>& GetEntries() const { return m_collectableDatasForLevel; }

protected:
    void Awake() override;
    void Start() override;

private:
    std::vector<CollectableData> m_collectableDatasForLevel;
    engine::Subscription m_autoSave;
};
