#pragma once
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace engine {

class Camera;
class RectTransform;

// Conversions between screen pixels (bottom left, y up) and UI rectangles. Every canvas draws
// over the screen, where world positions of UI objects are screen pixels, so the rectangle
// conversions need no camera (the argument may be null and is not used).
class RectTransformUtility {
public:
    // The screen point in `rect`'s own frame (relative to its pivot); false without a rect.
    static bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                   const Camera* camera, Vector2& localPoint);
    // The screen point on `rect`'s plane in world space; false without a rect.
    static bool ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                   const Camera* camera, Vector3& worldPoint);
    static bool RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint,
                                             const Camera* camera = nullptr);
    // A world point in screen pixels: projected by `camera`, or, with none, a UI object's world
    // point taken as it is (its x and y).
    static Vector2 WorldToScreenPoint(const Camera* camera, Vector3 worldPoint);
};

}  // namespace engine
