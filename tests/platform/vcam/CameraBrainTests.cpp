/*
 * Checks how the camera brain picks a virtual camera and moves the real camera to it, by cut or by
 * blend. Tests create virtual cameras through the fixture, step frames of 0.1 s and compare the
 * brain's state and the camera's pose after each stretch. Timing follows one pattern throughout:
 * the frame that notices a change starts the blend at progress 0, so a 1 s blend ends ten frames
 * after that one. The first choice a brain makes is a cut, which is why most tests step once with
 * one camera before adding another.
 */
#include <cmath>
#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/math/AnimationCurve.h"
#include "platform/math/Keyframe.h"
#include "platform/vcam/VcamTypes.h"
#include "tests/platform/vcam/VcamFixture.h"

namespace {

using engine::Vector3;

class CameraBrainTest : public VcamFixture {};

const Vector3 A_POS{0, 0, -10};
const Vector3 B_POS{10, 0, 0};

TEST_F(CameraBrainTest, FirstChoiceCutsAndDrivesPoseAndFieldOfView) {
    engine::VirtualCamera* a = MakeVcam("A", 5, A_POS, 40.0f);
    // Turned away from the default direction, so the forward check below cannot pass on an
    // untouched camera.
    a->GetTransform()->SetEulerAngles({20, 30, 0});
    // The choice is made during a frame, so creating a camera does not activate it yet.
    EXPECT_EQ(m_brain->ActiveVirtualCamera(), nullptr);

    Step(1, FRAME);
    EXPECT_EQ(m_brain->ActiveVirtualCamera(), a);
    EXPECT_FALSE(m_brain->IsBlending());
    EXPECT_FLOAT_EQ(m_brain->BlendProgress(), 1.0f);
    EXPECT_VEC3_NEAR(CameraPosition(), A_POS, 1e-5f);
    EXPECT_VEC3_NEAR(m_camera->GetTransform()->GetForward(), a->GetTransform()->GetForward(), 1e-5f);
    EXPECT_FLOAT_EQ(m_camera->GetFieldOfView(), 40.0f);
}

TEST_F(CameraBrainTest, HigherPriorityBlendsOverTheAuthoredTimeAndCurve) {
    // Not symmetric about the middle, so the midpoint shows the curve rather than a straight line.
    const engine::AnimationCurve curve(
        {engine::Keyframe(0, 0), engine::Keyframe(0.5f, 0.8f), engine::Keyframe(1, 1)});
    m_brain->SetDefaultBlendCurve(curve);
    MakeVcam("A", 5, A_POS, 40.0f);
    Step(1, FRAME);

    engine::VirtualCamera* b = MakeVcam("B", 10, B_POS, 80.0f);
    std::vector<bool> blending;
    // Eleven frames: frame 0 starts the blend and frame n stands at progress n / 10.
    for (int frame = 0; frame <= 10; ++frame) {
        Step(1, FRAME);
        blending.push_back(m_brain->IsBlending());
        EXPECT_EQ(m_brain->ActiveVirtualCamera(), b);
        if (frame == 0) {
            EXPECT_VEC3_NEAR(CameraPosition(), A_POS, 1e-4f) << "a blend starts at the camera's pose";
            EXPECT_NEAR(m_brain->BlendProgress(), 0.0f, 1e-5f);
        }
        if (frame == 2 || frame == 5) {
            const float progress = 0.1f * static_cast<float>(frame);
            // At frame 5 the progress is 0.5 and the curve gives 0.8, so the camera is at (8, 0,
            // -2) with a field of view of 40 + 40 * 0.8 = 72.
            const float weight = curve.Evaluate(progress);
            EXPECT_NEAR(m_brain->BlendProgress(), progress, 1e-4f);
            EXPECT_VEC3_NEAR(CameraPosition(), A_POS + (B_POS - A_POS) * weight, 1e-3f);
            EXPECT_NEAR(m_camera->GetFieldOfView(), 40.0f + 40.0f * weight, 1e-3f);
        }
    }
    // Guards the test itself: if the curve gave 0.5 here, the checks above could not tell it from
    // a straight line.
    EXPECT_NEAR(curve.Evaluate(0.5f), 0.8f, 1e-6f);
    // True from the starting LateUpdate through the one before the end; false at the end.
    std::vector<bool> expected(10, true);
    expected.push_back(false);
    EXPECT_EQ(blending, expected);
    EXPECT_VEC3_NEAR(CameraPosition(), B_POS, 1e-5f);
    EXPECT_FLOAT_EQ(m_camera->GetFieldOfView(), 80.0f);
    EXPECT_FLOAT_EQ(m_brain->BlendProgress(), 1.0f);
}

TEST_F(CameraBrainTest, BlendRunsOnScaledTime) {
    MakeVcam("A", 5, A_POS);
    Step(1, FRAME);
    MakeVcam("B", 10, B_POS);
    Step(1, FRAME);
    // B's blend has just started at progress 0, and twenty frames at scale 0 must add nothing to
    // it.
    engine::Time::SetTimeScale(0.0f);
    Step(20, FRAME);
    EXPECT_TRUE(m_brain->IsBlending()) << "a paused game holds the blend";
    EXPECT_VEC3_NEAR(CameraPosition(), A_POS, 1e-4f);
    engine::Time::SetTimeScale(2.0f);
    // At scale 2 each 0.1 s frame adds 0.2, so four frames reach 0.8 and the fifth reaches 1.
    Step(4, FRAME);
    EXPECT_TRUE(m_brain->IsBlending());
    Step(1, FRAME);
    EXPECT_FALSE(m_brain->IsBlending());
}

TEST_F(CameraBrainTest, ChangeDuringABlendBlendsOnFromTheCurrentPose) {
    m_brain->SetDefaultBlendCurve(engine::AnimationCurve::Linear(0, 0, 1, 1));
    MakeVcam("A", 5, A_POS);
    Step(1, FRAME);
    engine::VirtualCamera* b = MakeVcam("B", 10, B_POS);
    // The first of these six frames starts the blend at 0; the other five bring it to 0.5, which
    // the linear curve leaves unchanged.
    Step(6, FRAME);  // half way: (5, 0, -5)
    const Vector3 halfway = CameraPosition();
    EXPECT_VEC3_NEAR(halfway, Vector3(5, 0, -5), 1e-3f);
    engine::VirtualCamera* c = MakeVcam("C", 20, {0, 10, 0});
    Step(1, FRAME);
    EXPECT_EQ(m_brain->ActiveVirtualCamera(), c);
    EXPECT_TRUE(m_brain->IsBlending());
    // The new blend starts from the pose in between, not from A or B, so the view does not jump.
    EXPECT_VEC3_NEAR(CameraPosition(), halfway, 1e-4f);
    Step(10, FRAME);
    EXPECT_FALSE(m_brain->IsBlending());
    EXPECT_VEC3_NEAR(CameraPosition(), Vector3(0, 10, 0), 1e-5f);
    EXPECT_NE(m_brain->ActiveVirtualCamera(), b);
}

TEST_F(CameraBrainTest, ZeroBlendTimeCuts) {
    m_brain->SetDefaultBlendTime(0.0f);
    MakeVcam("A", 5, A_POS);
    Step(1, FRAME);
    MakeVcam("B", 10, B_POS);
    Step(1, FRAME);
    EXPECT_FALSE(m_brain->IsBlending());
    EXPECT_VEC3_NEAR(CameraPosition(), B_POS, 1e-5f);
}

TEST_F(CameraBrainTest, BadBlendTimeIsRefused) {
    EXPECT_THROW(m_brain->SetDefaultBlendTime(-1.0f), engine::Error);
    // NaN needs its own case because every ordered comparison with it is false, so a plain test
    // for negative values would let it through.
    EXPECT_THROW(m_brain->SetDefaultBlendTime(std::nanf("")), engine::Error);
    // A refused value leaves the fixture's 1 second in place.
    EXPECT_FLOAT_EQ(m_brain->GetDefaultBlendTime(), 1.0f);
}

// A shown camera that goes away in any of these ways is replaced by the next one with a blend. A
// destroy completes in the frame's destroy step, after LateUpdate, so the camera is shown for the
// rest of that frame and replaced in the next.
struct Disappearance {
    const char* name;
    void (*apply)(engine::VirtualCamera*);
    // Full frames in which the camera is still shown after apply: 1 for a deferred destroy, 0 for
    // changes that take effect at once.
    int framesStillShown;
};

class CameraBrainDisappearanceTest : public CameraBrainTest,
                                     public ::testing::WithParamInterface<Disappearance> {};

TEST_P(CameraBrainDisappearanceTest, ShownCameraIsReplacedWithABlend) {
    engine::VirtualCamera* low = MakeVcam("Low", 1, A_POS);
    engine::VirtualCamera* high = MakeVcam("High", 10, B_POS);
    Step(1, FRAME);
    ASSERT_EQ(m_brain->ActiveVirtualCamera(), high);

    // After this call the object behind the pointer may be gone, so the test does not use it
    // again.
    GetParam().apply(high);
    for (int i = 0; i < GetParam().framesStillShown; ++i) {
        Step(1, FRAME);
        EXPECT_FALSE(m_brain->IsBlending());
    }
    // Holds in the immediate cases too, since the brain has not run since the change. Comparing
    // with the low camera avoids relying on the removed one.
    EXPECT_NE(m_brain->ActiveVirtualCamera(), low);
    Step(1, FRAME);
    EXPECT_EQ(m_brain->ActiveVirtualCamera(), low);
    EXPECT_TRUE(m_brain->IsBlending());
    // The blend starts at the position of the camera that went away, so the pose must outlive it.
    EXPECT_VEC3_NEAR(CameraPosition(), B_POS, 1e-4f);
    Step(9, FRAME);
    EXPECT_TRUE(m_brain->IsBlending());
    Step(1, FRAME);
    EXPECT_FALSE(m_brain->IsBlending());
    EXPECT_VEC3_NEAR(CameraPosition(), A_POS, 1e-5f);
}

// The lambdas capture nothing, which lets them convert to the plain function pointer in the
// struct. The last one names each test after its case, so the names must be unique and
// alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    Ways, CameraBrainDisappearanceTest,
    ::testing::Values(
        Disappearance{"Destroyed",
                      [](engine::VirtualCamera* c) { engine::Object::Destroy(c->GetGameObject()); }, 1},
        Disappearance{"ComponentDestroyed", [](engine::VirtualCamera* c) { engine::Object::Destroy(c); }, 1},
        Disappearance{"DestroyedImmediately",
                      [](engine::VirtualCamera* c) { engine::Object::DestroyImmediate(c->GetGameObject()); },
                      0},
        Disappearance{"Disabled", [](engine::VirtualCamera* c) { c->SetEnabled(false); }, 0},
        Disappearance{"Deactivated", [](engine::VirtualCamera* c) { c->GetGameObject()->SetActive(false); },
                      0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CameraBrainTest, WithNoCameraLeftTheViewStaysAndTheNextOneBlends) {
    engine::VirtualCamera* a = MakeVcam("A", 5, A_POS);
    Step(1, FRAME);
    engine::Object::Destroy(a->GetGameObject());
    // The destroy completes at the end of the first frame; the other two run with no virtual
    // camera at all.
    Step(3, FRAME);
    EXPECT_EQ(m_brain->ActiveVirtualCamera(), nullptr);
    EXPECT_FALSE(m_brain->IsBlending());
    EXPECT_VEC3_NEAR(CameraPosition(), A_POS, 1e-5f);
    MakeVcam("B", 1, B_POS);
    Step(1, FRAME);
    EXPECT_TRUE(m_brain->IsBlending()) << "only the brain's first choice cuts";
}

TEST_F(CameraBrainTest, AuthoredInAScene) {
    // The scene names its components by type, so the types must be registered before it is loaded.
    engine::RegisterVcamTypes();
    WriteAsset("Scenes/Cams.scene.json", R"({"objects": [
        {"id": 1, "name": "Car", "transform": {"position": [3, 0, 4]}},
        {"id": 2, "name": "Follow", "components": [{"type": "VirtualCamera", "fields": {
            "m_priority": 10, "m_follow": {"ref": 1}, "m_followOffset": [0, 5, -8],
            "m_followOffsetSpace": "TargetLocal", "m_lookAt": {"ref": 1}, "m_fieldOfView": 50}}]},
        {"id": 3, "name": "Brain", "components": [{"type": "CameraBrain", "fields": {
            "m_defaultBlendTime": 0.5,
            "m_defaultBlendCurve": {"keys": [{"time": 0, "value": 0}, {"time": 1, "value": 1}]}}}]}]})");
    ASSERT_TRUE(engine::SceneManager::LoadScene("Cams"));
    // Looked up afresh because the fixture's own camera and brain pointers are not valid once the
    // scene has replaced their objects.
    auto* brain = World().FindGameObject("Brain")->GetComponent<engine::CameraBrain>();
    auto* follow = World().FindGameObject("Follow")->GetComponent<engine::VirtualCamera>();
    EXPECT_FLOAT_EQ(brain->GetDefaultBlendTime(), 0.5f);
    EXPECT_EQ(brain->GetDefaultBlendCurve().Length(), 2);
    EXPECT_EQ(follow->GetFollow(), World().FindGameObject("Car")->GetTransform());
    EXPECT_EQ(follow->GetFollowOffsetSpace(), engine::OffsetSpace::TargetLocal);
    Step(1, FRAME);
    EXPECT_EQ(brain->ActiveVirtualCamera(), follow);
    // Loading the scene removed the fixture's camera: without a Camera anywhere the brain moves its
    // own object.
    ASSERT_EQ(engine::Camera::GetMain(), nullptr);
    // The car is not rotated, so its local axes match the world's: (3, 0, 4) + (0, 5, -8) = (3, 5,
    // -4). One frame is enough, as a first choice cuts.
    EXPECT_VEC3_NEAR(brain->GetTransform()->GetPosition(), Vector3(3, 5, -4), 1e-5f);
}

}  // namespace
