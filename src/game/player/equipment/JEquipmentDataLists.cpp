/*
 * Builds the lists for the inventory and workshop screens by filtering Equipments, keeping or
 * dropping whole groups, and sorting what remains. A sort order is a list of integers per item,
 * compared from the first on, with a minus where the higher value comes first. Sort alone reorders
 * the stored list; the other methods work on lists of their own or on the one passed in. Whether
 * anything can be upgraded is remembered between calls and worked out again only when HasUpdate is
 * set.
 */
#include "game/player/equipment/JEquipmentData.h"

#include "base/data/Lists.h"
#include "game/player/Sorting.h"
#include "rules/items/EquipmentRules.h"

using namespace EquipmentRules;

namespace {

using Keys = std::vector<int>;

// From this awakening on, the material is another mythic item instead of one of grade 6.
constexpr int FirstAwakeningWithMythicMaterial = 4;

// Under order 0 a grade 5 item at level 10 gives -5, -10 and so comes before one at level 3 with
// -5, -3. An unknown sortType sorts by level first.
Keys InventoryKeys(const EquipData& item, int sortType) {
    switch (sortType) {
    case 0: return {-item.grade, -item.lv, item.PosNum(), item.eid};
    case 1: return {item.PosNum(), -item.grade, -item.lv, item.eid, -item.Rare()};
    default: return {-item.lv, -item.grade, item.PosNum()};
    }
}

// Order 1 is the one that starts from the weakest items. Orders 2 and 3 keep a kind together and
// differ in the direction of the grade; the default leaves the grade out, so the grades of a kind
// mix by level.
Keys WorkshopKeys(const EquipData& item, int sortType) {
    switch (sortType) {
    case 0: return {-item.grade, -item.lv, -item.Rare(), item.PosNum(), item.eid};
    case 1: return {item.grade, item.lv, -item.Rare(), item.PosNum(), item.eid};
    case 2: return {item.PosNum(), item.eid, -item.grade, -item.Rare(), -item.lv};
    case 3: return {item.PosNum(), item.eid, item.grade, -item.Rare(), -item.lv};
    default: return {item.PosNum(), item.eid, -item.Rare(), -item.lv};
    }
}

// All items of the groups that `accept` takes, which it judges by a group's first item and its size.
template <class Accept>
EquipList TakeGroups(const EquipList& items, Accept accept) {
    // The code is built with level 0, so that items of one kind and grade share a group whatever
    // their levels are.
    OrderedMap<int64_t, EquipList> groups;
    for (const Shared<EquipData>& item : items)
        groups[ItemCode(item->eid, item->grade, 0)].push_back(item);
    EquipList taken;
    for (const auto& [code, group] : groups)
        if (accept(*group.front(), Count(group))) Append(taken, group);
    return taken;
}

EquipList Sorted(EquipList list, int sortType) {
    JEquipmentData::InitEquipListSort(list, sortType);
    return list;
}

} // namespace

void JEquipmentData::Sort(int sortType) {
    SortByKeys(Equipments, [sortType](const EquipData& item) { return InventoryKeys(item, sortType); });
}

void JEquipmentData::InitEquipListSort(EquipList& list, int sortType) {
    SortByKeys(list, [sortType](const EquipData& item) { return WorkshopKeys(item, sortType); });
}

void JEquipmentData::InitEquipListSortOwner(EquipList& list) {
    SortByKeys(list, [](const EquipData& item) {
        return Keys{-item.owner, -item.grade, -item.lv, -item.Rare(), item.PosNum(), item.eid};
    });
}

// Counts by part and grade, not by kind: with a sameCount of 3, three different kinds of one part
// and grade are enough. Worn and locked items count as well.
EquipList JEquipmentData::GetEnableToConvertList(int sortType, int sameCount, int targetGrade) const {
    EquipList list;
    for (int part = 0; part < PartCount; ++part)
        for (int grade = 1; grade <= targetGrade; ++grade)
            if (const EquipList items = FindAllPosNum(part, grade); Count(items) >= sameCount) Append(list, items);
    return Sorted(list, sortType);
}

