#pragma once
#include <span>

#include "platform/engine/EnumNames.h"
#include "platform/ui/LayoutGroup.h"

namespace engine {

// How many columns a grid has: as many as fit the width, a fixed number of columns, or as many
// as a fixed number of rows needs.
enum class GridConstraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };
std::span<const EnumName<GridConstraint>> EnumNames(GridConstraint);

// The active children in cells of one size, filled row by row from the top left, `spacing`
// apart; the occupied block is aligned in the room by the child alignment.
class GridLayoutGroup : public LayoutGroup {
public:
    static void Reflect(TypeInfo<GridLayoutGroup>& t);

    Vector2 GetCellSize() const { return m_cellSize; }
    void SetCellSize(Vector2 size) { m_cellSize = size; }
    Vector2 GetSpacing() const { return m_spacing; }
    void SetSpacing(Vector2 spacing) { m_spacing = spacing; }
    GridConstraint GetConstraint() const { return m_constraint; }
    void SetConstraint(GridConstraint constraint) { m_constraint = constraint; }
    int GetConstraintCount() const { return m_constraintCount; }
    // Throws engine::Error below 1.
    void SetConstraintCount(int count);

    void Arrange() override;

private:
    Vector2 m_cellSize{100.0f, 100.0f};
    Vector2 m_spacing;
    GridConstraint m_constraint = GridConstraint::Flexible;
    int m_constraintCount = 2;
};

}  // namespace engine
