/*
 * Converts positions to canvas offsets by way of viewport coordinates, where 0 to 1 spans the
 * view. World and screen positions are first turned into a viewport position and then share one
 * final conversion. The random point goes the other way, from viewport to world.
 */
#include "framework/extensions/CanvasPositioningExtensions.h"

#include <string>

#include "platform/engine/Error.h"
#include "platform/input/Screen.h"
#include "platform/math/Random.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace BNGameplay {

namespace {

// A given camera wins, and the main camera is looked up only for null. The result is never null,
// so callers use it without a check; `operation` puts the caller's name in the error text.
engine::Camera* RequireCamera(engine::Camera* camera, const char* operation) {
    if (!camera) camera = engine::Camera::GetMain();
    if (!camera)
        throw engine::Error(std::string("CanvasPositioningExtensions::") + operation +
                            ": no camera and no main camera");
    return camera;
}

}  // namespace

engine::Vector3 CanvasPositioningExtensions::ViewportToCanvasPosition(engine::Canvas* canvas,
                                                                      engine::Vector3 viewportPosition) {
    if (!canvas) throw engine::Error("CanvasPositioningExtensions::ViewportToCanvasPosition: null canvas");
    const engine::Rect rect = canvas->GetRectTransform().GetRect();
    // Subtracting 0.5 moves the origin from the corner to the centre. On an 800 by 600 canvas,
    // (0.75, 0.5) gives (200, 0, 0).
    return {(viewportPosition.x - 0.5f) * rect.width, (viewportPosition.y - 0.5f) * rect.height, 0.0f};
}

engine::Vector3 CanvasPositioningExtensions::WorldToCanvasPosition(engine::Canvas* canvas,
                                                                   engine::Vector3 worldPosition,
                                                                   engine::Camera* camera) {
    // Checked before the camera is resolved, so a null canvas is reported under this method's
    // name.
    if (!canvas) throw engine::Error("CanvasPositioningExtensions::WorldToCanvasPosition: null canvas");
    const engine::Vector3 viewport =
        RequireCamera(camera, "WorldToCanvasPosition")->WorldToViewportPoint(worldPosition);
    return ViewportToCanvasPosition(canvas, viewport);
}

engine::Vector3 CanvasPositioningExtensions::ScreenToCanvasPosition(engine::Canvas* canvas,
                                                                    engine::Vector3 screenPosition) {
    // The casts keep the division in floating point. On a 1920 by 1080 screen, pixel (960, 540)
    // becomes (0.5, 0.5), the canvas centre. The null check on the canvas is left to the call
    // below.
    const engine::Vector3 viewport{screenPosition.x / static_cast<float>(engine::Screen::width()),
                                   screenPosition.y / static_cast<float>(engine::Screen::height()), 0.0f};
    return ViewportToCanvasPosition(canvas, viewport);
}

engine::Vector3 CanvasPositioningExtensions::GetRandomVisableWorldPoint(float zPos) {
    engine::Camera* camera = RequireCamera(nullptr, "GetRandomVisableWorldPoint");
    const float vx = engine::Random::Value();
    const float vy = engine::Random::Value();
    engine::Vector3 point = camera->ViewportToWorldPoint({vx, vy, 0.0f});
    point.z = zPos;
    return point;
}

}  // namespace BNGameplay
