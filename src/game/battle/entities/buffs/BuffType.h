#pragma once

#include "base/data/Enum.h"

namespace Entity {

// The status effects. The "area_" members name the pets' auras and do nothing as effects.
ENUM(BuffType, none, burning, poisoning, stun, slow, slow_addable, slow_strong, bleeding, weakness, cri_up, cri_multi,
     area_atk_up, area_atk_spd_up, area_def_up, area_cri_up, area_cri_dmg_up, area_spd_up, area_atk_down, area_def_down,
     lightening, curse)

} // namespace Entity
