// A piece of equipment on the field, which waits there for the wave's end.
#pragma once

#include "game/battle/loot/RareDrop.h"

class ItemEquipment : public RareDrop {
public:
    int Eid = 0;
    int Grade = 1;
    std::vector<Sprite> ImageEquipmentIconGrades;

    void Init(int eid, int grade, bool ishide);
    void Refresh() override;
};
