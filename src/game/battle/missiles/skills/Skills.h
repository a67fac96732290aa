// The battle's skill book: the skills that the hero has taken in this run.
#pragma once

#include "game/framework/Singleton.h"

class JPopup;

class Skills : public Singleton<Skills> {
public:
    // The main attack of a hero whose weapon brings none.
    static constexpr const char* DefaultMainSkillId = "7500";

    // Main skills are not listed.
    std::vector<std::string> skills;

    // Offers skill cards.
    Ref<JPopup> RunSkillSelectPopup(bool isFirst, int lv, bool isMultiSelect, int selectSkillCount);
};
