// The player's permanent skill levels as the server last sent them, and the rules that the skill screens apply before
// they ask for a level: caps, prices and the random offer of sub skills. Skill ids are decimal texts.
#pragma once

#include "base/data/OrderedMap.h"
#include "game/framework/Singleton.h"
#include "rules/items/SkillRules.h"

#include <string>
#include <vector>

class Value;

class JSkillData : public SingletonAllTime<JSkillData> {
public:
    static constexpr int MaxFreeInitCount = SkillRules::MaxFreeInitCount;
    static constexpr int LimitLevelSpecialSkill = SkillRules::LimitLevelSpecialSkill;

    OrderedMap<std::string, int> Levels; // the level, with a special skill's customisation choices packed above it
    int RemainFreeInitCount = MaxFreeInitCount;

    // Merges a reply's "skills" object; null does nothing.
    void ApplyData(const Value& skills);

    int GetLevel(const std::string& sid, bool includeCustom = false) const;
    std::vector<int> GetHasCustomList(const std::string& sid) const;
    int GetTotalLevelupCount(bool special) const;
    static bool IsSpecialSkillSid(const std::string& sid);

    // Special skills
    int MaxLevelSpecialSkill() const;
    int GetNeedClearedChapterToLevelupSpecialSKill(int lv) const;
    int GetLevelupSpecialPrice(const std::string& sid) const;
    int GetLevelupSpecialPriceStone(const std::string& sid) const;
    bool EnableToInitSpecialSkill(const std::string& sid) const;
    int GetSpecialInitPrice() const { return SkillRules::SpecialInitPrice; }

    // Sub skills
    int GetInitPrice() const { return SkillRules::InitPrice; }
    int GetLevelupPrice() const;
    bool HasSkillToLevelup() const;
    // Up to three different sub skills that can gain a level, drawn from the shared generator.
    std::vector<std::string> GetLevelupSid() const;
};
