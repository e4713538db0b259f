// Joining a spline over a Bezier bridge, and carrying on along the joined spline.
#include <gtest/gtest.h>

#include "game/widgets/SplineFollower.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/spline/SplineAnimate.h"
#include "platform/spline/SplineContainer.h"
#include "platform/spline/SplineTypes.h"
#include "tests/support/TestWorld.h"

using engine::BezierKnot;
using engine::GameObject;
using engine::SplineAnimate;
using engine::SplineContainer;
using engine::Vector3;

namespace {

// The road runs along x from 0 to 20 at z = 10, and the rider starts at the origin beside it. A
// position of 0.5 on the road is therefore x = 10.
class SplineFollowerTest : public TestWorld {
protected:
    void SetUp() override {
        engine::RegisterSplineTypes();
        m_road = SplineContainer::Create("Road",
                                         engine::Spline({BezierKnot({0, 0, 10}), BezierKnot({20, 0, 10})}));
        m_rider = GameObject::Create("Rider");
        m_follower = m_rider->AddComponent<SplineFollower>();
    }
    SplineContainer* m_road = nullptr;
    GameObject* m_rider = nullptr;
    SplineFollower* m_follower = nullptr;
};

TEST_F(SplineFollowerTest, TheBridgeLeadsOntoTheSplineAtTheChosenPoint) {
    int switched = 0;
    // The rider has no SplineAnimate yet, so joining adds one and gives it the default speed
    // checked below.
    m_follower->JoinSpline(m_road, 0.5f, [&] { ++switched; });
    ASSERT_TRUE(m_follower->IsOnBridge());
    SplineAnimate* controller = m_follower->GetController();
    ASSERT_NE(controller, nullptr);
    EXPECT_FLOAT_EQ(controller->GetSpeed(), SplineFollower::ADDED_CONTROLLER_SPEED);
    // Held as a Ref so the test can see the bridge destroyed: it turns false once the rider has
    // moved onto the road.
    const engine::Ref<SplineContainer> bridge = m_follower->GetBridge();
    ASSERT_TRUE(bridge);
    EXPECT_EQ(bridge->GetName(), "- Bridge Spline to [Road]");
    EXPECT_EQ(controller->GetContainer(), bridge.Get());
    // Leaves along its forward (+z), arrives along the road (+x).
    EXPECT_EQ(bridge->GetSpline().GetKnot(0).tangentOut, Vector3(0, 0, 5));
    // An incoming tangent points back from its knot, so arriving in the +x direction shows as -x.
    EXPECT_EQ(bridge->GetSpline().GetKnot(1).tangentIn, Vector3(-5, 0, 0));

    // These 15 s cover both the bridge and the rest of the road. The callback must have run once,
    // at the switch, and not again at the road's end.
    Step(300, 0.05);
    EXPECT_EQ(switched, 1);
    EXPECT_FALSE(m_follower->IsOnBridge());
    EXPECT_FALSE(bridge);
    EXPECT_EQ(controller->GetContainer(), m_road);
    EXPECT_NEAR(m_rider->GetTransform()->GetPosition().x, 20.0f, 1e-3f);  // carried on to the end
}

TEST_F(SplineFollowerTest, ABackwardControllerJoinsForwardAndTurnsBackAtTheEnd) {
    // A controller that already exists is used as it is, and its direction has to survive the
    // detour over the bridge.
    auto* controller = m_rider->AddComponent<SplineAnimate>();
    controller->SetDirection(engine::SplineDirection::Backward);
    m_rider->GetTransform()->SetPosition({15, 0, 0});
    m_follower->JoinSpline(m_road, nullptr);  // nearest point: x = 15
    // x = 15 on a road of length 20 is 15 / 20 = 0.75.
    EXPECT_NEAR(m_follower->GetTargetPosition(), 0.75f, 1e-2f);
    // A bridge is built from the rider to the road, so it has to be travelled forward; the
    // backward setting returns when the road is reached.
    EXPECT_EQ(controller->GetDirection(), engine::SplineDirection::Forward);
    // Going backward on this road means moving toward -x, so the tangent at the joining knot lies
    // on the +x side.
    EXPECT_EQ(m_follower->GetBridge()->GetSpline().GetKnot(1).tangentIn, Vector3(5, 0, 0));
    Step(300, 0.05);
    EXPECT_EQ(controller->GetDirection(), engine::SplineDirection::Backward);
    EXPECT_EQ(controller->GetContainer(), m_road);
    // From x = 15 the rider went back to the start of the road, not on to x = 20.
    EXPECT_NEAR(m_rider->GetTransform()->GetPosition().x, 0.0f, 1e-3f);
}

TEST_F(SplineFollowerTest, JoiningAgainFromABridgeReplacesIt) {
    m_follower->JoinSpline(m_road, 0.2f, nullptr);
    const engine::Ref<SplineContainer> first = m_follower->GetBridge();
    // This overload takes a range and picks the target inside it, hence the upper bound of 0.1
    // checked below.
    m_follower->JoinSpline(m_road, 0.0f, 0.1f, nullptr);
    // The replaced bridge is checked after a step, which gives its destruction time to take
    // effect, while the new bridge is still being travelled.
    Step();
    EXPECT_FALSE(first);
    EXPECT_TRUE(m_follower->IsOnBridge());
    EXPECT_LE(m_follower->GetTargetPosition(), 0.1f);
}

}  // namespace
