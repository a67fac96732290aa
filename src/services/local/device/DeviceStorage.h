#pragma once

#include "base/data/Value.h"

#include <string>

// What the local services keep on this machine: a few values and some logs. It lies outside the game's own folder,
// which the game may wipe. Without a folder nothing is kept. A failing disk is logged and stops nothing, and values
// that could not be read are never written over.
class DeviceStorage {
public:
    static constexpr int64_t MaxLogBytes = 256 * 1024;

    explicit DeviceStorage(std::string folder);

    Value Get(std::string_view key) const { return values[key]; }
    // Returns the system's reason when the disk refused the value, which then lasts only for this run: ENOSPC for a
    // full disk, EROFS for a folder that may not be written, another error number, or 0 once kept.
    int Set(std::string_view key, const Value& value);

    // Adds a line with the time. A log that has grown past MaxLogBytes loses its older half.
    void AppendToLog(std::string_view name, std::string_view line) const;

private:
    std::string folder;
    Value values = Value::Object();
    bool isRead = false;
};
