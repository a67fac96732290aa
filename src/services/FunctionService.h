#pragma once

#include "base/data/Value.h"
#include "services/Handler.h"

#include <string>
#include <vector>

struct FunctionError {
    std::string Code; // such as "Internal" or "Unauthenticated"
    std::string Message;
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
