// When contact callbacks come: order within a dispatch, exits for colliders leaving the world,
// and fixtures rebuilt without breaking their touches.
#include <gmock/gmock.h>

#include <functional>

#include "platform/engine/Object.h"
#include "tests/platform/physics/PhysicsTestWorld.h"

using engine::GameObject;
using engine::Vector2;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

GameObject* BladeOf(engine::Rigidbody2D* car) {
    return car->GetTransform()->Find("Blade")->GetGameObject();
}

TEST_F(PhysicsTest, DispatchRunsExitsThenEntersThenStaysInFirstTouchOrder) {
    engine::Rigidbody2D* car = Car({0.0f, 0.0f});
    Record(BladeOf(car));
    auto* a = Zombie("A", {1.0f, 0.5f});
    Steps(1);
    EXPECT_THAT(Take(), ElementsAre("Blade enter A"));
    Zombie("B", {1.0f, -0.5f});
    Steps(1);
    EXPECT_THAT(Take(), ElementsAre("Blade enter B", "Blade stay A"));
    a->SetEnabled(false);
    Zombie("C", {1.2f, 0.0f});
    Steps(1);
    EXPECT_THAT(Take(), ElementsAre("Blade exit A", "Blade enter C", "Blade stay B"));
    Steps(1);
    EXPECT_THAT(Take(), ElementsAre("Blade stay B", "Blade stay C"));
    // Off and on again before the next step: the old touch exits, a new one enters (and goes last).
    World().FindGameObject("B")->SetActive(false);
    World().FindGameObject("B")->SetActive(true);
    Steps(1);
    EXPECT_THAT(Take(), ElementsAre("Blade exit B", "Blade enter B", "Blade stay C"));
    Steps(1);
    EXPECT_THAT(Take(), ElementsAre("Blade stay C", "Blade stay B"));
}

struct LeaveCase {
    const char* name;
    std::function<void(GameObject* zombie)> leave;
    int framesToExit;       // frames until the blade's exit
    const char* bladeExit;  // what the blade hears
    bool zombieHearsExit;   // the zombie's own object is still there and active
};

class ColliderLeaving : public PhysicsTest, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(ColliderLeaving, ExitsAtTheNextDispatchAndNothingReachesWhatIsGone) {
    const LeaveCase& c = GetParam();
    engine::Rigidbody2D* car = Car({0.0f, 0.0f});
    Record(BladeOf(car));
    GameObject* zombie = Zombie("Z", {1.2f, 0.0f})->GetGameObject();
    Record(zombie);
    Steps(2);
    EXPECT_THAT(Take(), ElementsAre("Blade enter Z", "Z enter Blade", "Blade stay Z", "Z stay Blade"));

