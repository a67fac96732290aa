/*
 * Turns equipment replies into EquipData objects and puts them into Equipments. ApplyKeys reads
 * the fields both for a full list and for updates, but a refused value ends differently: ParseFrom
 * drops the item, while ParseWith keeps the former value. An update goes from GetCloneData through
 * ParseWith to OverwriteData, so an item enters the list only once it is parsed.
 */
#include "game/player/equipment/JEquipmentData.h"

#include "base/data/Value.h"
#include "base/text/Format.h"
#include "base/text/Parse.h"
#include "game/framework/data/Tables.h"
#include "game/player/Inventory.h"
#include "rules/items/EquipmentRules.h"

using namespace EquipmentRules;

namespace {

const OrderedMap<std::string, int EquipData::*> PlainKeys = {
    {"eid", &EquipData::eid}, {"ac", &EquipData::ac}, {"mv", &EquipData::mv}, {"owner", &EquipData::owner}};

// Keeps the first entries up to the limit and drops the rest: with a limit of 2, three options
// leave two.
OrderedMap<int, int> ReadOptions(const Value& options, int limit) {
    OrderedMap<int, int> rolls;
    for (const auto& [oid, roll] : options.ObjectMembers())
        if (Count(rolls) < limit) rolls[ParseInt(oid)] = roll.AsInt();
    return rolls;
}

// A value equal to the limit is accepted. One above it is not clamped: the field keeps what it
// held.
bool AssignUpTo(int& field, const Value& value, int limit) {
    if (value.AsInt() > limit) return false;
    field = value.AsInt();
    return true;
}

// False when the object held a grade or a level that the item cannot have.
bool ApplyKeys(EquipData& item, const Value& data) {
    if (!data.IsObject()) Fail("equipment \"{0}\" is not an object", item._id);
    bool isPossible = true;
    // The limits for "lv" and "ops" come from the grade, and for "lv" also the ac, that the item
    // has at that moment, so a reply that changes these has to name them first. A refused value
    // does not stop the loop, and unknown keys are passed over.
    for (const auto& [key, value] : data.Members()) {
        if (const auto field = PlainKeys.GetOr(key))
            item.*field = value.AsInt();
        else if (key == "grade")
            isPossible &= AssignUpTo(item.grade, value, MaxGrade);
        else if (key == "lv")
            isPossible &= AssignUpTo(item.lv, value, GetMaxLevel(item.grade, item.ac));
        else if (key == "ops")
            item.ops = ReadOptions(value, GetSubOptionCount(item.grade));
        else if (key == "ops_m")
            item.ops_m = ReadOptions(value, 1);
    }
    return isPossible;
}

} // namespace

void JEquipmentData::ApplyData(const Value& data, bool overwrite) {
    if (data.IsNull()) return;
    // Read before the list is cleared, so that a failure here leaves Equipments as it was.
    const std::vector<Value::Member> items = data.Members();
    if (!overwrite) Equipments.clear();
    for (const auto& [key, value] : items) {
        // This key is no item id. Its item is kept in ChangeTempEquipment, apart from Equipments,
        // in either mode.
        if (key == "reset_option") {
            ChangeTempEquipment = EquipData::CreateEmpty("");
            ParseWith(*ChangeTempEquipment, value);
        } else if (overwrite) {
            const Shared<EquipData> item = GetCloneData(key);
            ParseWith(*item, value);
            OverwriteData(item);
        } else if (const Shared<EquipData> item = ParseFrom(key, value)) {
            Equipments.push_back(item);
        }
    }
    if (overwrite) SaveNewEquipmentState();
    HasUpdate = true;
}

// The owner survives even when the reply names another. Each key here is an item id, with no
// special one as in ApplyData.
void JEquipmentData::ApplyDataForUpgrade(const Value& data) {
    if (data.IsNull()) return;
    for (const auto& [key, value] : data.Members()) {
        const Shared<EquipData> item = GetCloneData(key);
        const int owner = item->owner;
        ParseWith(*item, value);
        item->owner = owner;
        OverwriteData(item);
    }
    SaveNewEquipmentState();
    HasUpdate = true;
}

// Null stands for an impossible grade or level, or an eid that the equipment table lacks.
Shared<EquipData> JEquipmentData::ParseFrom(const std::string& key, const Value& data) {
    const Shared<EquipData> item = EquipData::CreateEmpty(key);
    return ApplyKeys(*item, data) && Tables::Get("equipment", item->eid) ? item : nullptr;
}

void JEquipmentData::ParseWith(EquipData& equipData, const Value& data) {
    ApplyKeys(equipData, data);
    if (data.Has("org_id")) equipData.org_id = data["org_id"].AsText();
}

Shared<EquipData> JEquipmentData::GetCloneData(const std::string& id) const {
    const Shared<EquipData> item = Find(id);
    return item ? item->Clone() : EquipData::CreateEmpty(id);
}

// Returns whether the item was already held. A new one is also noted as such, and the callers save
// those notes once, after their loops.
bool JEquipmentData::OverwriteData(const Shared<EquipData>& data) {
    HasUpdate = true;
    const bool wasOwned = Inventory::ReplaceOrAppend(Equipments, data);
    if (!wasOwned) AddNewEquipmentState(data->_id);
    return wasOwned;
}

// Takes both shapes: an object with the keys "a" and "b" gives the same ids as the list of "a" and
// "b".
std::vector<std::string> JEquipmentData::ToIdList(const Value& data) {
    return data.IsObject() ? data.Keys() : data.AsList<std::string>();
}

std::vector<VirtualItemBoxData> JEquipmentData::ToVirtualBoxList(const Value& data) {
    std::vector<VirtualItemBoxData> boxes;
    for (const Value& item : data.Items()) {
        VirtualItemBoxData& box = boxes.emplace_back();
        box.id = item["eid"].AsInt();
        box.grade = item["grade"].AsInt();
    }
    return boxes;
}
