/*
 * Turns slot numbers into file paths and lists of ids into EquippedIds files, and back. Both
 * readers hand the caller's check to the loader wrapped by HoldsSoundIds, and IdsIn unpacks what
 * comes back, so a missing file reaches the caller as nullopt and not as an empty list.
 */
#include "game/player/Loadouts.h"

#include "base/Log.h"
#include "base/text/Format.h"
#include "game/framework/data/JData.h"
#include "game/framework/data/Tables.h"
#include "game/player/equipment/EquippedIds.h"
#include "game/player/options/JOption.h"
#include "rules/items/EquipmentRules.h"

RECORD(EquippedIds, ids, uids)

using Common::JData;

namespace Loadouts {
namespace {

std::optional<std::vector<std::string>> IdsIn(const std::optional<EquippedIds>& file) {
    return file ? std::optional(file->ids) : std::nullopt;
}

// The check is copied into the returned function, so it may outlive the caller's. An empty one
// accepts everything; calling it would throw.
std::function<bool(const EquippedIds&)> HoldsSoundIds(const IdsCheck& isSound) {
    return [isSound](const EquippedIds& file) { return !isSound || isSound(file.ids); };
}

} // namespace

// With "/co", the current set ends in "/co" and slot 2 in "/co2".
std::string PathOf(std::string_view name, int slotNum) {
    return JData::PathOf(name) + (slotNum == CurrentSet ? "" : ToText(slotNum));
}

void WriteIds(const std::string& path, const std::vector<std::string>& ids) {
    JData::_SaveJsonFile(path, EquippedIds{ids, {}}, true, false, false);
}

std::optional<std::vector<std::string>> ReadIds(const std::string& path, const IdsCheck& isSound) {
    return IdsIn(JData::_LoadJsonFile<EquippedIds>(path, true, false, HoldsSoundIds(isSound)));
}

std::optional<std::vector<std::string>> TryReadIds(const std::string& path, const IdsCheck& isSound) {
    return IdsIn(JData::TryLoadJsonFile<EquippedIds>(path, true, false, HoldsSoundIds(isSound)));
}

int SelectedPreset() {
    return JOption::Instance->Option.equippedPresetIdx;
}

std::vector<int> HeroIds() {
    std::vector<int> ids;
    for (const TableRow& hero : Tables::Get("hero"))
        ids.push_back(hero.Id());
    return ids;
}

// WornByHeroes leaves out the whole hero when this is false, not just the surplus items.
bool CanSave(int wornCount) {
    if (wornCount <= EquipmentRules::PartCount) return true;
    Log::Warning("can not save equipment state");
    return false;
}

} // namespace Loadouts
