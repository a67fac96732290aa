#pragma once

#include "base/data/Enum.h"

// The kind of reward that a chapter's daily bonus doubles.
ENUM(EChapterBonusType, none, gold_drop_amount, soulstone_drop_percent, mstone_drop_percent, pet_drop_percent,
     equip_drop_percent, MAX)
