// Fires the hero's special skills: while the hero stands and shoots, each one that is ready goes at the nearest enemy.
// At a wave's end it leaves the cool times, and the remaining life of lasting missiles, with the mode's record, so that
// the next wave carries on with them.
#pragma once

#include "game/battle/skills/Skill.h"

class Missile;

class Skill_Fire : public Skill {
public:
    void SetSkill(const std::string& sid, int level, const std::string& skillAction) override;
    // Works out the power and the cool time again. Ignores a skill that is not held.
    void UpdateSkillForSubSkillReinforce(const std::string& sid, int level, const std::string& skillAction) override;
    void SetOnFire(bool isOn) override;
    void SetBigDamage() override;

    void CancelMissile(const std::string& sid);
    void UpdateInfoOnce(SpecialSkillInfo& info) const;
    void UpdateSkills();
    // What some actions tell a missile that has just been made.
    static void SetEachSkillCumstomValue(Missile& missile, const std::string& sid, const SpecialSkillInfo& info);
    void SetSpecialSkillCoolTime();

private:
    void OnUpdate() override;

    void ResumeMissile(const std::string& sid, SpecialSkillInfo& info, float remainingLife);
    void FireWhenReady(const std::string& sid, SpecialSkillInfo& info);
    void Launch(const std::string& sid, const SpecialSkillInfo& info, const Ref<JEnemy>& target,
                float remainingLife = 0);
};
