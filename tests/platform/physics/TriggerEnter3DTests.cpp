// 3D trigger enter: an overlap test of the 3D colliders after each fixed step.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/SphereCollider.h"
#include "platform/physics/TriggerEnter3D.h"
#include "tests/support/TestWorld.h"

using engine::GameObject;
using engine::Vector3;

namespace {

class TriggerEnter3DTest : public TestWorld {};

// Notes the name of each collider its object meets and can then misbehave on request. The name is
// stored before the throw or the destruction, so the record is complete even when the call ends
// badly.
class EnterRecorder : public engine::Behaviour, public engine::ITriggerEnter3D {
public:
    void OnTriggerEnter(engine::Collider* other) override {
        entered.push_back(other->GetGameObject()->GetName());
        if (sink) sink->push_back(other->GetGameObject()->GetName());
        if (throwOnEnter) throw std::runtime_error("boom");
        // Immediate destruction removes the other object while the enter calls of the same step
        // are still being handed out, the case the last test needs.
        if (destroyOther) engine::Object::DestroyImmediate(other->GetGameObject());
    }
    std::vector<std::string> entered;
    // Outlives a receiver whose object is destroyed.
    std::vector<std::string>* sink = nullptr;
    bool throwOnEnter = false;
    bool destroyOther = false;
};

engine::BoxCollider* Box(const char* name, Vector3 at, bool trigger) {
    GameObject* object = GameObject::Create(name);
    object->GetTransform()->SetPosition(at);
    auto* box = object->AddComponent<engine::BoxCollider>();
    box->SetSize({1, 1, 1});
    box->SetIsTrigger(trigger);
    return box;
}

// One fixed step in seconds. Passed as the frame time, it makes Step(n, FIXED) run n fixed steps.
constexpr double FIXED = 0.02;

TEST_F(TriggerEnter3DTest, EachSideHearsTheEnterOnceUntilTheyPartAndMeetAgain) {
    auto* zone = Box("Zone", {0, 0, 0}, true);
    auto* zoneEars = zone->GetGameObject()->AddComponent<EnterRecorder>();
    GameObject* ball = GameObject::Create("Ball");
    ball->GetTransform()->SetPosition({5, 0, 0});
    ball->AddComponent<engine::SphereCollider>();
    auto* ballEars = ball->AddComponent<EnterRecorder>();

    Step(2, FIXED);
    EXPECT_TRUE(zoneEars->entered.empty());
    // The ball, radius 0.5, now spans x 0 to 1 and the zone ends at 0.5, so they overlap.
    ball->GetTransform()->SetPosition({0.5f, 0, 0});
    Step(3, FIXED);
    // Three steps of overlap give one entry, so staying inside does not repeat the enter.
    EXPECT_EQ(zoneEars->entered, std::vector<std::string>{"Ball"});
    // The ball is solid and still hears it: one trigger in the pair is enough for both sides.
    EXPECT_EQ(ballEars->entered, std::vector<std::string>{"Zone"});
    ball->GetTransform()->SetPosition({5, 0, 0});
    // The step while apart is needed. Overlap is tested only after steps, so moving out and back
    // between two of them would look like one unbroken stay.
    Step(1, FIXED);
    ball->GetTransform()->SetPosition({0, 0, 0});
    Step(1, FIXED);
    EXPECT_EQ(zoneEars->entered.size(), 2u);
}

TEST_F(TriggerEnter3DTest, SolidPairsAndDisabledCollidersStaySilent) {
    auto* a = Box("A", {0, 0, 0}, false);
    auto* aEars = a->GetGameObject()->AddComponent<EnterRecorder>();
    Box("B", {0.2f, 0, 0}, false);
    auto* c = Box("C", {0.1f, 0, 0}, true);
    // C is the only trigger among three overlapping boxes; with it disabled just the solid pair A
    // and B remains.
    c->SetEnabled(false);
    Step(3, FIXED);
    EXPECT_TRUE(aEars->entered.empty());
    c->SetEnabled(true);
    Step(1, FIXED);
    // Enabling C in place counts as a new meeting at the next step, while B is still not reported.
    EXPECT_EQ(aEars->entered, std::vector<std::string>{"C"});
}

TEST_F(TriggerEnter3DTest, AThrowingOrDestroyingReceiverNeverReachesADeadCollider) {
    // Gem spans x -0.6 to 0.4 and Coin -0.4 to 0.6. Both overlap Zone and each other, but the two
    // are solid, so their own pair gives no call.
    auto* gem = Box("Gem", {-0.1f, 0, 0}, false);
    auto* gemEars = gem->GetGameObject()->AddComponent<EnterRecorder>();
    gemEars->throwOnEnter = true;
    std::vector<std::string> gemHeard, coinHeard;
    // The zone destroys Gem and its recorder with it, so the result is read from this local list
    // and not from gemEars.
    gemEars->sink = &gemHeard;
    auto* zone = Box("Zone", {0, 0, 0}, true);
    auto* zoneEars = zone->GetGameObject()->AddComponent<EnterRecorder>();
    zoneEars->destroyOther = true;
    auto* coin = Box("Coin", {0.1f, 0, 0}, false);
    coin->GetGameObject()->AddComponent<EnterRecorder>()->sink = &coinHeard;
    Step(2, FIXED);
    // The gem's error was contained; the zone then removed each object it met, and the removed
    // coin heard nothing.
    EXPECT_EQ(gemHeard, std::vector<std::string>{"Zone"});
    // Gem's exception did not cost Zone its own call for that pair, nor the later pair with Coin.
    EXPECT_EQ(zoneEars->entered, (std::vector<std::string>{"Gem", "Coin"}));
    EXPECT_TRUE(coinHeard.empty());
    EXPECT_TRUE(LogContains(engine::LogLevel::Error, "boom"));
}

}  // namespace
