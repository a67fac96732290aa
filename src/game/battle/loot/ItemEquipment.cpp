/*
 * Starts an equipment drop afresh and gives it the icon and grade background that its id and grade
 * call for.
 */
#include "game/battle/loot/ItemEquipment.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Reflect.h"
#include "game/framework/data/Tables.h"
#include "game/framework/scenes/JPreloader.h"
#include "game/player/equipment/EquipmentInfo.h"

COMPONENT(ItemEquipment, RareDrop, ImageEquipmentIconGrades)

void ItemEquipment::Init(int eid, int grade, bool ishide) {
    Reset();
    Hop();
    Eid = eid;
    Grade = grade;
    SetVisible(!ishide);
    // This comes after Reset, which stops all routines and would end the beam's timer that Refresh
    // starts.
    Refresh();
}

void ItemEquipment::Refresh() {
    const int partsId = Common::EquipmentInfo::EidToPartsId(Eid, Grade);
    ShowIcon(*SpriteIcon, JPreloader::Instance->GetEquipIcon(Tables::GetAsString("parts", partsId, "res_icon")));
    ShowGrade(Grade, ImageEquipmentIconGrades);
}
