#include <cmath>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Error.h"
#include "platform/engine/Object.h"
#include "platform/math/Quaternion.h"
#include "tests/platform/vcam/VcamFixture.h"

namespace {

using engine::Vector3;

class VirtualCameraTest : public VcamFixture {};

TEST_F(VirtualCameraTest, TieGoesToTheCameraRaisedLastEvenToTheSameValue) {
    engine::VirtualCamera* a = MakeVcam("A", 10, {1, 0, 0});
    engine::VirtualCamera* b = MakeVcam("B", 10, {2, 0, 0});
    Step(1, FRAME);
    EXPECT_EQ(m_brain->ActiveVirtualCamera(), b) << "set last";

    a->SetPriority(10);  // the value it already had
    Step(1, FRAME);
    EXPECT_EQ(m_brain->ActiveVirtualCamera(), a);
    EXPECT_TRUE(m_brain->IsBlending());

    // Dropping every camera to 0 and raising one, as a switch between set-ups does.
    a->SetPriority(0);
    b->SetPriority(0);
    Step(1, FRAME);
    EXPECT_EQ(m_brain->ActiveVirtualCamera(), b);
    b->SetPriority(0);
    a->SetPriority(0);
    a->SetPriority(10);
    Step(1, FRAME);
    EXPECT_EQ(m_brain->ActiveVirtualCamera(), a);

    engine::VirtualCamera* c = MakeVcam("C", 11, {3, 0, 0});
    c->SetPriority(9);
    Step(1, FRAME);
    EXPECT_EQ(m_brain->ActiveVirtualCamera(), a) << "a lower priority set later does not win";
}

TEST_F(VirtualCameraTest, PriorityNeverSetAtRunTimeTiesToTheCameraEnabledLast) {
    engine::GameObject* first = engine::GameObject::Create("First");
    auto* a = first->AddComponent<engine::VirtualCamera>();
    engine::GameObject* second = engine::GameObject::Create("Second");
    auto* b = second->AddComponent<engine::VirtualCamera>();
    Step(1, FRAME);
    EXPECT_EQ(m_brain->ActiveVirtualCamera(), b);
    a->SetEnabled(false);
    a->SetEnabled(true);
    Step(1, FRAME);
    EXPECT_EQ(m_brain->ActiveVirtualCamera(), a);
    b->SetPriority(0);
    Step(1, FRAME);
    EXPECT_EQ(m_brain->ActiveVirtualCamera(), b) << "a set outranks an enable";
}

TEST_F(VirtualCameraTest, FollowOffsetInWorldOrTargetAxesAndLookAtOffset) {
    engine::GameObject* car = engine::GameObject::Create("Car");
    car->GetTransform()->SetPosition({10, 0, 0});
    car->GetTransform()->SetEulerAngles({0, 90, 0});  // facing +x
    car->GetTransform()->SetLocalScale({3, 3, 3});    // scale does not stretch the offset
    engine::VirtualCamera* vcam = MakeVcam("Follow", 10, {100, 100, 100});
    vcam->SetFollow(car->GetTransform());
    vcam->SetFollowOffset({0, 2, -5});

    struct Case {
        engine::OffsetSpace space;
        Vector3 expected;
    };
    for (const Case& c :
         {Case{engine::OffsetSpace::World, {10, 2, -5}}, Case{engine::OffsetSpace::TargetLocal, {5, 2, 0}}}) {
        vcam->SetFollowOffsetSpace(c.space);
        Step(1, FRAME);
        EXPECT_VEC3_NEAR(CameraPosition(), c.expected, 1e-4f);
    }
    // No look-at target: the camera keeps its own transform's orientation.
    EXPECT_VEC3_NEAR(m_camera->GetTransform()->GetForward(), Vector3::forward, 1e-5f);

    vcam->SetLookAt(car->GetTransform());
    vcam->SetLookAtOffset({0, 4, 5});
    Step(1, FRAME);
    // From (5, 2, 0) to (10, 4, 5).
    EXPECT_VEC3_NEAR(m_camera->GetTransform()->GetForward(), Vector3(5, 2, 5).Normalized(), 1e-4f);

    // The camera moves with its target every frame.
    car->GetTransform()->SetPosition({20, 0, 0});
    Step(1, FRAME);
    EXPECT_VEC3_NEAR(CameraPosition(), Vector3(15, 2, 0), 1e-4f);

    // A destroyed target leaves the camera at its own transform.
    engine::Object::Destroy(car);
    Step(2, FRAME);
    EXPECT_EQ(vcam->GetFollow(), nullptr);
    EXPECT_VEC3_NEAR(CameraPosition(), Vector3(100, 100, 100), 1e-4f);
}

// Moves its object along +x in LateUpdate, as a car's late follow-up code might.
class LateMover : public engine::Behaviour {
protected:
    void LateUpdate() override {
        engine::Transform* t = GetTransform();
        t->SetPosition(t->GetPosition() + Vector3(1, 0, 0));
    }
};

TEST_F(VirtualCameraTest, BrainSeesTargetsMovedInOrdinaryLateUpdates) {
    // The mover is made after the brain, so only the brain's execution order puts it later.
    engine::GameObject* car = engine::GameObject::Create("Car");
    car->AddComponent<LateMover>();
    engine::VirtualCamera* vcam = MakeVcam("Follow", 10, {0, 0, 0});
    vcam->SetFollow(car->GetTransform());
    Step(3, FRAME);
    EXPECT_VEC3_NEAR(CameraPosition(), Vector3(3, 0, 0), 1e-5f);
}

TEST_F(VirtualCameraTest, BadFieldOfViewIsRefused) {
    engine::VirtualCamera* vcam = MakeVcam("V", 0, {0, 0, 0}, 45.0f);
    for (float bad : {0.0f, -10.0f, 180.0f, std::nanf("")}) {
        EXPECT_THROW(vcam->SetFieldOfView(bad), engine::Error) << bad;
    }
    EXPECT_FLOAT_EQ(vcam->GetFieldOfView(), 45.0f);
}

}  // namespace
