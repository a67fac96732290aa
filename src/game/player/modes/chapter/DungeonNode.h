// One stage on a chapter's map. Paths lead only to nodes of the next floor.
#pragma once

#include "base/math/Vector.h"
#include "game/player/modes/chapter/DungeonType.h"

#include <cstdint>
#include <vector>

class Value;

struct DungeonNode {
    int idx = 0;
    Vec2 pos;
    int depth = INT32_MAX;     // the floor, from 0
    int ypos = 0;              // the place within the floor
    std::vector<int> neighbor; // the idx of each node that a path leads to
    DungeonType type = DungeonType::normal;
    bool random = false;         // drawn as a question mark until it is played
    std::vector<int> path_idxes; // the art of each path

    // The form in which the server keeps it.
    Value ToCloudData() const;
    static DungeonNode FromCloudData(const Value& data);

    bool operator==(const DungeonNode&) const = default;
};
