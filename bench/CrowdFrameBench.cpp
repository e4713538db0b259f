// One frame of a stage with 10,000 zombies in two areas: a fixed step (their static colliders),
// Update (the areas' instanced draws and the car's position handed to them) and the draw
// submission through the recording back end.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/levels/LevelDataLocal.h"
#include "framework/levels/LevelOrderManager.h"
#include "framework/levels/SimpleSceneListData.h"
#include "game/data/LevelData.h"
#include "game/data/ZombieData.h"
#include "game/zombies/MeshRepacker.h"
#include "game/zombies/Zombie.h"
#include "game/zombies/ZombieArea.h"
#include "game/zombies/ZombieAreaController.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/host/Frame.h"
#include "platform/math/Random.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshPrimitives.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Shader.h"
#include "platform/render/Texture2D.h"

namespace {

// 2 areas of 5,000 make the 10,000 zombies of the stage.
constexpr int AREAS = 2;
constexpr int ZOMBIES_PER_AREA = 5000;

// Stands in for the car: hands its position to the areas every frame.
class CarStandIn : public engine::Behaviour {
public:
    engine::Ref<ZombieAreaController> m_controller;
    // Counts fixed steps so the benchmark can report how many fell into each measured frame.
    int m_fixedSteps = 0;

protected:
    void FixedUpdate() override { ++m_fixedSteps; }
    void Update() override {
        // Used as the x coordinate below, so the areas are given a changed position from frame to
        // frame instead of a constant one.
        m_angle += 0.01f;
        if (m_controller) m_controller->UpdatePlayerPosInAreas({m_angle, 0.0f, 0.0f});
    }

private:
    float m_angle = 0.0f;
};

// Builds a zombie type wholly in code, with a box mesh and placeholder shaders, so the benchmark
// needs no asset files for it.
std::shared_ptr<ZombieData> MakeType(int index) {
    auto type = std::make_shared<ZombieData>();
    type->maxHealth = 10.0f;
    type->hitTime = 0.3f;
    type->radius = 1.0f;
    auto mesh = engine::MeshPrimitives::Box({0.4f, 1.0f, 0.3f});
    const size_t count = static_cast<size_t>(mesh->GetVertexCount());
    // The shape moves every vertex up by 0.1. Both delta lists are sized from the mesh's own
    // vertex count, so they stay matched to it if the box changes.
    mesh->AddBlendShapeFrame("Walk", 100.0f, std::vector<engine::Vector3>(count, {0.0f, 0.1f, 0.0f}),
                             std::vector<engine::Vector3>(count));
    type->mesh = mesh;
    type->material = std::make_shared<engine::Material>(engine::Shader::Placeholder());
    type->material->SetName("Crowd" + std::to_string(index));
    type->outlineMaterial = std::make_shared<engine::Material>(engine::Shader::Placeholder());
    return type;
}

// Nests the level the way the game reads it: the texture sits in a LevelData, which is the custom
// data of the single entry in the list given to LevelDataLocal.
void MakeLevel() {
    // Three vertical bands: red, green, blue.
    auto texture = std::make_shared<engine::Texture2D>(3, 1);
    texture->SetPixels({{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}});
    auto level = std::make_shared<LevelData>();
    level->zombieKillTarget = 100;
    level->levelTexture = texture;
    auto list = std::make_shared<BNGameplay::SimpleSceneListData>();
    BNGameplay::SimpleSceneListData::SceneData entry;
    entry.m_customData = level;
    list->levels.push_back(entry);
    engine::GameObject* levels = engine::GameObject::Create("Levels");
    levels->AddComponent<BNGameplay::LevelDataLocal>()->SetSimpleList(list);
    levels->AddComponent<BNGameplay::LevelOrderManager>();
}

// Needs a live world, which owns everything created here. The returned pointer is therefore good
// only as long as that world exists.
CarStandIn* BuildStage() {
    MakeLevel();
    engine::GameObject* camera = engine::GameObject::Create("Camera");
    camera->SetTag("MainCamera");
    camera->GetTransform()->SetPosition({0, 0, -60});
    camera->AddComponent<engine::Camera>();

    // A live template far off, as a loaded template would be copied.
    engine::GameObject* templ = engine::GameObject::Create("Zombie");
    templ->GetTransform()->SetPosition({1000, 1000, 0});
    auto* zombieTemplate = templ->AddComponent<Zombie>();
    templ->AddComponent<engine::CircleCollider2D>()->SetRadius(0.3f);

    std::vector<std::shared_ptr<ZombieData>> types;
    // The three types are shared by both areas, so their meshes and materials exist once.
    for (int i = 0; i < 3; ++i) types.push_back(MakeType(i));

    engine::GameObject* root = engine::GameObject::Create("LevelObjects");
    // Kept inactive while the areas are put together, so they do not start before their template,
    // types, arena and count are set. Activating the root at the end brings them up complete.
    root->SetActive(false);
    for (int a = 0; a < AREAS; ++a) {
        engine::GameObject* areaObject = engine::GameObject::Create("Area", root->GetTransform());
        engine::GameObject* arena = engine::GameObject::Create("Arena", areaObject->GetTransform());
        // Tips the box by a quarter turn about x, so its 70 x 70 face lies in the xy plane where
        // the zombies stand and its thickness of 1 points along z.
        arena->GetTransform()->SetEulerAngles({-90.0f, 0.0f, 0.0f});
        // The centres are at x = 0 and x = 80. With a width of 70 the arenas cover -35 to 35 and
        // 45 to 115, leaving a gap of 10 between them.
        arena->GetTransform()->SetPosition({a * 80.0f, 0.0f, 0.0f});
        auto* box = arena->AddComponent<engine::BoxCollider>();
        box->SetSize({70.0f, 1.0f, 70.0f});
        areaObject->AddComponent<MeshRepacker>();
        auto* area = areaObject->AddComponent<ZombieArea>();
        area->SetZombieTemplate(zombieTemplate);
        area->SetZombiesData(types);
        area->SetArena(box);
        area->SetPoissonDistribution(false);
        area->SetNumZombies(ZOMBIES_PER_AREA);
    }
    auto* controller = root->AddComponent<ZombieAreaController>();
    // The car is not a child of the root, so it is active from the moment it is created.
    auto* car = engine::GameObject::Create("Car")->AddComponent<CarStandIn>();
    car->m_controller = controller;
    root->SetActive(true);
    return car;
}

void BM_CrowdFrame(benchmark::State& state) {
    engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
    {
        engine::World world;
        // Reseeding makes the draws from this generator repeat, so runs are comparable.
        engine::Random::InitState(1);
        CarStandIn* car = BuildStage();
        // A frame of 0.02 s holds exactly one fixed step.
        const double frame = 0.02;
        engine::RunFrame(world, frame);  // Starts, and the areas spawn, outside the measurement
        // A second warm-up frame keeps work left over from the spawning frame out of the timing.
        engine::RunFrame(world, frame);
        // Counted from the areas' collections instead of taken from the constants, so the report
        // shows what was really spawned.
        int zombies = 0;
        for (auto* area : world.FindObjectsOfType<ZombieArea>())
            for (const auto& collection : area->GetZombieCollections())
                zombies += static_cast<int>(collection.m_zombies.size());
        // Steps from the warm-up frames are subtracted later. With 2 warm-up steps and 500
        // measured frames the counter ends at 502, and (502 - 2) / 500 reports 1.
        const int stepsBefore = car->m_fixedSteps;
        for (auto _ : state) engine::RunFrame(world, frame);
        state.counters["fixedStepsPerFrame"] =
            static_cast<double>(car->m_fixedSteps - stepsBefore) / static_cast<double>(state.iterations());
        state.counters["zombies"] = zombies;
        // Read after the loop and reported without dividing by the iterations, unlike the step
        // counter.
        const auto& stats = world.Service<engine::RenderSystem>().LastStats();
        state.counters["draws"] = stats.draws;
        state.counters["instances"] = stats.instances;
    }
    // Restored only after the scope above has destroyed the world, so messages from the teardown
    // are dropped too.
    engine::Log::SetSink({});
}
BENCHMARK(BM_CrowdFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
