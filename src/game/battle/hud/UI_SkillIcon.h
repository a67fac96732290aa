#pragma once

#include "engine/scene/Component.h"

// The card of one skill.
class UI_SkillIcon : public Component {
public:
    void Init(const std::string& sid, int lv, bool showNextLevel, bool isSupporter, bool isSubSkill);
};
