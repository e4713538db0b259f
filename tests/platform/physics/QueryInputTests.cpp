// Rays that start inside a collider, and malformed query input.
#include <gmock/gmock.h>

#include <cmath>
#include <functional>
#include <limits>

#include "platform/physics/Physics2D.h"
#include "tests/platform/physics/PhysicsTestWorld.h"

using engine::Collider2D;
using engine::Physics2D;
using engine::Vector2;

namespace {

TEST_F(PhysicsTest, ARayStartingInsideAMaskedColliderHitsItAtDistanceZero) {
    // The start point (0.3, 0.2) used below is 0.36 from this centre, well inside the radius of 1.
    Zombie("Inner", {0.0f, 0.0f}, 1.0f);
    Zombie("Outer", {5.0f, 0.0f}, 1.0f);
    auto* box = engine::GameObject::Create("Trigger");
    box->SetLayer(Layer("Blade"));
    box->GetTransform()->SetPosition({10.0f, 0.0f, 0.0f});
    box->GetTransform()->SetEulerAngles({0.0f, 0.0f, 30.0f});
    auto* trigger = box->AddComponent<engine::BoxCollider2D>();
    trigger->SetSize({2.0f, 2.0f});
    trigger->SetIsTrigger(true);

    // The direction has length 2 on purpose: the normal checked below must still come back with
    // length 1.
    const auto inside = Physics2D::Raycast({0.3f, 0.2f}, {0.0f, 2.0f}, 50.0f, Mask("Zombie"));
    ASSERT_TRUE(inside);
    EXPECT_EQ(inside.collider->GetName(), "Inner");
    // Compared exactly, since a start inside gives a plain zero and not a computed distance. The
    // hit point is then the ray's own origin.
    EXPECT_EQ(inside.distance, 0.0f);
    EXPECT_EQ(inside.fraction, 0.0f);
    EXPECT_NEAR(inside.point.x, 0.3f, 1e-6f);
    EXPECT_NEAR(inside.point.y, 0.2f, 1e-6f);
    EXPECT_NEAR(inside.normal.y, -1.0f, 1e-6f) << "against the ray";

    // Even with no length at all, and for a turned trigger box.
    EXPECT_EQ(Physics2D::Raycast({0.3f, 0.2f}, {1.0f, 0.0f}, 0.0f, Mask("Zombie")).collider->GetName(),
              "Inner");
    // In the axes of the box turned by 30 degrees, the offset (0.9, 0.4) becomes about (0.98,
    // -0.10), just within the half size of 1.
    EXPECT_EQ(Physics2D::Raycast({10.9f, 0.4f}, {1.0f, 0.0f}, 1.0f, Mask("Blade")).collider->GetName(),
              "Trigger");

    // A collider outside the mask is passed through, from inside as from outside.
    const auto through = Physics2D::Raycast({0.0f, 0.0f}, {1.0f, 0.0f}, 50.0f, Mask("Blade"));
    // The ray starts in Inner and crosses Outer; both are on the Zombie layer, so neither may stop
    // it.
    EXPECT_EQ(through.collider->GetName(), "Trigger");
    // Along y 0 the turned box begins 1 / cos 30 = 1.155 before its centre, at about x 8.85.
    EXPECT_GT(through.distance, 8.0f);
    // Outside every collider, the first surface along the ray is hit.
    const auto outside = Physics2D::Raycast({2.0f, 0.0f}, {1.0f, 0.0f}, 50.0f, Mask("Zombie"));
    EXPECT_EQ(outside.collider->GetName(), "Outer");
    // Outer spans x 4 to 6, so its near side is 2 from the start; Inner ends at x 1, behind the
    // ray.
    EXPECT_NEAR(outside.distance, 2.0f, 1e-4f);
}

// A named query with one spoiled argument. It is kept as a function so that it runs inside the
// test, when the world and its zombie exist, and not when the cases are registered.
struct BadQuery {
    const char* name;
    std::function<int()> run;  // hits found
};

class MalformedQuery : public PhysicsTest, public ::testing::WithParamInterface<BadQuery> {};

// The zombie covers the origin, where the boxes and circles are centred and towards which the rays
// from x -5 run. With sane values each query would meet it, so a count of 0 comes from the bad
// argument.
TEST_P(MalformedQuery, FindsNothing) {
    Zombie("Z", {0.0f, 0.0f}, 1.0f);
    Collider2D* probe[20] = {};
    // Without this check an empty world would let every case pass for the wrong reason.
    ASSERT_EQ(Physics2D::OverlapCircle({0.0f, 0.0f}, 1.0f, probe, 20, Mask("Zombie")), 1)
        << "the sane query finds it";
    EXPECT_EQ(GetParam().run(), 0);
}

// Ordered comparisons with NaN are false, so a test such as "size < 0" does not catch it.
constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
// Infinity, unlike NaN, passes a test for being positive and has to be refused separately.
constexpr float INF = std::numeric_limits<float>::infinity();
// Shared by the helpers below. Only the returned count is read, so what an earlier case left here
// does not matter.
Collider2D* g_buffer[20];
// The capacity must not exceed the 20 entries of g_buffer. All layers are queried, so the mask
// cannot be the reason for finding nothing.
int Box(Vector2 c, Vector2 s, float a, int capacity = 20) {
    return Physics2D::OverlapBox(c, s, a, g_buffer, capacity, Physics2D::ALL_LAYERS);
}
int Circle(Vector2 c, float r) {
    return Physics2D::OverlapCircle(c, r, g_buffer, 20, Physics2D::ALL_LAYERS);
}
// A hit becomes 1 and a miss 0, so rays fit the same count check as the overlap queries.
int Ray(Vector2 o, Vector2 d, float distance) {
    return Physics2D::Raycast(o, d, distance, Physics2D::ALL_LAYERS) ? 1 : 0;
}

INSTANTIATE_TEST_SUITE_P(
    Queries, MalformedQuery,
    ::testing::Values(BadQuery{"BoxNegativeWidth",
                               [] {
                                   return Box({0, 0}, {-1, 1}, 0);
                               }},
                      BadQuery{"BoxNegativeHeight",
                               [] {
                                   return Box({0, 0}, {1, -0.5f}, 0);
                               }},
                      BadQuery{"BoxNaNCentre",
                               [] {
                                   return Box({NaN, 0}, {1, 1}, 0);
                               }},
                      BadQuery{"BoxNaNSize",
                               [] {
                                   return Box({0, 0}, {1, NaN}, 0);
                               }},
                      BadQuery{"BoxInfiniteSize",
                               [] {
                                   // A box of endless width would cover the zombie, yet it is
                                   // refused and not treated as "everything".
                                   return Box({0, 0}, {INF, 1}, 0);
                               }},
                      BadQuery{"BoxNaNAngle",
                               [] {
                                   // The sine and cosine of NaN are NaN too, so no usable box axes
                                   // exist.
                                   return Box({0, 0}, {1, 1}, NaN);
                               }},
                      BadQuery{"BoxNoCapacity",
                               [] {
                                   // The buffer is valid but has no room, so even a box lying on
                                   // the zombie must report 0.
                                   return Box({0, 0}, {1, 1}, 0, 0);
                               }},
                      BadQuery{"BoxNoBuffer",
                               [] {
                                   // Called directly because the Box helper passes a real buffer.
                                   // The capacity of 20 promises room that the null pointer does
                                   // not have; the mask -1 has every bit set.
                                   return Physics2D::OverlapBox({0, 0}, {1, 1}, 0, nullptr, 20, -1);
                               }},
                      BadQuery{"CircleNegativeRadius",
                               [] {
                                   // Squaring would hide the sign: -0.1 and 0.1 both give 0.01,
                                   // and a circle of 0.1 here would find the zombie.
                                   return Circle({0, 0}, -0.1f);
                               }},
                      BadQuery{"CircleNaNRadius",
                               [] {
                                   return Circle({0, 0}, NaN);
                               }},
                      BadQuery{"CircleNaNCentre",
                               [] {
                                   return Circle({0, NaN}, 1);
                               }},
                      BadQuery{"RayNaNOrigin",
                               [] {
                                   return Ray({NaN, 0}, {1, 0}, 10);
                               }},
                      BadQuery{"RayNaNDirection",
                               [] {
                                   return Ray({-5, 0}, {NaN, 0}, 10);
                               }},
                      BadQuery{"RayZeroDirection",
                               [] {
                                   // A zero vector cannot be scaled to length 1, so the ray has no
                                   // direction to follow.
                                   return Ray({-5, 0}, {0, 0}, 10);
                               }},
                      BadQuery{"RayNegativeDistance",
                               [] {
                                   // The zombie's near side is 4 ahead of this origin; a negative
                                   // length must not be read as unlimited or as a ray cast
                                   // backwards.
                                   return Ray({-5, 0}, {1, 0}, -1);
                               }},
                      BadQuery{"RayNaNDistance",
                               [] {
                                   return Ray({-5, 0}, {1, 0}, NaN);
                               }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
