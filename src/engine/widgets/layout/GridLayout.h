#pragma once

#include "engine/widgets/layout/LayoutGroup.h"

// Children in cells of one size, row after row: as many columns as fit, unless columns or rows are fixed.
// With fixed rows it fills column after column. A cell width of 0 divides the grid's width among its fixed columns.
// A grid aligned to the middle up and down sets a short last row across as it sets the whole grid.
class GridLayout : public LayoutGroup {
public:
    GridLayout() { align = Alignment::Top; }

    Vec2 CellSize() const { return cell; }
    void SetCellSize(Vec2 value);
    // 0 leaves the number free.
    int Columns() const { return columns; }
    void SetColumns(int count);
    void SetRows(int count);

    void Arrange() override;
    float ContentWidth() override;
    float ContentHeight(float width) override;

private:
    friend Reflect<GridLayout>;

    Vec2Int Shape(int count, float width) const;
    bool KeepsFullRow() const;

    Vec2 cell{100, 100};
    int columns = 0, rows = 0;
};
