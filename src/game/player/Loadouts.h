// The local files in which equipment, pets and costumes remember what the hero takes into battle. They are enciphered
// with the pass phrase of the login reply, so they can be read only after login.
#pragma once

#include "base/data/Lists.h"
#include "game/player/Inventory.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Loadouts {

constexpr int PresetCount = 5;
// The slot of the set that waits to be sent with the next battle start.
constexpr int CurrentSet = -1;

// `name` in the data folder, followed by the slot's number unless it is the current set.
std::string PathOf(std::string_view name, int slotNum = CurrentSet);

// Files of EquippedIds. ReadIds throws on an unreadable file, and on one whose ids `isSound` refuses; TryReadIds logs
// either and takes it for missing.
using IdsCheck = std::function<bool(const std::vector<std::string>&)>;
void WriteIds(const std::string& path, const std::vector<std::string>& ids);
std::optional<std::vector<std::string>> ReadIds(const std::string& path, const IdsCheck& isSound = {});
std::optional<std::vector<std::string>> TryReadIds(const std::string& path, const IdsCheck& isSound = {});

int SelectedPreset();
std::vector<int> HeroIds();
// Logs a warning when a hero wears more than he has parts for.
bool CanSave(int wornCount);

// What the heroes wear, hero by hero, as it goes into a file.
template <class Record>
Inventory::List<Record> WornByHeroes(const Inventory::List<Record>& list) {
    Inventory::List<Record> all;
    for (int hid : HeroIds()) {
        const Inventory::List<Record> worn = Inventory::WornBy(list, hid);
        if (CanSave(Count(worn))) Append(all, worn);
    }
    return all;
}

// The preset that holds `worn`, or -1. The selected preset is preferred, and only has to begin with what is worn.
// `read` gives the ids of a slot, or nothing when it has no file.
template <class Id, class Read>
int FindMatchingPreset(const std::vector<Id>& worn, Read read) {
    const auto leadingWorn = [&worn](const std::vector<Id>& ids) {
        const int firstOther = FindIndex(ids, [&worn](const Id& id) { return !Contains(worn, id); });
        return firstOther >= 0 ? firstOther : Count(ids);
    };
    const int selected = SelectedPreset();
    if (const auto ids = read(selected); ids && leadingWorn(*ids) == Count(worn)) return selected;
    for (int slot = 0; slot < PresetCount; ++slot) {
        const std::vector<Id> ids = read(slot).value_or(std::vector<Id>());
        if (Count(ids) == Count(worn) && leadingWorn(ids) == Count(worn)) return slot;
    }
    return -1;
}

} // namespace Loadouts
