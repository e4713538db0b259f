/*
 * Gives UI elements their shared drawing and hit testing. Quads are built in the element's own
 * frame, and Emit carries them through the transform into screen pixels; Raycast goes the other
 * way, bringing the pointer into that frame to test it against the rectangle. Both therefore rely
 * on world x and y being screen pixels.
 */
#include "platform/ui/Graphic.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeInfo.h"
#include "platform/math/Matrix4x4.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace engine {

void Graphic::Reflect(TypeInfo<Graphic>& t) {
    t.Field("m_color", &Graphic::m_color).Field("m_raycastTarget", &Graphic::m_raycastTarget);
}

void Graphic::Awake() {
    RectTransform::Ensure(*GetGameObject());
}

RectTransform& Graphic::GetRectTransform() {
    return RectTransform::Ensure(*GetGameObject());
}

// Never adds the component, unlike GetRectTransform, so callers must handle null.
const RectTransform* Graphic::FindRectTransform() const {
    return GetComponent<RectTransform>();
}

Canvas* Graphic::GetCanvas() const {
    return GetGameObject()->GetComponentInParent<Canvas>(true);
}

void Graphic::Populate(std::vector<UiQuad>&, float) {}

bool Graphic::Raycast(Vector2 screenPoint) const {
    const RectTransform* rect = FindRectTransform();
    if (!rect) return false;
    const Vector3 local = GetTransform()->InverseTransformPoint(Vector3(screenPoint.x, screenPoint.y, 0.0f));
    return rect->GetRect().Contains(Vector2(local));
}

Color Graphic::DrawColor(float alpha) const {
    // With colour alpha 1, tint alpha 0.5 and group alpha 0.5, the result has alpha 0.25.
    Color color = m_color * m_tint;
    color.a *= alpha;
    return color;
}

void Graphic::Emit(const std::vector<LocalQuad>& quads, Color color, const Texture2D* texture,
                   std::vector<UiQuad>& out) const {
    const Matrix4x4 toWorld = GetTransform()->GetLocalToWorldMatrix();
    for (const LocalQuad& local : quads) {
        UiQuad quad;
        for (int i = 0; i < 4; ++i) {
            quad.corners[i] = Vector2(toWorld.MultiplyPoint3x4(Vector3(local.positions[i])));
            quad.uvs[i] = local.uvs[i];
        }
        // One colour and texture serve the whole batch; a null texture is passed on as it is.
        quad.color = color;
        quad.texture = texture;
        out.push_back(quad);
    }
}

}  // namespace engine
