/*
 * Sets up the camera, brain and virtual cameras that the camera tests share, with a vector
 * comparison for checking poses. The constructor only creates objects; the brain acts once a test
 * steps frames.
 */
#pragma once
#include <cmath>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/math/Vector3.h"
#include "platform/render/Camera.h"
#include "platform/vcam/CameraBrain.h"
#include "platform/vcam/VirtualCamera.h"
#include "tests/support/TestWorld.h"

// A main camera with a brain (1 s blends unless a test changes it), and virtual cameras made at
// chosen places with chosen priorities.
class VcamFixture : public TestWorld {
protected:
    // Seconds per step: ten of them cover the fixture's 1 s blend.
    static constexpr double FRAME = 0.1;

    VcamFixture() {
        engine::GameObject* object = engine::GameObject::Create("Main Camera");
        object->SetTag("MainCamera");
        m_camera = object->AddComponent<engine::Camera>();
        m_brain = object->AddComponent<engine::CameraBrain>();
        m_brain->SetDefaultBlendTime(1.0f);
    }

    // The priority is set explicitly even when it equals the default, and among equal priorities
    // the one set last wins, so creation order matters.
    engine::VirtualCamera* MakeVcam(const std::string& name, int priority, engine::Vector3 position,
                                    float fieldOfView = 60.0f) {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->GetTransform()->SetPosition(position);
        auto* vcam = object->AddComponent<engine::VirtualCamera>();
        vcam->SetPriority(priority);
        vcam->SetFieldOfView(fieldOfView);
        return vcam;
    }

    engine::Vector3 CameraPosition() const { return m_camera->GetTransform()->GetPosition(); }

    engine::Camera* m_camera = nullptr;
    engine::CameraBrain* m_brain = nullptr;
};

// Streams like any EXPECT: EXPECT_VEC3_NEAR(a, b, tol) << "why";
inline ::testing::AssertionResult Vec3Near(engine::Vector3 actual, engine::Vector3 expected,
                                           float tolerance) {
    const engine::Vector3 d = actual - expected;
    // Each axis is compared alone, so with tolerance 1 a difference of (1, 1, 1) passes although
    // its length is about 1.73. A NaN component fails, because the comparison is then false.
    if (std::fabs(d.x) <= tolerance && std::fabs(d.y) <= tolerance && std::fabs(d.z) <= tolerance) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not within " << tolerance
           << " of (" << expected.x << ", " << expected.y << ", " << expected.z << ")";
}
// A macro rather than a function, so that a failure is reported at the line of the calling test.
#define EXPECT_VEC3_NEAR(actual, expected, tolerance) EXPECT_TRUE(Vec3Near((actual), (expected), (tolerance)))
