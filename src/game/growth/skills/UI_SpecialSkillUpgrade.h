// The screen on which special skills are levelled up and given their traits.
#pragma once

#include "engine/scene/Component.h"
#include "game/battle/skills/SpecialSkillTraits.h"

class UI_SpecialSkillUpgrade : public Component, public SpecialSkillTraits {};
