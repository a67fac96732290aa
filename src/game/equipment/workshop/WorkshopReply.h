// What every workshop page and lab panel does with a reply before its own part.
#pragma once

#include <cstdint>
#include <vector>

class Value;

namespace Workshop {

// "user", "events" and "lumen_data", each missing key changing nothing.
void ApplyCommon(const Value& data);
// Gold, then the magic stones of head, armor, weapon, wing and ring.
std::vector<int64_t> Counters();
// The stone counter of a part: 0 head ... 3 wing, any other ring. "pos_num" + 1 capped at 5, as the cost keys count.
int StoneKey(int posNum);
// The part of an equipment kind, or -1.
int PosNum(int eid);
// The item's "equipment" row's "rare", 1 when unknown.
int Rare(int eid);

} // namespace Workshop
