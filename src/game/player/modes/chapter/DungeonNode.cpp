/*
 * Writes a map node as an object for the server and reads one back under the same keys.
 */
#include "game/player/modes/chapter/DungeonNode.h"

#include "base/text/Format.h"
#include "game/player/modes/ReplyFields.h"

Value DungeonNode::ToCloudData() const {
    return Value::Object({
        {"idx", idx},
        {"pos", Value::Array({pos.X, pos.Y})},
        {"depth", depth},
        {"ypos", ypos},
        {"random", int(random)},
        {"type", EnumName(type)},
        {"neighbor", neighbor},
        {"path_idxes", path_idxes},
    });
}

DungeonNode DungeonNode::FromCloudData(const Value& data) {
    if (!data.IsObject()) Fail("a map node must be an object, not {0}", data.ToJson());
    DungeonNode node;
    const ReplyFields fields = {
        {"idx", node.idx},       {"depth", node.depth},       {"ypos", node.ypos},
        {"random", node.random}, {"neighbor", node.neighbor}, {"path_idxes", node.path_idxes},
    };
    // A missing key leaves the node's default, so a node sent without a depth keeps INT32_MAX.
    fields.ApplyAll(data);
    // pos is an array of two numbers and type an enum's name, so both are read apart from the
    // list.
    if (data.Has("pos")) node.pos = {data["pos"][0].AsFloat(), data["pos"][1].AsFloat()};
    if (data.Has("type")) node.type = ParseEnum<DungeonType>(data["type"].AsText());
    return node;
}
