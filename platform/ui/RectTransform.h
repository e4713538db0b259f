#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/engine/ObjectId.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/ui/AnchoredPositionField.h"

namespace engine {

class Canvas;
template <class T>
class TypeInfo;

// The rectangle of a UI element, laid out against its parent's rectangle (or, for a root canvas,
// the screen divided by the canvas's scale factor). It sits next to the object's Transform: the
// transform's local x and y are the pivot's position in the parent's frame, relative to the
// parent's pivot, so code and animations that move the transform move the element, and world
// positions of UI objects are screen pixels (y up).
//
// anchoredPosition is the pivot's offset from the anchor reference point (the point of the
// anchor rectangle at the pivot's fraction); sizeDelta is the size beyond the anchor rectangle.
// When the parent's rectangle changes, the element keeps its anchored position. The element is
// placed by its anchored position when it wakes (so that position, not an authored transform
// position, is where a scene or template puts it); after that the transform is what moves.
class RectTransform : public Behaviour {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };

    RectTransform();
    static void Reflect(TypeInfo<RectTransform>& t);
    // The object's rect transform, added when it has none.
    static RectTransform& Ensure(GameObject& object);

    Vector2 GetAnchorMin() const { return m_anchorMin; }
    void SetAnchorMin(Vector2 value);
    Vector2 GetAnchorMax() const { return m_anchorMax; }
    void SetAnchorMax(Vector2 value);
    Vector2 GetPivot() const { return m_pivot; }
    void SetPivot(Vector2 value);
    Vector2 GetSizeDelta() const { return m_sizeDelta; }
    void SetSizeDelta(Vector2 value);
    Vector2 GetAnchoredPosition() const;
    void SetAnchoredPosition(Vector2 value);
    // The lower-left corner relative to the lower-left anchor, and the upper-right corner relative
    // to the upper-right anchor.
    Vector2 GetOffsetMin() const;
    void SetOffsetMin(Vector2 value);
    Vector2 GetOffsetMax() const;
    void SetOffsetMax(Vector2 value);
    // Makes the rectangle `size` long on one axis, keeping the anchors and the pivot's place.
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    // The rectangle in the element's own frame (x, y relative to the pivot).
    Rect GetRect() const;
    // Bottom left, top left, top right, bottom right, in the local frame and in world space
    // (screen pixels under a screen-space canvas).
    void GetLocalCorners(Vector3 corners[4]) const;
    void GetWorldCorners(Vector3 corners[4]) const;

    // The canvas whose tree this element belongs to (the nearest one at or above it), or null.
    Canvas* GetCanvas() const;
    // True when this object carries a canvas with no canvas above it.
    bool IsRootCanvas() const;

    // Brings the transform's local position up to date with the parent's rectangle (the UI's
    // layout pass calls this parents first, every frame; the setters call it too).
    void Refresh();

protected:
    void Awake() override;

private:
    // The parent's rectangle in the parent's frame; empty at the origin without a parent rect.
    Rect ParentRect() const;
    // Where the pivot sits, in the parent's frame, when anchoredPosition is zero.
    Vector2 AnchorReference() const;
    // The anchored position the transform shows now (what Refresh would keep).
    Vector2 CurrentAnchoredPosition(Vector2 reference) const;
    void Place(Vector2 anchoredPosition, Vector2 reference);
    void PlaceRootCanvas(const Canvas& canvas);
    // Refresh, then whether the element is placed (a setter then re-places it).
    bool SyncForChange();

    Vector2 m_anchorMin{0.5f, 0.5f};
    Vector2 m_anchorMax{0.5f, 0.5f};
    Vector2 m_pivot{0.5f, 0.5f};
    Vector2 m_sizeDelta{100.0f, 100.0f};
    AnchoredPositionField m_anchoredPosition;

    // Runtime: the element has been placed against its parent, and what that placement saw.
    bool m_awake = false;
    bool m_placed = false;
    ObjectId m_lastParent;
    Vector2 m_lastReference;
    Vector2 m_lastLocal;
};

}  // namespace engine
