#pragma once

#include "base/Value.h"

namespace Server {

struct Call;

// The next maintenance window and its notice in eight languages, as the operators last set it. Every player's login
// carries it.
namespace ServiceNotice {

// An empty object while no notice was ever set.
Value Load(const Call& call);
void Store(const Call& call, const Value& notice);

} // namespace ServiceNotice
} // namespace Server
