/*
 * Keeps the worn sets as files of item ids, one for each preset and one for the current set, and
 * derives effective levels from them. A file holds neither levels nor heroes; both are looked up
 * when it is read, from the owned items and the equipment table. ReadSet lets the error of an
 * unreadable file through, while LoadPresetIdList turns it into a missing one.
 * UpdatePresetBestLevelToParts has to run after a preset or an item's level changes, because the
 * level queries read only the map that it fills. Lock marks live in memory and in a file of their
 * own.
 */
#include "game/player/equipment/JEquipmentData.h"

#include "base/data/Bounds.h"
#include "game/framework/data/JData.h"
#include "game/framework/data/Tables.h"
#include "game/player/Loadouts.h"
#include "game/player/profile/JUser.h"
#include "rules/items/EquipmentRules.h"

using Common::JData;
using Loadouts::CurrentSet;
using Loadouts::PresetCount;

namespace {

using Ids = std::vector<std::string>;

// What the equipment screens write: each worn item once, at most a hero's parts for each hero. A set that holds more
// is not the game's own, and would be refused by every battle start: it counts as unreadable.
bool IsWornSet(const Ids& ids) {
    return Count(ids) <= EquipmentRules::PartCount * Count(Loadouts::HeroIds()) && !HasRepeats(ids);
}

// For the callers that must tell a damaged file from a missing one.
std::optional<Ids> ReadSet(int slotNum) {
    return Loadouts::ReadIds(JEquipmentData::GetSaveFilePath(slotNum), IsWornSet);
}

int HeroOfKind(const EquipData& item) {
    return Tables::GetAsInt("equipment", item.eid, "hid");
}

// Take an item of grade 4 at level 10 with a cap of 20, and bests of 40 at grade 3, 15 at grade 4
// and 30 at grade 5. Grade 3 is below the item's and is passed over, grade 4 raises the level to
// 15, and grade 5 raises it to the cap of 20.
int RaisedLevel(const EquipData& item, const OrderedMap<int, int>& bestLevelByGrade, int cap) {
    int level = item.lv;
    for (const auto& [grade, best] : bestLevelByGrade)
        if (grade >= item.grade && level < best) level = Min(cap, best);
    return level;
}

} // namespace

void JEquipmentData::UpdatePresetBestLevelToParts() {
    // Built anew each time, so that the level of an item that has left the presets does not
    // linger. Ids that are no longer owned are skipped.
    PresetBestLevelToParts.clear();
    for (int slot = 0; slot < PresetCount; ++slot) {
        for (const std::string& id : FindEquippedIdInSlotAll(slot)) {
            const Shared<EquipData> item = Find(id);
            if (!item) continue;
            int& best = PresetBestLevelToParts[item->PosNum()][item->grade];
            best = Max(best, item->lv);
        }
    }
}

// A part that no preset holds has no best levels, and the item then keeps its own.
int JEquipmentData::GetPresetBestLevelToCompare(const std::string& id) const {
    const Shared<EquipData> item = Find(id);
    const int cap = EquipmentRules::GetMaxLevel(item->grade, item->ac);
    return RaisedLevel(*item, PresetBestLevelToParts.GetOr(item->PosNum()), cap);
}

int JEquipmentData::GetPresetBestLevelToCompareForTemp(const std::string& id, int slotNum) const {
    const Shared<EquipData> item = Find(id);
    for (const std::string& savedId : FindEquippedIdInSlotAll(slotNum)) {
        const Shared<EquipData> replaced = Find(savedId);
        if (!replaced || replaced->PosNum() != item->PosNum()) continue;
        // A copy, so that trying out an item leaves the real map as it is.
        OrderedMap<int, int> bestLevels = PresetBestLevelToParts.GetOr(item->PosNum());
        // The replaced item would leave the preset, so its level must not raise the newcomer. If
        // it is at level 30 and the best of its grade is 30, that entry goes; a best of 35 comes
        // from another item and stays.
        if (bestLevels.GetOr(replaced->grade) == replaced->lv) bestLevels.erase(replaced->grade);
        return RaisedLevel(*item, bestLevels, EquipmentRules::GetMaxLevel(item->grade, 0));
    }
    return item->lv;
}

std::string JEquipmentData::GetSaveFilePath(int slotNum) {
    return Loadouts::PathOf("/eq", slotNum);
}

// The same worn set is written whatever the slot, so a preset and the current set differ only in
// their file.
void JEquipmentData::SaveEquipmentState(int slotNum) const {
    Loadouts::WriteIds(GetSaveFilePath(slotNum), Inventory::IdsOf(Loadouts::WornByHeroes(Equipments)));
}

