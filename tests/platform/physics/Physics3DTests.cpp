// The 3D physics the game needs: a downward ray against boxes and spheres, the penetration test,
// and forces that move a body.
#include <gmock/gmock.h>

#include <functional>
#include <limits>

#include "platform/engine/Error.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "tests/support/TestWorld.h"

using engine::GameObject;
using engine::Physics;
using engine::Quaternion;
using engine::RaycastHit;
using engine::Vector3;

namespace {

class Physics3DTest : public TestWorld {};

// The size is the full extent, centred on the object: {20, 1, 20} at y 0 has its top face at y
// 0.5. The expected distances and points below rest on this.
engine::BoxCollider* Box(const char* name, Vector3 at, Vector3 size, int layer = 0) {
    GameObject* object = GameObject::Create(name);
    object->SetLayer(layer);
    object->GetTransform()->SetPosition(at);
    auto* box = object->AddComponent<engine::BoxCollider>();
    box->SetSize(size);
    return box;
}

TEST_F(Physics3DTest, ADownwardRayMeetsTheNearestColliderOnTheMaskIgnoringTriggersWhenAsked) {
    // The three slabs are stacked over the origin so that a ray from y 10 meets Roof at 5.5, Mist
    // at 2.5 and Ground at 0.5, in that order. Which one is reported then depends on the mask and
    // the trigger option alone.
    Box("Ground", {0, 0, 0}, {20, 1, 20}, 8);
    Box("Roof", {0, 5, 0}, {20, 1, 20}, 9);
    auto* mist = Box("Mist", {0, 2, 0}, {20, 1, 20}, 8);
    // Mist keeps Ground's layer 8, so the mask cannot tell them apart; being a trigger is what
    // lets a query skip it.
    mist->SetIsTrigger(true);
    auto* ball = GameObject::Create("Ball");
    ball->SetLayer(8);
    ball->GetTransform()->SetPosition({5, 1, 0});
    ball->GetTransform()->SetLocalScale({2, 2, 2});
    ball->AddComponent<engine::SphereCollider>()->SetRadius(0.5f);  // radius 1 with its scale

    const int ground = 1 << 8;
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 10, 0}, Vector3::down, hit, 100.0f, ground,
                                 engine::QueryTriggerInteraction::Ignore));
    EXPECT_EQ(hit.collider->GetName(), "Ground");
    // From y 10 down to Ground's top at 0.5 is 9.5.
    EXPECT_NEAR(hit.distance, 9.5f, 1e-4f);
    EXPECT_NEAR(hit.point.y, 0.5f, 1e-4f);
    EXPECT_NEAR(hit.normal.y, 1.0f, 1e-4f);
    // With the last argument left out, the default applies and the nearer trigger wins over
    // Ground.
    ASSERT_TRUE(Physics::Raycast({0, 10, 0}, Vector3::down, hit, 100.0f, ground));
    EXPECT_EQ(hit.collider->GetName(), "Mist") << "triggers are met unless ignored";
    ASSERT_TRUE(Physics::Raycast({0, 10, 0}, Vector3::down, hit, 100.0f, Physics::ALL_LAYERS));
    EXPECT_EQ(hit.collider->GetName(), "Roof");
    // At x 5 the ball, centred at y 1 with a world radius of 1, rises to y 2 and covers the ground
    // below it.
    ASSERT_TRUE(Physics::Raycast({5, 10, 0}, Vector3::down, hit, 100.0f, ground,
                                 engine::QueryTriggerInteraction::Ignore));
    EXPECT_EQ(hit.collider->GetName(), "Ball");
    EXPECT_NEAR(hit.point.y, 2.0f, 1e-4f);
    // A length of 9 ends at y 1, short of Ground's top at 9.5 from the origin.
    EXPECT_FALSE(Physics::Raycast({0, 10, 0}, Vector3::down, hit, 9.0f, ground,
                                  engine::QueryTriggerInteraction::Ignore));
    // Turned ground: the slope is met where the turned box's top is.
    auto* slope = Box("Slope", {50, 0, 0}, {10, 1, 10}, 8);
    // The top face stays 0.5 from the centre along its own normal. Straight above the centre that
    // is 0.5 / cos 45 = 0.7071, which the check writes as 0.5 times the root of 2.
    slope->GetTransform()->SetEulerAngles({0, 0, 45});
    ASSERT_TRUE(Physics::Raycast({50, 10, 0}, Vector3::down, hit, 100.0f, ground));
    EXPECT_NEAR(hit.point.y, 0.5f * 1.41421356f, 1e-3f);
    // Switched off, inactive or malformed: nothing.
    slope->SetEnabled(false);
    // Ground ends at x 10, so no other collider lies under x 50 and a hit here could come only
    // from the disabled slope.
    EXPECT_FALSE(Physics::Raycast({50, 10, 0}, Vector3::down, hit, 100.0f, ground));
    ball->SetActive(false);
    EXPECT_FALSE(Physics::Raycast({5, 10, 0}, Vector3::down, hit, 4.0f, ground));
    // Ground lies under this origin, as the earlier rays showed, so only the zero direction can
    // cause the miss; the next line does the same with a negative length.
    EXPECT_FALSE(Physics::Raycast({0, 10, 0}, Vector3::zero, hit, 100.0f, ground));
    EXPECT_FALSE(Physics::Raycast({0, 10, 0}, Vector3::down, hit, -1.0f, ground));
}

