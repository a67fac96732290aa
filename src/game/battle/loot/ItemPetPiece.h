// A piece of a pet on the field, which waits there for the wave's end.
#pragma once

#include "game/battle/loot/RareDrop.h"

class ItemPetPiece : public RareDrop {
public:
    int Eid = 0;
    int Grade = 1;
    bool IsPetpiece = false, IsEquipment = false; // which look it has
    Ref<SpriteRenderer> SpriteRare;
    std::vector<Sprite> ImageEquipmentIconGrades, ImagePetIconGrades, ImagePetRares;

    void Init(int eid, int grade, bool isBox, bool ishide);
    void Refresh() override;
};
