/*
 * Converts between screen pixels and UI rectangles by treating x and y of world space as the
 * screen itself. The containment test builds on the local conversion, so both agree on rotation
 * and scale. The rectangle conversions return false for a null or dead rect and leave the output
 * untouched.
 */
#include "platform/ui/RectTransformUtility.h"

#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"

namespace engine {

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                              const Camera*, Vector2& localPoint) {
    if (!rect || !rect->IsAlive()) return false;
    const Vector3 world(screenPoint.x, screenPoint.y, rect->GetTransform()->GetPosition().z);
    // Undoes position, rotation and scale: for an unrotated element at (300, 200) scaled by 2,
    // screen point (320, 200) becomes (10, 0).
    localPoint = Vector2(rect->GetTransform()->InverseTransformPoint(world));
    return true;
}

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                              const Camera*, Vector3& worldPoint) {
    if (!rect || !rect->IsAlive()) return false;
    worldPoint = Vector3(screenPoint.x, screenPoint.y, rect->GetTransform()->GetPosition().z);
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint,
                                                        const Camera* camera) {
    Vector2 local;
    // The conversion comes first because its failure stops GetRect from being called on a null
    // rect.
    return ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local) &&
           rect->GetRect().Contains(local);
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, Vector3 worldPoint) {
    if (camera) return Vector2(camera->WorldToScreenPoint(worldPoint));
    return Vector2(worldPoint);
}

}  // namespace engine
