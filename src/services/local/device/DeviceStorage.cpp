#include "services/local/device/DeviceStorage.h"

#include "base/Log.h"
#include "base/files/Files.h"
#include "base/text/Format.h"
#include "base/time/Clock.h"

#include <cerrno>
#include <filesystem>
#include <system_error>

namespace {

constexpr std::string_view ValuesFile = "device.json";

// Returns the error number of what failed, or 0.
template <class Work>
int TryOnDisk(const std::string& folder, Work work) {
    if (folder.empty()) return 0;
    try {
        work();
    } catch (const std::system_error& error) {
        Log::Warning(Format("[device] {0}", error.what()));
        return error.code().category() == std::generic_category() ? error.code().value() : EIO;
    } catch (const std::exception& error) {
        Log::Warning(Format("[device] {0}", error.what()));
        return EIO;
    }
    return 0;
}

void DropOlderHalf(const std::string& path) {
    const std::string log = Files::Read(path);
    Files::Write(path, log.substr(log.find('\n', log.size() / 2) + 1), Files::Durability::Cached);
}

} // namespace

DeviceStorage::DeviceStorage(std::string path) : folder(std::move(path)) {
    TryOnDisk(folder, [this] {
        Files::MakeFolder(folder);
        // The kept user's session token lies here. A folder whose permissions cannot be set, as one that another user
        // owns or a read-only one, is read all the same: without it the player would lose the session.
        std::error_code refused;
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all, refused);
        if (refused) Log::Warning(Format("[device] cannot keep {0} to this user: {1}", folder, refused.message()));
        Files::RemoveDrafts(folder);
    });
    TryOnDisk(folder, [this] {
        const std::optional<std::string> stored = Files::TryRead(Files::Join(folder, ValuesFile));
        isRead = true;
        // What does not parse, or is not the object of values, is lost already and makes room for what comes.
        const std::optional<Value> parsed = Value::TryParse(stored.value_or("{}"));
        if (!parsed || !parsed->IsObject()) Fail("{0} is damaged, and what it kept is lost", ValuesFile);
        values = *parsed;
    });
}

int DeviceStorage::Set(std::string_view key, const Value& value) {
    values.Set(key, value);
    return TryOnDisk(folder, [this] {
        if (!isRead) Fail("{0} could not be read, so it is not written over", ValuesFile);
        Files::Write(Files::Join(folder, ValuesFile), values.ToIndentedJson());
    });
}

void DeviceStorage::AppendToLog(std::string_view name, std::string_view line) const {
    TryOnDisk(folder, [&] {
        const std::string path = Files::Join(folder, name);
        Files::Append(path, Format("{0:yyyy-MM-dd HH:mm:ss} {1}\n", Clock::UtcNow(), line));
        if (Files::Size(path) > MaxLogBytes) DropOlderHalf(path);
    });
}
