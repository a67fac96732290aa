#pragma once

#include "base/data/Value.h"

#include <string>

// Calls a server function at once as the signed-in account, made an operator for the call, and logs it for the
// ledger, which counts it as a call that changed the account behind the game's back.
Value CallAsOperator(const std::string& name, const Value& request);
