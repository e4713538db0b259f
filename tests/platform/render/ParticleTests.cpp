#include <gtest/gtest.h>

#include "platform/engine/Behaviour.h"
#include "platform/render/Mesh.h"
#include "platform/render/ParticleSystem.h"
#include "tests/platform/render/RenderFixture.h"

using namespace engine;

namespace {
// What a pooled effect does: it hears when its system (and the system's children) stopped.
class StopCounter : public Behaviour, public ParticleStopListener {
public:
    void OnParticleSystemStopped() override { ++stops; }
    int stops = 0;
};

struct Effect {
    ParticleSystem* parent;
    ParticleSystem* child;
    StopCounter* counter;
};
}  // namespace

class ParticleTests : public RenderTest {
protected:
    // A parent system with a longer-lived child system, neither playing on awake.
    Effect MakeEffect(float parentLifetime, float childLifetime) {
        GameObject* root = GameObject::Create("Effect");
        GameObject* trail = GameObject::Create("Trail", root->GetTransform());
        Effect e{};
        // Set up before they wake (they play on awake).
        trail->SetActive(false);
        root->SetActive(false);
        e.parent = root->AddComponent<ParticleSystem>();
        e.child = trail->AddComponent<ParticleSystem>();
        e.counter = root->AddComponent<StopCounter>();
        for (auto [system, lifetime] :
             {std::pair{e.parent, parentLifetime}, std::pair{e.child, childLifetime}}) {
            system->SetStartLifetime({lifetime, lifetime});
            system->SetRateOverTime(20);
            system->SetLoop(true);
        }
        e.parent->SetStopAction(ParticleStopAction::Callback);
        root->SetActive(true);
        trail->SetActive(true);
        return e;
    }
};

TEST_F(ParticleTests, StopCoversChildrenAndReportsOnce) {
    Effect e = MakeEffect(0.2f, 0.5f);
    // Playing on awake started both; the report waits for the whole tree.
    EXPECT_TRUE(e.parent->IsPlaying());
    EXPECT_TRUE(e.child->IsPlaying());
    Step(30, 0.02);
    EXPECT_GT(e.parent->GetParticleCount(), 0);
    EXPECT_GT(e.child->GetParticleCount(), 0);
    EXPECT_EQ(e.counter->stops, 0);

    e.parent->Stop();
    EXPECT_FALSE(e.parent->IsEmitting());
    EXPECT_FALSE(e.child->IsEmitting());
    // The parent's particles die within 0.2 s, the child's within 0.5 s: no report before that.
    Step(15, 0.02);
    EXPECT_FALSE(e.parent->IsAlive(false));
    EXPECT_TRUE(e.child->IsAlive(false));
    EXPECT_EQ(e.counter->stops, 0);
    Step(15, 0.02);
    EXPECT_FALSE(e.parent->IsAlive(true));
    EXPECT_TRUE(e.parent->IsStopped());
    EXPECT_EQ(e.counter->stops, 1);
    Step(20, 0.02);
    EXPECT_EQ(e.counter->stops, 1);

    // Each play earns one more report.
    e.parent->Play();
    EXPECT_TRUE(e.child->IsPlaying());
    Step(5, 0.02);
    e.parent->Stop(true, ParticleStopBehavior::StopEmittingAndClear);
    Step();
    EXPECT_EQ(e.counter->stops, 2);
}

TEST_F(ParticleTests, NonLoopingSystemStopsAfterItsDuration) {
    Effect e = MakeEffect(0.1f, 0.1f);
    e.parent->SetLoop(false);
    e.child->SetLoop(false);
    e.parent->SetDuration(0.5f);
    e.child->SetDuration(0.5f);
    Step(20, 0.02);  // 0.4 s
    EXPECT_TRUE(e.parent->IsEmitting());
    Step(10, 0.02);
    EXPECT_FALSE(e.parent->IsEmitting());
    Step(10, 0.02);
    EXPECT_EQ(e.counter->stops, 1);
    // Looping again on demand keeps it going past the duration.
    e.parent->SetLoop(true);
    e.parent->Play(false);
    Step(50, 0.02);
    EXPECT_TRUE(e.parent->IsEmitting());
}

TEST_F(ParticleTests, LocalParticlesFollowTheTransformAndAreDrawn) {
    MakeCamera({0, 0, -20});
    Effect e = MakeEffect(5.0f, 5.0f);
    e.parent->SetStartSpeed({0, 0});
    e.child->GetGameObject()->SetActive(false);
    Step(10, 0.05);
    ASSERT_GT(e.parent->GetParticleCount(), 0);
    Bounds before;
    ASSERT_TRUE(e.parent->GetWorldBounds(before));
    e.parent->GetTransform()->SetPosition({3, 0, 0});
    Bounds after;
    ASSERT_TRUE(e.parent->GetWorldBounds(after));
    EXPECT_NEAR(after.center.x - before.center.x, 3.0f, 1e-4f);
    Step();
    ASSERT_EQ(LastFrame().draws.size(), 1u);
    EXPECT_EQ(LastFrame().draws[0].mesh->GetVertexCount(), 4 * e.parent->GetParticleCount());
}
