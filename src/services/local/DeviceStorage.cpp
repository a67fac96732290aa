/*
 * Keeps the device's values in memory, mirrors them to one JSON file and appends to logs beside
 * it. Disk work goes through TryOnDisk, which turns an exception into a warning and does nothing
 * when the folder is empty.
 */
#include "services/local/DeviceStorage.h"

#include "base/Clock.h"
#include "base/Files.h"
#include "base/Format.h"
#include "base/Log.h"

#include <filesystem>

namespace {

constexpr std::string_view ValuesFile = "device.json";

template <class Work>
void TryOnDisk(const std::string& folder, Work work) {
    if (folder.empty()) return;
    try {
        work();
    } catch (const std::exception& error) {
        Log::Warning(Format("[device] {0}", error.what()));
    }
}

void DropOlderHalf(const std::string& path) {
    const std::string log = Files::Read(path);
    // Cuts at a line end: with 12 bytes and newlines at 3, 7 and 11, the search from 6 finds 7 and
    // the last line stays. If none is found, npos + 1 is 0 and the whole log stays.
    Files::Write(path, log.substr(log.find('\n', log.size() / 2) + 1), Files::Durability::Cached);
}

} // namespace

DeviceStorage::DeviceStorage(std::string path) : folder(std::move(path)) {
    TryOnDisk(folder, [this] {
        // The kept user's session token lies here.
        Files::MakeFolder(folder);
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all);

        const Value stored = Value::Parse(Files::TryRead(Files::Join(folder, ValuesFile)).value_or("{}"));
        if (stored.IsObject()) values = stored;
    });
}

void DeviceStorage::Set(std::string_view key, const Value& value) {
    // Memory comes first, so the value holds for this run even if the write fails.
    values.Set(key, value);
    TryOnDisk(folder, [this] { Files::Write(Files::Join(folder, ValuesFile), values.ToIndentedJson()); });
}

void DeviceStorage::AppendToLog(std::string_view name, std::string_view line) const {
    TryOnDisk(folder, [&] {
        const std::string path = Files::Join(folder, name);
        Files::Append(path, Format("{0:yyyy-MM-dd HH:mm:ss} {1}\n", Clock::UtcNow(), line));
        if (Files::Size(path) > MaxLogBytes) DropOlderHalf(path);
    });
}
