#pragma once

#include "base/data/Value.h"
#include "services/Handler.h"

#include <cstdint>
#include <string>

// In each of these the error is empty on success. A failure of the storage begins with its code (FunctionError's,
// such as "ResourceExhausted") and a colon.
struct DatabaseSnapshot {
    std::string Error;
    Value Children; // an object, empty for a node that does not exist
};

struct DatabaseChild {
    std::string Error;
    std::string Key;
    Value Data; // written by any client: check it before use
};

// The children of a node whose integer member OrderBy is at least StartAt.
struct DatabaseQuery {
    std::string Path;
    std::string OrderBy;
    int64_t StartAt = 0;
};

// A tree of JSON values that all players share. Paths are node names joined by "/".
class RealtimeDatabase {
public:
    using Written = Handler<void(const std::string& error)>;

    virtual ~RealtimeDatabase() = default;

    virtual void Get(const std::string& path, Handler<void(const DatabaseSnapshot&)> done) = 0;
    virtual void Set(const std::string& path, const Value& value, Written done = {}) = 0;

    // Adds a child under a fresh key.
    virtual void Push(const std::string& path, const Value& value, Written done = {}) = 0;

    // Reports each matching child once, present and future, and returns the id to stop it with. An error ends it.
    virtual int Listen(const DatabaseQuery& query, Handler<void(const DatabaseChild&)> childAdded) = 0;
    virtual void StopListening(int listener) = 0;
};
