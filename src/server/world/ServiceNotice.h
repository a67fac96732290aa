#pragma once

#include "base/data/Value.h"

namespace Server {

struct Call;

// The next maintenance window and its notice in eight languages, and the versions of the game, as the operators last
// set them. Every player's login carries both.
namespace ServiceNotice {

// An empty object while no notice was ever set.
Value Load(const Call& call);
void Store(const Call& call, const Value& notice);

// Which versions each store offers, and its page: what the operators last set over the server's own defaults, which
// admit this build alone.
Value Versions(const Call& call);
void StoreVersions(const Call& call, const Value& versions);

} // namespace ServiceNotice
} // namespace Server
