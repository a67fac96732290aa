/*
 * Writes equipment as request fields, and finds the rarity and part of owned items from their ids.
 * The lookups for many ids run the single ones through one shared loop, so both treat an unknown
 * id alike.
 */
#include "game/backend/requests/items/ItemParams.h"

#include "game/player/equipment/EquipType.h"
#include "game/player/equipment/JEquipmentData.h"

namespace Common::JNet {

namespace {

// Result k belongs to ids[k]: order, length and duplicates are kept, because unknown ids yield a
// value instead of being skipped.
std::vector<int> LookUpEach(const std::vector<std::string>& ids, int (*lookUp)(const std::string&)) {
    std::vector<int> results;
    for (const std::string& id : ids)
        results.push_back(lookUp(id));
    return results;
}

} // namespace

Value ItemToParam(const EquipData& data) {
    return Value::Object({
        {"eid", data.eid},
        {"grade", data.grade},
        {"lv", data.lv},
        {"mv", data.mv},
        {"owner", data.owner},
        {"ops", data.ops},
        {"ops_m", data.ops_m},
    });
}

bool IsLegendlyWeapon(const EquipData& data, int grade) {
    // With grade 5 asked for, a weapon of grade 5 or 6 passes, a weapon of grade 4 does not, nor
    // does other equipment of grade 6.
    return data.grade >= grade && data.PosNum() == int(EquipType::weapon);
}

void AddDrawnItem(const Value& request, const EquipData& item) {
    request.Add("equipments", Value::Array().Push(ItemToParam(item)));
    // For anything else the key is left out, not sent as 0.
    if (IsLegendlyWeapon(item, LegendaryGrade)) request.Add("is_legendly_weapon", 1);
}

int GetItemRareGrade(const std::string& id) {
    const Shared<EquipData> item = JEquipmentData::Instance->Find(id);
    return item ? item->Rare() : 1;
}

int GetItemPosNum(const std::string& id) {
    const Shared<EquipData> item = JEquipmentData::Instance->Find(id);
    return item ? item->PosNum() : 0;
}

std::vector<int> GetItemRareGrades(const std::vector<std::string>& ids) {
    return LookUpEach(ids, GetItemRareGrade);
}

std::vector<int> GetItemPosNums(const std::vector<std::string>& ids) {
    return LookUpEach(ids, GetItemPosNum);
}

} // namespace Common::JNet
