#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/zombies/LevelPixels.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/math/Vector4.h"
#include "platform/render/MaterialPropertyBlock.h"

class SingleZombieMarker;
class Zombie;
class ZombieData;
struct ZombiesState;

namespace engine {
class BoxCollider;
class Material;
class Mesh;
class Texture2D;
class Transform;
template <class T>
class TypeInfo;
}  // namespace engine

// Fills its arena with a crowd: the level texture's channels weight the three zombie types, a
// Poisson-disk spread per type spaces them, and hand-placed markers add single zombies. Each zombie
// is an invisible static object (physics and hits); the crowd is drawn per type as instanced
// batches of up to 1022. On every auto-save an active area stores its survivors for the level, and
// the next initialisation of that level rebuilds them instead of spawning anew.
class ZombieArea : public engine::Behaviour {
public:
    static constexpr int NUM_PER_BATCH = 1022;
    static constexpr const char* PLAYER_POS_ID = "PlayerPos";
    static constexpr const char* DATA_ID = "_Data";
    static constexpr const char* ANIMATION_DURATION_ID = "AnimDuration";
    // The save key; the sub-key is "level_" and the level index.
    static constexpr const char* SAVE_KEY = "zombies_spawn_data";

    struct ZombieDef {
        std::shared_ptr<engine::Mesh> m_originalMesh;
        std::shared_ptr<engine::Material> m_material;
        std::shared_ptr<engine::Material> m_outlineMaterial;
        std::shared_ptr<engine::Mesh> m_generatedMesh;
    };
    struct ZombieBatch {
        std::vector<engine::Matrix4x4> m_matrices;
        std::vector<engine::Vector4> m_dataArray;
        engine::MaterialPropertyBlock m_dataBlock;
    };
    struct ZombieCollection {
        int m_zombieDefID = 0;
        // A zombie's id is its index here.
        std::vector<engine::Ref<Zombie>> m_zombies;
        std::vector<ZombieBatch> m_batches;
    };

    static void Reflect(engine::TypeInfo<ZombieArea>& t);

    // Called by the controller once the stage is active: reads the current level's texture and
    // saved crowd, then spawns or rebuilds and starts drawing.
    void Initialise();
    // The hide action given to every zombie: its instance is no longer drawn.
    void KillZombie(Zombie& zombie);
    // The car's world position, for the crowd shader.
    void SetPlayerPos(engine::Vector3 position);
    // Stores the survivors for the current level (on every auto-save while active).
    void SaveCurrentZombieState();

    bool IsAreaActive() const { return m_isAreaActive; }
    const std::vector<ZombieCollection>& GetZombieCollections() const { return m_zombieCollections; }
    static std::string SaveSubKey(int level);

    // Editor-set fields, settable from code for areas built at run time.
    void SetZombieTemplate(engine::Ref<Zombie> zombie) { m_zombie = zombie; }
    void SetZombiesData(std::vector<std::shared_ptr<ZombieData>> data) { m_zombiesData = std::move(data); }
    void SetNumZombies(int32_t count) { m_numZombies = count; }
    void SetArena(engine::Ref<engine::BoxCollider> arena) { m_arena = arena; }
    void SetPoissonDistribution(bool on) { m_poissonDistribution = on; }
    void SetSingleZombiesParent(engine::Ref<engine::Transform> parent) { m_singleZombiesParent = parent; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    // Shader identifiers and the arena size: taken when the area starts, or by Initialise when
    // its controller comes first.
    void TakeStartValues();
    void ReadLevelTexture();
    void BuildZombieDefs();
    engine::Transform* ArenaTransform() const;

    // Spawning (ZombieAreaSpawn.cpp).
    void Spawn();
    void BuildPoissonPointList();
    void AddZombie(int type, engine::Vector3 worldPosition);
    void ResetCollections();
    void FinishCollections();
    void SetupBatches(ZombieCollection& collection);
    bool IsClearOfMarkers(engine::Vector3 worldPosition) const;

    // Saved state (ZombieAreaSave.cpp).
    ZombiesState BuildState() const;
    // False, with the reason logged, when the text is not a record this area can rebuild.
    bool RebuildFromSave(const std::string& text);
    void DestroyZombiesUnderArena();

    engine::Ref<Zombie> m_zombie;
    std::vector<std::shared_ptr<ZombieData>> m_zombiesData;
    int32_t m_numZombies = 100;
    engine::Ref<engine::BoxCollider> m_arena;
    bool m_poissonDistribution = true;
    engine::Ref<engine::Transform> m_singleZombiesParent;

    std::vector<engine::Vector2> m_poissonPointList;
    int m_nextFreePoissonPoint = 0;
    std::vector<ZombieDef> m_zombieDefs;
    std::vector<engine::Ref<SingleZombieMarker>> m_singleZombies;
    LevelPixels m_levelPixels;
    engine::Vector2 m_arenaSize;
    std::shared_ptr<engine::Texture2D> m_levelTexture;
    std::vector<ZombieCollection> m_zombieCollections;
    int m_playerPosShaderID = 0;
    int m_dataShaderID = 0;
    int m_animationDurationShaderID = 0;
    bool m_startValuesTaken = false;
    bool m_isAreaActive = false;
    engine::Subscription m_autoSave;
};
