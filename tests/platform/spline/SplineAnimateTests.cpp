// The spline controller: travel, direction, the end-reached event, looping, authoring.
#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/spline/MeshCollider.h"
#include "platform/spline/SplineAnimate.h"
#include "platform/spline/SplineTypes.h"
#include "tests/support/TestWorld.h"

using engine::BezierKnot;
using engine::GameObject;
using engine::Spline;
using engine::SplineAnimate;
using engine::SplineContainer;
using engine::SplineDirection;
using engine::Vector3;

namespace {

// The road is 10 units long and the rider moves at 5 units a second, so one 0.25 s step covers
// 1.25 units and the whole road takes 8 steps. `m_ends` counts the end-reached events.
class SplineAnimateTest : public TestWorld {
protected:
    void SetUp() override {
        m_road = SplineContainer::Create("Road", Spline({BezierKnot({0, 0, 0}), BezierKnot({10, 0, 0})}));
        m_rider = GameObject::Create("Rider");
        m_animate = m_rider->AddComponent<SplineAnimate>();
        m_animate->SetContainer(m_road);
        m_animate->SetSpeed(5);
        m_subscription = m_animate->EndReached().Subscribe([this] { ++m_ends; });
    }
    float X() const { return m_rider->GetTransform()->GetPosition().x; }

