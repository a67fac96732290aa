/*
 * Builds, copies and levels up costume records; the slot is not stored but looked up in the
 * costume table by cid.
 */
#include "game/player/costumes/CostumeEquipData.h"

#include "base/math/Numeric.h"
#include "base/text/Format.h"
#include "game/framework/data/Tables.h"
#include "rules/items/CostumeRules.h"

Shared<CostumeEquipData> CostumeEquipData::Create(int cid, int lv) {
    return MakeShared<CostumeEquipData>(CostumeEquipData{._id = "", .cid = cid, .step = lv, .lv = lv});
}

Shared<CostumeEquipData> CostumeEquipData::CreateEmpty(const std::string& id) {
    return MakeShared<CostumeEquipData>(CostumeEquipData{._id = id});
}

Shared<CostumeEquipData> CostumeEquipData::Clone() const {
    return MakeShared<CostumeEquipData>(*this);
}

Shared<CostumeEquipData> CostumeEquipData::Upgrade() {
    // A new level also puts on the look of that level, because step follows lv; at MaxLevel the
    // level stays, but step still moves up to it.
    step = lv = Min(lv + 1, CostumeRules::MaxLevel);
    return Clone();
}

int CostumeEquipData::PosNum() const {
    return Tables::GetAsInt("costume", cid, "pos_num");
}

std::string CostumeEquipData::ToString() const {
    return Format("{0}/{1}/{2}", cid, lv, step);
}
