/*
 * Checks that the 2D trigger relays forward contacts to bound methods with the other collider as
 * the argument. A receiver logs each call as text, and two relays on the same object feed it: one
 * for the enter alone, the other for enter, stay and exit. Physics steps produce the contacts, so
 * the log shows both which calls came and in what order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/extensions/ExecuteOnTrigger2D.h"
#include "framework/extensions/ExtensionsTypes.h"
#include "platform/engine/TypeInfo.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/physics/Collider2D.h"
#include "tests/platform/physics/PhysicsTestWorld.h"

// A bound target that writes down which relay call reached it, with the other collider's name.
class TriggerReceiver : public engine::Behaviour {
public:
    static void Reflect(engine::TypeInfo<TriggerReceiver>& t) {
        // The events are bound by these names through FindMethod, so they have to match the
        // strings passed to Method.
        t.Method("Entered", &TriggerReceiver::Entered)
            .Method("Stayed", &TriggerReceiver::Stayed)
            .Method("Left", &TriggerReceiver::Left);
    }
    void Entered(engine::Collider2D* other) { m_heard.push_back("enter " + other->GetName()); }
    void Stayed(engine::Collider2D* other) { m_heard.push_back("stay " + other->GetName()); }
    void Left(engine::Collider2D* other) { m_heard.push_back("exit " + other->GetName()); }
    std::vector<std::string> m_heard;
};

namespace {

class TriggerRelayTest : public PhysicsTest {
protected:
    void SetUp() override {
        // This override replaces the base version, which therefore has to be called by hand.
        PhysicsTest::SetUp();
        BNGameplay::RegisterExtensionsTypes();
        engine::TypeRegistry::Register<TriggerReceiver>();
    }
    static const engine::MethodRecord* Method(const char* name) {
        return engine::TypeOf<TriggerReceiver>().FindMethod(name);
    }
};

TEST_F(TriggerRelayTest, RelaysPassTheOtherColliderOfEachTriggerPhase) {
    engine::Rigidbody2D* car = Car({0.0f, 0.0f});
    // The receiver and both relays share the car's first child, so one contact reaches both
    // relays.
    engine::GameObject* blade = car->GetTransform()->GetChild(0)->GetGameObject();
    auto* receiver = blade->AddComponent<TriggerReceiver>();
    auto* simple = blade->AddComponent<BNGameplay::ExecuteOnTrigger2D>();
    simple->m_events.AddCall({receiver, Method("Entered"), {}});
    auto* extended = blade->AddComponent<BNGameplay::ExecuteOnTrigger2DExtended>();
    extended->m_eventsOnEnter.AddCall({receiver, Method("Entered"), {}});
    extended->m_eventsOnUpdate.AddCall({receiver, Method("Stayed"), {}});
    extended->m_eventsOnExit.AddCall({receiver, Method("Left"), {}});

    engine::CircleCollider2D* zombie = Zombie("Z", {1.0f, 0.0f});
    // The first step brings an enter from each relay, the second a stay from the extended one
    // alone.
    Steps(2);
    // The simple relay only hears the enter; the extended one hears every phase.
    EXPECT_EQ(receiver->m_heard, (std::vector<std::string>{"enter Z", "enter Z", "stay Z"}));
    receiver->m_heard.clear();
    // The collider is switched off where it stands, not moved away, and that too has to count as
    // an exit.
    zombie->SetEnabled(false);
    Steps(1);
    EXPECT_EQ(receiver->m_heard, (std::vector<std::string>{"exit Z"}));
}

}  // namespace
