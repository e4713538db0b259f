// The saved crowd: written on every auto-save while the area is active, rebuilt at initialisation.
#include <cstddef>
#include <string>
#include <vector>

#include "core/brenlo/Brenlo.h"
#include "game/flow/CurrentProgress.h"
#include "game/zombies/Zombie.h"
#include "game/zombies/ZombieArea.h"
#include "game/zombies/ZombiesState.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/RecordSerializer.h"
#include "platform/engine/Transform.h"

namespace {

// The reference is tested first, since a zombie's object may be gone while its collection entry
// remains.
bool IsLiving(const engine::Ref<Zombie>& zombie) {
    return zombie && !zombie->IsDead();
}

}  // namespace

void ZombieArea::SaveCurrentZombieState() {
    // Before initialisation the collections are empty, and saving them would replace the level's
    // stored crowd.
    if (!m_isAreaActive) return;
    const std::string text = engine::RecordSerializer::ToJson(BuildState());
    Brenlo::SetString(SAVE_KEY, text, SaveSubKey(CurrentProgress::Level()));
}

// Writes one type and one count per collection, then all positions in a single list. Collections
// of type 0 with two survivors and type 2 with one give types 0, 2, counts 2, 1 and three
// positions. Health is not part of the record.
ZombiesState ZombieArea::BuildState() const {
    ZombiesState state;
    for (const ZombieCollection& collection : m_zombieCollections) {
        int32_t living = 0;
        for (const engine::Ref<Zombie>& zombie : collection.m_zombies)
            if (IsLiving(zombie)) ++living;
        state.m_zombieTypes.push_back(collection.m_zombieDefID);
        state.m_zombieCounts.push_back(living);
    }
    // Must visit collections and zombies in the same order and with the same test as the counts
    // above, because only the counts tell which positions belong to which type.
    for (const ZombieCollection& collection : m_zombieCollections) {
        for (const engine::Ref<Zombie>& zombie : collection.m_zombies) {
            if (!IsLiving(zombie)) continue;
            // Height is dropped; rebuilding puts each zombie at local y = 0.
            const engine::Vector3 local = zombie->GetTransform()->GetLocalPosition();
            state.m_zombiePositions.emplace_back(local.x, local.z);
        }
    }
    return state;
}

// All checks come before the first change, so a false return leaves the existing zombies and
// collections as they were for Spawn.
bool ZombieArea::RebuildFromSave(const std::string& text) {
    ZombiesState state;
    std::string problem;
    if (!engine::RecordSerializer::FromJson(text, state, &problem)) {
        problem = "it cannot be read (" + problem + ")";
    } else {
        // Has to pass before the loop below uses the stored types as indices into m_zombiesData.
        problem = state.Problem(static_cast<int>(m_zombiesData.size()));
        if (problem.empty()) {
            for (size_t e = 0; e < state.m_zombieTypes.size() && problem.empty(); ++e)
                if (!m_zombiesData[static_cast<size_t>(state.m_zombieTypes[e])])
                    problem = "type " + std::to_string(state.m_zombieTypes[e]) + " is missing in the area";
        }
    }
    if (!problem.empty()) {
        engine::Log::Error("ZombieArea '" + GetGameObject()->GetName() + "': the saved crowd of level " +
                           std::to_string(CurrentProgress::Level()) + " is not usable, " + problem +
                           "; spawning anew");
        return false;
    }

    // Old zombies go first, then the collections are reset, filled by AddZombie and closed by
    // FinishCollections.
    DestroyZombiesUnderArena();
    ResetCollections();
    const engine::Transform* arena = ArenaTransform();
    // Runs on across all entries and is never reset: with counts 2 and 1, the first type takes
    // positions 0 and 1 and the second takes position 2.
    size_t k = 0;
    for (size_t e = 0; e < state.m_zombieTypes.size(); ++e) {
        const int32_t count = state.m_zombieCounts[e];
        for (int32_t i = 0; i < count; ++i, ++k) {
            const engine::Vector2 local = state.m_zombiePositions[k];
            AddZombie(state.m_zombieTypes[e], arena->TransformPoint(engine::Vector3(local.x, 0.0f, local.y)));
        }
    }
    FinishCollections();
    return true;
}

void ZombieArea::DestroyZombiesUnderArena() {
    engine::GameObject* arena = ArenaTransform()->GetGameObject();
    std::vector<Zombie*> zombies = arena->GetComponentsInChildren<Zombie>();
    // The search can also return a Zombie on the arena object itself; destroying that object would
    // take the arena with it.
    std::erase_if(zombies, [arena](const Zombie* zombie) { return zombie->GetGameObject() == arena; });
    engine::Log::Info("Deleting " + std::to_string(zombies.size()) + " zombies");
    for (Zombie* zombie : zombies) engine::Object::Destroy(zombie->GetGameObject());
}
