/*
 * Shared helpers for layout groups: gather the children that take part, measure the group, turn
 * the alignment into fractions and write a child's rectangle. Sizes and positions reach a child
 * through its RectTransform setters, and those values then drive its own placement.
 */
#include "platform/ui/LayoutGroup.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeInfo.h"
#include "platform/ui/RectTransform.h"

namespace engine {

void LayoutGroup::Reflect(TypeInfo<LayoutGroup>& t) {
    t.Field("m_padding", &LayoutGroup::m_padding).Field("m_childAlignment", &LayoutGroup::m_childAlignment);
}

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> out;
    const Transform* transform = GetTransform();
    for (int i = 0; i < transform->GetChildCount(); ++i) {
        GameObject* child = transform->GetChild(i)->GetGameObject();
        if (!child->IsActiveInHierarchy()) continue;
        if (auto* rect = child->GetComponent<RectTransform>()) out.push_back(rect);
    }
    return out;
}

Vector2 LayoutGroup::GroupSize() const {
    const auto* rect = GetComponent<RectTransform>();
    return rect ? rect->GetRect().size() : Vector2();
}

Vector2 LayoutGroup::AlignmentFromTopLeft() const {
    const Vector2 fraction = AnchorFraction(m_childAlignment);
    return {fraction.x, 1.0f - fraction.y};
}

void LayoutGroup::PlaceChild(RectTransform& child, Vector2 topLeft, Vector2 size) {
    const Vector2 corner(0.0f, 1.0f);
    // Each setter runs only on a changed value, which spares a settled child the refresh inside
    // the anchor and position setters.
    if (!(child.GetAnchorMin() == corner)) child.SetAnchorMin(corner);
    if (!(child.GetAnchorMax() == corner)) child.SetAnchorMax(corner);
    if (!(child.GetSizeDelta() == size)) child.SetSizeDelta(size);
    const Vector2 pivot = child.GetPivot();
    // Turns a y-down corner into a y-up pivot offset: topLeft (10, 20), size (100, 40) and a
    // centred pivot give (60, -40).
    const Vector2 anchored(topLeft.x + size.x * pivot.x, -topLeft.y - size.y * (1.0f - pivot.y));
    if (!(child.GetAnchoredPosition() == anchored)) child.SetAnchoredPosition(anchored);
}

}  // namespace engine
