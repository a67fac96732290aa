// A row of the table "stage", as the stage-by-stage screens see it.
#pragma once

#include "rules/tables/Table.h"

class Text;

class StageRow {
public:
    explicit StageRow(int sid);

    // What a stage's "prev_stage" is tested against.
    static int Progress();

    const std::string& operator[](std::string_view column) const { return row[column]; }
    int Previous() const { return row.Int("prev_stage"); }
    int Energy() const { return row.Int("energy"); }
    bool IsLocked() const { return Progress() < Previous(); }
    // In green when the player can pay it, else in red.
    void ShowEnergy(Text& label) const;

private:
    TableRow row;
};
