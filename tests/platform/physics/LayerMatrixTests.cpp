// The layer matrix: the car drives through zombies (its blade triggers on them) and stops at walls;
// queries find zombies through their own mask, into buffers that stop when full.
#include <gmock/gmock.h>

#include <algorithm>
#include <set>

#include "platform/engine/Object.h"
#include "platform/physics/Physics2D.h"
#include "tests/platform/physics/PhysicsTestWorld.h"

using engine::Collider2D;
using engine::Physics2D;
using engine::Vector2;
using ::testing::ElementsAre;

namespace {

std::vector<std::string> Only(const std::vector<std::string>& log, const std::string& fragment) {
    std::vector<std::string> out;
    for (const auto& line : log) {
        if (line.find(fragment) != std::string::npos) out.push_back(line);
    }
    return out;
}

TEST_F(PhysicsTest, CarDrivesThroughZombiesItsBladeTriggersOnAndStopsAtAWall) {
    engine::Rigidbody2D* car = Car({0.0f, 0.0f});
    Record(car->GetGameObject());
    Record(car->GetTransform()->Find("Blade")->GetGameObject());
    for (int i = 0; i < 3; ++i)
        Record(Zombie("Z" + std::to_string(i + 1), {3.0f + 3.0f * i, 0.0f})->GetGameObject());
    auto* wall = engine::GameObject::Create("Wall");
    wall->SetLayer(Layer("Wall"));
    wall->GetTransform()->SetPosition({14.0f, 0.0f, 0.0f});
    wall->AddComponent<engine::BoxCollider2D>()->SetSize({1.0f, 6.0f});

    car->SetVelocity({5.0f, 0.0f});
    Steps(100);  // 2 s at 5 units/s: the car's front passes all three zombies untouched
    EXPECT_NEAR(car->GetTransform()->GetPosition().x, 10.0f, 1e-3f);
    EXPECT_NEAR(car->GetVelocity().x, 5.0f, 1e-4f);
    EXPECT_NEAR(car->GetTransform()->GetPosition().y, 0.0f, 1e-6f);

    const auto log = Take();
    for (const char* zombie : {"Z1", "Z2", "Z3"}) {
        const auto seen = Only(Only(log, "Blade "), std::string(" ") + zombie);
        ASSERT_GE(seen.size(), 3u) << zombie;
        EXPECT_EQ(seen.front(), std::string("Blade enter ") + zombie);
        EXPECT_EQ(seen.back(), std::string("Blade exit ") + zombie);
        for (size_t i = 1; i + 1 < seen.size(); ++i) EXPECT_EQ(seen[i], std::string("Blade stay ") + zombie);
        // The zombie hears the same story about the blade.
        const auto heard = Only(log, std::string(zombie) + " ");
        EXPECT_EQ(heard.size(), seen.size());
        EXPECT_EQ(heard.front(), std::string(zombie) + " enter Blade");
        EXPECT_EQ(heard.back(), std::string(zombie) + " exit Blade");
    }
    const auto enters = Only(Only(log, "Blade enter"), "Z");
    EXPECT_THAT(enters, ElementsAre("Blade enter Z1", "Blade enter Z2", "Blade enter Z3"));
    EXPECT_TRUE(Only(log, "Car ").empty()) << "the car's body meets no zombie";

    Steps(50);  // the wall (a layer the car meets) stops it; the blade goes through it unnoticed
    const float stopped = car->GetTransform()->GetPosition().x;
    EXPECT_GT(stopped, 12.9f);
    EXPECT_LT(stopped, 13.05f);
    const auto atWall = Take();
    ASSERT_FALSE(atWall.empty());
    EXPECT_EQ(atWall.front(), "Car hit Wall");
    EXPECT_EQ(atWall.back(), "Car press Wall");
    EXPECT_TRUE(Only(atWall, "Blade").empty());
}

TEST_F(PhysicsTest, QueriesFindCollidersThroughTheirMaskIgnoringTheMatrix) {
    engine::Rigidbody2D* car = Car({-4.0f, 0.0f});
    for (int i = 0; i < 3; ++i) Zombie("Z" + std::to_string(i + 1), {2.0f * i, 0.0f});
    Collider2D* found[20] = {};
    // Blade (a trigger on a dynamic body) and zombies (static): both kinds are found.
    EXPECT_EQ(Physics2D::OverlapBox({0.0f, 0.0f}, {10.0f, 3.0f}, 0.0f, found, 20, Mask("Zombie")), 3);
    EXPECT_EQ(Physics2D::OverlapBox({0.0f, 0.0f}, {10.0f, 3.0f}, 0.0f, found, 20, Mask("Blade")), 1);
    EXPECT_EQ(found[0]->GetName(), "Blade");
    EXPECT_EQ(Physics2D::OverlapBox({0.0f, 0.0f}, {10.0f, 3.0f}, 0.0f, found, 20, Mask("Wall")), 0);
    // A turned box: a thin bar at 90 degrees covers only the zombie it crosses.
    EXPECT_EQ(Physics2D::OverlapBox({2.0f, 0.0f}, {6.0f, 0.2f}, 90.0f, found, 20, Mask("Zombie")), 1);
    EXPECT_EQ(found[0]->GetName(), "Z2");

    Collider2D* around[100] = {};
    EXPECT_EQ(Physics2D::OverlapCircle({0.0f, 1.4f}, 1.0f, around, 100, Mask("Zombie")),
              1);  // exact, not AABB
    EXPECT_EQ(Physics2D::OverlapCircle({1.0f, 1.4f}, 1.0f, around, 100, Mask("Zombie")), 0);

    const auto hit = Physics2D::Raycast({-10.0f, 0.0f}, {1.0f, 0.0f}, 100.0f, Mask("Zombie"));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->GetName(), "Z1");
    EXPECT_NEAR(hit.distance, 9.5f, 1e-4f);
    EXPECT_NEAR(hit.point.x, -0.5f, 1e-4f);
    EXPECT_NEAR(hit.normal.x, -1.0f, 1e-4f);
    EXPECT_FALSE(Physics2D::Raycast({-10.0f, 0.0f}, {1.0f, 0.0f}, 9.0f, Mask("Zombie")));
    EXPECT_EQ(Physics2D::Raycast({-10.0f, 0.0f}, {1.0f, 0.0f}, 100.0f, Mask("Car")).collider->GetName(),
              "Car");

