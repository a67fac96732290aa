#pragma once

#include "base/data/Value.h"
#include "rules/JNetResult.h"

#include <string>

namespace Server {

// Thrown to turn a call down. Whatever the call changed is undone, and the reply carries the code and the details.
struct Refusal {
    JNetResult Code;
    std::string Reason; // for the log
    Value Details;      // an object, or null
};

[[noreturn]] inline void Refuse(JNetResult code, std::string reason = {}) {
    throw Refusal{code, std::move(reason), {}};
}

inline void Require(bool condition, JNetResult code, const char* reason = "") {
    if (!condition) Refuse(code, reason);
}

} // namespace Server
