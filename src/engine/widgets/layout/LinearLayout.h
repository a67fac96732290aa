#pragma once

#include "engine/widgets/layout/LayoutGroup.h"

// Children side by side. One without a stated height is as high as the row.
class RowLayout : public LayoutGroup {
public:
    void Arrange() override;
    float ContentWidth() override;
    float ContentHeight(float width) override;

private:
    std::vector<float> Widths(const std::vector<LayoutElement*>& items, float width) const;
};

// Children from the top down. One without a stated width is as wide as the column.
class ColumnLayout : public LayoutGroup {
public:
    ColumnLayout() { align = Alignment::Top; }

    void Arrange() override;
    float ContentWidth() override;
    float ContentHeight(float width) override;
};