    // Disabled colliders and inactive objects are not found.
    engine::World& world = World();
    world.FindGameObject("Z1")->GetComponent<Collider2D>()->SetEnabled(false);
    world.FindGameObject("Z2")->SetActive(false);
    EXPECT_EQ(Physics2D::OverlapBox({0.0f, 0.0f}, {10.0f, 3.0f}, 0.0f, found, 20, Mask("Zombie")), 1);
    EXPECT_EQ(found[0]->GetName(), "Z3");
    EXPECT_EQ(Physics2D::Raycast({-10.0f, 0.0f}, {1.0f, 0.0f}, 100.0f, Mask("Zombie")).collider->GetName(),
              "Z3");
    car->GetGameObject()->SetActive(false);
    EXPECT_EQ(Physics2D::OverlapBox({0.0f, 0.0f}, {10.0f, 3.0f}, 0.0f, found, 20, Mask("Blade")), 0);
}

TEST_F(PhysicsTest, OverlapBuffersStopWhenFull) {
    // 30 zombies in the box, 150 in the circle: the 20- and 100-entry buffers fill and stop.
    for (int i = 0; i < 30; ++i) Zombie("B" + std::to_string(i), {0.5f * (i % 6), 0.5f * (i / 6)}, 0.2f);
    for (int i = 0; i < 150; ++i)
        Zombie("C" + std::to_string(i), {100.0f + 0.4f * (i % 15), 0.4f * (i / 15)}, 0.1f);
    Collider2D* box[21] = {};
    EXPECT_EQ(Physics2D::OverlapBox({1.25f, 1.0f}, {4.0f, 4.0f}, 0.0f, box, 20, Mask("Zombie")), 20);
    EXPECT_EQ(box[20], nullptr) << "nothing written past the capacity";
    EXPECT_EQ(std::set<Collider2D*>(box, box + 20).size(), 20u);
    EXPECT_EQ(Physics2D::OverlapBox({1.25f, 1.0f}, {4.0f, 4.0f}, 0.0f, box, 21, Mask("Zombie")), 21);

    Collider2D* circle[101] = {};
    EXPECT_EQ(Physics2D::OverlapCircle({102.8f, 1.8f}, 10.0f, circle, 100, Mask("Zombie")), 100);
    EXPECT_EQ(circle[100], nullptr);
    EXPECT_EQ(std::set<Collider2D*>(circle, circle + 100).size(), 100u);
    EXPECT_TRUE(std::all_of(circle, circle + 100, [](Collider2D* c) { return c->GetName()[0] == 'C'; }));
}

}  // namespace
