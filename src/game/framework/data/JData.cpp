#include "game/framework/data/JData.h"

#include "base/Hooks.h"
#include "base/Log.h"
#include "base/StaticReset.h"
#include "base/files/Files.h"
#include "base/text/Format.h"
#include "engine/platform/Application.h"

#include <cerrno>
#include <system_error>

namespace Common {
namespace {

using namespace std::string_view_literals;

// The serialization header (root object 1, no headers, version 1.0), then the start of string object 1.
constexpr std::string_view Preamble = "\x00\x01\0\0\0\xFF\xFF\xFF\xFF\x01\0\0\0\0\0\0\0"
                                      "\x06\x01\0\0\0"sv;
constexpr char MessageEnd = 0x0B;
// No record comes near this; a larger file is not ours, and is not worth reading into memory.
constexpr int64_t LargestFile = 16 << 20;

// A length is written seven bits to a byte, lowest first, with the high bit set on all but the last.
constexpr int GroupBits = 7, MostGroups = 5;
constexpr uint8_t GroupMask = 0x7F, MoreFollows = 0x80;

std::string EncodeLength(size_t length) {
    std::string bytes;
    for (; length > GroupMask; length >>= GroupBits)
        bytes += char(length | MoreFollows);
    return bytes + char(length);
}

std::optional<size_t> TakeLength(std::string_view& bytes) {
    size_t length = 0;
    for (int group = 0; group < MostGroups && !bytes.empty(); ++group) {
        const uint8_t byte = bytes.front();
        bytes.remove_prefix(1);
        length |= size_t(byte & GroupMask) << group * GroupBits;
        if (!(byte & MoreFollows)) return length;
    }
    return std::nullopt;
}

// Whether the player has heard of a refused save since the last one that was kept.
bool toldOfRefusal = false;
STATIC_RESET(toldOfRefusal = false)

// ENOSPC for a disk without room, EROFS for a file or folder that may not be written, or 0.
int RefusalOf(const std::exception& problem) {
    const auto* system = dynamic_cast<const std::system_error*>(&problem);
    if (!system || system->code().category() != std::generic_category()) return 0;
    switch (system->code().value()) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return ENOSPC;
    case EROFS:
    case EACCES:
    case EPERM: return EROFS;
    default: return 0;
    }
}

} // namespace

std::string JData::PathOf(std::string_view name) {
    return Files::Join(Application::PersistentDataPath(), name);
}

bool JData::IsExistsFile(const std::string& path) {
    return Files::Exists(path) && !Files::IsFolder(path);
}

void JData::DeleteFile(const std::string& path) {
    if (IsExistsFile(path)) Files::Remove(path);
}

void JData::DeleteAllFile(std::string_view exceptFileName) {
    for (const std::string& path : Files::List(Application::PersistentDataPath()))
        if (Files::Name(path) != exceptFileName) Files::Remove(path);
}

void JData::WriteString(const std::string& path, std::string_view text) {
    // What is saved here the device can do without: on a full disk the old file stays, and the game plays on. The
    // player hears of it, as of every call that the server's full disk refuses.
    try {
        Files::Write(path, std::string(Preamble).append(EncodeLength(text.size())).append(text) + MessageEnd);
        toldOfRefusal = false;
    } catch (const std::exception& problem) {
        Log::Warning(Format("the save is not kept: {0}", problem.what()));
        const int error = RefusalOf(problem);
        if (error && !toldOfRefusal &&
            HOOK_IS_FILLED(JData::TellRefusedSave, "BackendPopups.cpp", "the player is not told"))
            toldOfRefusal = TellRefusedSave(error);
    }
}

std::string JData::ReadString(const std::string& path) {
    if (Files::Size(path) > LargestFile) Fail("{0} is too large to be a save file", path);
    const std::string bytes = Files::Read(path);
    if (!bytes.starts_with(Preamble)) Fail("{0} is not a save file", path);

    std::string_view rest = std::string_view(bytes).substr(Preamble.size());
    const std::optional<size_t> length = TakeLength(rest);
    if (!length || *length >= rest.size() || rest[*length] != MessageEnd) Fail("{0} is cut short or damaged", path);
    return std::string(rest.substr(0, *length));
}

void JData::LogSetBack(const std::string& path, const std::vector<std::string>& members) {
    Log::Warning(Format("the save file {0} holds what the game never writes in {1}, which start afresh", path,
                        Join(", ", members)));
}

void JData::LogUnreadable(const std::string& path, const std::exception& problem) {
    Log::Warning(Format("ignoring the unreadable save file {0}: {1}", path, problem.what()));
}

} // namespace Common
