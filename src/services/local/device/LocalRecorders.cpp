/*
 * Records analytics, breadcrumbs and reminders as lines of text. Each goes through a Journal,
 * which keeps the latest lines in memory and appends every line to a log in DeviceStorage.
 * Analytics drops what comes while it is disabled, whereas the crash log holds it back.
 */
#include "services/local/device/LocalRecorders.h"

#include "base/text/Format.h"
#include "base/time/DateTime.h"
#include "services/local/device/DeviceStorage.h"

#include <utility>

namespace {

void KeepRecent(std::vector<std::string>& lines, const std::string& line) {
    constexpr size_t MaxLines = 100;
    // Lines come one at a time, so the size never passes 100: the 101st pushes out the first.
    if (lines.size() == MaxLines) lines.erase(lines.begin());
    lines.push_back(line);
}

} // namespace

void Journal::Write(const std::string& line) {
    KeepRecent(recent, line);
    storage.AppendToLog(name, line);
}

void LocalAnalytics::SetUserProperty(const std::string& name, const std::string& value) {
    if (isEnabled) Lines.Write(Format("property {0} {1}", name, value));
}

void LocalAnalytics::LogEvent(const std::string& name, const Value& parameters) {
    if (isEnabled) Lines.Write("event " + name + (parameters.IsNull() ? "" : " " + parameters.ToJson()));
}

void LocalCrashLog::SetCollectionEnabled(bool enabled) {
    isEnabled = enabled;
    // The list is emptied before the loop because Log adds to it again when enabled is false.
    for (const std::string& line : std::exchange(heldBack, {}))
        Log(line);
}

void LocalCrashLog::Log(const std::string& line) {
    isEnabled ? Lines.Write(line) : KeepRecent(heldBack, line);
}

void LocalNotifications::Schedule(const Notification& notification, const std::string& channelId) {
    Scheduled.push_back(notification);
    lines.Write(Format("{0} at {1:yyyy-MM-dd HH:mm}: {2}", channelId, DateTime::FromUnixMs(notification.FireAt),
                       notification.Text));
}

void LocalNotifications::CancelAll() {
    // Nothing is written when no reminder was scheduled.
    if (!std::exchange(Scheduled, {}).empty()) lines.Write("cancelled all");
}
