/*
 * Dresses one drop as either a pet piece or an equipment piece, with IsPetpiece choosing the
 * table, the backgrounds and the rarity mark.
 */
#include "game/battle/loot/ItemPetPiece.h"

#include "base/math/Numeric.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Reflect.h"
#include "game/framework/data/Tables.h"
#include "game/framework/scenes/JPreloader.h"

COMPONENT(ItemPetPiece, RareDrop, IsPetpiece, IsEquipment, SpriteRare, ImageEquipmentIconGrades, ImagePetIconGrades,
          ImagePetRares)

void ItemPetPiece::Init(int eid, int grade, bool isBox, bool ishide) {
    Reset(isBox);
    // Both hops add a random share to the launch speed that Reset has just set.
    isBox ? HopWildly() : Hop();
    Eid = eid;
    Grade = grade;
    SetVisible(!ishide);
    Refresh();
}

void ItemPetPiece::Refresh() {
    const std::string icon = Tables::GetAsString(IsPetpiece ? "pet" : "parts", Eid, "res_icon");
    ShowIcon(*SpriteIcon, JPreloader::Instance->GetPetIcon(icon));
    // Grades count from 1, so grade 1 takes the first picture.
    if (IsPetpiece) SpriteRare->Sprite = At(ImagePetRares, Grade - 1);
    ShowGrade(Grade, IsPetpiece ? ImagePetIconGrades : ImageEquipmentIconGrades);
}
