/*
 * Answers questions about the owned costumes by joining CostumesList with the rows of the costume
 * table: names, sets, what is worn, looks and upgrades. Most lookups scan the list through the
 * Inventory helpers and return shared records, so a change made to a result changes the owned
 * costume too. A costume's look follows its step, while upgrades and names follow its lv.
 * HasUpgradable is a cached answer that is worked out again after HasUpdate has been set.
 */
#include "game/player/costumes/CostumeData.h"

#include "base/text/Format.h"
#include "base/text/Parse.h"
#include "engine/scene/Reflect.h"
#include "game/framework/data/Tables.h"
#include "game/framework/scenes/DataObject.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/player/Inventory.h"
#include "game/player/Sorting.h"
#include "game/player/options/JOption.h"
#include "game/player/profile/JUser.h"

COMPONENT(CostumeData, Component)

namespace {

using Keys = std::vector<int>;

TableRow KindOf(int cid) {
    return Tables::Get("costume").Row(cid);
}

int RarityOf(const CostumeEquipData& costume) {
    return KindOf(costume.cid).Int("rare");
}

// A costume made from equipment looks like that equipment at the grade of its level.
int BorrowedLook(const TableRow& kind, int lv) {
    // The last digit is the grade: material_eid 105 at grade 3 gives 1053.
    return kind.Int("material_eid") * 10 + CostumeRules::GetTargetEquipGrade(lv, true);
}

// Sort type 2 puts low levels first within a costume, and any other type high levels first.
Keys KeysBySlot(const CostumeEquipData& costume, int sortType) {
    const int level = sortType == 2 ? costume.lv : -costume.lv;
    return {costume.PosNum(), costume.cid, level};
}

} // namespace

void CostumeData::OnStart() {
    IsReady = true;
}

void CostumeData::CreateForTest() {
    DataObject()->AddComponent<CostumeData>();
}

// Where several records share the cid, the first in the list is returned, so the result can change
// after Sort.
Shared<CostumeEquipData> CostumeData::Find(int cid) const {
    return Inventory::First(CostumesList, [cid](const auto& costume) { return costume->cid == cid; });
}

Shared<CostumeEquipData> CostumeData::Find(const std::string& id) const {
    return Inventory::WithId(CostumesList, id);
}

int CostumeData::FindIdx(const std::string& id) const {
    return Inventory::IndexOfId(CostumesList, id);
}

CostumeList CostumeData::FindAllByEid(int cid, int lv) const {
    return Where(CostumesList, [=](const auto& costume) { return costume->cid == cid && costume->lv == lv; });
}

int CostumeData::GetMyCostumesResources(int eid) const {
    return CostumeResources.GetOr(eid);
}

std::string CostumeData::GetName(int cid, bool withLv, bool withBrackets, bool isUpgrade) const {
    std::string name = OrvikTrans::ConvertStr(KindOf(cid)["t_name"]);
    const Shared<CostumeEquipData> owned = Find(cid);
    // A costume that is not owned is shown at level 1 even when withLv is false. For an owned one
    // at level 3, withLv gives " Lv.3", and isUpgrade makes that " Lv.4".
    if (!owned)
        name += " Lv.1";
    else if (withLv && owned->lv >= 1)
        name += Format(" Lv.{0}", owned->lv + (isUpgrade ? 1 : 0));
    return withBrackets ? Format("[{0}]", name) : name;
}

std::vector<int> CostumeData::GetSetNumCostumes(const std::string& setNum) {
    std::vector<int> cids;
    for (const TableRow& kind : Tables::Get("costume"))
        if (kind["set_num"] == setNum) cids.push_back(kind.Id());
    return cids;
}

// The threshold is one below MAX_LEVEL. A set number that no row carries gives true here, because
// there is nothing to fail the test, but false in HasOneCostumeForSetNum.
bool CostumeData::HasAllCostumeForSetNum(const std::string& setNum) const {
    for (int cid : GetSetNumCostumes(setNum))
        if (const Shared<CostumeEquipData> owned = Find(cid); !owned || owned->lv < MAX_LEVEL - 1) return false;
    return true;
}

bool CostumeData::HasOneCostumeForSetNum(const std::string& setNum) const {
    for (int cid : GetSetNumCostumes(setNum))
        if (Find(cid)) return true;
    return false;
}

CostumeList CostumeData::FindEquippedAll(int hid) const {
    return Inventory::WornBy(CostumesList, hid);
}

std::vector<std::string> CostumeData::FindEquippedIdAll(int hid) const {
    return Inventory::IdsOf(FindEquippedAll(hid));
}

std::vector<std::string> CostumeData::FindEquippedIdAll() const {
    return Inventory::IdsOf(Inventory::Worn(CostumesList));
}

// Without the level format the codes are bare cids, in the order of CostumesList.
std::vector<int64_t> CostumeData::FindEquippedEidAll(bool withLevelFormat) const {
    std::vector<int64_t> codes;
    for (const Shared<CostumeEquipData>& worn : Inventory::Worn(CostumesList))
        codes.push_back(withLevelFormat ? CostumeRules::FullCode(worn->cid, worn->lv, worn->step) : worn->cid);
    return codes;
}

