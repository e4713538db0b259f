/*
 * Prepares a zombie area, draws its crowd and hides the killed. Initialise reads the level
 * texture, builds one ZombieDef per type and then fills the collections, from the saved crowd if
 * it is usable and by Spawn otherwise. From then on Update draws each collection batch by batch,
 * KillZombie blanks single instances and SetPlayerPos feeds the materials. Type numbers index both
 * m_zombiesData and m_zombieDefs, and a zombie's id fixes its batch and slot, so none of these may
 * be reordered while the crowd lives.
 */
#include "game/zombies/ZombieArea.h"

#include <cstddef>
#include <string>

#include "core/brenlo/Brenlo.h"
#include "core/save/AutoSaveManager.h"
#include "framework/levels/LevelOrderManager.h"
#include "game/data/LevelData.h"
#include "game/data/ZombieData.h"
#include "game/flow/CurrentProgress.h"
#include "game/zombies/MeshRepacker.h"
#include "game/zombies/SingleZombieMarker.h"
#include "game/zombies/Zombie.h"
#include "platform/engine/Error.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeInfo.h"
#include "platform/engine/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Graphics.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/Shader.h"
#include "platform/render/Texture2D.h"

void ZombieArea::Reflect(engine::TypeInfo<ZombieArea>& t) {
    t.Field("m_zombie", &ZombieArea::m_zombie)
        .Field("m_zombiesData", &ZombieArea::m_zombiesData)
        .Field("m_numZombies", &ZombieArea::m_numZombies)
        .Field("m_arena", &ZombieArea::m_arena)
        .Field("m_poissonDistribution", &ZombieArea::m_poissonDistribution)
        .Field("m_singleZombiesParent", &ZombieArea::m_singleZombiesParent)
        // Areas start before their controller, which initialises them in its own Start.
        .ExecutionOrder(-10);
}

// Gives each level its own saved crowd under the one key: level 3 uses "level_3".
std::string ZombieArea::SaveSubKey(int level) {
    return "level_" + std::to_string(level);
}

// Subscribing this early is harmless, because SaveCurrentZombieState returns at once until
// Initialise has marked the area active.
void ZombieArea::Awake() {
    // The subscription belongs to this component and ends with it.
    m_autoSave = BNCore::AutoSaveManager::AutoSaveEvent().Subscribe([this] { SaveCurrentZombieState(); });
}

void ZombieArea::Start() {
    TakeStartValues();
}

void ZombieArea::TakeStartValues() {
    m_playerPosShaderID = engine::Shader::PropertyToID(PLAYER_POS_ID);
    m_dataShaderID = engine::Shader::PropertyToID(DATA_ID);
    m_animationDurationShaderID = engine::Shader::PropertyToID(ANIMATION_DURATION_ID);
    if (m_arena) {
        const engine::Vector3 size = m_arena->GetSize();
        // The crowd lies in the box's local x/z plane, so the box's z becomes the y of
        // two-dimensional arena points. The size is in local units, matching the local points that
        // LevelPixels reads.
        m_arenaSize = engine::Vector2(size.x, size.z);
    } else {
        engine::Log::Error("ZombieArea '" + GetGameObject()->GetName() +
                           "' has no arena; only its markers place zombies");
        m_arenaSize = engine::Vector2::zero;
    }
    m_startValuesTaken = true;
}

// The order matters: the pixels need the arena size and the defs need the shader identifiers, both
// from TakeStartValues.
void ZombieArea::Initialise() {
    if (!m_startValuesTaken) TakeStartValues();
    ReadLevelTexture();
    BuildZombieDefs();
    const std::string saved = Brenlo::GetString(SAVE_KEY, "", SaveSubKey(CurrentProgress::Level()));
    // An empty text means nothing is stored. A stored text that is refused also ends in Spawn, so
    // a bad save costs the old crowd but not the level.
    if (saved.empty() || !RebuildFromSave(saved)) Spawn();
    // Set last, so that neither drawing nor an auto-save can run on a half-built crowd and
    // overwrite the stored one.
    m_isAreaActive = true;
}

void ZombieArea::ReadLevelTexture() {
    const int level = CurrentProgress::Level();
    std::shared_ptr<LevelData> levelData;
    if (auto* levels = engine::World::Require().FindObjectOfType<BNGameplay::LevelOrderManager>()) {
        // A level without data of this type may throw; it is caught here and treated like a
        // missing texture, so initialisation goes on.
        try {
            levelData = levels->GetLevelCustomData<LevelData>(level);
        } catch (const engine::Error& error) {
            engine::Log::Error("ZombieArea: no level data for level " + std::to_string(level) + ": " +
                               error.what());
        }
    }
    m_levelTexture = levelData ? levelData->levelTexture : nullptr;
    if (!m_levelTexture) {
        engine::Log::Error("ZombieArea: level " + std::to_string(level) +
                           " has no level texture; only markers place zombies");
        // Clears pixels from an earlier level, which would otherwise still be read.
        m_levelPixels = LevelPixels();
        return;
    }
    m_levelPixels = LevelPixels(m_levelTexture->GetPixels(), m_levelTexture->GetWidth(),
                                m_levelTexture->GetHeight(), m_arenaSize);
}

