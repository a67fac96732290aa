// The game's log lines. Plain lines and warnings are always written. Category lines are written only in a scene that
// carries a JLog, whose switch list can silence single categories. A message without arguments is written as it is.
#pragma once

#include "base/data/Enum.h"
#include "base/text/Format.h"
#include "game/framework/Singleton.h"

ENUM(LogCategory, Warning, Error, Table, Card, Action, Replay, Count)

struct EnableLog {
    LogCategory category = LogCategory::Warning;
    bool enable = false;
};

class JLog : public Singleton<JLog> {
public:
    using LogCategory = ::LogCategory;

    // The first entry of a category decides; a category without one is enabled.
    std::vector<EnableLog> enableLogs;

    bool IsEnableCategory(LogCategory category) const;

    template <class... Args>
    static void Simple(std::string_view format, const Args&... args) {
        ::Log::Info(Compose(format, args...));
    }
    // The line ends with the object's place in the scene.
    template <class... Args>
    static void Simple(const SceneObject& context, std::string_view format, const Args&... args) {
        Simple(WithContext(Compose(format, args...), context));
    }
    // Any of the above, written only when `checker` is true.
    template <class Bool, class... Rest>
        requires std::is_same_v<Bool, bool>
    static void Simple(Bool checker, const Rest&... rest) {
        if (checker) Simple(rest...);
    }

    template <class... Args>
    static void Warning(std::string_view format, const Args&... args) {
        ::Log::Warning(Compose(format, args...));
    }

    template <class... Args>
    static void Log(LogCategory category, std::string_view format, const Args&... args) {
        if (Instance && Instance->IsEnableCategory(category)) Simple("[{0}] {1}", category, Compose(format, args...));
    }
    template <class... Args>
    static void Log(LogCategory category, const SceneObject& context, std::string_view format, const Args&... args) {
        Log(category, WithContext(Compose(format, args...), context));
    }

    // "[1,2,3]"
    template <class List>
    static std::string ToString(const List& list) {
        return "[" + Join(",", list) + "]";
    }

private:
    template <class... Args>
    static std::string Compose(std::string_view format, const Args&... args) {
        return sizeof...(args) == 0 ? std::string(format) : Format(format, args...);
    }
    static std::string WithContext(const std::string& message, const SceneObject& context);
};
