// Spawning a crowd anew: markers, then the level texture's types over a Poisson-disk (or uniform)
// spread, then the batches that draw it.
#include <algorithm>
#include <cstddef>
#include <string>

#include "framework/extensions/ListExtensions.h"
#include "game/data/ZombieData.h"
#include "game/sampling/UniformPoissonDiskSampler.h"
#include "game/zombies/SingleZombieMarker.h"
#include "game/zombies/Zombie.h"
#include "game/zombies/ZombieArea.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Log.h"
#include "platform/engine/Transform.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Random.h"

// AddZombie uses the type as an index into m_zombieCollections, so placing runs after
// ResetCollections and before FinishCollections, which drops the empty ones. Markers go first
// because the spread is tested against m_singleZombies.
void ZombieArea::Spawn() {
    // An arena without extent has no room for the spread (and no pixel to read): markers only.
    const bool hasRoom = m_arenaSize.x > 0.0f && m_arenaSize.y > 0.0f;
    // A negative m_numZombies counts as zero; with the Poisson spread on, the number of points
    // found replaces it.
    int pointCount = hasRoom ? std::max(0, m_numZombies) : 0;
    if (m_poissonDistribution && hasRoom) {
        BuildPoissonPointList();
        pointCount = static_cast<int>(m_poissonPointList.size());
    }
    m_nextFreePoissonPoint = 0;
    ResetCollections();

    m_singleZombies.clear();
    if (m_singleZombiesParent) {
        for (SingleZombieMarker* marker :
             m_singleZombiesParent->GetGameObject()->GetComponentsInChildren<SingleZombieMarker>())
            m_singleZombies.emplace_back(marker);
    }
    // A marker is hidden once read, yet stays in m_singleZombies so that IsClearOfMarkers can keep
    // the spread away from its position.
    for (const engine::Ref<SingleZombieMarker>& marker : m_singleZombies) {
        AddZombie(marker->type(), marker->GetTransform()->GetPosition());
        marker->GetGameObject()->SetActive(false);
    }

    const engine::Transform* arena = ArenaTransform();
    for (int i = 0; i < pointCount; ++i) {
        engine::Vector2 local;
        if (m_poissonDistribution) {
            local = m_poissonPointList[static_cast<size_t>(m_nextFreePoissonPoint++)];
        } else {
            // Points are centred on the arena: a width of 10 gives x from -5 to 5.
            local.x = m_arenaSize.x * engine::Random::Range(-0.5f, 0.5f);
            local.y = m_arenaSize.y * engine::Random::Range(-0.5f, 0.5f);
        }
        const int type = LevelPixels::RandomType(m_levelPixels.At(local));
        const engine::Vector3 world = arena->TransformPoint(engine::Vector3(local.x, 0.0f, local.y));
        // A point without a type (-1) or too near a marker is dropped and not drawn again, so the
        // crowd can end up smaller than pointCount.
        if (type != -1 && IsClearOfMarkers(world)) AddZombie(type, world);
    }
    FinishCollections();
    m_poissonPointList.clear();
}

// Samples the whole arena once per type with that type's radius and keeps the points whose pixel
// has it as dominant type. The spacing holds within one type's points; points kept for two types
// can lie closer together.
void ZombieArea::BuildPoissonPointList() {
    m_poissonPointList.clear();
    const engine::Vector2 half = m_arenaSize * 0.5f;
    for (size_t i = 0; i < m_zombiesData.size(); ++i) {
        if (!m_zombiesData[i]) continue;
        const auto points = UniformPoissonDiskSampler::SampleRectangle(-half, half, m_zombiesData[i]->radius);
        for (const engine::Vector2& point : points)
            if (LevelPixels::DominantType(m_levelPixels.At(point)) == static_cast<int>(i))
                m_poissonPointList.push_back(point);
    }
    // The list is grouped by type until here; shuffling mixes the order in which Spawn places the
    // points.
    BNGameplay::ListExtensions::Shuffle(m_poissonPointList);
}

bool ZombieArea::IsClearOfMarkers(engine::Vector3 worldPosition) const {
    // Measured in the play plane (world x, y): a marker's height does not change what it clears.
    for (const engine::Ref<SingleZombieMarker>& marker : m_singleZombies) {
        if (!marker) continue;
        const engine::Vector3 at = marker->GetTransform()->GetPosition();
        const engine::Vector2 offset(worldPosition.x - at.x, worldPosition.y - at.y);
        // Squared lengths avoid a root. With a clear radius of 2, an offset of (1, 1) gives 2 < 4
        // and is refused, while (2, 0) gives 4 and passes.
        if (offset.SqrMagnitude() < marker->clearRadius() * marker->clearRadius()) return false;
    }
    return true;
}