EquipList JEquipmentData::GetEnableToUpgradeList(int sortType, int sameCount, int targetGrade, bool isOver) const {
    // isOver turns targetGrade from the highest grade allowed into the lowest. Only with isOver
    // and a targetGrade of 0 does a pair of the grade just below mythic pass when sameCount is 3.
    const auto canUpgrade = [=](const EquipData& item, int count) {
        if (item.grade >= MaxGrade) return false;
        // The step to mythic takes only two items.
        if (isOver && targetGrade == 0) return count >= sameCount || (item.grade == MaxGrade - 1 && count >= 2);
        return count >= sameCount && (isOver ? item.grade >= targetGrade : item.grade <= targetGrade);
    };
    return Sorted(TakeGroups(Equipments, canUpgrade), sortType);
}

EquipList JEquipmentData::GetEnableUpgradeList(const std::vector<int>& targetPosNums, int targetGrade) const {
    // Worn and locked items are dropped before the counting, so they cannot help a group reach its
    // size. Of four alike with two worn, two remain, which is too few.
    const EquipList spare = Where(Equipments, [&](const auto& item) {
        return item->grade == targetGrade && item->grade < MaxGrade && item->owner == 0 && !IsLocked(item->_id);
    });
    EquipList list = TakeGroups(spare, [&](const EquipData& item, int count) {
        return count >= ItemsPerUpgrade && Contains(targetPosNums, item.PosNum());
    });
    // Everything here has one grade, so the kind alone is enough to order the groups.
    SortByKeys(list, [](const EquipData& item) { return Keys{item.eid}; });
    return list;
}

EquipList JEquipmentData::GetMythicMaterialList(int eid, int sortType, int eac, const std::string& dataid) const {
    // The level limit depends on the awakening, so an item becomes ready again at each step once
    // it reaches the new limit, until MaxAwaken.
    const auto isReadyToAwaken = [](const auto& item) {
        return item->grade == MaxGrade && item->lv >= GetMaxLevel(item->grade, item->ac) && item->ac != MaxAwaken;
    };
    if (eid == 0) return Sorted(Where(Equipments, isReadyToAwaken), sortType);
    // At eac 3 this offers items one grade below mythic, and from 4 on the mythic ones. Worn items
    // are left out, locked ones stay in.
    if (eac < FirstAwakeningWithMythicMaterial) return Sorted(FindAllByEid(eid, MaxGrade - 1, false, true), sortType);
    // From here on the material has the same kind and grade as the item being awakened, which
    // would otherwise be offered as its own material.
    const auto isAnother = [&](const auto& item) { return item->_id != dataid; };
    return Sorted(Where(FindAllByEid(eid, MaxGrade, false, true), isAnother), sortType);
}

EquipList JEquipmentData::GetEnableToCostumeUpgradeList(int targetGrade, int targetEid, bool includeEquip) const {
    // A single unworn item is enough for its whole group to be listed.
    if (targetGrade >= MaxGrade || FindAllByEid(targetEid, targetGrade, includeEquip, true).empty()) return {};
    return FindAllByEid(targetEid, targetGrade, true, true);
}

EquipList JEquipmentData::GetEnableToCostumeUpgradeListForPosNum(int targetGrade, int targetPosNum,
                                                                 bool includeEquip) const {
    EquipList list;
    // The first item that qualifies brings in its whole kind, worn ones included. The Contains
    // test then passes over the rest of that kind, which would otherwise be listed again for each
    // item.
    for (const Shared<EquipData>& item : FindAllPosNum(targetPosNum, targetGrade))
        if ((includeEquip || item->owner == 0) && !Contains(list, item))
            Append(list, FindAllByEid(item->eid, targetGrade, true, true));
    return list;
}

// Worn and locked items count here, unlike in GetEnableUpgradeList, so this can be true while that
// list is empty.
bool JEquipmentData::HasEnableToUpgradeItem() {
    if (HasUpdate) {
        const auto canUpgrade = [](const EquipData& item, int count) {
            return item.grade < MaxGrade && count >= ItemsPerUpgrade;
        };
        HasUpgradable = !TakeGroups(Equipments, canUpgrade).empty();
        HasUpdate = false;
    }
    return HasUpgradable;
}
