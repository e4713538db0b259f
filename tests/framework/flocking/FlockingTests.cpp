// Leader-follower flocking: attraction, repulsion, the speed limit and leaving a flock.
#include <gtest/gtest.h>

#include <cmath>

#include "framework/flocking/FlockAgent.h"
#include "framework/flocking/FlockLead.h"
#include "framework/flocking/FlockingTypes.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "tests/support/TestWorld.h"

using BNGameplay::FlockAgent;
using BNGameplay::FlockLead;
using engine::Vector3;

class FlockTestLead : public engine::Behaviour, public BNGameplay::IFlockLead {
public:
    Vector3 GetVelocity() const override { return m_velocity; }
    // Qualified on purpose: the unqualified name would find this override and call itself without
    // end.
    engine::Transform* GetTransform() const override { return engine::Behaviour::GetTransform(); }
    Vector3 m_velocity;
};

class FlockTestBody : public engine::Behaviour, public BNGameplay::IFlockableAgent {
public:
    void SetVelocity(Vector3 velocity) override {
        m_velocity = velocity;
        ++m_sets;
    }
    Vector3 GetCurrentVelocity() const override { return m_velocity; }
    // Starts at a value no test expects, so a zero velocity later on must have been written by the
    // agent.
    Vector3 m_velocity{99, 99, 99};
    int m_sets = 0;
};

namespace {

class FlockingTest : public TestWorld {
protected:
    void SetUp() override {
        BNGameplay::RegisterFlockingTypes();
        auto* leader = engine::GameObject::Create("Leader");
        m_leadBody = leader->AddComponent<FlockTestLead>();
        m_flock = leader->AddComponent<FlockLead>();
        m_flock->RegisterFlockable(m_leadBody);
    }
    // Builds a follower that is ready to steer: it is placed first, then given a body to drive and
    // joined to the fixture's flock. The weighting is fixed at 1 so that the expected forces are
    // exact; a negative weighting is replaced by a picked one at start. The optional out parameter
    // hands back the body for tests that read the applied velocity.
    FlockAgent* Follower(Vector3 at, FlockTestBody** body = nullptr) {
        auto* object = engine::GameObject::Create("Follower");
        object->GetTransform()->SetPosition(at);
        auto* agent = object->AddComponent<FlockAgent>();
        auto* steered = object->AddComponent<FlockTestBody>();
        agent->RegisterFlockableAgent(steered);
        agent->SetFlockLead(m_flock);
        agent->SetPersonalSpaceWeighting(1.0f);
        if (body) *body = steered;
        return agent;
    }