// One pair of shapes. A sits unturned at the origin and only B is posed. When overlaps is false
// the test returns early, so direction and distance are left empty in those rows.
struct PenetrationCase {
    const char* name;
    bool sphereA, sphereB;  // else a unit box
    Vector3 positionB;
    Vector3 rotationB;  // Euler degrees
    bool overlaps;
    Vector3 direction;  // to move A by
    float distance;
};

class Penetration : public Physics3DTest, public ::testing::WithParamInterface<PenetrationCase> {};

TEST_P(Penetration, ReportsHowToPartTheShapes) {
    const PenetrationCase& c = GetParam();
    // The return type is spelled out because the two branches return different pointer types. The
    // objects themselves are left where they were created; the poses handed to ComputePenetration
    // place the shapes.
    auto make = [](const char* name, bool sphere) -> engine::Collider* {
        GameObject* object = GameObject::Create(name);
        if (sphere) return object->AddComponent<engine::SphereCollider>();  // radius 0.5
        return object->AddComponent<engine::BoxCollider>();                 // 1 x 1 x 1
    };
    engine::Collider* a = make("A", c.sphereA);
    engine::Collider* b = make("B", c.sphereB);
    Vector3 direction;
    // No case expects a negative distance, so a call that reports an overlap without writing the
    // distance fails the check.
    float distance = -1.0f;
    const bool overlaps = Physics::ComputePenetration(a, {0, 0, 0}, Quaternion::identity, b, c.positionB,
                                                      Quaternion::Euler(c.rotationB), direction, distance);
    ASSERT_EQ(overlaps, c.overlaps);
    if (!c.overlaps) return;
    EXPECT_NEAR(distance, c.distance, 1e-4f);
    // The length of the difference checks all three components at once, including the sign: the
    // vector must move A away from B, not B away from A.
    EXPECT_NEAR((direction - c.direction).Magnitude(), 0.0f, 1e-4f);
}

