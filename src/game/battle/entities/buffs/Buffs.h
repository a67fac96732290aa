// The status effects on one character. It weakens its carrier while an effect lasts and takes that back afterwards,
// deals the damage over time, shows the particles, and keeps a boss's icons up to date. Whoever gives an effect decides
// its time and strength; how effects stack, tick and end is decided here.
#pragma once

#include "base/data/OrderedMap.h"
#include "engine/scene/Component.h"
#include "game/battle/entities/buffs/Buff.h"

class JEnemy;
class ParticleSystem;

class Buffs : public Component {
public:
    using BuffType = Entity::BuffType;

    std::vector<Shared<Entity::Buff>> buffs, buffsOnCooltime;
    // How often each type has been given since it last ended; the third `slow_addable` becomes a `slow_strong`.
    OrderedMap<BuffType, int> SkippedCount;
    Ref<JEnemy> Parent;
    Ref<ParticleSystem> BurningEffect, SlowEffect, StrongSlowEffect, StunEffect, BleedingEffect, CounterEffect,
        PoisonEffect, WeaknessEffect, LighteningEffect, CurseEffect;

    // Dropped while the type is running or cooling down, unless it stacks. With `isBoss` it gets an icon.
    void AddBuff(BuffType type, float aliveTime, int value, int _id = 0, bool isBoss = false);
    // Undoes an effect whose record has left the list. Unless forced, another stack keeps it going.
    void EndBuff(BuffType type, int value, bool forced, bool isBoss);
    // One tick.
    void Action(BuffType type, int value);
    // Also cancels the cool-downs.
    void RemoveAllBuff();
    void DetoxifySkill();
    void Show(bool bOn);

    // Unless `lazy`, any of the three slows answers for the others.
    bool HasBuff(BuffType type, bool lazy = false) const;
    Shared<Entity::Buff> GetBuff(BuffType type, bool containCooltime = false) const;
    int GetBuffCount(BuffType type) const;
    int GetBuffValue(BuffType type) const;
    // False while a stronger slow is running.
    bool CheckCondition(BuffType type) const;
    int OverlapableCount(BuffType type) const;
    bool IsOverlapable(BuffType type) const { return type == BuffType::weakness; }
    bool CheckSameGroup(BuffType type) const;
    bool IsEnableToUpgradeBuff(BuffType type) const;
    // A freshly worked out attack power, lowered as the running effects have lowered the old one.
    int64_t Weakened(int64_t power) const;

    int IncSkippedCount(BuffType type) { return ++SkippedCount[type]; }
    void ClearSkippedCount(BuffType type) { SkippedCount.erase(type); }
    int GetSkippedCount(BuffType type) const { return SkippedCount.GetOr(type); }

    // A count of -1 adds one.
    void AddDebuffUI(bool isboss, BuffType type, int count);
    void RemovedDebuffUI(bool isboss, BuffType type, bool isForced);

private:
    void OnUpdate() override;
    void OnDestroy() override;

    void Append(BuffType type, float aliveTime, int value);
    void StackWeakness(float aliveTime, int value, bool isBoss);
    void StackSlow(int value, bool isBoss);
    void Discard(BuffType type, int value);
    void Expire(const Shared<Entity::Buff>& buff);
    void Apply(BuffType type, int value, bool isOn);
    void ApplyAttackFactor(float factor, bool isOn);
    void ApplyStun(bool isOn);
    void ShowParticles(BuffType type, bool isOn);
    void ReturnRecords();
    bool IsOnBoss() const;
};
