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

    // Nothing when there is no such file. Throws when the file is damaged or was written under another pass phrase.
    template <class T>
    static std::optional<T> _LoadJsonFile(const std::string& path, bool decrypt, bool useSoftKey = false) {
        if (!IsExistsFile(path)) return std::nullopt;
        return Json::FromJson<T>(ReadString(path), decrypt, useSoftKey);
    }

    // For an owner that can start afresh: a file that cannot be read is logged and counts as missing. So does one that
    // reads but holds what its readers cannot take, such as an index past a list: `isSound` tells, once, here.
    template <class T>
    static std::optional<T> TryLoadJsonFile(const std::string& path, bool decrypt, bool useSoftKey = false,
                                            const std::function<bool(const T&)>& isSound = {}) {
        try {
            std::optional<T> record = _LoadJsonFile<T>(path, decrypt, useSoftKey);
            if (record && isSound && !isSound(*record)) throw std::out_of_range("it holds values out of range");
            return record;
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

private:
    static void WriteString(const std::string& path, std::string_view text);
    static std::string ReadString(const std::string& path);
    static void LogUnreadable(const std::string& path, const std::exception& problem);
};

} // namespace Common
