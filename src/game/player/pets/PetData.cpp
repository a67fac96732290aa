/*
 * Turns server records into the Pets map, gathers the options of those pets, and moves the
 * equipped list to and from the slot files. Slot files are read by one of two helpers with the
 * same soundness check: ReadPreset lets an unreadable file throw, while TryReadPreset makes it
 * look missing. Pets has to be filled before a preset is checked or equipped, because ownership is
 * decided by looking the ids up in that map.
 */
#include "game/player/pets/PetData.h"

#include "base/Log.h"
#include "base/data/Bounds.h"
#include "base/data/Value.h"
#include "base/text/Format.h"
#include "base/text/Parse.h"
#include "engine/scene/Reflect.h"
#include "game/framework/data/JData.h"
#include "game/framework/data/Tables.h"
#include "game/framework/scenes/DataObject.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/player/Loadouts.h"

RECORD(PetEquippedIds, ids)
COMPONENT(PetData, Component)

using Common::JData;
using Loadouts::CurrentSet;
using Loadouts::PresetCount;

namespace {

// What the pet screen writes: the places of the deployed pets, each a pet of the table, or 0 for a place emptied, and
// no pet twice. A file that holds more is not the game's own, and counts as unreadable.
bool IsSound(const PetEquippedIds& set) {
    // Zeros are set aside first, or two emptied places would count as a repeat: {0, 0} passes,
    // {12, 12} does not. The size check below still counts them, since an emptied place takes up a
    // slot.
    const std::vector<int> pets = Where(set.ids, [](int puid) { return puid != 0; });
    return Count(set.ids) <= PetRules::MaxEquipped && !HasRepeats(pets) &&
           FindIndex(pets, [](int puid) { return !Tables::Get("pet", puid); }) < 0;
}

// Throws on an unreadable file.
std::optional<PetEquippedIds> ReadPreset(int slotNum) {
    return JData::_LoadJsonFile<PetEquippedIds>(PetData::GetSaveFilePath(slotNum), true, false, IsSound);
}

std::optional<PetEquippedIds> TryReadPreset(int slotNum) {
    return JData::TryLoadJsonFile<PetEquippedIds>(PetData::GetSaveFilePath(slotNum), true, false, IsSound);
}

// An empty slot is written as 0, and is no pet that the player could have lost.
bool OwnsAll(const PetData& data, const std::vector<int>& puids) {
    return FindIndex(puids, [&](int puid) { return puid != 0 && !data.Pets.contains(puid); }) < 0;
}

// What is already equipped stays and keeps its position; server ids are appended only while there
// is room. With {3} equipped and room for two, the list {3, 8} adds 8 if that pet is owned. The
// test runs again for each id, so an id listed twice goes in once.
void FillFreePlaces(PetData& data, const Value& puids) {
    for (int puid : puids.AsList<int>()) {
        const Shared<Pet> pet = data.Get(puid);
        const bool hasRoom = Count(data.Equipped) < PetRules::MaxEquipped;
        if (hasRoom && pet && pet->grade == 1 && !data.IsEquipped(puid)) data.Equipped.push_back(puid);
    }
}

} // namespace

void PetData::ApplyData(const Value& pets) {
    for (const auto& [key, value] : pets.Members()) {
        if (key == "equipped") {
            FillFreePlaces(*this, value);
            continue;
        }
        const int puid = ParseInt(key);
        const Shared<Pet> pet = ParseFrom(value);
        // Erasing before the parse result is looked at means that a record naming no known pet
        // also removes the entry held under that key.
        Pets.erase(puid);
        if (pet) Pets.Add(puid, pet);
    }
}

Shared<Pet> PetData::ParseFrom(const Value& record) {
    if (!record.Has("puid") || !Tables::Get("pet", record["puid"].AsText())) return nullptr;
    // Grade and level are capped from above only, and absent numbers become 0, so a record with
    // nothing but a puid is a pet not owned.
    return MakeShared<Pet>(Pet{.puid = record["puid"].AsInt(),
                               .grade = Min(record["grade"].Or(0).AsInt(), MAX_PET_GRADE),
                               .lv = Min(record["lv"].Or(0).AsInt(), MAX_PET_LEVEL),
                               .exp = record["exp"].Or(0).AsInt()});
}

Shared<Pet> PetData::Create(int eid, int grade) {
    return MakeShared<Pet>(Pet{.puid = eid, .grade = grade});
}

// The grade stays 0, so the pet has a level to show but still counts as not owned.
Shared<Pet> PetData::GetEmptyDummy(int puid) {
    return MakeShared<Pet>(Pet{.puid = puid, .lv = 1});
}

void PetData::CreateForTest() {
    DataObject()->AddComponent<PetData>();
}

Shared<Pet> PetData::Get(int puid) const {
    return Pets.GetOr(puid);
}

// Pets may hold records of grade 0, so the size of the map is not the number owned.
int PetData::GetPetsCount() const {
    return Count(Where(Pets.Values(), [](const Shared<Pet>& pet) { return pet->grade > 0; }));
}

bool PetData::IsEquipped(int puid) const {
    return Contains(Equipped, puid);
}

