/*
 * Lays a UI element out against its parent's rectangle and keeps the Transform and the anchored
 * position in step. Rectangles are computed on demand by walking up the parents, while the
 * position is stored in the Transform. Refresh reads the anchored position back from the
 * Transform, using what the last placement recorded, then places the element against the current
 * reference point. The anchor, pivot and position setters refresh first and place again
 * afterwards. A root canvas follows another path and is centred on the screen instead.
 */
#include "platform/ui/RectTransform.h"

#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeInfo.h"
#include "platform/math/Quaternion.h"
#include "platform/ui/AnchoredPositionFieldTraits.h"
#include "platform/ui/Canvas.h"

namespace engine {

namespace {
// No parent maps to a default id, so an element without a parent compares equal to its own earlier
// record.
ObjectId IdOf(const Transform* transform) {
    return transform ? transform->GetId() : ObjectId{};
}

// A divisor close to zero leaves the value undivided, which avoids dividing by a parent scale of
// zero.
float SafeRatio(float value, float by) {
    return std::fabs(by) > 1e-12f ? value / by : value;
}
}  // namespace

RectTransform::RectTransform() {
    m_anchoredPosition.owner = this;
}

void RectTransform::Reflect(TypeInfo<RectTransform>& t) {
    t.Field("m_anchorMin", &RectTransform::m_anchorMin)
        .Field("m_anchorMax", &RectTransform::m_anchorMax)
        .Field("m_pivot", &RectTransform::m_pivot)
        .Field("m_sizeDelta", &RectTransform::m_sizeDelta)
        .Field("m_anchoredPosition", &RectTransform::m_anchoredPosition);
}

RectTransform& RectTransform::Ensure(GameObject& object) {
    if (auto* existing = object.GetComponent<RectTransform>()) return *existing;
    return *object.AddComponent<RectTransform>();
}

void RectTransform::Awake() {
    // Must be set before the call, since Refresh returns at once while it is false.
    m_awake = true;
    Refresh();
}

// ---------------------------------------------------------------- geometry

bool RectTransform::IsRootCanvas() const {
    const auto* canvas = GetComponent<Canvas>();
    return canvas && canvas->IsRootCanvas();
}

Canvas* RectTransform::GetCanvas() const {
    return GetGameObject()->GetComponentInParent<Canvas>(true);
}

Rect RectTransform::ParentRect() const {
    const Transform* parent = GetTransform()->GetParent();
    if (!parent) return {};
    const auto* parentRect = parent->GetGameObject()->GetComponent<RectTransform>();
    return parentRect ? parentRect->GetRect() : Rect{};
}

Rect RectTransform::GetRect() const {
    if (IsRootCanvas()) {
        const Vector2 size = GetComponent<Canvas>()->GetSize();
        // A root canvas is centred on its own origin, whatever its pivot, anchors and size delta
        // say.
        return Rect(-0.5f * size.x, -0.5f * size.y, size.x, size.y);
    }
    const Rect parent = ParentRect();
    // With a parent 800 wide, anchors 0 to 1 and a size delta of -20, the width is 780; a pivot of
    // 0.5 then puts the left edge at -390.
    const Vector2 size = parent.size() * (m_anchorMax - m_anchorMin) + m_sizeDelta;
    return Rect(-m_pivot.x * size.x, -m_pivot.y * size.y, size.x, size.y);
}

Vector2 RectTransform::AnchorReference() const {
    const Rect parent = ParentRect();
    // For a parent spanning -400 to 400, anchors 0.25 and 0.5 and a pivot of 0.5, the fraction is
    // 0.375 and the reference lies at -100.
    return parent.min() + parent.size() * (m_anchorMin + (m_anchorMax - m_anchorMin) * m_pivot);
}

void RectTransform::GetLocalCorners(Vector3 corners[4]) const {
    const Rect r = GetRect();
    corners[0] = Vector3(r.xMin(), r.yMin(), 0.0f);
    corners[1] = Vector3(r.xMin(), r.yMax(), 0.0f);
    corners[2] = Vector3(r.xMax(), r.yMax(), 0.0f);
    corners[3] = Vector3(r.xMax(), r.yMin(), 0.0f);
}

void RectTransform::GetWorldCorners(Vector3 corners[4]) const {
    GetLocalCorners(corners);
    const Transform* transform = GetTransform();
    for (int i = 0; i < 4; ++i) corners[i] = transform->TransformPoint(corners[i]);
}

// ---------------------------------------------------------------- placement

Vector2 RectTransform::CurrentAnchoredPosition(Vector2 reference) const {
    // Until the first placement the Transform says nothing about the layout, so the stored value
    // counts.
    if (!m_placed) return m_anchoredPosition.value;
    const Vector2 local = GetTransform()->GetLocalPosition();
    if (IdOf(GetTransform()->GetParent()) != m_lastParent) {
        // Re-parented keeping the local pose: keep the anchored position (the element keeps its
        // layout in the new parent). Re-parented keeping the world pose: keep where it now is.
        if (local == m_lastLocal) return m_lastLocal - m_lastReference;
        return local - reference;
    }
    // Subtracts the old reference, not the current one, so that a parent's resize is not mistaken
    // for a move. If the reference was 100 and local x is 130, the offset is 30; when the
    // reference becomes 200, Place moves the element to 230.
    return local - m_lastReference;
}

void RectTransform::Place(Vector2 anchoredPosition, Vector2 reference) {
    Transform* transform = GetTransform();
    Vector3 local = transform->GetLocalPosition();
    const Vector2 target = reference + anchoredPosition;
    // Only x and y are laid out; z keeps its value, and an element already in place is not written
    // again.
    if (!(Vector2(local) == target)) {
        local.x = target.x;
        local.y = target.y;
        transform->SetLocalPosition(local);
    }
    m_placed = true;
    m_anchoredPosition.value = anchoredPosition;
    m_lastParent = IdOf(transform->GetParent());
    m_lastReference = reference;
    // Read back after the write because CurrentAnchoredPosition compares it exactly to tell
    // whether a re-parented element kept its local pose.
    m_lastLocal = transform->GetLocalPosition();
}

void RectTransform::PlaceRootCanvas(const Canvas& canvas) {
    Transform* transform = GetTransform();
    const Vector2 pixels = canvas.GetPixelSize();
    const float scale = canvas.GetScaleFactor();
    const Vector3 centre(0.5f * pixels.x, 0.5f * pixels.y, 0.0f);
    if (!(transform->GetPosition() == centre)) transform->SetPosition(centre);
    if (!(transform->GetRotation() == Quaternion::identity)) transform->SetRotation(Quaternion::identity);
    const Transform* parent = transform->GetParent();
    const Vector3 parentScale = parent ? parent->GetLossyScale() : Vector3(1.0f, 1.0f, 1.0f);
    // Divides out the parent's world scale so that one canvas unit covers the scale factor in
    // pixels: factor 2 under a parent scaled by 4 gives a local scale of 0.5.
    const Vector3 localScale(SafeRatio(scale, parentScale.x), SafeRatio(scale, parentScale.y),
                             SafeRatio(scale, parentScale.z));
    if (!(transform->GetLocalScale() == localScale)) transform->SetLocalScale(localScale);
}

void RectTransform::Refresh() {
    if (!m_awake || !IsAlive()) return;
    if (IsRootCanvas()) {
        PlaceRootCanvas(*GetComponent<Canvas>());
        // The Transform now holds the screen centre, not a layout position. Clearing the flag
        // makes the element start from its stored anchored position if it stops being a root
        // canvas.
        m_placed = false;
        return;
    }
    const Vector2 reference = AnchorReference();
    Place(CurrentAnchoredPosition(reference), reference);
}

// Run this before changing an anchor or the pivot. It folds any direct move of the Transform into
// the stored anchored position, which the setter then reuses; without it the element would jump
// back to where it was last placed.
bool RectTransform::SyncForChange() {
    Refresh();
    return m_placed;
}

// ---------------------------------------------------------------- properties

Vector2 RectTransform::GetAnchoredPosition() const {
    if (!m_placed) return m_anchoredPosition.value;
    return CurrentAnchoredPosition(AnchorReference());
}

void RectTransform::SetAnchoredPosition(Vector2 value) {
    if (SyncForChange()) {
        Place(value, AnchorReference());
    } else {
        // Kept for the first placement, which takes the stored value.
        m_anchoredPosition.value = value;
    }
}

void RectTransform::SetAnchorMin(Vector2 value) {
    const bool placed = SyncForChange();
    m_anchorMin = value;
    if (placed) Place(m_anchoredPosition.value, AnchorReference());
}

void RectTransform::SetAnchorMax(Vector2 value) {
    const bool placed = SyncForChange();
    m_anchorMax = value;
    if (placed) Place(m_anchoredPosition.value, AnchorReference());
}

void RectTransform::SetPivot(Vector2 value) {
    const bool placed = SyncForChange();
    // The anchored position is kept, so the rectangle shifts around the pivot: with both anchors
    // at one point and a width of 100, going from pivot 0.5 to 0 moves the left edge from 50 units
    // left of the pivot onto it.
    m_pivot = value;
    if (placed) Place(m_anchoredPosition.value, AnchorReference());
}

void RectTransform::SetSizeDelta(Vector2 value) {
    // The element's own reference point does not depend on its size; its children follow in their
    // own refresh.
    m_sizeDelta = value;
}

Vector2 RectTransform::GetOffsetMin() const {
    return GetAnchoredPosition() - m_sizeDelta * m_pivot;
}

Vector2 RectTransform::GetOffsetMax() const {
    return GetAnchoredPosition() + m_sizeDelta * (Vector2(1.0f, 1.0f) - m_pivot);
}

// Moves the lower-left corner and leaves the upper-right one fixed. With anchored position 10,
// size delta 100 and pivot 0.5 the offsets are -40 and 60; setting the minimum to -20 gives
// position 20 and size delta 80, so the maximum is still 60.
void RectTransform::SetOffsetMin(Vector2 value) {
    const Vector2 offset = value - GetOffsetMin();
    const Vector2 anchored = GetAnchoredPosition() + offset * (Vector2(1.0f, 1.0f) - m_pivot);
    m_sizeDelta = m_sizeDelta - offset;
    SetAnchoredPosition(anchored);
}

void RectTransform::SetOffsetMax(Vector2 value) {
    // Measured before the size delta changes, as GetOffsetMax depends on it. The pivot's share of
    // the growth goes to the position, which keeps the lower-left corner fixed.
    const Vector2 offset = value - GetOffsetMax();
    const Vector2 anchored = GetAnchoredPosition() + offset * m_pivot;
    m_sizeDelta = m_sizeDelta + offset;
    SetAnchoredPosition(anchored);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const int i = static_cast<int>(axis);
    const Vector2 parentSize = ParentRect().size();
    Vector2 delta = m_sizeDelta;
    // The anchors already supply part of the size: for 300 in a parent of 400 with anchors 0 and
    // 0.5, the delta is 100. No new placement is needed, as the reference point does not depend on
    // size.
    delta[i] = size - parentSize[i] * (m_anchorMax[i] - m_anchorMin[i]);
    m_sizeDelta = delta;
}

}  // namespace engine