// The distance is the reach of both shapes less the gap between centres: spheres 0.6 apart overlap
// by 0.5 + 0.5 - 0.6 = 0.4. In SphereBesideBoxCorner the bounding boxes overlap, yet the nearest
// corner (0.4, 0.4) is 0.566 away, beyond the radius 0.5. BoxesTouching share a face plane, which
// counts as apart. The turned box reaches 0.5 + 0.707 = 1.207 in all, so 1.1 overlaps by 0.107 and
// 1.3 does not.
INSTANTIATE_TEST_SUITE_P(
    Shapes, Penetration,
    ::testing::Values(
        PenetrationCase{"SpheresApart", true, true, {1.2f, 0, 0}, {}, false, {}, 0},
        PenetrationCase{"SpheresOverlap", true, true, {0.6f, 0, 0}, {}, true, {-1, 0, 0}, 0.4f},
        PenetrationCase{"SphereOnBoxFace", true, false, {0, -0.8f, 0}, {}, true, {0, 1, 0}, 0.2f},
        PenetrationCase{"BoxUnderSphere", false, true, {0, 0.9f, 0}, {}, true, {0, -1, 0}, 0.1f},
        PenetrationCase{"SphereBesideBoxCorner", true, false, {0.9f, 0.9f, 0}, {}, false, {}, 0},
        PenetrationCase{"BoxesFaceToFace", false, false, {0, 0, 0.7f}, {}, true, {0, 0, -1}, 0.3f},
        PenetrationCase{"BoxesTouching", false, false, {1.0f, 0, 0}, {}, false, {}, 0},
        // Turned 45 degrees about y, B reaches 0.707 toward A along x.
        PenetrationCase{
            "TurnedBox", false, false, {1.1f, 0, 0}, {0, 45, 0}, true, {-1, 0, 0}, 0.5f + 0.70710678f - 1.1f},
        PenetrationCase{"TurnedBoxApart", false, false, {1.3f, 0, 0}, {0, 45, 0}, false, {}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Physics3DTest, ForcesBecomeVelocityAtTheFixedStepAndMoveTheObject) {
    GameObject* object = GameObject::Create("Pusher");
    auto* body = object->AddComponent<engine::Rigidbody>();
    body->SetMass(2.0f);
    body->AddForce({4, 0, 0});
    body->AddForce({0, 0, 2}, engine::ForceMode::Acceleration);
    // An acceleration enters the same sum multiplied by the mass, 2 * 2 = 4 on z, so it ends as
    // the same push as the force of 4 on x.
    EXPECT_EQ(body->GetAccumulatedForce(), (Vector3{4, 0, 4}));
    // Velocity is updated before position, so the object already moves in this first step: 0.04 *
    // 0.02 = 0.0008.
    Step(1, 0.02);  // one fixed step: v = F / m * dt = (0.04, 0, 0.04); x = v * dt
    EXPECT_NEAR(body->GetVelocity().x, 0.04f, 1e-6f);
    EXPECT_NEAR(body->GetVelocity().z, 0.04f, 1e-6f);
    EXPECT_NEAR(object->GetTransform()->GetPosition().x, 0.0008f, 1e-7f);
    // The sum is cleared by the step. If it stayed, the next step would speed the body up again
    // and x would pass 0.0016.
    EXPECT_EQ(body->GetAccumulatedForce(), Vector3::zero);
    Step(1, 0.02);  // it keeps its velocity
    EXPECT_NEAR(object->GetTransform()->GetPosition().x, 0.0016f, 1e-7f);
    // This mode acts at once, without waiting for a step and without dividing by the mass: 0.04 +
    // 1 = 1.04, not 0.54.
    body->AddForce({1, 0, 0}, engine::ForceMode::VelocityChange);
    EXPECT_NEAR(body->GetVelocity().x, 1.04f, 1e-6f);
    // A kinematic body ignores both the new force and the velocity it had; at 1.04 it would have
    // moved another 0.0208 in this step.
    body->SetIsKinematic(true);
    body->AddForce({100, 0, 0});
    Step(1, 0.02);
    EXPECT_NEAR(object->GetTransform()->GetPosition().x, 0.0016f, 1e-7f);
    // A force that is not a number is rejected with an error even while the body is kinematic.
    EXPECT_THROW(body->AddForce({std::numeric_limits<float>::quiet_NaN(), 0, 0}), engine::Error);
}

}  // namespace
