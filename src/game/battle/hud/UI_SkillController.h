// The buttons of the hero's extra skills.
#pragma once

#include "game/framework/Singleton.h"

// Reached through its Singleton base; calls name their skill by sid, except the SetOn that takes a
// flag alone.
class UI_SkillController : public Singleton<UI_SkillController> {
public:
    void ApplyControlIcon(const std::string& sid);
    void SetOn(bool isOn);
    void SetOn(bool isOn, const std::string& sid);
    void SetCount(int cnt, const std::string& sid);
    void UpdateCooltimeGauge(const std::string& sid);
};
