// The game's save files as they lie on the device: the serialization frame, the cipher, then the record's JSON. A file
// that cannot be read counts as missing, so the reader must only ever throw.
//
// The first byte chooses how the rest is used: as a whole file (odd), or as the JSON inside a well-formed, enciphered
// file (even), so that the record reader is reached without the fuzzer having to find the cipher.
#include "base/BuildInfo.h"
#include "base/data/OrderedMap.h"
#include "base/data/Shared.h"
#include "base/files/Files.h"
#include "base/files/Settings.h"
#include "engine/platform/Application.h"
#include "fuzz/Quiet.h"
#include "game/chat/ChatData.h"
#include "game/framework/data/JData.h"
#include "game/framework/data/JSecurity.h"

#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <unistd.h>

namespace {

// Every kind of field that a record can hold.
struct EveryField {
    bool truth = false;
    int whole = 0;
    int64_t wide = 0;
    float single = 0;
    double real = 0;
    std::string text;
    Vec2 point;
    Vec3 space;
    Vec2Int cell;
    Color tint;
    Value raw;
    std::vector<int> numbers;
    std::vector<bool> marks;
    std::optional<ChatData> maybe;
    Shared<ChatData> shared;
    OrderedMap<std::string, int> counts;
    OrderedMap<int, std::vector<ChatData>> nested;
};
RECORD(EveryField, truth, whole, wide, single, real, text, point, space, cell, tint, raw, numbers, marks, maybe, shared,
       counts, nested)

std::string path;

std::string Frame(const std::string& payload) {
    // As JData writes it: the header and string object, the length seven bits to a byte, the text, the end mark.
    std::string bytes("\x00\x01\0\0\0\xFF\xFF\xFF\xFF\x01\0\0\0\0\0\0\0\x06\x01\0\0\0", 22);
    for (size_t length = payload.size();; length >>= 7) {
        bytes += char(length > 0x7F ? (length & 0x7F) | 0x80 : length);
        if (length <= 0x7F) break;
    }
    return bytes + payload + char(0x0B);
}

void Store(const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(bytes.data(), std::streamsize(bytes.size()));
}

template <class T>
void Load() {
    using Common::JData;
    (void)JData::TryLoadJsonFile<T>(path, true, true);
    (void)JData::TryLoadJsonFile<T>(path, false);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::SilenceLog();
    Settings::LoadDefaults(Files::Join(BuildInfo::ContentFolder, "settings.ini"));
    const std::string folder = "/tmp/lumentale-fuzz-" + std::to_string(getpid());
    Application::SetPersistentDataPath(folder);
    path = Common::JData::PathOf("/record");
    Files::Write(path, "");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const std::string rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    if (data[0] % 2) {
        Store(rest);
    } else {
        const std::string key = Common::JSecurity::_GetSoftKey(), enciphered = Common::JSecurity::_Encrypt(rest, key);
        if (Common::JSecurity::_Decrypt(enciphered, key) != rest) throw std::logic_error("the cipher loses bytes");
        Store(Frame(enciphered));
    }
    Load<ChatOptionData>();
    Load<EveryField>();
    return 0;
}
