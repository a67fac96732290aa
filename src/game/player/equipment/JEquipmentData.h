// The player's equipment: the owned items as the server last sent them, and what only this device knows about them,
// namely which are worn, the five presets (slots 0 to 4), the current set that the next battle start sends (slot -1),
// and the new and lock marks. It also builds the lists that the inventory and workshop screens show.
#pragma once

#include "base/data/OrderedMap.h"
#include "base/data/Shared.h"
#include "game/framework/Singleton.h"
#include "game/player/NewItemMarks.h"
#include "game/player/equipment/EquipData.h"
#include "game/player/equipment/EquippedIds.h"
#include "game/player/equipment/VirtualItemBoxData.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class Value;

using EquipList = std::vector<Shared<EquipData>>;

class JEquipmentData : public SingletonAllTime<JEquipmentData>, public NewItemMarks {
public:
    JEquipmentData() : NewItemMarks("/eqn") {}

    EquipList Equipments;
    std::vector<std::string> LockEquipments;
    // Part, then grade, to the highest level of such an item in any preset.
    OrderedMap<int, OrderedMap<int, int>> PresetBestLevelToParts;
    // Re-rolled options that the server holds until the player keeps or refuses them.
    Shared<EquipData> ChangeTempEquipment;
    bool IsReady = false;
    bool HasUpdate = true; // HasUpgradable is out of date
    bool HasUpgradable = false;

    // Applies a reply's "equipments" object; null does nothing. Without `overwrite` it replaces the whole list, as at
    // login. With it, each named item is replaced by an updated copy, and an item not yet owned gets the new mark.
    void ApplyData(const Value& data, bool overwrite = true);
    // As ApplyData with `overwrite`, but the items stay with whoever wears them here.
    void ApplyDataForUpgrade(const Value& data);
    // An item's keys apply in the object's order, each bounded by those before it. ParseFrom gives nothing for an
    // unknown kind or an impossible grade or level; ParseWith keeps the old value instead.
    static Shared<EquipData> ParseFrom(const std::string& key, const Value& data);
    static void ParseWith(EquipData& equipData, const Value& data);
    Shared<EquipData> GetCloneData(const std::string& id) const;
    // True when it replaced an owned item, false when it added one.
    bool OverwriteData(const Shared<EquipData>& data);
    // The keys of an object or the elements of an array.
    static std::vector<std::string> ToIdList(const Value& data);
    static std::vector<VirtualItemBoxData> ToVirtualBoxList(const Value& data);

    // Finding items
    Shared<EquipData> Find(const std::string& id) const;
    int FindIdx(const std::string& id) const;
    std::string GetName(const std::string& id, bool withLv, bool withBrackets) const;
    bool IsMythic(const std::string& id) const;
    EquipList FindAllPosNum(int posNum, int grade) const;
    EquipList FindAllByEid(int eid, int grade, bool includeEquip, bool includeLock) const;
    static bool IsCorrectPosNum(int eid, int posNum);
    static std::vector<int> GetEidByPosNum(int posNum);
    // The item's sub-option ids arranged by the slots that they were rolled for.
    static std::vector<int> GetOptionIDByOpsOrder(const EquipData& data);

    // What is worn
    EquipList FindEquippedAll(int hid) const;
    std::vector<std::string> FindEquippedIdAll(int hid) const;
    std::vector<std::string> FindEquippedIdAll() const;
    Shared<EquipData> FindEquipped(int posNum) const;
    EquipList FindEquippedAccList() const;
    std::vector<int64_t> FindEquippedEidAll(bool withLevelFormat) const;
    // The codes of the worn items at their effective levels.
    std::vector<int64_t> FindEquippedEidsWithFormat() const;
    // Ten codes in fixed places, six for the items and four for the costumes, 0 where nothing is worn.
    std::vector<int64_t> FindEquippedEidsWithFormatForInfinite() const;

    // The hero's look, as rows of the parts table. A costume replaces the look of the item in its place.
    std::vector<int> FindEquippedPartsIdAll(int hid) const;
    std::vector<int> GetEquippedPartsIdWithCostume(int hid) const;
    static std::vector<int> GetEquippedPartsIdWithCostume(std::vector<int> equipParts,
                                                          const std::vector<int>& costumeEquipParts);

    // Changes on this device only; the screens save the presets afterwards.
    void Equip(const std::string& id, int hid);
    // The id of the item that was taken off, if any; the empty text when `id` is not owned.
    std::optional<std::string> EquipForRefresh(const std::string& id, int hid);
    void EquipOnly(const std::string& id, int hid);
    void Unequip(const std::string& id);
    void UnEquipAll(int hid);
    void Remove(const std::string& id);

    // An item fights at its effective level: the best level that the presets hold for its part at its grade or above,
    // as far as its own grade allows. The id must be owned.
    void UpdatePresetBestLevelToParts();
    int GetPresetBestLevelToCompare(const std::string& id) const;
    // The same as if the item took the place of the one of its part in that slot's file.
    int GetPresetBestLevelToCompareForTemp(const std::string& id, int slotNum) const;

    // Sort orders and the workshop's lists. A group is all items of one kind and grade.
    void Sort(int sortType);
    static void InitEquipListSort(EquipList& list, int sortType);
    static void InitEquipListSortOwner(EquipList& list);
    EquipList GetEnableToConvertList(int sortType, int sameCount, int targetGrade) const;
    EquipList GetEnableToUpgradeList(int sortType, int sameCount, int targetGrade, bool isOver) const;
    // What the automatic upgrade may use: groups of three or more items that are neither worn nor locked.
    EquipList GetEnableUpgradeList(const std::vector<int>& targetPosNums, int targetGrade) const;
    // Material for awakening the item `dataid`, of kind `eid` and awakened `eac` times; with eid 0, the items that are
    // ready to be awakened.
    EquipList GetMythicMaterialList(int eid, int sortType, int eac, const std::string& dataid) const;
    EquipList GetEnableToCostumeUpgradeList(int targetGrade, int targetEid, bool includeEquip) const;
    EquipList GetEnableToCostumeUpgradeListForPosNum(int targetGrade, int targetPosNum, bool includeEquip) const;
    bool HasEnableToUpgradeItem();

    // Presets. An unreadable file counts as missing, except where noted.
    static std::string GetSaveFilePath(int slotNum);
    void SaveEquipmentState(int slotNum) const;
    std::optional<std::vector<std::string>> LoadPresetIdList(int idx) const;
    std::vector<std::string> FindEquippedIdInSlotAll(int slotNum) const;
    std::vector<std::optional<EquippedIds>> LoadEquipmentStates() const;
    void DeleteLocalDataAll() const;

    // These three throw on an unreadable file, which the lobby and the equipment screen answer by rewriting the
    // presets. The first gives the preset that matches what the hero wears, or -1.
    int GetCurEquipmentStateWithSaveFileIdx() const;
    void CheckEquipmentData() const;
    void UpdateEquipmentStateWithSaveFile(int slotNum);

    // The set that waits to be sent with a battle start, if there is one.
    std::optional<std::vector<std::string>> GetChangedEquippedList(int hid, bool removeFile) const;
    void RemoveEquipmentChangedStateFile() const;

    // Lock marks. Each change is saved at once.
    static std::string GetLockEquipmentSaveFilePath();
    void AddLockEquipmentState(const std::string& id);
    void RemoveLockEquipmentState(const std::string& id);
    bool IsLocked(const std::string& id) const;
    void SaveLockEquipmentState() const;
    void LoadLockEquipmentState();

private:
    void OnStart() override;
};
