// Reports what players do to the analytics service. The first argument of each call is the event's key for an
// install-attribution service; none is wired up, so the event goes out by its name alone.
#pragma once

#include <string>
#include <string_view>

namespace Common {

class OrvikLogger {
public:
    static void Event(std::string_view key, const std::string& eventName, bool send = true);
    // With the one parameter "v".
    static void Event(std::string_view key, const std::string& eventName, int value, bool send = true);
    static void Event(std::string_view key, const std::string& eventName, const std::string& value, bool send = true);
    // Keeps a literal from being taken for `send`.
    static void Event(std::string_view key, const std::string& eventName, const char* value, bool send = true) {
        Event(key, eventName, std::string(value), send);
    }

    // Only release builds for the second store report purchases.
    static void Purchase(std::string_view key, double price, std::string_view transactionId, const std::string& pid);
};

} // namespace Common
