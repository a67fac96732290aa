/*
 * Answers what the player owns and wears, and changes who wears it, with the list Equipments as
 * the one source. Whether an item is worn rests on its owner alone: a hero's id, or 0 for nobody.
 * The queries filter the list on that field, and the equip methods write it through the entries
 * that Find returns. From the worn items come codes, which pack kind, grade and level, and rows of
 * the parts table for the hero's look, where costumes then take the place of items. Effective
 * levels come from the preset levels, so those must be up to date before the codes are built.
 */
#include "game/player/equipment/JEquipmentData.h"

#include "base/text/Format.h"
#include "engine/scene/Reflect.h"
#include "game/framework/data/Tables.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/player/Inventory.h"
#include "game/player/costumes/CostumeData.h"
#include "game/player/equipment/EquipmentInfo.h"
#include "game/player/profile/JUser.h"

COMPONENT(JEquipmentData, Component)

using namespace Common::EquipmentInfo;
using Common::EquipType;

namespace {

// In the parts table, an "eid" from here up is a costume. A costume that borrows the look of an equipment kind has
// that kind's id plus the offset.
constexpr int FirstCostumeId = 50'000;
constexpr int CostumeIdOffset = 40'000;

// Both forms of id end at the costume table: a part with eid 50,012 is looked up as it stands, and
// one with the borrowed eid 10,012 becomes 50,012 too.
int SlotOfCostumePart(int partsId) {
    const int eid = Tables::GetAsInt("parts", partsId, "eid");
    return Tables::GetAsInt("costume", eid >= FirstCostumeId ? eid : eid + CostumeIdOffset, "pos_num");
}

// A part that carries a costume's own id never matches, so only parts with an equipment eid can be
// taken out of a look.
bool IsEquipmentLookOfSlot(int partsId, int slot) {
    const int eid = Tables::GetAsInt("parts", partsId, "eid");
    return eid < FirstCostumeId && slot < CostumeRules::SlotCount && JEquipmentData::IsCorrectPosNum(eid, slot);
}

// Max keeps an item from counting below its own level, since the preset level is capped and the
// cap could be the lower one. The preset level is looked up by id, so the item must be in the
// inventory's list.
int64_t EffectiveCode(const JEquipmentData& inventory, const EquipData& item) {
    return ItemCode(item.eid, item.grade, Max(item.lv, inventory.GetPresetBestLevelToCompare(item._id)));
}

} // namespace

void JEquipmentData::OnStart() {
    IsReady = true;
}

// Equip and EquipOnly set the owner through this result, so it has to be the listed item itself
// and not a copy. It is null for an id that is not owned.
Shared<EquipData> JEquipmentData::Find(const std::string& id) const {
    return Inventory::WithId(Equipments, id);
}

int JEquipmentData::FindIdx(const std::string& id) const {
    return Inventory::IndexOfId(Equipments, id);
}

// With both flags an item at level 5 reads "[Name+5]", and at level 0 just "[Name]". An unknown id
// gives the empty text, without brackets.
std::string JEquipmentData::GetName(const std::string& id, bool withLv, bool withBrackets) const {
    const Shared<EquipData> item = Find(id);
    if (!item) return "";
    std::string name = OrvikTrans::ConvertStr(Tables::Get("equipment").Row(item->eid)["t_name"]);
    if (withLv && item->lv > 0) name += Format("+{0}", item->lv);
    return withBrackets ? Format("[{0}]", name) : name;
}

bool JEquipmentData::IsMythic(const std::string& id) const {
    const Shared<EquipData> item = Find(id);
    return item && item->grade == MaxGrade;
}

EquipList JEquipmentData::FindAllPosNum(int posNum, int grade) const {
    return Where(Equipments, [=](const auto& item) { return item->grade == grade && item->PosNum() == posNum; });
}

