// The player's costumes and costume materials as the server last sent them, and which costumes the hero wears. Wearing
// is changed on this device and kept in a file until the next battle start tells the server.
#pragma once

#include "base/data/OrderedMap.h"
#include "base/data/Shared.h"
#include "game/framework/Singleton.h"
#include "game/player/NewItemMarks.h"
#include "game/player/costumes/CostumeEquipData.h"
#include "game/player/costumes/CostumeType.h"
#include "game/player/equipment/EquipType.h"
#include "rules/items/CostumeRules.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class Value;

using CostumeList = std::vector<Shared<CostumeEquipData>>;

class CostumeData : public SingletonAllTime<CostumeData>, public NewItemMarks {
public:
    CostumeData() : NewItemMarks("/con") {}

    static constexpr int MAX_LEVEL = CostumeRules::MaxLevel;
    static constexpr int FIRST_SPECIAL_COSTUME_MATERIAL_MID = CostumeRules::FirstSpecialScroll;
    static constexpr int SPECIAL_COSTUME_MATERIAL_NUM = CostumeRules::SpecialScrollKinds;
    static constexpr int FIRST_MYTHIC_COSTUME_MATERIAL_MID = CostumeRules::FirstMythicScroll;
    static constexpr int MYTHIC_COSTUME_MATETIAL_NUM = CostumeRules::MythicScrollKinds;
    static constexpr int NEED_MAKE_MYTHIC_COSTUME_MATERIAL = CostumeRules::ScrollsPerMythicScroll;

    // Which costume has claimed each slot of the main hero. A reply cannot put another costume in a claimed slot.
    static OrderedMap<Common::EquipType, std::string> EquippedEidTemp;

    CostumeList CostumesList;
    OrderedMap<int, int> CostumeResources; // material id to amount
    bool IsReady = false;
    bool HasUpdate = true; // HasUpgradable is out of date
    bool HasUpgradable = false;

    // Applies a reply's "costumes" object; null does nothing. Without `overwrite` it replaces the whole list, as at
    // login; with it, each named costume is replaced by an updated copy.
    void ApplyData(const Value& data, bool overwrite = true);
    // Empty when `key` is no row of the costume table. A worn costume claims its slot.
    static Shared<CostumeEquipData> ParseFrom(const std::string& key, const Value& data);
    static void ParseWith(CostumeEquipData& equipData, const Value& data);
    Shared<CostumeEquipData> GetCloneData(const std::string& id) const;
    // True when it replaced an owned costume, false when it added one.
    bool OverwriteData(const Shared<CostumeEquipData>& data);
    // Gives a battle that was opened without the title scene its costume data.
    static void CreateForTest();

    // Finding costumes
    Shared<CostumeEquipData> Find(int cid) const;
    Shared<CostumeEquipData> Find(const std::string& id) const;
    int FindIdx(const std::string& id) const;
    CostumeList FindAllByEid(int cid, int lv) const;
    int GetMyCostumesResources(int eid) const;
    std::string GetName(int cid, bool withLv, bool withBrackets, bool isUpgrade = false) const;

    // Sets. A set counts as complete when each of its costumes is at level 3 or more.
    static std::vector<int> GetSetNumCostumes(const std::string& setNum);
    bool HasAllCostumeForSetNum(const std::string& setNum) const;
    bool HasOneCostumeForSetNum(const std::string& setNum) const;

    // What is worn
    CostumeList FindEquippedAll(int hid) const;
    std::vector<std::string> FindEquippedIdAll(int hid) const;
    std::vector<std::string> FindEquippedIdAll() const;
    std::vector<int64_t> FindEquippedEidAll(bool withLevelFormat) const;
    std::vector<int64_t> FindEquippedEidsWithFormat() const { return FindEquippedEidAll(true); }
    Shared<CostumeEquipData> FindEquipped(int posNum) const;

    // Looks, as rows of the parts table.
    static int EidToPartsId(int cid, int lv);
    // For previews in the shop and the pass, from codes of cid * 100 + level.
    static std::vector<int> GetPartsIdList(const std::vector<int>& cids);
    std::vector<int> FindEquippedPartsIds(int hid) const;
    // The look for trying a costume on; step 0 means the level at which it is owned.
    int EquipTemp(const std::string& tempId, int step, bool nextLevel) const;

    // Changes on this device only; the costume screen calls SaveEquipmentState afterwards.
    void Equip(const std::string& id, int hid);
    void Unequip(const std::string& id);
    void ClearEquipmentState();
    void Remove(const std::string& id);

    // The worn-costume file. An unreadable file counts as missing.
    static std::string GetSaveFilePath();
    void SaveEquipmentState() const;
    void UpdateEquipmentStateWithSaveFile();
    // The worn codes that wait to be sent with a battle start, padded with 0 to four, if there are any.
    std::optional<std::vector<int>> GetChangedEquippedList(int hid, bool removeFile) const;
    void RemoveEquipmentChangedStateFile() const;

    static std::string GetLockEquipmentSaveFilePath();

    // Making costumes
    static int UpgradeGold(int lv) { return CostumeRules::UpgradeGold(lv); }
    static int UpgradeStone(int lv) { return CostumeRules::UpgradeStone(lv); }
    static int UpgradeMaterialGold(int lv) { return CostumeRules::UpgradeMaterialGold(lv); }
    static int UpgradeMaterialStone(int lv) { return CostumeRules::UpgradeMaterialStone(lv); }
    static int UpgradeMaterialAmount(int lv, std::string_view type) {
        return CostumeRules::UpgradeMaterialAmount(lv, type);
    }
    static int GetTargetEquipGrade(int lv, bool normal) { return CostumeRules::GetTargetEquipGrade(lv, normal); }
    // The costume screen's mark. It also shows once to a player who has not yet had the hint about level 4.
    bool HasEnableToUpgradeItem();
    CostumeList GetEnableToUpgradeList(int sortType) const;
    void Sort(int sortType);

private:
    void OnStart() override;
};