void ZombieArea::BuildZombieDefs() {
    m_zombieDefs.clear();
    const MeshRepacker* repacker = GetComponent<MeshRepacker>();
    for (size_t i = 0; i < m_zombiesData.size(); ++i) {
        ZombieDef def;
        const std::shared_ptr<ZombieData>& data = m_zombiesData[i];
        if (!data) {
            engine::Log::Error("ZombieArea '" + GetGameObject()->GetName() + "': zombie type " +
                               std::to_string(i) + " is missing; none of it is placed");
            // An empty def holds the place, so later types keep their index: with type 1 missing,
            // type 2 is still m_zombieDefs[2].
            m_zombieDefs.push_back(def);
            continue;
        }
        // The materials are shared assets: every holder sees the animation period.
        if (data->animationSpeed > 0.0f) {
            // A speed of 2 gives a period of 0.5. A speed of 0 or less is skipped, which avoids
            // the division and leaves the materials' own value.
            const float duration = 1.0f / data->animationSpeed;
            if (data->material) data->material->SetFloat(m_animationDurationShaderID, duration);
            if (data->outlineMaterial) data->outlineMaterial->SetFloat(m_animationDurationShaderID, duration);
        }
        def.m_material = data->material;
        def.m_outlineMaterial = data->outlineMaterial;
        def.m_originalMesh = data->mesh;
        // The repacker component is optional, as the static Repack gives the same mesh.
        if (data->mesh)
            def.m_generatedMesh =
                repacker ? repacker->RepackMesh(data->mesh) : MeshRepacker::Repack(*data->mesh);
        m_zombieDefs.push_back(def);
    }
}

// Without an arena the area's own transform serves as the origin for local positions.
engine::Transform* ZombieArea::ArenaTransform() const {
    return m_arena ? m_arena->GetTransform() : GetTransform();
}

void ZombieArea::Update() {
    if (!m_isAreaActive) return;
    for (const ZombieCollection& collection : m_zombieCollections) {
        const ZombieDef& def = m_zombieDefs[static_cast<size_t>(collection.m_zombieDefID)];
        // A type lacking a mesh or material is not drawn, though its zombies may still exist as
        // objects.
        if (!def.m_generatedMesh || !def.m_material) continue;
        for (const ZombieBatch& batch : collection.m_batches) {
            // The count stays the full batch size after kills; a dead zombie keeps its matrix and
            // is hidden through its data entry instead.
            engine::Graphics::DrawMeshInstanced(def.m_generatedMesh, 0, def.m_material, batch.m_matrices,
                                                static_cast<int>(batch.m_matrices.size()), &batch.m_dataBlock,
                                                engine::ShadowCastingMode::Off, false);
        }
    }
}

void ZombieArea::KillZombie(Zombie& zombie) {
    const int collectionIndex = zombie.GetCollectionIndex();
    const int id = zombie.GetID();
    // An index outside the current collections is ignored, as are the batch and slot checks'
    // misses below.
    if (collectionIndex < 0 || static_cast<size_t>(collectionIndex) >= m_zombieCollections.size() || id < 0)
        return;
    ZombieCollection& collection = m_zombieCollections[static_cast<size_t>(collectionIndex)];
    // With 1022 per batch, id 2050 lies in batch 2, slot 6. Removing entries on a kill would shift
    // the slots of all later zombies.
    const size_t batchIndex = static_cast<size_t>(id / NUM_PER_BATCH);
    if (batchIndex >= collection.m_batches.size()) return;
    ZombieBatch& batch = collection.m_batches[batchIndex];
    const size_t slot = static_cast<size_t>(id % NUM_PER_BATCH);
    if (slot >= batch.m_dataArray.size()) return;
    // A y of 0 marks the instance as hidden. The property block is given the whole array again,
    // because changing the vector alone does not reach it.
    batch.m_dataArray[slot].y = 0.0f;
    batch.m_dataBlock.SetVectorArray(m_dataShaderID, batch.m_dataArray);
}

void ZombieArea::SetPlayerPos(engine::Vector3 position) {
    const engine::Vector4 value(position.x, position.y, position.z, 0.0f);
    // Goes by collection, so the materials of a type without one are not updated. The outline
    // material gets the same position to stay in step with the body.
    for (const ZombieCollection& collection : m_zombieCollections) {
        const ZombieDef& def = m_zombieDefs[static_cast<size_t>(collection.m_zombieDefID)];
        if (def.m_material) def.m_material->SetVector(m_playerPosShaderID, value);
        if (def.m_outlineMaterial) def.m_outlineMaterial->SetVector(m_playerPosShaderID, value);
    }
}
