/*
 * Checks the conversions between world, viewport and screen points, the choice of the main camera,
 * and the order and pixel rectangles in which cameras reach the recorded frame. Where pixels
 * matter, the screen size is set first, because screen points and pixel rectangles derive from it.
 * The conversion and main-camera tests ask the camera directly, while the drawing test reads
 * LastFrame() after a Step().
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/input/Screen.h"
#include "tests/platform/render/RenderFixture.h"

using namespace engine;

class CameraTests : public RenderTest {};

namespace {
void ExpectNear(Vector3 a, Vector3 b, float tolerance = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}
}  // namespace

TEST_F(CameraTests, ViewportAndScreenRoundTrips) {
    Screen::SetSize(540, 960);
    Camera* camera = MakeCamera({3, 12, -9}, {40, 15, 0});
    camera->SetRect(Rect(0.25f, 0.1f, 0.5f, 0.8f));
    const struct { bool orthographic; } CASES[] = {{false}, {true}};
    for (const auto& c : CASES) {
        camera->SetOrthographic(c.orthographic);
        for (const Vector3 world : {Vector3(0, 0, 0), Vector3(4, -1, 6), Vector3(-7, 3, 20)}) {
            // Two viewport coordinates alone name only a line through the scene, so z has to carry
            // the distance from the camera for the way back to find the same point.
            const Vector3 viewport = camera->WorldToViewportPoint(world);
            ExpectNear(camera->ViewportToWorldPoint(viewport), world);
            const Vector3 screen = camera->WorldToScreenPoint(world);
            ExpectNear(camera->ScreenToWorldPoint(screen), world);
            ExpectNear(camera->ViewportToScreenPoint(viewport), screen);
        }
    }
}

TEST_F(CameraTests, BottomLeftOriginYUp) {
    Screen::SetSize(540, 960);
    Camera* camera = MakeCamera({0, 0, -10});
    // Straight ahead is the middle; up in the world is up on screen; right is right.
    ExpectNear(camera->WorldToViewportPoint({0, 0, 0}), {0.5f, 0.5f, 10.0f});
    EXPECT_GT(camera->WorldToViewportPoint({0, 1, 0}).y, 0.5f);
    EXPECT_GT(camera->WorldToViewportPoint({1, 0, 0}).x, 0.5f);
    ExpectNear(camera->ViewportToScreenPoint({0, 0, 5}), {0, 0, 5});
    ExpectNear(camera->ViewportToScreenPoint({1, 1, 5}), {540, 960, 5});
    // The viewport rectangle moves the screen mapping; viewport (0, 0) is its bottom left.
    camera->SetRect(Rect(0.5f, 0.25f, 0.5f, 0.5f));
    // Half of 540 is 270 and a quarter of 960 is 240.
    ExpectNear(camera->ViewportToScreenPoint({0, 0, 1}), {270, 240, 1});
    EXPECT_FLOAT_EQ(camera->GetAspect(), 270.0f / 480.0f);
    // A point at the top edge of the field of view is at viewport y 1.
    camera->SetRect(Rect(0, 0, 1, 1));
    // Half the height seen at distance 10, the gap between the camera at z -10 and the plane z 0.
    // The angle is halved and turned from degrees to radians for tan; a field of view of 60
    // degrees would give about 5.77.
    const float halfHeight = std::tan(camera->GetFieldOfView() * 0.5f * 3.14159265f / 180.0f) * 10.0f;
    EXPECT_NEAR(camera->WorldToViewportPoint({0, halfHeight, 0}).y, 1.0f, 1e-4f);
}

TEST_F(CameraTests, MainCameraIsTheFirstEnabledTaggedOne) {
    EXPECT_EQ(Camera::GetMain(), nullptr);
    Camera* untagged = MakeCamera({0, 0, 0}, {}, "Untagged");
    EXPECT_EQ(Camera::GetMain(), nullptr);
    Camera* first = MakeCamera({0, 0, 0});
    Camera* second = MakeCamera({0, 0, 0});
    EXPECT_EQ(Camera::GetMain(), first);
    first->SetEnabled(false);
    EXPECT_EQ(Camera::GetMain(), second);
    second->GetGameObject()->SetActive(false);
    EXPECT_EQ(Camera::GetMain(), nullptr);
    first->SetEnabled(true);
    EXPECT_EQ(Camera::GetMain(), first);
    // The untagged camera counts here although it cannot be the main one; second is missing
    // because its object is inactive.
    EXPECT_EQ(Camera::GetAllCameras().size(), 2u);
    (void)untagged;
}

TEST_F(CameraTests, CamerasDrawInDepthOrderIntoTheirRectangles) {
    Screen::SetSize(200, 100);
    // Created first but given the higher depth, so creation order alone would put it in the wrong
    // place.
    Camera* overlay = MakeCamera({0, 0, -5});
    overlay->SetDepth(1);
    overlay->SetClearFlags(ClearFlags::Depth);
    Camera* back = MakeCamera({0, 0, -5});
    back->SetRect(Rect(0, 0, 0.5f, 1));
    Step();
    const auto& cameras = LastFrame().cameras;
    ASSERT_EQ(cameras.size(), 2u);
    EXPECT_EQ(cameras[0].pixelRect, Rect(0, 0, 100, 100));
    EXPECT_EQ(cameras[1].clearFlags, ClearFlags::Depth);
    EXPECT_EQ(cameras[1].pixelRect, Rect(0, 0, 200, 100));
}