// Each flag widens the result: without includeEquip the worn items are left out, without
// includeLock the locked ones.
EquipList JEquipmentData::FindAllByEid(int eid, int grade, bool includeEquip, bool includeLock) const {
    return Where(Equipments, [&](const auto& item) {
        if (item->eid != eid || item->grade != grade) return false;
        return (includeEquip || item->owner == 0) && (includeLock || !IsLocked(item->_id));
    });
}

bool JEquipmentData::IsCorrectPosNum(int eid, int posNum) {
    return Tables::GetAsInt("equipment", eid, "pos_num") == posNum;
}

std::vector<int> JEquipmentData::GetEidByPosNum(int posNum) {
    std::vector<int> eids;
    for (const TableRow& kind : Tables::Get("equipment"))
        if (kind.Int("pos_num") == posNum) eids.push_back(kind.Id());
    return eids;
}

// An item does not record which slot each option came from, and the slots' candidates overlap. Slots that can only
// mean one option are settled first, then the others take their first candidate, and what is left fills the gaps.
std::vector<int> JEquipmentData::GetOptionIDByOpsOrder(const EquipData& data) {
    const TableRow kind = Tables::Get("equipment").Row(data.eid);
    std::vector<int> unplaced = data.ops.Keys();
    // There are as many slots as options, and 0 marks a slot that is still open.
    std::vector<int> slots(unplaced.size(), 0);
    const auto place = [&](int slot, int oid) {
        slots[slot] = oid;
        RemoveFirst(unplaced, oid);
    };
    // Say the item has options 7 and 9, slot 1 allows both and slot 2 only 7. The first pass skips
    // slot 1 and settles 7 in slot 2; the second then gives 9 to slot 1. Without the first pass,
    // slot 1 would take 7 and leave slot 2 with an option that it cannot have.
    for (const bool onlyIfCertain : {true, false}) {
        for (int slot = 0; slot < Count(slots); ++slot) {
            if (slots[slot] != 0) continue;
            const std::vector<int> fitting =
                Where(kind.Ints(Format("ops_{0}", slot + 1)), [&](int oid) { return Contains(unplaced, oid); });
            if (onlyIfCertain ? fitting.size() == 1 : !fitting.empty()) place(slot, fitting.front());
        }
    }
    // Options that no open slot lists still have to appear somewhere. Each placement used one slot
    // and one option, so the gaps match what is left.
    for (int slot = 0; slot < Count(slots) && !unplaced.empty(); ++slot)
        if (slots[slot] == 0) place(slot, unplaced.front());
    return slots;
}

EquipList JEquipmentData::FindEquippedAll(int hid) const {
    return Inventory::WornBy(Equipments, hid);
}

std::vector<std::string> JEquipmentData::FindEquippedIdAll(int hid) const {
    return Inventory::IdsOf(FindEquippedAll(hid));
}

std::vector<std::string> JEquipmentData::FindEquippedIdAll() const {
    return Inventory::IdsOf(Inventory::Worn(Equipments));
}

Shared<EquipData> JEquipmentData::FindEquipped(int posNum) const {
    return Inventory::WornAt(Equipments, JUser::MainHeroId, posNum);
}

// Compares the type and not a part number, so that each part that counts as a ring is included.
EquipList JEquipmentData::FindEquippedAccList() const {
    return Where(FindEquippedAll(JUser::MainHeroId),
                 [](const auto& item) { return ToEquipType(item->PosNum()) == EquipType::ring; });
}

// The formatted codes use the item's own level; FindEquippedEidsWithFormat uses the effective one.
std::vector<int64_t> JEquipmentData::FindEquippedEidAll(bool withLevelFormat) const {
    std::vector<int64_t> codes;
    for (const Shared<EquipData>& item : Inventory::Worn(Equipments))
        codes.push_back(withLevelFormat ? ItemCode(item->eid, item->grade, item->lv) : item->eid);
    return codes;
}

std::vector<int64_t> JEquipmentData::FindEquippedEidsWithFormat() const {
    std::vector<int64_t> codes;
    for (const Shared<EquipData>& item : Inventory::Worn(Equipments))
        codes.push_back(EffectiveCode(*this, *item));
    return codes;
}