// Makes one empty collection per type, missing entries included, so that a type number is also its
// collection's index until FinishCollections.
void ZombieArea::ResetCollections() {
    m_zombieCollections.clear();
    for (size_t i = 0; i < m_zombiesData.size(); ++i) {
        ZombieCollection collection;
        collection.m_zombieDefID = static_cast<int>(i);
        m_zombieCollections.push_back(std::move(collection));
    }
}

void ZombieArea::AddZombie(int type, engine::Vector3 worldPosition) {
    // ResetCollections made one collection per entry of m_zombiesData, so the range check on the
    // collections also covers the lookup after it.
    if (type < 0 || static_cast<size_t>(type) >= m_zombieCollections.size() ||
        !m_zombiesData[static_cast<size_t>(type)]) {
        engine::Log::Warning("ZombieArea '" + GetGameObject()->GetName() + "': no zombie type " +
                             std::to_string(type) + "; nothing placed");
        return;
    }
    if (!m_zombie) {
        engine::Log::Error("ZombieArea '" + GetGameObject()->GetName() + "' has no zombie template");
        return;
    }
    engine::Transform* arena = ArenaTransform();
    engine::GameObject* object =
        engine::Instantiate(m_zombie->GetGameObject(), worldPosition, engine::Quaternion::identity, arena);
    object->GetTransform()->SetLocalScale(engine::Vector3::one);
    Zombie* zombie = object->GetComponent<Zombie>();
    if (!zombie) {
        engine::Log::Error("ZombieArea '" + GetGameObject()->GetName() +
                           "': the zombie template has no Zombie");
        engine::Object::Destroy(object);
        return;
    }
    ZombieCollection& collection = m_zombieCollections[static_cast<size_t>(type)];
    const engine::Ref<ZombieArea> self(this);
    // The size before the append below is the index the zombie gets in m_zombies. The callback
    // tests the area reference before passing the kill on.
    zombie->Configure(m_zombiesData[static_cast<size_t>(type)],
                      static_cast<int32_t>(collection.m_zombies.size()), [self](Zombie& killed) {
                          if (self) self->KillZombie(killed);
                      });
    // Zombies never move: their colliders get static bodies of their own (no rigid body).
    collection.m_zombies.emplace_back(zombie);
}

void ZombieArea::FinishCollections() {
    // Erasing shifts the later collections, so indices are handed out afterwards: with type 1 of
    // 0, 1, 2 empty, type 2 moves to index 1 while its m_zombieDefID stays 2.
    std::erase_if(m_zombieCollections, [](const ZombieCollection& c) { return c.m_zombies.empty(); });
    for (size_t c = 0; c < m_zombieCollections.size(); ++c) {
        ZombieCollection& collection = m_zombieCollections[c];
        SetupBatches(collection);
        for (const engine::Ref<Zombie>& zombie : collection.m_zombies)
            if (zombie) zombie->SetCollectionIndex(static_cast<int32_t>(c));
    }
}

void ZombieArea::SetupBatches(ZombieCollection& collection) {
    const int count = static_cast<int>(collection.m_zombies.size());
    collection.m_batches.clear();
    // If NUM_PER_BATCH were 100, 250 zombies would give 3 batches of 100, 100 and 50; 200 would
    // also give 3, the last one empty.
    collection.m_batches.resize(static_cast<size_t>(count / NUM_PER_BATCH + 1));
    for (size_t b = 0; b < collection.m_batches.size(); ++b) {
        ZombieBatch& batch = collection.m_batches[b];
        const int size = std::min(count - NUM_PER_BATCH * static_cast<int>(b), NUM_PER_BATCH);
        batch.m_matrices.reserve(static_cast<size_t>(size));
        batch.m_dataArray.reserve(static_cast<size_t>(size));
    }
    for (int k = 0; k < count; ++k) {
        ZombieBatch& batch = collection.m_batches[static_cast<size_t>(k / NUM_PER_BATCH)];
        const engine::Ref<Zombie>& zombie = collection.m_zombies[static_cast<size_t>(k)];
        // A zombie that is gone still takes a slot, so zombie k stays at entry k % NUM_PER_BATCH
        // of batch k / NUM_PER_BATCH.
        batch.m_matrices.push_back(zombie ? zombie->GetTransform()->GetLocalToWorldMatrix()
                                          : engine::Matrix4x4::identity);
        batch.m_dataArray.emplace_back(engine::Random::Value(), 1.0f, 0.0f, 0.0f);
    }
    for (ZombieBatch& batch : collection.m_batches) {
        batch.m_dataBlock = engine::MaterialPropertyBlock();
        batch.m_dataBlock.SetVectorArray(m_dataShaderID, batch.m_dataArray);
    }
}
