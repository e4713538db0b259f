/*
 * Lays children out in a line with one routine for rows and columns, by indexing vectors with a
 * main and a cross axis. ArrangeAlong makes two passes: the first settles the sizes and their
 * total, the second places the children, because the leftover room must be known before the first
 * position.
 */
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"

#include <vector>

#include "platform/engine/TypeInfo.h"
#include "platform/ui/RectTransform.h"

namespace engine {

void HorizontalOrVerticalLayoutGroup::Reflect(TypeInfo<HorizontalOrVerticalLayoutGroup>& t) {
    t.Inherit<LayoutGroup>()
        .Field("m_spacing", &HorizontalOrVerticalLayoutGroup::m_spacing)
        .Field("m_childForceExpandWidth", &HorizontalOrVerticalLayoutGroup::m_childForceExpandWidth)
        .Field("m_childForceExpandHeight", &HorizontalOrVerticalLayoutGroup::m_childForceExpandHeight)
        .Field("m_childControlWidth", &HorizontalOrVerticalLayoutGroup::m_childControlWidth)
        .Field("m_childControlHeight", &HorizontalOrVerticalLayoutGroup::m_childControlHeight);
}

void HorizontalOrVerticalLayoutGroup::ArrangeAlong(bool vertical) {
    const std::vector<RectTransform*> children = LayoutChildren();
    if (children.empty()) return;
    // Axis 0 is x and 1 is y; the control and expand arrays use the same order.
    const int main = vertical ? 1 : 0;
    const int cross = 1 - main;
    const bool control[2] = {m_childControlWidth, m_childControlHeight};
    const bool expand[2] = {m_childForceExpandWidth, m_childForceExpandHeight};
    const Vector2 group = GroupSize();
    // Room inside the padding, and where it starts, per axis (x from the left, y down from the top).
    const Vector2 room(group.x - static_cast<float>(m_padding.Horizontal()),
                       group.y - static_cast<float>(m_padding.Vertical()));
    const Vector2 start(static_cast<float>(m_padding.m_left), static_cast<float>(m_padding.m_top));
    const Vector2 alignment = AlignmentFromTopLeft();
    const float count = static_cast<float>(children.size());
    const float gaps = m_spacing * (count - 1.0f);

    std::vector<Vector2> sizes;
    sizes.reserve(children.size());
    float total = gaps;
    for (RectTransform* child : children) {
        Vector2 size = child->GetRect().size();
        // The gaps come off before sharing: room 320 with three children and spacing 10 gives (320
        // - 20) / 3 = 100 each.
        if (control[main] && expand[main]) size[main] = (room[main] - gaps) / count;
        if (control[cross] && expand[cross]) size[cross] = room[cross];
        sizes.push_back(size);
        total += size[main];
    }
    const float free = room[main] - total;
    // Force-expand without control: each slot grows by an equal share, the child aligned in it.
    const float slotExtra = expand[main] && !control[main] && free > 0.0f ? free / count : 0.0f;
    // Growing slots already use up the free room, so the line then starts at the padding;
    // otherwise the whole line shifts by the alignment. Free room is negative when the children
    // overflow, and centre alignment then overhangs both ends equally.
    float position = start[main] + (slotExtra > 0.0f ? 0.0f : free * alignment[main]);
    for (size_t i = 0; i < children.size(); ++i) {
        const Vector2 size = sizes[i];
        Vector2 topLeft;
        // Room 300 with three children of 60, no spacing and centre alignment leaves 120 free, so
        // each slot gains 40: the first child sits 20 in, and the next slot starts at 100.
        topLeft[main] = position + slotExtra * alignment[main];
        topLeft[cross] = start[cross] + (room[cross] - size[cross]) * alignment[cross];
        PlaceChild(*children[i], topLeft, size);
        position += size[main] + slotExtra + m_spacing;
    }
}

}  // namespace engine
