/*
 * Works out where a camera must stand to show a set of objects, and which part of the screen a
 * fixed-shape view may fill. Both PositionCamera overloads gather one box and pass it to
 * MoveToPositionToRenderBounds, which gets its distance from FramingDistance. The viewport
 * calculation is separate and touches no camera; CameraAutoFit applies its result.
 */
#include "framework/cameras/CameraUtils.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/input/Screen.h"
#include "platform/render/Camera.h"

namespace BNGameplay {

namespace {
constexpr float DEG_TO_RAD = 3.14159265358979f / 180.0f;

// Two opposite corners are enough, since an axis-aligned box that holds both holds everything
// between them.
void Grow(engine::Bounds& box, const engine::Bounds& other) {
    box.Encapsulate(other.GetMin());
    box.Encapsulate(other.GetMax());
}
}  // namespace

bool CameraUtils::PlayingOnLargeDevice() {
    const int width = engine::Screen::width();
    if (width <= 0) return false;
    return static_cast<float>(engine::Screen::height()) / static_cast<float>(width) > 1.8f;
}

void CameraUtils::PositionCamera(engine::Camera* camera,
                                 const std::vector<engine::Ref<engine::GameObject>>& sceneObjects,
                                 engine::Vector3 origin, float paddingValue) {
    // The box starts with zero size at `origin`, so that point is part of the frame even when the
    // list is empty or all its objects are gone. Only positions count here, not the objects'
    // extents.
    engine::Bounds box(origin, engine::Vector3{});
    for (const auto& object : sceneObjects)
        if (engine::GameObject* live = object.Get()) box.Encapsulate(live->GetTransform()->GetPosition());
    MoveToPositionToRenderBounds(camera, paddingValue, box);
}

void CameraUtils::PositionCamera(engine::Camera* camera, const std::vector<engine::Bounds>& bounds,
                                 engine::Vector3 origin, float paddingValue) {
    engine::Bounds box(origin, engine::Vector3{});
    for (const engine::Bounds& each : bounds) Grow(box, each);
    MoveToPositionToRenderBounds(camera, paddingValue, box);
}

// Each distance is half the padded size over the tangent of the half angle, and the larger one
// satisfies both. With 60 degrees, aspect 0.5, padding 1 and a 4 x 10 box, the horizontal is 3 /
// tan 15 = 11.2 and the vertical 6 / tan 30 = 10.4, so 11.2 wins. Both half angles must lie
// between 0 and 90 degrees, which at 60 degrees means an aspect below 3.
float CameraUtils::FramingDistance(float verticalFovDegrees, float aspect, float paddingValue,
                                   const engine::Bounds& bound) {
    const engine::Vector3 size = bound.GetSize();
    const float horizontal =
        (2.0f * paddingValue + size.x) / 2.0f / std::tan(verticalFovDegrees * aspect / 2.0f * DEG_TO_RAD);
    const float vertical =
        (2.0f * paddingValue + size.y) / 2.0f / std::tan(verticalFovDegrees / 2.0f * DEG_TO_RAD);
    return std::max(horizontal, vertical);
}

void CameraUtils::MoveToPositionToRenderBounds(engine::Camera* camera, float paddingValue,
                                               const engine::Bounds& bound) {
    if (!camera) return;
    const float distance =
        FramingDistance(camera->GetFieldOfView(), camera->GetAspect(), paddingValue, bound);
    engine::Transform* transform = camera->GetTransform();
    // The camera's old position plays no part, so repeating the call with the same box gives the
    // same place.
    transform->SetPosition(bound.center - transform->GetForward() * distance);
}

void CameraAutoFitMath::Viewport(int screenWidth, int screenHeight, float& x, float& y, float& width,
                                 float& height) {
    // The full viewport is written first, so an invalid screen size still leaves all four outputs
    // set.
    x = 0.0f;
    y = 0.0f;
    width = 1.0f;
    height = 1.0f;
    if (screenWidth <= 0 || screenHeight <= 0) return;
    // r compares the screen's shape with the target's. 1080 x 2400 gives 0.45 / 0.561 = 0.802:
    // height 0.802 and y 0.099. 1536 x 2048 gives 1.337: width 0.748 and x 0.126.
    const float r = (static_cast<float>(screenWidth) / static_cast<float>(screenHeight)) / TARGET_ASPECT;
    if (r < 1.0f) {
        height = r;
        y = (1.0f - r) / 2.0f;
    } else {
        width = 1.0f / r;
        x = (1.0f - 1.0f / r) / 2.0f;
    }
}

}  // namespace BNGameplay