    SplineContainer* m_road = nullptr;
    GameObject* m_rider = nullptr;
    SplineAnimate* m_animate = nullptr;
    engine::Subscription m_subscription;
    int m_ends = 0;
};

TEST_F(SplineAnimateTest, TravelsAtItsSpeedAndReportsTheEndOnce) {
    // Four steps make one second: 5 of 10 units, or fraction 0.5.
    Step(4, 0.25);
    EXPECT_NEAR(m_animate->GetNormalizedPosition(), 0.5f, 1e-5f);
    EXPECT_NEAR(X(), 5.0f, 0.02f);
    EXPECT_NEAR(m_rider->GetTransform()->GetForward().x, 1.0f, 1e-4f) << "faces its way";
    Step(4, 0.25);
    EXPECT_EQ(m_ends, 1);
    EXPECT_NEAR(X(), 10.0f, 1e-4f);
    Step(4, 0.25);
    EXPECT_EQ(m_ends, 1) << "stays at the end without reporting again";
    EXPECT_NEAR(X(), 10.0f, 1e-4f);

    // Turning round at the far end makes the start the new end. The facing is checked after one
    // step, while the rider is still under way; the other seven complete the 10 units back and
    // bring the second event.
    m_animate->SetDirection(SplineDirection::Backward);
    Step(1, 0.25);
    EXPECT_NEAR(m_rider->GetTransform()->GetForward().x, -1.0f, 1e-4f);
    Step(7, 0.25);
    EXPECT_EQ(m_ends, 2);
    EXPECT_NEAR(X(), 0.0f, 1e-4f);
}

TEST_F(SplineAnimateTest, DisabledItStaysAndAPlaceSetByFractionMovesAtOnce) {
    m_animate->SetEnabled(false);
    // No step runs between this call and the check, so the setter itself must move the object:
    // 0.25 of 10 units is 2.5.
    m_animate->SetNormalizedPosition(0.25f);
    EXPECT_NEAR(X(), 2.5f, 0.02f);
    Step(4, 0.25);
    EXPECT_NEAR(X(), 2.5f, 0.02f);
    m_animate->SetEnabled(true);
    // Two steps add 2.5 units to the 2.5 already there. Time spent disabled is not made up.
    Step(2, 0.25);
    EXPECT_NEAR(X(), 5.0f, 0.02f);
}

TEST_F(SplineAnimateTest, LoopingWrapsAndReportsEveryLap) {
    m_animate->SetLooping(true);
    // At 10 units a second a lap takes exactly four steps, so the first check falls right on the
    // wrap, where the fraction is 0 and not 1.
    m_animate->SetSpeed(10);
    Step(4, 0.25);
    EXPECT_EQ(m_ends, 1);
    EXPECT_NEAR(m_animate->GetNormalizedPosition(), 0.0f, 1e-5f);
    // Six steps cover 15 units, one and a half laps: one more event, then half the road.
    Step(6, 0.25);
    EXPECT_EQ(m_ends, 2);
    EXPECT_NEAR(m_animate->GetNormalizedPosition(), 0.5f, 1e-5f);
}

TEST_F(SplineAnimateTest, ADestroyedSplineLeavesTheRiderWhereItIs) {
    // A bridge: a short spline made at run time, removed when the rider reaches its end.
    SplineContainer* bridge = SplineContainer::Create(
        "- Bridge Spline to [Road]", Spline({BezierKnot({0, 5, 0}, {}, {0, 0, 2}), BezierKnot({0, 5, 5})}));
    // The bridge runs straight along z for 5 units, because its one handle lies on the line
    // between the knots. Four steps of 1.25 units therefore reach its end.
    m_animate->SetContainer(bridge);
    m_animate->SetNormalizedPosition(0);
    // The handler destroys the spline being travelled and replaces it from inside the event, so
    // the controller must cope with its container changing while it reports the end.
    auto onEnd = m_animate->EndReached().Subscribe([&] {
        engine::Object::Destroy(bridge->GetGameObject());
        m_animate->SetContainer(m_road);
        m_animate->SetNormalizedPosition(0.5f);
    });
    Step(4, 0.25);
    EXPECT_EQ(m_ends, 1);
    // The place set by the handler must survive the rest of that step: 0.5 of the road is x = 5,
    // whereas the bridge lies at x = 0.
    EXPECT_NEAR(X(), 5.0f, 0.02f);
    // One more step adds 1.25 units to 5. By then the destroyed bridge can no longer be found by
    // name.
    Step(1, 0.25);
    EXPECT_EQ(World().FindGameObject("- Bridge Spline to [Road]"), nullptr);
    EXPECT_NEAR(X(), 6.25f, 0.02f) << "back on the road, moving on";
}

TEST_F(SplineAnimateTest, AuthoredInAScene) {
    engine::RegisterSplineTypes();
    // The cart names its container by object id plus component type, and the direction by its
    // enumerator name. The incoming handle of -2 lies on the line, so the spline stays straight
    // and 8 units long.
    WriteAsset("Scenes/Track.scene.json", R"({"objects": [
        {"id": 1, "name": "Track", "components": [{"type": "SplineContainer", "fields": {"m_splines": [
            {"m_knots": [{"position": [0, 0, 0]}, {"position": [0, 0, 8], "tangentIn": [0, 0, -2]}],
             "m_closed": false}]}}]},
        {"id": 2, "name": "Cart", "components": [
            {"type": "SplineAnimate", "fields": {"m_container": {"ref": 1, "component": "SplineContainer"},
                                                 "m_speed": 4, "m_direction": "Forward", "m_alignToPath": false}},
            {"type": "MeshCollider", "fields": {"m_convex": true}}]}]})");
    ASSERT_TRUE(engine::SceneManager::LoadScene("Track"));
    GameObject* cart = World().FindGameObject("Cart");
    ASSERT_NE(cart, nullptr);
    EXPECT_TRUE(cart->GetComponent<engine::MeshCollider>()->IsConvex());
    auto* animate = cart->GetComponent<SplineAnimate>();
    ASSERT_NE(animate->GetContainer(), nullptr);
    EXPECT_NEAR(animate->GetContainer()->GetLength(), 8.0f, 1e-3f);
    // One second at the authored speed of 4 covers 4 of the 8 units, measured along z.
    Step(4, 0.25);
    EXPECT_NEAR(cart->GetTransform()->GetPosition().z, 4.0f, 0.02f);
}

}  // namespace
