// The buttons of the hero's extra skills, laid out as the player's options say. The extra-skill book makes and drives
// it.
#pragma once

#include "base/data/OrderedMap.h"
#include "game/framework/Singleton.h"

class UI_SkillControlIcon;

class UI_SkillController : public Singleton<UI_SkillController> {
public:
    // Of a button at scale 1, in canvas units.
    static constexpr int SkillIconSize = 138;

    Ref<UI_SkillControlIcon> ResIcon;
    OrderedMap<std::string, Ref<UI_SkillControlIcon>> DicSkillIcons;
    std::vector<Ref<UI_SkillControlIcon>> SkillIconList; // in the layout's order

    // Makes the skill's button, unless it has one.
    void ApplyControlIcon(const std::string& sid);
    // For all the buttons, which also start their cool-down's display afresh.
    void SetOn(bool isOn);
    void SetOn(bool isOn, const std::string& sid);
    void SetCount(int cnt, const std::string& sid);
    void UpdateCooltimeGauge(const std::string& sid);

    // For the control settings. Positions are from the centre of the screen; a button that is absent is skipped.
    void Refresh();
    // Mirrors every button left to right, and gives their new places in the layout's order.
    std::vector<Vec3> ReverseTransform();
    void UpdateTransform(Vec3 position, int index);
    void UpdateScale(float scale, int index);
    void SetActiveInput(bool active);
};
