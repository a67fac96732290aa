// The skills that the player fires with a button, above all the dash and the howl. A skill has either a number of uses
// in the run, which the mode's record counts, or a small stack of charges, which its button refills one by one.
// It lives with the hero; charges and cool times start afresh in each wave.
#pragma once

#include "base/data/OrderedMap.h"
#include "game/framework/Singleton.h"

class JEnemy;
class JHero;

struct ExtraSkillInfo {
    bool IsSetted = false;
    std::string Sid;
    int Idx = 0;   // which of the record's counters holds its uses
    int Power = 0; // in percent of the main shot's
    float Range = 0;
    float CoolTime = 0;
    float Timer = 0;
    std::string Res;
    bool SkipWall = false;
    int EnableCount = 0, UsedCount = 0;
    int StackCount = 0, MaxStackCount = 1;
    bool IsInfiniteSkill = false; // limited by charges, not by uses
    Ref<JEnemy> Target;

    int RemainCount() const { return EnableCount - UsedCount; }
};

class Skill_Extra : public Singleton<Skill_Extra> {
public:
    static constexpr int MaxDashStackCount = 2;
    static constexpr const char* HowlId = "7604";
    static constexpr const char* DashId = "7605";

    // Looked up on this object, or below it, when the template leaves it out.
    Ref<JHero> MyHero;
    OrderedMap<std::string, Shared<ExtraSkillInfo>> DicExtraSkillInfo;

    void ApplySkill(const std::string& sid, bool isAbyss);
    void SetUsedCount(int cnt, const std::string& sid);
    bool EnableToFire(const std::string& sid) const;
    bool EnableToFire(int sid) const { return EnableToFire(std::to_string(sid)); }
    // True when a charge is left.
    bool Fire(const std::string& sid);
    // Fires a skill that the hero need not hold, and counts nothing.
    void FireVolatile(const std::string& sid, const Ref<JEnemy>& target);

    Shared<ExtraSkillInfo> GetSkillInfo(const std::string& sid) const { return DicExtraSkillInfo.GetOr(sid); }
    // 0 for a skill that is not held.
    float GetCoolTime(const std::string& sid) const;
    float GetTimer(const std::string& sid) const;
    // Its power per cent of the hero's current main-missile power, rounded half to even.
    int64_t PowerOf(const ExtraSkillInfo& info) const;

private:
    void OnCreate() override;
    void OnUpdate() override;

    void Launch(const ExtraSkillInfo& info, int64_t power) const;

    int idx = 0;
};
