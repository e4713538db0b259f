/*
 * Supplies the world in which the crowd tests run, from the zombie types to the finished stage,
 * and helpers that read back what was spawned and drawn. The constructor prepares the types, the
 * zombie template and the camera. A test then sets the level texture, builds a stage, adds markers
 * if it wants them and activates the stage, in that order, because the area spawns its crowd from
 * all of these as it starts. Afterwards the zombies are read from the area's collections and the
 * picture from the last recorded frame.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "framework/levels/LevelDataLocal.h"
#include "framework/levels/LevelOrderManager.h"
#include "framework/levels/SimpleSceneListData.h"
#include "game/data/LevelData.h"
#include "game/data/ZombieData.h"
#include "game/zombies/CrowdTypes.h"
#include "game/zombies/MeshRepacker.h"
#include "game/zombies/SingleZombieMarker.h"
#include "game/zombies/Zombie.h"
#include "game/zombies/ZombieArea.h"
#include "game/zombies/ZombieAreaController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/math/Random.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshPrimitives.h"
#include "platform/render/PropertySheet.h"
#include "platform/render/RecordingRenderer.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/RenderTypes.h"
#include "platform/render/Shader.h"
#include "platform/render/Texture2D.h"
#include "tests/core/brenlo/BrenloTestWorld.h"

// A world with the save buckets booted, three zombie types, a level texture for level 0, a camera
// over the recording back end, and stages built in code the way a stage scene holds them: level
// objects inactive until the stage activates, a controller, one area with its arena and markers.
class CrowdTest : public BrenloTestWorld {
protected:
    static constexpr float ARENA_WIDTH = 24.0f;
    static constexpr float ARENA_DEPTH = 16.0f;

    // Plain pointers into the world, which own nothing. The area, arena and markers hang below
    // root, so destroying root ends all of them and the struct must not be used after that.
    struct Stage {
        engine::GameObject* root = nullptr;
        ZombieAreaController* controller = nullptr;
        ZombieArea* area = nullptr;
        engine::Transform* arena = nullptr;
        engine::Transform* markers = nullptr;
    };

    CrowdTest() {
        engine::RegisterRenderTypes();
        engine::RegisterPhysicsTypes();
        RegisterCrowdTypes();
        // A fixed seed makes the scattering of zombies the same from run to run.
        engine::Random::InitState(11);
        // The prefab file has to be written before the load below, which reads it by its path
        // without the extension.
        WriteAsset("Resources/Prefabs/TestZombie.prefab.json", R"({"id": 1, "name": "Zombie", "tag": "Zombie",
            "components": [{"type": "Zombie"}, {"type": "CircleCollider2D", "fields": {"m_radius": 0.3}}]})");
        m_template = engine::Resources::Load<Zombie>("Prefabs/TestZombie");
        engine::GameObject* camera = engine::GameObject::Create("Camera");
        camera->SetTag("MainCamera");
        // The play lies in the plane z = 0, and the camera stands 30 units off it on the negative
        // side, the side that counts as up.
        camera->GetTransform()->SetPosition({0, 0, -30});
        camera->AddComponent<engine::Camera>();
        for (int i = 0; i < 3; ++i) m_types.push_back(MakeType(i));
    }

    // Builds one zombie type with round numbers that the tests rely on: a hit of 10 or more kills,
    // 0.5 s must pass between hits, and Poisson spacing keeps zombies 1.5 apart. The index goes
    // into the mesh and material names, by which a recorded draw is matched to its type.
    static std::shared_ptr<ZombieData> MakeType(int index) {
        auto type = std::make_shared<ZombieData>();
        type->maxHealth = 10.0f;
        type->hitTime = 0.5f;
        type->radius = 1.5f;
        type->animationSpeed = 2.0f;
        auto mesh = engine::MeshPrimitives::Box();
        mesh->SetName("ZombieMesh" + std::to_string(index));
        const size_t count = static_cast<size_t>(mesh->GetVertexCount());
        // A blend shape needs one delta for each vertex, hence the vectors of length count.
        mesh->AddBlendShapeFrame("Walk", 100.0f, std::vector<engine::Vector3>(count, {0.1f, 0.2f, 0.3f}),
                                 std::vector<engine::Vector3>(count, {0.4f, 0.5f, 0.6f}));
        type->mesh = mesh;
        type->material = std::make_shared<engine::Material>(engine::Shader::Placeholder());
        type->material->SetName("Crowd" + std::to_string(index));
        type->material->SetFloat("MasterScale", 1.0f);
        type->outlineMaterial = std::make_shared<engine::Material>(engine::Shader::Placeholder());
        return type;
    }

    // Level 0's texture, `width` × `height` pixels, bottom row first.
    void SetLevelTexture(int width, int height, const std::vector<engine::Color>& pixels) {
        // The pixel list must hold width * height colours, row by row.
        auto texture = std::make_shared<engine::Texture2D>(width, height);
        texture->SetPixels(pixels);
        auto level = std::make_shared<LevelData>();
        level->zombieKillTarget = 10;
        level->levelTexture = texture;
        // The list has a single entry, which makes it level 0. One call serves a whole test,
        // however many stages are built after it.
        auto list = std::make_shared<BNGameplay::SimpleSceneListData>();
        BNGameplay::SimpleSceneListData::SceneData entry;
        entry.m_customData = level;
        list->levels.push_back(entry);
        engine::GameObject* levels = engine::GameObject::Create("Levels");
        levels->AddComponent<BNGameplay::LevelDataLocal>()->SetSimpleList(list);
        levels->AddComponent<BNGameplay::LevelOrderManager>();
    }

    // The stage's level objects, active (so waking) at once; the crowd appears in the next frame.
    Stage BuildStage(bool poisson = true, int numZombies = 100) {
        Stage stage;
        stage.root = engine::GameObject::Create("LevelObjects");
        // The root is switched off before anything is hung below it, so no component wakes while
        // the stage is half built. All the setters below run before the area starts.
        stage.root->SetActive(false);
        engine::GameObject* area = engine::GameObject::Create("Area", stage.root->GetTransform());
        engine::GameObject* arena = engine::GameObject::Create("Arena", area->GetTransform());
        // Local x and z span the play plane (world x and y); local up is the play's up (-z).
        arena->GetTransform()->SetEulerAngles({-90.0f, 0.0f, 0.0f});
        // With the box size below, the arena covers x from -7 to 17 and y from -5 to 11. Tests use
        // its centre, (5, 3), as the border between two texture halves.
        arena->GetTransform()->SetPosition({5.0f, 3.0f, 0.0f});
        auto* box = arena->AddComponent<engine::BoxCollider>();
        box->SetSize({ARENA_WIDTH, 1.0f, ARENA_DEPTH});
        stage.arena = arena->GetTransform();
        stage.markers = engine::GameObject::Create("Markers", area->GetTransform())->GetTransform();
        area->AddComponent<MeshRepacker>();
        stage.area = area->AddComponent<ZombieArea>();
        // The template and types are read from the fixture at this moment, so a test that wants
        // others must replace them before it builds the stage.
        stage.area->SetZombieTemplate(m_template);
        stage.area->SetZombiesData(m_types);
        stage.area->SetArena(box);
        stage.area->SetPoissonDistribution(poisson);
        // This sets the size of the crowd when Poisson spacing is off; the batch test asks for
        // exact counts that way.
        stage.area->SetNumZombies(numZombies);
        stage.area->SetSingleZombiesParent(stage.markers);
        stage.controller = stage.root->AddComponent<ZombieAreaController>();
        return stage;
    }

    // Call it between BuildStage and Activate: the area reads its markers while it starts.
    SingleZombieMarker* AddMarker(const Stage& stage, int type, engine::Vector3 position, float clearRadius) {
        engine::GameObject* object = engine::GameObject::Create("Marker", stage.markers);
        object->GetTransform()->SetPosition(position);
        auto* marker = object->AddComponent<SingleZombieMarker>();
        marker->SetZombieType(type);
        marker->SetClearRadius(clearRadius);
        return marker;
    }

    // Activates the stage and runs the frame in which it starts, spawns and draws.
    void Activate(const Stage& stage) {
        stage.root->SetActive(true);
        Step();
    }

    // Returns the zombies of one collection in the order of their IDs. The argument is an index
    // into the collections, which differs from the type when some types have no zombies, and it
    // must be in range.
    static std::vector<Zombie*> Zombies(const ZombieArea* area, int collection) {
        std::vector<Zombie*> out;
        for (const auto& zombie : area->GetZombieCollections()[static_cast<size_t>(collection)].m_zombies)
            out.push_back(zombie.Get());
        return out;
    }
    static int ZombieCount(const ZombieArea* area) {
        int count = 0;
        for (const auto& collection : area->GetZombieCollections())
            count += static_cast<int>(collection.m_zombies.size());
        return count;
    }

    // Tests fetch this again after a Step to see the newer picture.
    const engine::RecordingRenderer::Frame& LastFrame() {
        return World().Service<engine::RenderSystem>().Recording()->LastFrame();
    }
    // Gives the per-instance vectors of a draw. A draw without properties, without this property
    // or without an array yields an empty list, so callers can compare sizes with no null check.
    // That list is static because it is returned by reference.
    static const std::vector<engine::Vector4>& DataOf(const engine::RecordingRenderer::DrawRecord& draw) {
        static const std::vector<engine::Vector4> none;
        const auto* entry =
            draw.properties ? draw.properties->Find(engine::Shader::PropertyToID("_Data")) : nullptr;
        return entry && entry->array ? *entry->array : none;
    }

    Zombie* m_template = nullptr;
    // The position in this list is the type number used by markers, texture channels and saved
    // records.
    std::vector<std::shared_ptr<ZombieData>> m_types;
};