    FlockTestLead* m_leadBody = nullptr;
    FlockLead* m_flock = nullptr;
};

TEST_F(FlockingTest, AttractionGrowsFromTheInnerToTheOuterRange) {
    struct Case {
        float distance;
        float factor;
    };
    // The factor rises linearly from 0 at distance 2 to 1 at distance 8 and is held at those ends:
    // at 5 it is (5 - 2) / (8 - 2) = 0.5. The leader stands at the origin and the follower on
    // positive x, hence the negative sign.
    for (const Case& c : {Case{5, 0.5f}, Case{1.5f, 0.0f}, Case{2, 0.0f}, Case{8, 1.0f}, Case{20, 1.0f}}) {
        FlockAgent* agent = Follower({c.distance, 7, 0});  // height does not count
        EXPECT_NEAR(agent->CalculateFlockVelocity().x, -46.8f * c.factor, 1e-3f) << c.distance;
        // Without leaving the flock, this follower would still be a neighbour in the next pass and
        // its repulsion would disturb the expected pull.
        agent->RemoveFlockLead();
    }
}

TEST_F(FlockingTest, NeighboursRepelWithinTenRepulsiveRanges) {
    FlockAgent* a = Follower({0, 0, 10});
    FlockAgent* b = Follower({3, 0, 10});
    // The two forces are equal and opposite: at a gap of 3 each follower is pushed away from the
    // other with 0.5. At a gap of 16 the push is gone.
    EXPECT_NEAR(m_flock->CumulativeRepulsiveForce(*a).x, -0.5f, 1e-5f);
    EXPECT_NEAR(m_flock->CumulativeRepulsiveForce(*b).x, 0.5f, 1e-5f);
    b->GetTransform()->SetPosition({16, 0, 10});
    EXPECT_EQ(m_flock->CumulativeRepulsiveForce(*a), Vector3::zero);
}

TEST_F(FlockingTest, FollowersOnOneSpotGetFiniteVelocities) {
    FlockTestBody* body = nullptr;
    // With no horizontal distance there is no direction to push in, and normalising such a
    // difference would divide by zero. One NaN would then spread through the summed velocity.
    Follower({1, 0, 1}, &body);
    Follower({1, 0, 1});
    Follower({1, 5, 1});  // above the others: the same spot in the horizontal plane
    Step();
    EXPECT_TRUE(std::isfinite(body->m_velocity.x) && std::isfinite(body->m_velocity.y) &&
                std::isfinite(body->m_velocity.z));
}

TEST_F(FlockingTest, VelocityIsLimitedAndStopsWhenTheFlockGoes) {
    FlockTestBody* body = nullptr;
    FlockAgent* agent = Follower({30, 0, 0}, &body);
    // A fast leader and a follower far outside the outer range together ask for much more than the
    // limit, so the length of 10 shows the cut.
    m_leadBody->m_velocity = {0, 0, 40};
    Step();
    EXPECT_NEAR(body->m_velocity.Magnitude(), 10.0f, 1e-3f);
    EXPECT_EQ(agent->GetLastKnownVelocity(), body->m_velocity);
    agent->RemoveFlockLead();
    EXPECT_EQ(m_flock->SizeOfFlock(), 0);
    // An agent without a flock still writes to its body: the step after leaving sets the velocity
    // to zero instead of letting the last one run on.
    Step();
    EXPECT_EQ(body->m_velocity, Vector3::zero);
    agent->SetFlockLead(m_flock);
    agent->SetCanMove(false);
    Step();
    EXPECT_EQ(body->m_velocity, Vector3::zero);
}

TEST_F(FlockingTest, DontMoveTowardsLeaderKeepsOnlyAGentleRepulsion) {
    FlockAgent* a = Follower({20, 0, 0});
    Follower({23, 0, 0});
    a->SetFollowMode(FlockAgent::FollowMode::DONT_MOVE_TOWARDS_LEADER);
    // The neighbour 3 units ahead gives the same -0.5 as in the repulsion test, scaled here to
    // -0.05. The leader 20 units away adds nothing, although in the normal mode it would pull at
    // full strength.
    EXPECT_NEAR(a->CalculateFlockVelocity().x, 2.0f * 0.05f * -0.5f, 1e-5f);
}

TEST_F(FlockingTest, ClosestAgentsAndTheCentre) {
    FlockAgent* a = Follower({0, 0, 0});
    FlockAgent* b = Follower({2, 0, 0});
    FlockAgent* c = Follower({5, 0, 0});
    EXPECT_EQ(m_flock->GetClosestAgent(*a), b);
    const auto notB = [b](const FlockAgent& agent) { return &agent != b; };
    // The radius is compared with squared distances: 25 reaches 5 units, 24 does not.
    EXPECT_EQ(m_flock->GetClosestAgentThatCanDoSomething(*a, notB, 25.5f), c);
    EXPECT_EQ(m_flock->GetClosestAgentThatCanDoSomething(*a, notB, 24.0f), nullptr);
    // The leader at the origin counts as a member here: (0 + 0 + 2 + 5) / 4 = 1.75. SizeOfFlock()
    // counts just the followers.
    EXPECT_NEAR(m_flock->GetCentrePosition().x, 7.0f / 4.0f, 1e-5f);
    // Destroying a follower takes it out of the flock at once, with no step in between, so the
    // next search must not meet the dead agent.
    engine::Object::DestroyImmediate(b->GetGameObject());
    EXPECT_EQ(m_flock->SizeOfFlock(), 2);
    EXPECT_EQ(m_flock->GetClosestAgent(*a), c);
}

TEST_F(FlockingTest, PersonalSpaceIsPickedInItsRangeAtStart) {
    FlockAgent* agent = Follower({0, 0, 0});
    // A negative weighting stands for "not chosen yet" and replaces the 1 set by Follower(). The
    // first step then picks the value.
    agent->SetPersonalSpaceWeighting(-1.0f);
    Step();
    EXPECT_GE(agent->GetPersonalSpaceWeighting(), 0.8f);
    EXPECT_LE(agent->GetPersonalSpaceWeighting(), 1.25f);
}

TEST_F(FlockingTest, ALeaderThatIsGoneLeavesNoVelocityToMatch) {
    FlockAgent* agent = Follower({5, 0, 0});
    m_leadBody->m_velocity = {0, 0, 1};
    // Just the leader's component goes; its object and the FlockLead on it live on. The velocity
    // was made nonzero first, so the zero below cannot be a leftover of the default.
    engine::Object::DestroyImmediate(m_leadBody);
    EXPECT_EQ(m_flock->GetLeadVelocity(), Vector3::zero);
    EXPECT_EQ(m_flock->GetLeadTransform(), nullptr);
    // The flock's own object stands in for the leader's position.
    EXPECT_NEAR(agent->CalculateFlockVelocity().x, -46.8f * 0.5f, 1e-3f);
}

}  // namespace
