// The bar of the hero's special skills and their cool-downs.
#pragma once

#include "game/framework/Singleton.h"

class UI_SpecialSkills : public Singleton<UI_SpecialSkills> {
public:
    void Add(const std::string& sid, bool realtime);
    void UseSkill(const std::string& sid);
    void Stop();
};
