#pragma once
#include "platform/ui/LayoutGroup.h"

namespace engine {

// Children in a row or a column, `spacing` apart. On each axis the group may control the
// children's size (with force-expand: an equal share of the room on the main axis, the whole room
// on the cross axis; without it their own size). Force-expand without control widens each
// child's slot instead, the child aligned inside it. What is left over is shared out by the
// child alignment.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    static void Reflect(TypeInfo<HorizontalOrVerticalLayoutGroup>& t);

    float GetSpacing() const { return m_spacing; }
    void SetSpacing(float spacing) { m_spacing = spacing; }
    bool GetChildForceExpandWidth() const { return m_childForceExpandWidth; }
    void SetChildForceExpandWidth(bool expand) { m_childForceExpandWidth = expand; }
    bool GetChildForceExpandHeight() const { return m_childForceExpandHeight; }
    void SetChildForceExpandHeight(bool expand) { m_childForceExpandHeight = expand; }
    bool GetChildControlWidth() const { return m_childControlWidth; }
    void SetChildControlWidth(bool control) { m_childControlWidth = control; }
    bool GetChildControlHeight() const { return m_childControlHeight; }
    void SetChildControlHeight(bool control) { m_childControlHeight = control; }

protected:
    // Lays the children out along x (`vertical` false) or y.
    void ArrangeAlong(bool vertical);

    float m_spacing = 0.0f;
    bool m_childForceExpandWidth = true;
    bool m_childForceExpandHeight = true;
    bool m_childControlWidth = false;
    bool m_childControlHeight = false;
};

}  // namespace engine
