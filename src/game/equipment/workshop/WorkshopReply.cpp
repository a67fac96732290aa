/*
 * Applies the parts of a workshop reply that are common to all pages and looks up an equipment
 * kind's part and rarity, with defaults for unknown kinds.
 */
#include "game/equipment/workshop/WorkshopReply.h"

#include "base/data/Value.h"
#include "game/framework/data/Tables.h"
#include "game/player/events/JEventData.h"
#include "game/player/events/LumenPassData.h"
#include "game/player/profile/JUser.h"

#include <algorithm>

namespace Workshop {

void ApplyCommon(const Value& data) {
    JUser::Instance->ApplyData(data["user"]);
    JEventData::Instance->ApplyData(data["events"]);
    LumenPassData::Instance->ApplyData(data["lumen_data"]);
}

std::vector<int64_t> Counters() {
    const JUser& user = *JUser::Instance;
    return {
        user.Gold,           user.MagicStone_Head, user.MagicStone_Armor, user.MagicStone_Weapon, user.MagicStone_Wing,
        user.MagicStone_Ring};
}

// The result can index the list from Counters(), where 0 is gold: part 0 gives 1, part 3 gives 4,
// parts 4 and up give 5.
int StoneKey(int posNum) {
    return std::min(posNum + 1, 5);
}

int PosNum(int eid) {
    if (!Tables::HasValue("equipment", eid, "pos_num")) return -1;
    return Tables::GetAsInt("equipment", eid, "pos_num");
}

int Rare(int eid) {
    if (!Tables::HasValue("equipment", eid, "rare")) return 1;
    return Tables::GetAsInt("equipment", eid, "rare");
}

} // namespace Workshop
