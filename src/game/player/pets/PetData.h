// The player's pets and the one or two that go into battle. Which are equipped is chosen on this device: the choice is
// kept in five preset files (slots 0 to 4) and in a current-set file (slot -1) that the next battle start sends.
#pragma once

#include "base/data/OrderedMap.h"
#include "base/data/Shared.h"
#include "game/framework/Singleton.h"
#include "game/player/pets/Pet.h"
#include "rules/items/PetRules.h"

#include <optional>
#include <string>
#include <vector>

class Value;

// The contents of a pet preset file, in slot order.
struct PetEquippedIds {
    std::vector<int> ids;
};

class PetData : public SingletonAllTime<PetData> {
public:
    static constexpr int MAX_PET_LEVEL = PetRules::MaxLevel;
    static constexpr int MAX_PET_GRADE = PetRules::MaxGrade;

    OrderedMap<int, Shared<Pet>> Pets;
    std::vector<int> Equipped;

    // Merges a reply's "pets" object; null does nothing. The server's "equipped" ids only fill free places.
    void ApplyData(const Value& pets);
    // Empty when the object names no known pet.
    static Shared<Pet> ParseFrom(const Value& record);
    static Shared<Pet> Create(int eid, int grade);
    static Shared<Pet> GetEmptyDummy(int puid);
    // Gives a battle that was opened without the title scene its pet data.
    static void CreateForTest();

    // Empty for a pet that the server has sent no record of.
    Shared<Pet> Get(int puid) const;
    int GetPetsCount() const;
    bool IsEquipped(int puid) const;
    void SetEquipped(const std::vector<int>& list) { Equipped = list; }

    static int GetMaxLevel() { return MAX_PET_LEVEL; }
    static int GetNeedExp(int lv, int rare) { return PetRules::GetNeedExp(lv, rare); }
    static int EnchantGold(int lv, int rare) { return PetRules::EnchantGold(lv, rare); }
    static int EnchantStone(int lv, int rare) { return PetRules::EnchantStone(lv, rare); }
    static int UpgradeGold(int rare) { return PetRules::UpgradeGold(rare); }
    static int GetOptionCount(int level, bool isMainOption) { return PetRules::GetOptionCount(level, isMainOption); }
    static std::string GetGradeText(int rare);

    // The ids of the main or the passive options that a pet has unlocked.
    static std::vector<int> GetUnlockedOptions(const Pet& pet, bool isMainOption);
    // Main options first, then passive ones.
    static std::vector<int> GetEnableOptions(int puid);
    static std::vector<int> GetEquippedEnableOptions();

    // Presets. An unreadable file counts as missing, except where noted.
    static std::string GetSaveFilePath(int slotNum);
    void SaveEquipmentState(int slotNum) const;
    // None when the preset has no file; a file that cannot be read throws, so that the screens that restore the
    // presets start them all again from what is deployed.
    std::optional<std::vector<int>> LoadPresetIdList(int idx) const;
    std::vector<int> FindEquippedIdInSlotAll(int slotNum) const;
    std::vector<std::optional<PetEquippedIds>> LoadEquipmentStates() const;
    // The preset that holds the equipped pets, or -1.
    int GetCurEquipmentStateWithSaveFileIdx() const;
    void DeleteLocalDataAll() const;

    // The lobby's restore: drop presets that name pets not owned, then equip a preset. Both throw on an unreadable
    // file, which the lobby answers by rewriting the presets.
    void CheckEquipmentData() const;
    void UpdateEquipmentStateWithSaveFile(int slotNum);

    // The set that waits to be sent with a battle start, if there is one.
    std::optional<std::vector<int>> GetChangedEquippedList(bool removeFile) const;
    void RemoveEquipmentChangedStateFile() const;
};
