/*
 * Declares the interface for registering channels, asking for permission and scheduling or
 * cancelling reminders; a notification does not name its channel, so Schedule takes the channel's
 * id beside it.
 */
#pragma once

#include <cstdint>
#include <string>

struct NotificationChannel {
    std::string Id;
    std::string Name;
    std::string Description;
    bool HighImportance = false;
    bool ShownOnLockScreen = false;
};

struct Notification {
    std::string Title;
    std::string Text;
    // An absolute time, not a delay: an hour from now is the current time plus 3,600,000.
    int64_t FireAt = 0; // epoch milliseconds
    std::string LargeIcon;
    std::string SmallIcon;
    uint32_t AccentRgba = 0;
};

// Reminders that the device shows while the game is not running.
class NotificationService {
public:
    virtual ~NotificationService() = default;

    virtual void Initialize() = 0;
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    virtual void RequestPermission(const std::string& permission) = 0;
    virtual void Schedule(const Notification& notification, const std::string& channelId) = 0;
    virtual void CancelAll() = 0;
};
