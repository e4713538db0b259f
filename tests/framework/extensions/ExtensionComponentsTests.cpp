/*
 * Exercises small gameplay components by triggering each one directly and looking at what comes
 * out. Event relays are wired to receiver components, which log what they are handed through
 * reflected methods. Smoothers, the time stopper and the tweens are checked against the clock that
 * Step advances. The fixture registers the component types first. The helper classes sit outside
 * the unnamed namespace, and the probe among them opens up contact callbacks so that a test can
 * call them without a physics step.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/brenlo/BrenloTypes.h"
#include "framework/extensions/AutoExtensions.h"
#include "framework/extensions/EventPropagator.h"
#include "framework/extensions/ExecuteOnCollision2D.h"
#include "framework/extensions/ExtensionsTypes.h"
#include "framework/extensions/SmoothDamp.h"
#include "framework/extensions/TimeStopper.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/EventBinding.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeInfo.h"
#include "platform/engine/TypeOf.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/math/AnimationCurve.h"
#include "platform/physics/Collision2D.h"
#include "platform/ui/CanvasGroup.h"
#include "tests/support/TestWorld.h"

// Receives what a relay passes on.
class RelayReceiver : public engine::Behaviour {
public:
    // The string is the name that FindMethod looks up, so it must match the one used in the test.
    static void Reflect(engine::TypeInfo<RelayReceiver>& t) { t.Method("Receive", &RelayReceiver::Receive); }
    void Receive(std::string name) { m_received.push_back(std::move(name)); }
    std::vector<std::string> m_received;
};

// Records the other object of each contact it is handed.
class ContactReceiver : public engine::Behaviour {
public:
    static void Reflect(engine::TypeInfo<ContactReceiver>& t) {
        t.Method("Touched", &ContactReceiver::Touched);
    }
    // Keeps the pointer found at the time of the call, so a test may reuse and alter the same
    // collision object afterwards.
    void Touched(const engine::Collision2D& collision) { m_others.push_back(collision.gameObject); }
    std::vector<engine::GameObject*> m_others;
};

// Reaches the contact callbacks the physics step would call.
class CollisionRelayProbe : public BNGameplay::ExecuteOnCollision2D {
public:
    using ExecuteOnCollision2D::OnCollisionEnter2D;
    using ExecuteOnCollision2D::OnCollisionExit2D;
    using ExecuteOnCollision2D::OnCollisionStay2D;
};

namespace {

class ExtensionComponentsTest : public TestWorld {
protected:
    ExtensionComponentsTest() {
        BNCore::RegisterBrenloTypes();
        BNGameplay::RegisterExtensionsTypes();
        engine::TypeRegistry::Register<RelayReceiver>();
        engine::TypeRegistry::Register<ContactReceiver>();
    }
};

TEST_F(ExtensionComponentsTest, EventPropagatorPassesTheRaisingEventsName) {
    engine::GameObject* object = engine::GameObject::Create("Relay");
    auto* relay = object->AddComponent<BNGameplay::EventPropagator>();
    auto* receiver = object->AddComponent<RelayReceiver>();
    // The call names one component instance and a reflected method. Its last part is left empty,
    // and what arrives is the string given to PropagateEvent.
    relay->m_event.AddCall({receiver, engine::TypeOf<RelayReceiver>().FindMethod("Receive"), {}});
    relay->PropagateEvent("footstep");
    relay->PropagateEvent("land");
    EXPECT_EQ(receiver->m_received, (std::vector<std::string>{"footstep", "land"}));
}

TEST_F(ExtensionComponentsTest, CollisionRelayPassesEachPhasesContact) {
    engine::GameObject* object = engine::GameObject::Create("Relay");
    auto* relay = object->AddComponent<CollisionRelayProbe>();
    // Two receivers of the same type on one object, one for each phase. Each call goes to its own
    // instance, so a contact sent to the wrong phase shows up in the wrong log.
    auto* enter = object->AddComponent<ContactReceiver>();
    auto* exit = object->AddComponent<ContactReceiver>();
    const engine::MethodRecord* touched = engine::TypeOf<ContactReceiver>().FindMethod("Touched");
    relay->m_eventsOnEnter.AddCall({enter, touched, {}});
    relay->m_eventsOnExit.AddCall({exit, touched, {}});
    engine::GameObject* first = engine::GameObject::Create("First");
    engine::GameObject* second = engine::GameObject::Create("Second");
    engine::Collision2D contact;
    contact.gameObject = first;
    relay->OnCollisionEnter2D(contact);
    // Nothing is wired for the stay phase. This contact must reach neither receiver, which is why
    // the enter log below still holds a single entry.
    relay->OnCollisionStay2D(contact);
    contact.gameObject = second;
    relay->OnCollisionExit2D(contact);
    EXPECT_EQ(enter->m_others, (std::vector<engine::GameObject*>{first}));
    EXPECT_EQ(exit->m_others, (std::vector<engine::GameObject*>{second}));
}

TEST_F(ExtensionComponentsTest, SmoothersApproachTheirTargetOnScaledTime) {
    // Gives the clock a frame length of 0.1 s, which the smoothers read. No Step follows, so each
    // call below advances by that same length.
    Step(1, 0.1);
    BNGameplay::SmoothDampAngle angle(350.0f, 0.3f);
    const float moved = angle.SmoothDamp(10.0f);
    // The target of 10 degrees is the same direction as 370, only 20 away from 350. Going the long
    // way round would have lowered the angle instead.
    EXPECT_GT(moved, 350.0f);  // the short way, up across 360
    EXPECT_LT(moved, 370.0f);
    BNGameplay::SmoothDampFloat value(0.0f, 0.3f);
    float previous = 0.0f;
    for (int i = 0; i < 3; ++i) {
        const float next = value.SmoothDamp(1.0f);
        // Each call must get closer without reaching the target, which shows that the smoother
        // carries its value on from one call to the next.
        EXPECT_GT(next, previous);
        EXPECT_LT(next, 1.0f);
        previous = next;
    }
    EXPECT_EQ(value.CurrentValue(), previous);
}

TEST_F(ExtensionComponentsTest, TimeStopperHoldsTimeUntilDestroyed) {
    // A scale other than 1 lets the last check tell restoring the earlier value from resetting to
    // normal speed.
    engine::Time::SetTimeScale(0.5f);
    engine::GameObject* object = engine::GameObject::Create("Stopper");
    auto* stopper = object->AddComponent<BNGameplay::TimeStopper>();
    // Time stops as soon as the component is added, before any frame has run.
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    Step(1);
    engine::Time::SetTimeScale(1.0f);  // someone else restarts time...
    Step(1);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);  // ...and the stopper holds it again
    // Destruction takes effect during the next step. The scale then returns to the 0.5 found when
    // the stopper was added, not to the 1.0 set in between.
    engine::Object::Destroy(stopper);
    Step(1);
    EXPECT_EQ(engine::Time::timeScale(), 0.5f);
}

TEST_F(ExtensionComponentsTest, StartedTweensOutliveTheCallersObjectBeingSwitchedOff) {
    engine::GameObject* caller = engine::GameObject::Create("Caller");
    engine::GameObject* moved = engine::GameObject::Create("Moved");
    // Starts outside the 0 to 1 range of the tween, so a callback that never ran cannot pass for a
    // result.
    float last = -1.0f;
    int finished = 0;
    BNGameplay::AutoExtensions::AutoMoveTo(moved->GetTransform(), {0.0f, 0.0f, 0.0f}, {4.0f, 0.0f, 0.0f},
                                           0.25f);
    BNGameplay::AutoExtensions::AutoLerpTo(
        0.0f, 1.0f, 0.25f, [&](float v) { last = v; }, [&] { ++finished; });
    // The caller is passed to neither tween, so they have to run on something that does not depend
    // on it.
    caller->SetActive(false);
    // 0.6 s in all for tweens of 0.25 s. Both must end exactly on their targets, and the finish
    // callback must run once, not on each later frame.
    Step(6, 0.1);
    EXPECT_FLOAT_EQ(moved->GetTransform()->GetPosition().x, 4.0f);
    EXPECT_FLOAT_EQ(last, 1.0f);
    EXPECT_EQ(finished, 1);
}

TEST_F(ExtensionComponentsTest, CurveFormsEaseByTheCurve) {
    // A constant curve holds the eased progress at one half, so only the curve can explain the values.
    const engine::AnimationCurve half = engine::AnimationCurve::Constant(0.0f, 1.0f, 0.5f);
    engine::GameObject* moved = engine::GameObject::Create("Moved");
    auto* group = engine::GameObject::Create("Group")->AddComponent<engine::CanvasGroup>();
    int finished = 0;
    BNGameplay::AutoExtensions::AutoMoveTo(moved->GetTransform(), {0.0f, 0.0f, 0.0f}, {4.0f, 0.0f, 0.0f},
                                           1.0f, &half);
    // The step callback is left empty, which must not stop the alpha from changing or the finish
    // callback from running.
    BNGameplay::AutoExtensions::AutoLerpAlphaTo(group, 0.0f, 1.0f, 1.0f, &half, {}, [&] { ++finished; });
    Step(2, 0.1);
    // The curve gives one half at every moment, so x is 4 * 0.5 = 2 after only 0.2 s. Linear
    // easing would be no further than 0.8.
    EXPECT_FLOAT_EQ(moved->GetTransform()->GetPosition().x, 2.0f);
    EXPECT_FLOAT_EQ(group->GetAlpha(), 0.5f);
    // 1.6 s in all, past the 1 s duration. The move then ignores the curve and takes its target,
    // while the alpha keeps the curve's end value of 0.5.
    Step(14, 0.1);
    EXPECT_FLOAT_EQ(moved->GetTransform()->GetPosition().x, 4.0f);  // moves land exactly on the target
    EXPECT_FLOAT_EQ(group->GetAlpha(), 0.5f);
    EXPECT_EQ(finished, 1);
}

}  // namespace
