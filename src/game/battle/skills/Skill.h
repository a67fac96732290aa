// The base of a component that fires the hero's skills by itself. It holds the skills with their cool times, knows
// whether the hero is standing and firing, and finds the nearest enemy that can be shot at.
#pragma once

#include "base/data/OrderedMap.h"
#include "engine/scene/Component.h"

class JEnemy;
class JHero;
class MissileOption;

// One special skill that the hero holds. Times are seconds.
struct SpecialSkillInfo {
    bool initOnce = false; // the pooled launcher's own range and stop flag have been taken
    int level = 0;
    float range = 0;
    int power = 0;         // in percent of the hero's
    float power_multi = 1; // from its traits
    float cooltime = 0;
    float timer = 0; // what is left of the cool time
    std::string res;
    bool stopOnMoving = false;
    bool stopOnBigDamage = false;
    float period = 0; // until the next search for a target
    bool skipWall = false;
    bool isVolatile = false; // fires once in a run
    bool lockUse = false;    // and has done so
    bool IsTwice = false;    // the last firing was the first of a quick pair

    // True when it is ready.
    bool UpdateCooltime(float multi);
    void RefillCooltime() { timer += cooltime; }
};

class Skill : public Component {
public:
    // Looked up on this object, or below it, when the template leaves it out.
    Ref<JHero> MyHero;
    OrderedMap<std::string, SpecialSkillInfo> MySkills;
    OrderedMap<std::string, Ref<MissileOption>> Missiles; // each skill's latest launcher
    bool IsHaveStopOnMoving = false;
    bool OnFire = false;
    float LockTimer = 0;

    virtual void SetSkill(const std::string& sid, int level, const std::string& skillAction) = 0;
    virtual void UpdateSkillForSubSkillReinforce(const std::string& sid, int level, const std::string& skillAction) = 0;
    virtual void SetOnFire(bool isOn) { OnFire = isOn; }
    virtual void SetBigDamage() {}
    void Clear();

    Ref<JEnemy> GetTarget(float range, bool skipWall) const;
    // Passes over the invulnerable, and also accepts an enemy to which only the line along the ground is clear.
    Ref<JEnemy> GetTargetAppended(float range, bool skipWall) const;
    // From the middle of the hero's body, and from its feet.
    bool IsReachableTarget(Vec2 dir, float distance) const;
    bool IsReachableTargetAppended(Vec2 dir, float distance) const;

    // What is left of the cool time, as a share and in seconds. A skill that is not held gives 1 and 0.
    float GetCooltime(const std::string& sid) const;
    float GetRemainCooltime(const std::string& sid) const;
    void UpdateLocktime();
    bool EnableToFire() const { return OnFire && LockTimer <= 0; }
    void FillLockTime(float time) {}

protected:
    void OnCreate() override;
};
