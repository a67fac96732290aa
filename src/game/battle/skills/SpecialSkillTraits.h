// A special skill can carry two of its four traits, which change its launcher, its power, and its texts and icons.
// The slots are numbered from 1, and the columns of "skill_special" name them by the letters a to d.
#pragma once

#include <string>

class Sprite;

struct SpecialSkillTraits {
    // Any other number reads as the first slot.
    static std::string IdxToAlphabet(int idx, bool exceptA = false);
    // The letters of the traits that the account has chosen, in order.
    static std::string GetAppneded(const std::string& sid, bool exceptA = false);

    static std::string GetResPath(const std::string& sid);
    static float GetMultiPowerByCustom(const std::string& sid);
    // No trait changes the cool time.
    static float GetAddedCooltime(const std::string& sid, float org) { return org; }

    static Sprite GetSpecialSkillCustomSprite(const std::string& sid, int idx);
    static std::string GetSpecialSkillCustomTitle(const std::string& sid, int idx);
    static std::string GetSpecialSkillCustomDesc(const std::string& sid, int idx);
};