    c.leave(zombie);
    for (int frame = 1; frame < c.framesToExit; ++frame) {
        Steps(1);
        EXPECT_THAT(Take(), ElementsAre("Blade stay Z", "Z stay Blade")) << "still there in frame " << frame;
    }
    Steps(1);
    if (c.zombieHearsExit) {
        EXPECT_THAT(Take(), ElementsAre(c.bladeExit, "Z exit Blade"));
    } else {
        EXPECT_THAT(Take(), ElementsAre(c.bladeExit));
    }
    Steps(3);
    EXPECT_THAT(Take(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Leaving, ColliderLeaving,
    ::testing::Values(
        LeaveCase{"ColliderDisabled",
                  [](GameObject* z) { z->GetComponent<engine::Collider2D>()->SetEnabled(false); }, 1,
                  "Blade exit Z", true},
        LeaveCase{"ObjectDeactivated", [](GameObject* z) { z->SetActive(false); }, 1, "Blade exit Z", false},
        LeaveCase{"ParentDeactivated",
                  [](GameObject* z) {
                      GameObject* parent = GameObject::Create("Parent");
                      z->GetTransform()->SetParent(parent->GetTransform());
                      parent->SetActive(false);
                  },
                  1, "Blade exit Z", false},
        LeaveCase{
            "ColliderDestroyedAtOnce",
            [](GameObject* z) { engine::Object::DestroyImmediate(z->GetComponent<engine::Collider2D>()); }, 1,
            "Blade exit null", true},
        LeaveCase{"ObjectDestroyedAtOnce", [](GameObject* z) { engine::Object::DestroyImmediate(z); }, 1,
                  "Blade exit null", false},
        // A deferred destroy completes in the destroy step of the next frame, after its fixed step.
        LeaveCase{"ObjectDestroyed", [](GameObject* z) { engine::Object::Destroy(z); }, 2, "Blade exit null",
                  false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, TheBodySideLeavingEndsTheTouchesOfAllItsColliders) {
    engine::Rigidbody2D* car = Car({0.0f, 0.0f});
    Record(BladeOf(car));
    Record(Zombie("Z", {1.2f, 0.0f})->GetGameObject());
    Steps(2);
    Take();
    car->GetGameObject()->SetActive(false);
    Steps(1);
    EXPECT_THAT(Take(), ElementsAre("Z exit Blade"));
    car->GetGameObject()->SetActive(true);
    Steps(1);
    EXPECT_THAT(Take(), ElementsAre("Blade enter Z", "Z enter Blade"));
    // Without its body the blade is static like the zombie: no touch between two static colliders.
    car->SetEnabled(false);
    Steps(1);
    EXPECT_THAT(Take(), ElementsAre("Blade exit Z", "Z exit Blade"));
}

TEST_F(PhysicsTest, RebuiltFixturesKeepTheirTouches) {
    engine::Rigidbody2D* car = Car({0.0f, 0.0f});
    GameObject* blade = BladeOf(car);
    Record(blade);
    auto* zombie = Zombie("Z", {1.2f, 0.0f});
    Steps(2);
    Take();
    auto* trigger = blade->GetComponent<engine::BoxCollider2D>();
    // Each of these rebuilds a fixture while it still touches: only stays follow.
    trigger->SetSize({0.6f, 2.0f});
    Steps(1);
    blade->GetTransform()->SetLocalPosition({1.1f, 0.1f, 0.0f});  // pose relative to the body
    Steps(1);
    zombie->GetTransform()->SetLocalScale({1.5f, 1.5f, 1.0f});  // a static collider's scale
    Steps(1);
    zombie->SetOffset({0.1f, 0.0f});
    Steps(1);
    car->SetBodyType(engine::RigidbodyType2D::Kinematic);  // Box2D drops the contacts of a body
    car->SetBodyType(engine::RigidbodyType2D::Dynamic);
    Steps(1);
    car->GetTransform()->SetPosition({0.2f, 0.0f, 0.0f});  // the body moved from outside
    Steps(1);
    EXPECT_THAT(Take(), ElementsAre("Blade stay Z", "Blade stay Z", "Blade stay Z", "Blade stay Z",
                                    "Blade stay Z", "Blade stay Z"));
    // A rebuild that no longer touches is an ordinary exit.
    trigger->SetSize({0.0f, 0.0f});
    trigger->GetTransform()->SetLocalPosition({-3.0f, 0.0f, 0.0f});
    Steps(1);
    EXPECT_THAT(Take(), ElementsAre("Blade exit Z"));
}

TEST_F(PhysicsTest, ColliderSizeFollowsWorldScaleAndBodiesWriteTheirPoseBack) {
    GameObject* parent = GameObject::Create("Crowd");
    parent->GetTransform()->SetLocalScale({2.0f, -3.0f, 1.0f});
    auto* zombie = Zombie("Z", {0.0f, 0.0f});
    zombie->GetTransform()->SetParent(parent->GetTransform(), false);
    auto* box = GameObject::Create("Box", parent->GetTransform())->AddComponent<engine::BoxCollider2D>();
    box->GetTransform()->SetLocalPosition({5.0f, 0.0f, 0.0f});
    box->GetGameObject()->SetLayer(Layer("Zombie"));
    // Circle radius 0.5 x max(|2|, |-3|) = 1.5; box 1 x 1 x |(2, -3)| = 2 x 3 around x = 10.
    EXPECT_TRUE(zombie->OverlapPoint({1.45f, 0.0f}));
    EXPECT_FALSE(zombie->OverlapPoint({1.55f, 0.0f}));
    EXPECT_TRUE(box->OverlapPoint({10.95f, 1.45f}));
    EXPECT_FALSE(box->OverlapPoint({11.05f, 0.0f}));

    engine::Rigidbody2D* car = Car({0.0f, 10.0f});
    car->SetFixedRotation(false);
    car->SetVelocity({1.0f, -2.0f});
    car->SetAngularVelocity(90.0f);
    Steps(50);
    const engine::Vector3 p = car->GetTransform()->GetPosition();
    EXPECT_NEAR(p.x, 1.0f, 1e-3f);
    EXPECT_NEAR(p.y, 8.0f, 1e-3f);
    EXPECT_NEAR(car->GetTransform()->GetEulerAngles().z, 88.0f,
                2.0f);  // 90 degrees/s, slowed by angular drag
    EXPECT_NEAR(car->GetRotation(), car->GetTransform()->GetEulerAngles().z, 1e-2f);
}

}  // namespace
