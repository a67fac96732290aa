// The small records that the game keeps on the device, one to a file in the persistent data folder: options, presets,
// marks, runs to continue. A file is one string in the [MS-NRBF] format, holding the record's JSON, usually enciphered.
//
//     JData::_SaveJsonFile(JData::PathOf("/option"), option, true, true);
//     option = JData::TryLoadJsonFile<OptionData>(JData::PathOf("/option"), true, true).value_or(OptionData());
#pragma once

#include "game/framework/data/Json.h"

#include <algorithm>
#include <functional>
#include <span>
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
    // `isSound` tells whether a record that reads holds only what the game writes (base/data/Bounds.h has the usual
    // checks). What the game can never write costs only the members that hold it, which take a new record's values
    // while the rest stays as stored (HoldMembers). A record that no such mending makes sound throws, and so takes the
    // unreadable file's path.
    template <class T>
    static std::optional<T> _LoadJsonFile(const std::string& path, bool decrypt, bool useSoftKey = false,
                                          const std::function<bool(const T&)>& isSound = {}) {
        if (!IsExistsFile(path)) return std::nullopt;
        T record = Json::FromJson<T>(ReadString(path), decrypt, useSoftKey);
        if (isSound && !isSound(record)) HoldMembers(path, record, isSound);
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
    // The members at fault are those that fail the check on a new record of their own, or any member where a new record
    // fails too, as a run's file does without its run. One of them starting afresh is tried first, so that a member
    // that is sound only beside another, as a list of items beside their kinds, stays with it; then all of them. A
    // file whose rest would hold no more than a new record, as a list of worn ids beside its always empty one, is
    // refused whole: it would stand for a choice that the player never made.
    template <class T>
    static void HoldMembers(const std::string& path, T& record, const std::function<bool(const T&)>& isSound) {
        if constexpr (Record<T>) {
            const T fresh{};
            const bool isFreshSound = isSound(fresh);
            std::vector<const Field*> atFault;
            for (const Field& field : FieldsOf(&record)) {
                T alone = fresh;
                field.Type->Copy(field.In(&alone), field.In(&record));
                if (!isFreshSound || !isSound(alone)) atFault.push_back(&field);
            }
            const auto holdsMore = [&fresh](const T& kept, const Field& field) {
                return field.Type->Write(field.In(&kept)) != field.Type->Write(field.In(&fresh));
            };
            const auto startAfresh = [&](std::span<const Field* const> fields) {
                T kept = record;
                std::vector<std::string> names;
                for (const Field* field : fields) {
                    field->Type->Copy(field->In(&kept), field->In(&fresh));
                    names.emplace_back(field->Name);
                }
                const auto more = [&](const Field& field) { return holdsMore(kept, field); };
                if (!isSound(kept) || !std::ranges::any_of(FieldsOf(&kept), more)) return false;
                LogSetBack(path, names);
                record = std::move(kept);
                return true;
            };
            for (const Field* field : atFault)
                if (startAfresh({&field, 1})) return;
            if (isFreshSound && atFault.size() > 1 && startAfresh(atFault)) return;
        }
        throw std::out_of_range("it holds values out of range");
    }

    static void LogSetBack(const std::string& path, const std::vector<std::string>& members);
    static void WriteString(const std::string& path, std::string_view text);
    static std::string ReadString(const std::string& path);
    static void LogUnreadable(const std::string& path, const std::exception& problem);
};

} // namespace Common