std::optional<Ids> JEquipmentData::LoadPresetIdList(int idx) const {
    return Loadouts::TryReadIds(GetSaveFilePath(idx), IsWornSet);
}

Ids JEquipmentData::FindEquippedIdInSlotAll(int slotNum) const {
    return LoadPresetIdList(slotNum).value_or(Ids());
}

std::vector<std::optional<EquippedIds>> JEquipmentData::LoadEquipmentStates() const {
    // One place for each slot, so that the index stays the slot number; a slot without a readable
    // file stays empty.
    std::vector<std::optional<EquippedIds>> presets(PresetCount);
    for (int slot = 0; slot < PresetCount; ++slot)
        if (const std::optional<Ids> ids = LoadPresetIdList(slot)) presets[slot] = EquippedIds{*ids, {}};
    return presets;
}

// Only the presets go. The current set and the lock marks have files of their own and remain.
void JEquipmentData::DeleteLocalDataAll() const {
    for (int slot = 0; slot < PresetCount; ++slot)
        JData::DeleteFile(GetSaveFilePath(slot));
}

// Only the main hero's items are compared.
int JEquipmentData::GetCurEquipmentStateWithSaveFileIdx() const {
    return Loadouts::FindMatchingPreset(FindEquippedIdAll(JUser::MainHeroId), &ReadSet);
}

void JEquipmentData::CheckEquipmentData() const {
    for (int slot = 0; slot < PresetCount; ++slot) {
        const Ids ids = ReadSet(slot).value_or(Ids());
        // One lost item is enough to delete the whole preset; it is not trimmed. A missing file
        // reads as an empty set, which names nothing.
        const bool namesLostItem = FindIndex(ids, [this](const std::string& id) { return !Find(id); }) >= 0;
        if (namesLostItem) JData::DeleteFile(GetSaveFilePath(slot));
    }
}

void JEquipmentData::UpdateEquipmentStateWithSaveFile(int slotNum) {
    const std::optional<Ids> ids = ReadSet(slotNum);
    if (!ids) return;
    // Goes over all items, so whatever the preset does not name is taken off. The hero comes from
    // the item's kind. With no file the method has returned before this, and nothing changes.
    for (const Shared<EquipData>& item : Equipments)
        item->owner = Contains(*ids, item->_id) ? HeroOfKind(*item) : 0;
}

// No value means that no set is waiting; an empty list means that one is, but holds nothing for
// this hero. The file covers all heroes, so removeFile also discards what the others would get
// from it.
std::optional<Ids> JEquipmentData::GetChangedEquippedList(int hid, bool removeFile) const {
    const std::optional<Ids> ids = LoadPresetIdList(CurrentSet);
    if (!ids) return std::nullopt;
    if (removeFile) RemoveEquipmentChangedStateFile();
    return Where(*ids, [&](const std::string& id) {
        const Shared<EquipData> item = Find(id);
        return item && HeroOfKind(*item) == hid;
    });
}

void JEquipmentData::RemoveEquipmentChangedStateFile() const {
    JData::DeleteFile(GetSaveFilePath(CurrentSet));
}

std::string JEquipmentData::GetLockEquipmentSaveFilePath() {
    return Loadouts::PathOf("/eql");
}

void JEquipmentData::AddLockEquipmentState(const std::string& id) {
    // A second mark for the same item would add nothing but another write of the file.
    if (IsLocked(id)) return;
    LockEquipments.push_back(id);
    SaveLockEquipmentState();
}

void JEquipmentData::RemoveLockEquipmentState(const std::string& id) {
    std::erase(LockEquipments, id);
    SaveLockEquipmentState();
}

bool JEquipmentData::IsLocked(const std::string& id) const {
    return Contains(LockEquipments, id);
}

void JEquipmentData::SaveLockEquipmentState() const {
    Loadouts::WriteIds(GetLockEquipmentSaveFilePath(), LockEquipments);
}

void JEquipmentData::LoadLockEquipmentState() {
    // The screens lock an item once: a lock that comes again costs only itself.
    const Ids stored = Loadouts::TryReadIds(GetLockEquipmentSaveFilePath()).value_or(Ids());
    // Adds to the marks in memory and does not replace them. The test accepts every id, so the
    // owned items need not be loaded first.
    Append(LockEquipments, SoundEntries(stored, [](const std::string&) { return true; }));
}
