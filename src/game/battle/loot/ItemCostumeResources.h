// A costume material that a boss has dropped. It flies to the hero by itself after a few seconds.
#pragma once

#include "game/battle/loot/RareDrop.h"

class ItemCostumeResources : public RareDrop {
public:
    int mid = 0;

    void Init(int eid, bool isBox);
    void Refresh() override;
};