// Rarity 1 has no case of its own: it takes the default "C", as does a number outside 0 to 5.
std::string PetData::GetGradeText(int rare) {
    switch (rare) {
    case 0: return OrvikTrans::Str("미획득");
    case 2: return "R";
    case 3: return "SR";
    case 4: return "SSR";
    case 5: return "UR";
    default: return "C";
    }
}

std::vector<int> PetData::GetUnlockedOptions(const Pet& pet, bool isMainOption) {
    std::vector<int> oids;
    // Table columns are numbered from 1: a count of 2 for main options reads main_op_1 and
    // main_op_2.
    for (int i = 1; i <= GetOptionCount(pet.lv, isMainOption); ++i)
        oids.push_back(Tables::GetAsInt("pet", pet.puid, Format(isMainOption ? "main_op_{0}" : "passive_op_{0}", i)));
    return oids;
}

std::vector<int> PetData::GetEnableOptions(int puid) {
    const Shared<Pet> pet = Instance->Get(puid);
    if (!pet) return {};
    std::vector<int> oids = GetUnlockedOptions(*pet, true);
    Append(oids, GetUnlockedOptions(*pet, false));
    return oids;
}

// Nothing removes repeats, so an option that two equipped pets share is listed twice. An equipped
// id without a record adds nothing.
std::vector<int> PetData::GetEquippedEnableOptions() {
    std::vector<int> oids;
    for (int puid : Instance->Equipped)
        Append(oids, GetEnableOptions(puid));
    return oids;
}

std::string PetData::GetSaveFilePath(int slotNum) {
    return Loadouts::PathOf("/pet", slotNum);
}

// Writes the equipped list as it stands. With slot CurrentSet this leaves the set waiting for the
// next battle start.
void PetData::SaveEquipmentState(int slotNum) const {
    JData::_SaveJsonFile(GetSaveFilePath(slotNum), PetEquippedIds{Equipped}, true, false, false);
}

// Ids come back with their zeros, so positions still match the places on the screen.
std::optional<std::vector<int>> PetData::LoadPresetIdList(int idx) const {
    const std::optional<PetEquippedIds> preset = ReadPreset(idx);
    return preset ? std::optional(preset->ids) : std::nullopt;
}

// Zeros are dropped here, so an empty result can mean a missing file, an unreadable one or a
// preset with no pets.
std::vector<int> PetData::FindEquippedIdInSlotAll(int slotNum) const {
    return Where(TryReadPreset(slotNum).value_or(PetEquippedIds()).ids, [](int puid) { return puid != 0; });
}

// A missing preset keeps its entry as an empty optional, so that the index in the result is the
// slot number.
std::vector<std::optional<PetEquippedIds>> PetData::LoadEquipmentStates() const {
    std::vector<std::optional<PetEquippedIds>> presets;
    for (int slot = 0; slot < PresetCount; ++slot)
        presets.push_back(TryReadPreset(slot));
    return presets;
}

// The search reads through LoadPresetIdList, so an unreadable preset that it reaches throws out of
// this method.
int PetData::GetCurEquipmentStateWithSaveFileIdx() const {
    return Loadouts::FindMatchingPreset(Equipped, [this](int slot) { return LoadPresetIdList(slot); });
}

// Covers the numbered presets only; the current-set file has its own removal below.
void PetData::DeleteLocalDataAll() const {
    for (int slot = 0; slot < PresetCount; ++slot)
        JData::DeleteFile(GetSaveFilePath(slot));
}

// Presets are handled one at a time, so those deleted before an unreadable one throws stay
// deleted.
void PetData::CheckEquipmentData() const {
    for (int slot = 0; slot < PresetCount; ++slot)
        if (const auto preset = ReadPreset(slot); preset && !OwnsAll(*this, preset->ids))
            JData::DeleteFile(GetSaveFilePath(slot));
}

// Equipped changes only when the whole preset is owned; a missing file or one unowned pet leaves
// it as it was.
void PetData::UpdateEquipmentStateWithSaveFile(int slotNum) {
    const std::optional<PetEquippedIds> preset = ReadPreset(slotNum);
    if (!preset) return;
    if (OwnsAll(*this, preset->ids)) {
        // Emptied places are not carried over: {0, 12} equips {12}.
        Equipped = Where(preset->ids, [](int puid) { return puid != 0; });
    } else {
        Log::Warning("no puid in pet local file puid = " + Join(",", preset->ids));
        // This drops the set waiting to be sent, not the preset that failed; CheckEquipmentData is
        // what deletes presets.
        RemoveEquipmentChangedStateFile();
    }
}

std::optional<std::vector<int>> PetData::GetChangedEquippedList(bool removeFile) const {
    const std::optional<PetEquippedIds> set = TryReadPreset(CurrentSet);
    const std::optional<std::vector<int>> puids = set ? std::optional(set->ids) : std::nullopt;
    // The ids are already in memory, so the file can go. It goes even when it could not be read,
    // and the caller then gets none.
    if (removeFile) RemoveEquipmentChangedStateFile();
    return puids;
}

void PetData::RemoveEquipmentChangedStateFile() const {
    JData::DeleteFile(GetSaveFilePath(CurrentSet));
}
