// Where on a skeleton the pictures of equipment go. The parts table names a part; a hook ties that name to a slot.
#pragma once

#include "base/data/Enum.h"
#include "base/data/Record.h"

#include <string>

namespace Common {

ENUM(EquipParts, weapon_1, weapon_2, weapon_3, armor_1, armor_2, armor_3, armor_4, armor_5, armor_6, armor_7, wing_1,
     wing_2, wing_3, head_1, head_2, head_3, armor_8, armor_9, armor_10, armor_11, armor_12, armor_13, armor_14,
     armor_15, weapon_4, weapon_5, weapon_6, weapon_7, weapon_8, weapon_9, weapon_10, weapon_11, weapon_12, weapon_13,
     weapon_14, weapon_15, wing_4, wing_5, wing_6, wing_7, wing_8, wing_9, wing_10, wing_11, wing_12, wing_13, wing_14,
     wing_15, head_4, head_5, head_6, head_7, head_8, head_9, head_10, head_11, head_12, head_13, head_14, head_15)

} // namespace Common

struct EquipHook {
    Common::EquipParts parts = Common::EquipParts::weapon_1;
    std::string slot;
    // The attachment of the default skin that the part's picture replaces.
    std::string templateAttachment;
};
RECORD(EquipHook, parts, slot, templateAttachment)
