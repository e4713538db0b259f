/*
 * Places children in equal cells, row by row. Arrange first settles the column count from the
 * constraint, derives the rows from it, then aligns the whole block inside the padding and hands
 * each child its top-left corner and the cell size. Positions run right and down from the group's
 * top left.
 */
#include "platform/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Error.h"
#include "platform/engine/TypeInfo.h"
#include "platform/ui/RectTransform.h"

namespace engine {

std::span<const EnumName<GridConstraint>> EnumNames(GridConstraint) {
    static constexpr EnumName<GridConstraint> NAMES[] = {
        {GridConstraint::Flexible, "Flexible"},
        {GridConstraint::FixedColumnCount, "FixedColumnCount"},
        {GridConstraint::FixedRowCount, "FixedRowCount"},
    };
    return NAMES;
}

void GridLayoutGroup::Reflect(TypeInfo<GridLayoutGroup>& t) {
    t.Inherit<LayoutGroup>()
        .Field("m_cellSize", &GridLayoutGroup::m_cellSize)
        .Field("m_spacing", &GridLayoutGroup::m_spacing)
        .Field("m_constraint", &GridLayoutGroup::m_constraint)
        .Field("m_constraintCount", &GridLayoutGroup::m_constraintCount);
}

void GridLayoutGroup::SetConstraintCount(int count) {
    if (count < 1) throw Error("GridLayoutGroup: the constraint count must be at least 1");
    m_constraintCount = count;
}

void GridLayoutGroup::Arrange() {
    const std::vector<RectTransform*> children = LayoutChildren();
    if (children.empty()) return;
    const int count = static_cast<int>(children.size());
    // Keeps the divisor below at 1 or more, whatever value the reflected field holds;
    // SetConstraintCount checks only its own callers.
    const int fixed = std::max(1, m_constraintCount);
    const Vector2 group = GroupSize();
    const Vector2 room(group.x - static_cast<float>(m_padding.Horizontal()),
                       group.y - static_cast<float>(m_padding.Vertical()));
    int columns = 1;
    switch (m_constraint) {
        case GridConstraint::FixedColumnCount:
            columns = fixed;
            break;
        case GridConstraint::FixedRowCount:
            // Rounds up: 7 children in 3 rows need (7 + 2) / 3 = 3 columns.
            columns = (count + fixed - 1) / fixed;
            break;
        case GridConstraint::Flexible: {
            // A row of n cells has n - 1 gaps, so one spacing is added to the room before
            // dividing: room 320, cell 100 and spacing 10 give 330 / 110 = 3 columns. The 0.001
            // keeps rounding from losing a column that fits exactly. A step of zero or less cannot
            // be divided by, so all children go in one row.
            const float step = m_cellSize.x + m_spacing.x;
            columns =
                step > 0.0f ? static_cast<int>(std::floor((room.x + m_spacing.x + 0.001f) / step)) : count;
            break;
        }
    }
    // A grid with fewer children than columns is only as wide as its children.
    columns = std::clamp(columns, 1, count);
    // May come out below a fixed row count: 4 children with 3 rows fixed get 2 columns, and so
    // only 2 rows.
    const int rows = (count + columns - 1) / columns;
    const Vector2 required(
        static_cast<float>(columns) * m_cellSize.x + static_cast<float>(columns - 1) * m_spacing.x,
        static_cast<float>(rows) * m_cellSize.y + static_cast<float>(rows - 1) * m_spacing.y);
    const Vector2 alignment = AlignmentFromTopLeft();
    // A block larger than the room gives a negative remainder, so with centre alignment it
    // overhangs both sides equally.
    const Vector2 start(static_cast<float>(m_padding.m_left) + (room.x - required.x) * alignment.x,
                        static_cast<float>(m_padding.m_top) + (room.y - required.y) * alignment.y);
    for (int i = 0; i < count; ++i) {
        const int column = i % columns;
        const int row = i / columns;
        const Vector2 topLeft(start.x + static_cast<float>(column) * (m_cellSize.x + m_spacing.x),
                              start.y + static_cast<float>(row) * (m_cellSize.y + m_spacing.y));
        PlaceChild(*children[static_cast<size_t>(i)], topLeft, m_cellSize);
    }
}

}  // namespace engine
