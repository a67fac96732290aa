// The parts that equipment is worn on, and its grades.
#pragma once

#include "base/data/Enum.h"

namespace Common {

// The "pos_num" of the equipment and costume tables.
ENUM(EquipType, head, armor, weapon, wing, ring, necklace, num)

// Grades 6 (ancient legend) and 7 (mythic) are in use too, as plain numbers.
ENUM(EquipmentGrade, normal = 1, advanced, magic, rare, legend)

} // namespace Common
