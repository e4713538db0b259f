// A stage of 10,000 zombie colliders and the car driving among them: one fixed step of the 2D
// world (sync, step, write-back, contact callbacks), and batches of 1,000 box, circle and ray
// queries as the zombie detector, the bomb and the gun make them.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Layers.h"
#include "platform/engine/World.h"
#include "platform/math/RandomSource.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/physics/PhysicsWorld2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace {

constexpr int SIDE = 100;  // 100 x 100 zombies, one unit apart
constexpr int QUERIES = 1000;

// A layer by name, or a fixed number when the layer file does not name it.
int LayerOr(const char* name, int fallback) {
    const int layer = engine::Layers::NameToLayer(name);
    return layer >= 0 ? layer : fallback;
}

struct Stage {
    engine::World world;
    engine::PhysicsWorld2D* physics = nullptr;
    engine::Rigidbody2D* car = nullptr;
    int enemyMask = 0;
    std::vector<engine::Vector2> spots;

    Stage() {
        engine::RegisterPhysicsTypes();
        physics = &world.Service<engine::PhysicsWorld2D>();
        const int enemy = LayerOr("Enemy", 10);
        enemyMask = 1 << enemy;
        engine::GameObject* area = engine::GameObject::Create("ZombieArea");
        for (int i = 0; i < SIDE * SIDE; ++i) {
            engine::GameObject* zombie = engine::GameObject::Create("Zombie", area->GetTransform());
            zombie->SetLayer(enemy);
            zombie->GetTransform()->SetLocalPosition(
                {static_cast<float>(i % SIDE), static_cast<float>(i / SIDE), 0.0f});
            zombie->AddComponent<engine::CircleCollider2D>()->SetRadius(0.3f);
        }
        engine::GameObject* body = engine::GameObject::Create("Car");
        body->SetLayer(LayerOr("Player", 8));
        body->GetTransform()->SetPosition({SIDE / 2.0f, SIDE / 2.0f, 0.0f});
        car = body->AddComponent<engine::Rigidbody2D>();
        car->SetFixedRotation(true);
        body->AddComponent<engine::BoxCollider2D>()->SetSize({1.5f, 2.5f});
        engine::GameObject* blades = engine::GameObject::Create("Blades", body->GetTransform());
        blades->SetLayer(LayerOr("Weapon", 11));
        blades->GetTransform()->SetLocalPosition({0.0f, 1.6f, 0.0f});
        auto* trigger = blades->AddComponent<engine::BoxCollider2D>();
        trigger->SetSize({2.0f, 0.6f});
        trigger->SetIsTrigger(true);
        engine::RandomSource random(7);
        for (int i = 0; i < QUERIES; ++i) {
            spots.push_back({random.NextFloat(2.0f, SIDE - 2.0f), random.NextFloat(2.0f, SIDE - 2.0f)});
        }
        physics->FixedStep(0.02f);  // everything joins the world outside the measurement
    }
};

void PerQuery(benchmark::State& state) {
    state.SetItemsProcessed(state.iterations() * QUERIES);
    state.counters["per_query"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * QUERIES,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_FixedStep(benchmark::State& state) {
    Stage stage;
    float t = 0.0f;
    for (auto _ : state) {
        // The car circles through the crowd, so its blades keep meeting and leaving zombies.
        t += 0.02f;
        stage.car->SetVelocity({5.0f * std::cos(t), 5.0f * std::sin(t)});
        stage.physics->FixedStep(0.02f);
    }
    state.counters["contact_pairs"] = static_cast<double>(stage.physics->ContactPairCount());
}
BENCHMARK(BM_FixedStep)->Unit(benchmark::kMicrosecond);

// The detector's scan: a turned 2.5 x 1.5 box into a 20-entry buffer.
void BM_OverlapBox(benchmark::State& state) {
    Stage stage;
    engine::Collider2D* found[20];
    int total = 0;
    for (auto _ : state) {
        for (int i = 0; i < QUERIES; ++i) {
            total += engine::Physics2D::OverlapBox(stage.spots[static_cast<size_t>(i)], {2.5f, 1.5f},
                                                   static_cast<float>(i % 360), found, 20, stage.enemyMask);
        }
    }
    benchmark::DoNotOptimize(total);
    PerQuery(state);
    state.counters["hits"] = static_cast<double>(total) / static_cast<double>(state.iterations() * QUERIES);
}
BENCHMARK(BM_OverlapBox)->Unit(benchmark::kMicrosecond);

// The bomb's blast: a circle of the given radius (tenths) into a 100-entry buffer.
void BM_OverlapCircle(benchmark::State& state) {
    Stage stage;
    const float radius = static_cast<float>(state.range(0)) / 10.0f;
    engine::Collider2D* found[100];
    int total = 0;
    for (auto _ : state) {
        for (int i = 0; i < QUERIES; ++i) {
            total += engine::Physics2D::OverlapCircle(stage.spots[static_cast<size_t>(i)], radius, found, 100,
                                                      stage.enemyMask);
        }
    }
    benchmark::DoNotOptimize(total);
    PerQuery(state);
    state.counters["hits"] = static_cast<double>(total) / static_cast<double>(state.iterations() * QUERIES);
}
BENCHMARK(BM_OverlapCircle)->Arg(20)->Arg(60)->Unit(benchmark::kMicrosecond);

// The gun's shot: a ray of 10 units.
void BM_Raycast(benchmark::State& state) {
    Stage stage;
    int total = 0;
    for (auto _ : state) {
        for (int i = 0; i < QUERIES; ++i) {
            const float angle = static_cast<float>(i) * 0.37f;
            total += engine::Physics2D::Raycast(stage.spots[static_cast<size_t>(i)],
                                                {std::cos(angle), std::sin(angle)}, 10.0f, stage.enemyMask)
                         ? 1
                         : 0;
        }
    }
    benchmark::DoNotOptimize(total);
    PerQuery(state);
}
BENCHMARK(BM_Raycast)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
