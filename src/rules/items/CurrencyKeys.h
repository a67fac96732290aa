// The keys by which wallets, rewards and mails name the currencies that come one to each equipment part, 1 to 5: the
// head, the armour, the weapon, the wings and the ring. The wallet calls the magic stones "ms_1" to "ms_5", rewards,
// drops and battle reports "stone_1" to "stone_5", and an abyss report "st_1" to "st_5"; essences are "mc_1" to "mc_5"
// everywhere. Each key has one name here, for tables; the lists give the keys of a kind in the order of the parts, and
// the functions build the key of a part given by number.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace CurrencyKeys {

constexpr int Parts = 5;
using PartKeys = std::array<const char*, Parts>;

// A row a part: its magic stone in the wallet, the same stone as rewards, drops and battle reports name it, and its
// essence.
// clang-format off: a row a part, a column a kind
constexpr const char *HeadStone   = "ms_1", *ShownHeadStone   = "stone_1", *HeadEssence   = "mc_1";
constexpr const char *ArmorStone  = "ms_2", *ShownArmorStone  = "stone_2", *ArmorEssence  = "mc_2";
constexpr const char *WeaponStone = "ms_3", *ShownWeaponStone = "stone_3", *WeaponEssence = "mc_3";
constexpr const char *WingStone   = "ms_4", *ShownWingStone   = "stone_4", *WingEssence   = "mc_4";
constexpr const char *RingStone   = "ms_5", *ShownRingStone   = "stone_5", *RingEssence   = "mc_5";
// clang-format on

constexpr PartKeys MagicStones = {HeadStone, ArmorStone, WeaponStone, WingStone, RingStone};
constexpr PartKeys ShownMagicStones = {ShownHeadStone, ShownArmorStone, ShownWeaponStone, ShownWingStone,
                                       ShownRingStone};
constexpr PartKeys Essences = {HeadEssence, ArmorEssence, WeaponEssence, WingEssence, RingEssence};
// The magic stones as an abyss run reports them.
constexpr PartKeys AbyssStones = {"st_1", "st_2", "st_3", "st_4", "st_5"};
// One essence of a part drawn when it is paid.
constexpr const char* RandomEssence = "mc_0";
// As much of each of the five essences; a mail pays it.
constexpr const char* EachEssence = "mc";

// The five parts' magic stones together: a reward or a mail of this key pays each part the amount, a package's line
// shares its amount among them.
constexpr const char* SharedStones = "stone";
// The same, as some rewards and icons name it.
constexpr const char* AllStones = "stone_all";
// One magic stone of a part drawn when it is paid.
constexpr const char* RandomStone = "stone_ran";
constexpr int64_t ShareOfEachPart(int64_t amount) {
    return amount / Parts;
}

constexpr std::string_view MagicStonePrefix = "ms_", ShownMagicStonePrefix = "stone_", EssencePrefix = "mc_";

// The part whose stones and essences serve an equipment slot, the table's "pos_num" from 0: the slots are the parts
// less one, and the necklace's shares the ring's.
constexpr int PartOfSlot(int posNum) {
    return std::min(posNum, Parts - 1) + 1;
}

inline std::string MagicStone(int part) {
    return std::string(MagicStonePrefix) + std::to_string(part);
}

inline std::string ShownMagicStone(int part) {
    return std::string(ShownMagicStonePrefix) + std::to_string(part);
}

inline std::string Essence(int part) {
    return std::string(EssencePrefix) + std::to_string(part);
}

} // namespace CurrencyKeys