std::vector<int64_t> JEquipmentData::FindEquippedEidsWithFormatForInfinite() const {
    std::vector<int64_t> codes;
    const EquipList items = Inventory::Worn(Equipments);
    // The position tells the reader which part a code belongs to, so an empty part must still add
    // its 0. Costume slot 2, for example, lands at index 8, after the six parts.
    for (int part = 0; part < PartCount; ++part) {
        const auto item = Inventory::First(items, [part](const auto& worn) { return worn->PosNum() == part; });
        codes.push_back(item ? EffectiveCode(*this, *item) : 0);
    }
    const CostumeList costumes = Inventory::Worn(CostumeData::Instance->CostumesList);
    for (int slot = 0; slot < CostumeRules::SlotCount; ++slot) {
        const auto costume = Inventory::First(costumes, [slot](const auto& worn) { return worn->PosNum() == slot; });
        codes.push_back(costume ? CostumeRules::FullCode(costume->cid, costume->lv, costume->step) : 0);
    }
    return codes;
}

std::vector<int> JEquipmentData::FindEquippedPartsIdAll(int hid) const {
    std::vector<int> parts;
    for (const Shared<EquipData>& item : FindEquippedAll(hid))
        parts.push_back(EidToPartsId(item->eid, item->grade));
    return parts;
}

std::vector<int> JEquipmentData::GetEquippedPartsIdWithCostume(int hid) const {
    return GetEquippedPartsIdWithCostume(FindEquippedPartsIdAll(hid), CostumeData::Instance->FindEquippedPartsIds(hid));
}

std::vector<int> JEquipmentData::GetEquippedPartsIdWithCostume(std::vector<int> equipParts,
                                                               const std::vector<int>& costumeEquipParts) {
    for (int costumePart : costumeEquipParts) {
        const int slot = SlotOfCostumePart(costumePart);
        // The item's look has to go before the costume is added, or both would be drawn in one
        // place. Items in slots without a costume keep their order.
        std::erase_if(equipParts, [slot](int part) { return IsEquipmentLookOfSlot(part, slot); });
        equipParts.push_back(costumePart);
    }
    return equipParts;
}

void JEquipmentData::Equip(const std::string& id, int hid) {
    const Shared<EquipData> item = Find(id);
    if (!item) return;
    // The old item is taken off before the new one is put on. If the hero already wears this very
    // item, the loop clears it too, and the line after restores it; the other way round it would
    // end up unworn.
    for (const Shared<EquipData>& worn : FindEquippedAll(hid))
        if (worn->PosNum() == item->PosNum()) worn->owner = 0;
    item->owner = hid;
}

std::optional<std::string> JEquipmentData::EquipForRefresh(const std::string& id, int hid) {
    const Shared<EquipData> item = Find(id);
    if (!item) return "";
    // Read before any owner changes. An item that the hero already wears is found as its own
    // predecessor, and its own id is returned.
    const Shared<EquipData> previous = Inventory::WornAt(Equipments, hid, item->PosNum());
    if (previous) previous->owner = 0;
    item->owner = hid;
    return previous ? std::optional(previous->_id) : std::nullopt;
}

// Does not free the place first: the caller must see to it that the hero wears nothing else of
// that part.
void JEquipmentData::EquipOnly(const std::string& id, int hid) {
    if (const Shared<EquipData> item = Find(id)) item->owner = hid;
}

void JEquipmentData::Unequip(const std::string& id) {
    EquipOnly(id, 0);
}

void JEquipmentData::UnEquipAll(int hid) {
    for (const Shared<EquipData>& item : FindEquippedAll(hid))
        item->owner = 0;
}

// Preset files that name the item are left alone here; CheckEquipmentData deletes them.
void JEquipmentData::Remove(const std::string& id) {
    Inventory::RemoveId(Equipments, id);
}