Shared<CostumeEquipData> CostumeData::FindEquipped(int posNum) const {
    return Inventory::WornAt(CostumesList, JUser::MainHeroId, posNum);
}

// A normal costume borrows the look of its equipment, and any other kind lists its own looks in
// parts_id, one per level.
int CostumeData::EidToPartsId(int cid, int lv) {
    const TableRow kind = KindOf(cid);
    if (kind["type"] == EnumName(CostumeType::normal)) {
        // Slots from SlotCount on keep the look of level 1 whatever the level.
        const bool changesLook = kind.Int("pos_num") < CostumeRules::SlotCount;
        return BorrowedLook(kind, changesLook ? Clamp(lv, 1, MAX_LEVEL) : 1);
    }
    const std::vector<int> looks = kind.Ints("parts_id");
    // Levels outside the list take its nearest end: with three looks, level 4 gives the third and
    // level 0 the first. With no looks, cid 2001 gives 20011.
    return looks.empty() ? cid * 10 + 1 : looks[Clamp(lv, 1, Count(looks)) - 1];
}

// Here a missing parts_id list, not the type, decides that the look is borrowed. Code 200103
// stands for costume 2001 at level 3.
std::vector<int> CostumeData::GetPartsIdList(const std::vector<int>& cids) {
    std::vector<int> parts;
    for (int code : cids) {
        const TableRow kind = Tables::Get("costume", CostumeRules::CostumeOf(code));
        // Codes of unknown costumes are dropped, so the result can be shorter than cids and its
        // positions need not match.
        if (!kind) continue;
        const int lv = Clamp(CostumeRules::StepOf(code), 1, MAX_LEVEL);
        const std::vector<int> looks = kind.Ints("parts_id");
        parts.push_back(looks.empty() ? BorrowedLook(kind, lv) : looks[Min(lv, Count(looks)) - 1]);
    }
    return parts;
}

std::vector<int> CostumeData::FindEquippedPartsIds(int hid) const {
    std::vector<int> parts;
    for (const Shared<CostumeEquipData>& worn : FindEquippedAll(hid))
        parts.push_back(EidToPartsId(worn->cid, worn->step));
    // The step is the look chosen for wearing, which may be lower than the level reached.
    return parts;
}

int CostumeData::EquipTemp(const std::string& tempId, int step, bool nextLevel) const {
    const Shared<CostumeEquipData> owned = Find(tempId);
    // Step 0 stays 0 for a costume that is not owned. EidToPartsId raises that to the first look,
    // and nextLevel turns it into 1.
    const int lv = step == 0 && owned ? owned->lv : step;
    // The id is parsed as the cid, so this works for ids that are the cid written as text.
    return EidToPartsId(ParseInt(tempId), nextLevel ? Min(lv + 1, MAX_LEVEL) : lv);
}

void CostumeData::Remove(const std::string& id) {
    Inventory::RemoveId(CostumesList, id);
}

// Building the list compares costumes with one another, so the result is kept until HasUpdate is
// set again by a reply or by OverwriteData.
bool CostumeData::HasEnableToUpgradeItem() {
    if (!HasUpdate) return HasUpgradable;
    HasUpdate = false;
    HasUpgradable = !GetEnableToUpgradeList(0).empty();
    if (HasUpgradable) return true;
    // The exchange marks the hint as given while returning the old flag. The first time this is
    // reached the answer is true; the next call without an update returns the cached false. An
    // upgradable costume returns earlier and leaves the hint unused.
    const bool hasHadHint = std::exchange(JOption::Instance->Option.IsFirstCosumeFour, true);
    return !hasHadHint;
}

CostumeList CostumeData::GetEnableToUpgradeList(int sortType) const {
    CostumeList list = Where(CostumesList, [this](const auto& costume) {
        // The count includes the costume itself, and copies at another level do not count. Once
        // there are enough copies, all of them are listed and not just one.
        const int sameCount = Count(FindAllByEid(costume->cid, costume->lv));
        return costume->lv < MAX_LEVEL && sameCount >= EquipmentRules::ItemsPerUpgrade;
    });
    SortByKeys(list, [sortType](const CostumeEquipData& costume) {
        // Type 0 lists low levels first and type 1 high levels first, both then by falling rarity.
        // From 2 on the slot leads.
        if (sortType > 1) return KeysBySlot(costume, sortType);
        return Keys{sortType == 0 ? costume.lv : -costume.lv, -RarityOf(costume), costume.PosNum(), costume.cid};
    });
    return list;
}

// Reorders CostumesList itself, so indexes taken from FindIdx before do not hold afterwards. Types
// 0 and 1 give the same order here: later values of CostumeType first, then the rarer, then the
// lower cid.
void CostumeData::Sort(int sortType) {
    SortByKeys(CostumesList, [sortType](const CostumeEquipData& costume) {
        if (sortType != 0 && sortType != 1) return KeysBySlot(costume, sortType);
        const CostumeType type = ParseEnum<CostumeType>(KindOf(costume.cid)["type"]);
        return Keys{-static_cast<int>(type), -RarityOf(costume), costume.cid};
    });
}
