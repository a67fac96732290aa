// The items that the player has not looked at yet, by id, kept in a file of their own: their icons show a "new" mark,
// and the lobby's badge on the equipment button shows while there are any. Equipment and costumes each keep theirs.
// Adding one does not save it.
#pragma once

#include "engine/scene/Callback.h"

#include <string>
#include <vector>

class NewItemMarks {
public:
    // Raised once marks are cleared, with whether any are left: the lobby's badge on the equipment button follows it.
    static Event<bool> Cleared;

    std::vector<std::string> NewEquipments;

    void AddNewEquipmentState(const std::string& id);
    bool HasNewEquipment() const { return !NewEquipments.empty(); }
    void ClearNewEquipmentState();
    void SaveNewEquipmentState() const;
    void LoadNewEquipmentState();

protected:
    // `file` names the file in the data folder.
    explicit NewItemMarks(const char* file) : file(file) {}

private:
    std::string Path() const;

    const char* file;
};
