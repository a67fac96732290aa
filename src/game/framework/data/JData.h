// The small records that the game keeps on the device, one to a file in the persistent data folder: options, presets,
// marks, runs to continue. A file is one string in the [MS-NRBF] format, holding the record's JSON, usually enciphered.
//
//     JData::_SaveJsonFile(JData::PathOf("/option"), option, true, true);
//     option = JData::TryLoadJsonFile<OptionData>(JData::PathOf("/option"), true, true).value_or(OptionData());
#pragma once

#include "game/framework/data/Json.h"

#include <functional>
#include <stdexcept>

namespace Common {

class JData {
public:
    // Of a name such as "/option".
    static std::string PathOf(std::string_view name);

    template <class T>
    static void _SaveJsonFile(const std::string& path, const T& obj, bool encrypt, bool useSoftKey = false,
                              bool pretty = false) {
        WriteString(path, Json::ToJson(obj, encrypt, useSoftKey, pretty));
    }

    // Nothing when there is no such file. Throws when the file is damaged or was written under another pass phrase,
    // and when it reads but holds what the game never writes, such as an index past a list or a negative amount:
    // `isSound` tells (base/data/Bounds.h has the usual checks), so that such a file takes the unreadable one's path.
    template <class T>
    static std::optional<T> _LoadJsonFile(const std::string& path, bool decrypt, bool useSoftKey = false,
                                          const std::function<bool(const T&)>& isSound = {}) {
        if (!IsExistsFile(path)) return std::nullopt;
        T record = Json::FromJson<T>(ReadString(path), decrypt, useSoftKey);
        if (isSound && !isSound(record)) throw std::out_of_range("it holds values out of range");
        return record;
    }

    // For an owner that can start afresh: a file that cannot be read, or that `isSound` refuses, is logged and counts
    // as missing.
    template <class T>
    static std::optional<T> TryLoadJsonFile(const std::string& path, bool decrypt, bool useSoftKey = false,
                                            const std::function<bool(const T&)>& isSound = {}) {
        try {
            return _LoadJsonFile<T>(path, decrypt, useSoftKey, isSound);
        } catch (const std::exception& problem) {
            LogUnreadable(path, problem);
            return std::nullopt;
        }
    }

    static bool IsExistsFile(const std::string& path);
    // A missing file is no error.
    static void DeleteFile(const std::string& path);
    // Empties the persistent data folder but for one file, such as "option". Subfolders stay.
    static void DeleteAllFile(std::string_view exceptFileName = {});

    // Tells the player that a save is not kept because the disk is full (ENOSPC) or its folder may not be written
    // (EROFS): once, until a save is kept again. Returns whether the player could be told. While empty, the log alone
    // says so.
    static inline bool (*TellRefusedSave)(int error) = nullptr;

private:
    static void WriteString(const std::string& path, std::string_view text);
    static std::string ReadString(const std::string& path);
    static void LogUnreadable(const std::string& path, const std::exception& problem);
};

} // namespace Common
