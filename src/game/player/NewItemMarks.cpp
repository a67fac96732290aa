/*
 * Keeps the unseen-item ids in memory and carries them to and from one file through Loadouts.
 * Adding changes the list alone, so a mark lasts beyond the session once SaveNewEquipmentState has
 * run.
 */
#include "game/player/NewItemMarks.h"

#include "base/StaticReset.h"
#include "base/data/Bounds.h"
#include "base/data/Lists.h"
#include "game/framework/data/JData.h"
#include "game/player/Loadouts.h"

using Common::JData;

Event<bool> NewItemMarks::Cleared;
STATIC_RESET(NewItemMarks::Cleared.RemoveAll())

std::string NewItemMarks::Path() const {
    return Loadouts::PathOf(file);
}

void NewItemMarks::AddNewEquipmentState(const std::string& id) {
    NewEquipments.push_back(id);
}

void NewItemMarks::ClearNewEquipmentState() {
    NewEquipments.clear();
    // Without this the cleared marks would return with the next load.
    JData::DeleteFile(Path());
    // Raised last, so that listeners get false and find the list already empty.
    Cleared(HasNewEquipment());
}

void NewItemMarks::SaveNewEquipmentState() const {
    Loadouts::WriteIds(Path(), NewEquipments);
}

// As the marks are written: each item once, by its id. Another mark costs only itself.
void NewItemMarks::LoadNewEquipmentState() {
    const auto isMark = [](const std::string& id) { return !id.empty(); };
    // A missing or unreadable file leaves the marks as they are.
    if (const auto ids = Loadouts::TryReadIds(Path())) Append(NewEquipments, SoundEntries(*ids, isMark));
}
