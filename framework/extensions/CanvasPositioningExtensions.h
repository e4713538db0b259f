#pragma once
#include "platform/math/Vector3.h"

namespace engine {
class Camera;
class Canvas;
}  // namespace engine

namespace BNGameplay {

// Places UI relative to a canvas's centre from viewport, world or screen positions. Every form throws
// engine::Error for a null canvas, or when a camera is needed and there is neither one given nor a
// main camera.
struct CanvasPositioningExtensions {
    // ((vx - 0.5) * w, (vy - 0.5) * h, 0) with (w, h) the size of the canvas's rectangle.
    static engine::Vector3 ViewportToCanvasPosition(engine::Canvas* canvas, engine::Vector3 viewportPosition);
    // Through the camera's viewport (the main camera when `camera` is null).
    static engine::Vector3 WorldToCanvasPosition(engine::Canvas* canvas, engine::Vector3 worldPosition,
                                                 engine::Camera* camera = nullptr);
    // Screen pixels divided by the screen size as the viewport position.
    static engine::Vector3 ScreenToCanvasPosition(engine::Canvas* canvas, engine::Vector3 screenPosition);
    // The main camera's world point at a random viewport position, with z replaced by `zPos`.
    static engine::Vector3 GetRandomVisableWorldPoint(float zPos);
};

}  // namespace BNGameplay
