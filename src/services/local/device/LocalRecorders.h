#pragma once

#include "services/AnalyticsService.h"
#include "services/CrashLogService.h"
#include "services/NotificationService.h"

#include <vector>

class DeviceStorage;

// A log file of the device, with its latest lines at hand.
class Journal {
public:
    Journal(const DeviceStorage& storage, std::string name) : storage(storage), name(std::move(name)) {}

    void Write(const std::string& line);
    const std::vector<std::string>& Recent() const { return recent; }

private:
    const DeviceStorage& storage;
    std::string name;
    std::vector<std::string> recent;
};

// Writes events to analytics.log, as "event NAME PARAMETERS" and "property NAME VALUE".
class LocalAnalytics final : public AnalyticsService {
public:
    explicit LocalAnalytics(const DeviceStorage& storage) : Lines(storage, "analytics.log") {}

    void SetCollectionEnabled(bool enabled) override { isEnabled = enabled; }
    void SetUserId(const std::string& userId) override { SetUserProperty("user_id", userId); }
    void SetUserProperty(const std::string& name, const std::string& value) override;
    void LogEvent(const std::string& name, const Value& parameters) override;

    Journal Lines;

private:
    bool isEnabled = false;
};

// Writes breadcrumbs to crash.log as they come, so that they outlive a crash. Those left before collection is switched
// on are written then.
class LocalCrashLog final : public CrashLogService {
public:
    explicit LocalCrashLog(const DeviceStorage& storage) : Lines(storage, "crash.log") {}

    void SetCollectionEnabled(bool enabled) override;
    void SetUserId(const std::string& userId) override { Log("[user] " + userId); }
    void Log(const std::string& line) override;

    Journal Lines;

private:
    bool isEnabled = false;
    std::vector<std::string> heldBack;
};

// A desktop has nothing to show reminders while the game is closed, so they are noted in notifications.log.
class LocalNotifications final : public NotificationService {
public:
    explicit LocalNotifications(const DeviceStorage& storage) : lines(storage, "notifications.log") {}

    void Initialize() override {}
    void RegisterChannel(const NotificationChannel& channel) override { Channels.push_back(channel); }
    void RequestPermission(const std::string&) override {}
    void Schedule(const Notification& notification, const std::string& channelId) override;
    void CancelAll() override;

    std::vector<NotificationChannel> Channels;
    std::vector<Notification> Scheduled;

private:
    Journal lines;
};
