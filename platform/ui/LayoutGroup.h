#pragma once
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/math/Vector2.h"
#include "platform/ui/RectOffset.h"
#include "platform/ui/TextAnchor.h"

namespace engine {

class RectTransform;
template <class T>
class TypeInfo;

// Base of the layout groups: places the active children (in sibling order) inside the group's
// rectangle less its padding. A placed child is anchored at the group's top left; its size and
// anchored position are set each layout pass, before the children themselves are laid out.
class LayoutGroup : public Behaviour {
public:
    static void Reflect(TypeInfo<LayoutGroup>& t);

    const RectOffset& GetPadding() const { return m_padding; }
    void SetPadding(RectOffset padding) { m_padding = padding; }
    TextAnchor GetChildAlignment() const { return m_childAlignment; }
    void SetChildAlignment(TextAnchor alignment) { m_childAlignment = alignment; }

    // Places the children now (the UI's layout pass calls this every frame).
    virtual void Arrange() = 0;

protected:
    // The children that take part: active, with a rect transform.
    std::vector<RectTransform*> LayoutChildren() const;
    // The group's rectangle size (zero without a rect transform).
    Vector2 GroupSize() const;
    // Alignment as fractions of the free space: x from the left, y from the top.
    Vector2 AlignmentFromTopLeft() const;
    // Puts `child` at `topLeft` (x right, y down from the group's top-left corner) with `size`.
    static void PlaceChild(RectTransform& child, Vector2 topLeft, Vector2 size);

    RectOffset m_padding;
    TextAnchor m_childAlignment = TextAnchor::UpperLeft;
};

}  // namespace engine
