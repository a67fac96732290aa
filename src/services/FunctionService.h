#pragma once

#include "base/data/Value.h"
#include "services/Handler.h"

#include <string>
#include <vector>

struct FunctionError {
    std::string Code; // such as "Internal" or "Unauthenticated"
    std::string Message;

    // The codes of a failure of the server's storage, as the hosted backend names them: the disk has no room, the
    // saved data may not be written, is damaged, or cannot be opened otherwise (it is locked, say).
    static constexpr const char* StorageFull = "ResourceExhausted";
    static constexpr const char* StorageReadOnly = "PermissionDenied";
    static constexpr const char* StorageDamaged = "DataLoss";
    static constexpr const char* StorageUnavailable = "Unavailable";
};

// A call either failed without a reply, or brought one.
struct FunctionResult {
    bool Failed = false;
    std::vector<FunctionError> Errors;
    Value Data;
};

// Calls the server's named functions.
class FunctionService {
public:
    virtual ~FunctionService() = default;

    // The request is copied before this returns. The answer may come on any thread.
    virtual void Call(const std::string& name, const Value& request, Handler<void(const FunctionResult&)> done) = 0;
};
