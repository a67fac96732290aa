#pragma once

#include "base/data/Value.h"

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace Server {

class Database;

class PermissionDenied : public std::runtime_error {
public:
    PermissionDenied() : std::runtime_error("Permission denied") {}
};

struct TreeChild {
    int64_t Sequence = 0;
    std::string Name;
    Value Data;
};

// One realtime database as a signed-in player may use it. The server keeps only the databases that the game opens:
// the free-chest timers and the chat. In a timer database a player writes only below its own account id, and every
// value that it sets there is the server's time of the write. In the chat, below "messages", lines can only be added,
// only in the channels that the server offers and "system", and only in the writer's own name: a line keeps the
// writer's account and nickname, its text and the server's time of the write, whatever else it said, and an
// announcement is kept only when what it claims holds. A player keeps MaxOwnNodes records at most, in all databases
// together. A path has at most MaxDepth names of MaxKeyBytes of UTF-8 each, and a value takes MaxValueBytes of JSON at
// most. A read or a write that the rules forbid throws PermissionDenied.
class RealtimeTree {
public:
    static constexpr const char* SystemSenderId = "RoRcFoEeZxChCwM";
    // The name under which an announcement is kept.
    static constexpr const char* SystemNickname = "시스템";
    static constexpr int KeptChildren = 200;
    static constexpr size_t MaxValueBytes = 4096;
    static constexpr size_t MaxKeyBytes = 128;
    static constexpr size_t MaxDepth = 8;
    static constexpr int64_t MaxOwnNodes = 1000;

    enum class Kind { Unknown, Timers, Chat };

    struct Rules {
        Kind Holds = Kind::Unknown;
        // The node names of the chat's channels, where lines may be added.
        std::vector<std::string> Channels;
        // The server's time of the writes.
        int64_t Now = 0;
        // Whether an announcement's text, "code/account/nickname/fields...", claims only what the writer's records
        // hold. Without it no announcement is kept.
        std::function<bool(const std::vector<std::string>& parts)> IsTrue;
    };

    RealtimeTree(Database& database, std::string name, std::string accountId, Rules rules)
        : database(database), name(std::move(name)), accountId(std::move(accountId)), rules(std::move(rules)) {}

    // The node's children as an object.
    Value Get(const std::string& path) const;
    // The children added after a sequence number, oldest first.
    std::vector<TreeChild> AddedAfter(const std::string& path, int64_t sequence) const;

    void Set(const std::string& path, const Value& value);
    // Only the newest KeptChildren of a node are kept.
    void Push(const std::string& path, const Value& value);

private:
    // The message as it is kept, in the writer's own name at the server's time; null when the writer may not add it.
    Value OwnMessage(const std::string& channel, const Value& message) const;
    // Empty for an account that has not played yet.
    std::string WriterNickname() const;
    void RequireKnown() const;
    void Write(const std::string& parent, const std::string& child, const Value& value);
    // Refuses a new node below the writer's id beyond MaxOwnNodes in all databases.
    void RequireRoom(const std::string& parent, const std::string& child) const;

    Database& database;
    std::string name;
    std::string accountId;
    Rules rules;
};

} // namespace Server
