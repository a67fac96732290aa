// The skills screen: the special, sub- and passive skill pages behind three toggles.
#pragma once

#include "game/framework/Singleton.h"

class UI_TotalSkills : public Singleton<UI_TotalSkills> {
public:
    // Switches to the special-skill page and starts the guide of its beginner quest.
    void OpenTotalSkill();
    // Switches to the passive-skill page, as the defeat guide's shortcut asks.
    void OpenPassiveSkill();
};
