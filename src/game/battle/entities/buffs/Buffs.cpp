/*
 * Runs the status effects of one character from start to cool-down. AddBuff takes a record from
 * the pool, applies the effect to the carrier and shows its icon, or stacks it on a running one.
 * OnUpdate sends due ticks to Action and finished records to Expire, which undoes the effect and
 * lets the record cool down before it goes back to the pool. Apply changes running totals on the
 * carrier, so what it does at the start must be undone exactly once, through EndBuff. A stack of
 * weakness adds a record without applying anything again.
 */
#include "game/battle/entities/buffs/Buffs.h"

#include "base/data/Lists.h"
#include "engine/frame/Time.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/scene/Reflect.h"
#include "game/battle/entities/CurrentBattle.h"
#include "game/battle/entities/GameConstant.h"
#include "game/battle/entities/Pools.h"
#include "game/battle/entities/buffs/DebuffIndicator.h"
#include "game/battle/entities/enemy/JEnemy.h"
#include "game/battle/entities/hero/LimitedStat.h"
#include "game/battle/hud/UI_Game.h"
#include "game/battle/hud/world/UI_Enemy.h"
#include "game/battle/skills/DpsData.h"
#include "game/battle/skills/Skills.h"
#include "game/framework/sound/JSoundMgr.h"
#include "game/player/stats/JStat.h"
#include "game/ui/widgets/UI_Gauge.h"

COMPONENT(Buffs, Component, BurningEffect, SlowEffect, StrongSlowEffect, StunEffect, BleedingEffect, CounterEffect,
          PoisonEffect, OPTIONAL(WeaknessEffect), LighteningEffect, CurseEffect)

using Common::StatType;
using Entity::BuffPool;
using Entity::BuffType;
using Entity::GameConstant;
using BuffList = std::vector<Shared<Entity::Buff>>;

namespace {

constexpr int HitsForStrongSlow = 3;
constexpr float StrongSlowTime = 5;

// What an effect takes from its carrier while it lasts. Speed and attack are the shares that remain.
struct Hindrance {
    float Speed = 1, Attack = 1, AttackSpeedLoss = 0;
};

Hindrance HindranceOf(BuffType type) {
    switch (type) {
    case BuffType::slow:
    case BuffType::slow_addable: return {.Speed = GameConstant::MovingSpeedOnSlowing};
    case BuffType::slow_strong: return {.Speed = GameConstant::MovingSpeedOnStrongSlowing};
    case BuffType::bleeding: return {.Attack = GameConstant::AttackOnBleeding};
    case BuffType::lightening:
        // This constant is a percentage, while the slows' constants are already shares. Dividing
        // by 100.f also keeps the fraction.
        return {.Speed = GameConstant::MovingSpeedOnLightening / 100.f,
                .AttackSpeedLoss = GameConstant::AttackSpeedOnLightening};
    case BuffType::curse:
        // The values go by position, in the order of the fields: speed, attack, loss of attack
        // speed.
        return {GameConstant::MovingSpeedOnCurse / 100.f, GameConstant::AttackOnCurse,
                GameConstant::AttackSpeedOnCurse};
    default: return {};
    }
}

bool IsSlow(BuffType type) {
    return type == BuffType::slow || type == BuffType::slow_addable || type == BuffType::slow_strong;
}

// Besides deciding which ticks hurt, this list helps DetoxifySkill to choose what it ends.
bool DealsDamage(BuffType type) {
    using enum BuffType;
    return type == burning || type == poisoning || type == bleeding || type == lightening || type == curse;
}

Shared<Entity::Buff> LastOf(const BuffList& list, BuffType type) {
    // Searching from the back finds the newest record of a type that has several.
    for (int i = Count(list) - 1; i >= 0; --i)
        if (list[i]->type == type) return list[i];
    return nullptr;
}

std::vector<Ref<DebuffIndicator>> IndicatorsOf(const JEnemy& boss) {
    // A boss can have a gauge on the screen and one above its body, and either may be absent or
    // lack an indicator. Both are collected so that their icons stay alike.
    std::vector<Ref<DebuffIndicator>> indicators;
    for (const Ref<UI_Gauge>& gauge :
         {UI_Game::Instance ? UI_Game::Instance->BossGauge : nullptr, boss.ui ? boss.ui->gauge : nullptr})
        if (gauge && gauge->DebuffIndicator) indicators.push_back(gauge->DebuffIndicator);
    return indicators;
}

} // namespace

void Buffs::OnUpdate() {
    // A tick can kill or level up the carrier, and that can change the list.
    const BuffList running = buffs;
    // All clocks advance and all ticks are dealt before anything expires, so a tick due on the
    // last frame still lands while its effect is in force.
    for (const Shared<Entity::Buff>& buff : running)
        if (!buff->Update(Time::Delta)) Action(buff->type, buff->value);
    for (const Shared<Entity::Buff>& buff : running)
        if (!buff->IsAlive()) Expire(buff);

    // The predicate also counts the cool-down on, which works because `erase_if` calls it once for
    // each record. A record that Expire has just moved here already loses this frame's time.
    std::erase_if(buffsOnCooltime, [](const Shared<Entity::Buff>& buff) {
        if (buff->UpdateCooltime(Time::Delta)) return false;
        BuffPool::Push(buff);
        return true;
    });
}

void Buffs::OnDestroy() {
    // Only the records go back to the pool; nothing is undone on the carrier, which RemoveAllBuff
    // would do.
    ReturnRecords();
}

void Buffs::AddBuff(BuffType type, float aliveTime, int value, int _id, bool isBoss) {
    if (!CheckCondition(type)) return;
    // A record that is cooling down counts here too, so a stun given during its own cool-down
    // falls through both branches below and is dropped.
    if (!GetBuff(type, true)) {
        Append(type, aliveTime, value);
        // The first hit counts as 1, so a `slow_addable` needs two more to become strong.
        IncSkippedCount(type);
        Apply(type, value, true);
        AddDebuffUI(isBoss, type, -1);
    } else if (type == BuffType::weakness) {
        StackWeakness(aliveTime, value, isBoss);
    } else if (type == BuffType::slow_addable) {
        StackSlow(value, isBoss);
    }
}

void Buffs::Append(BuffType type, float aliveTime, int value) {
    buffs.push_back(BuffPool::Pop());
    buffs.back()->Init(type, aliveTime, value);
}

void Buffs::StackWeakness(float aliveTime, int value, bool isBoss) {
    const int stacks = GetBuffCount(BuffType::weakness);
    // With a limit of 3 and two records running, a third is added and the icon shows 3; a fourth
    // is dropped. Each stack keeps its own time and value, and GetBuffValue adds the values up.
    if (stacks >= OverlapableCount(BuffType::weakness)) return;
    Append(BuffType::weakness, aliveTime, value);
    AddDebuffUI(isBoss, BuffType::weakness, stacks + 1);
}

void Buffs::StackSlow(int value, bool isBoss) {
    // Each further hit raises the count but does not lengthen the slow that is running.
    const int hits = IncSkippedCount(BuffType::slow_addable);
    if (hits >= HitsForStrongSlow && !GetBuff(BuffType::slow_strong, true)) {
        // The light slow has to end before the strong one starts, or both speed losses would be in
        // force together. A forced end also clears the count.
        Discard(BuffType::slow_addable, value);
        RemovedDebuffUI(isBoss, BuffType::slow, true);
        AddBuff(BuffType::slow_strong, StrongSlowTime, value, 0, IsOnBoss());
    } else {
        // Hits go on counting while the strong slow cools down, so the icon is held at 3.
        AddDebuffUI(isBoss, BuffType::slow_addable, Min(hits, HitsForStrongSlow));
        // A plain slow may have been running before the first stackable one. Ending it here keeps
        // the two losses from adding up any longer.
        Discard(BuffType::slow, value);
    }
}

// Ends a running effect without a cool-down.
void Buffs::Discard(BuffType type, int value) {
    const Shared<Entity::Buff> buff = GetBuff(type);
    // A record that is only cooling down is not found by GetBuff here, so nothing is removed or
    // undone for it.
    if (!RemoveFirst(buffs, buff)) return;
    BuffPool::Push(buff);
    // Type and value come from the parameters, because the record already belongs to the pool
    // again.
    EndBuff(type, value, true, IsOnBoss());
}

void Buffs::Expire(const Shared<Entity::Buff>& buff) {
    // A tick may have emptied the list since OnUpdate copied it. Without this check such a record
    // would be undone and given back a second time.
    if (!RemoveFirst(buffs, buff)) return;
    EndBuff(buff->type, buff->value, false, IsOnBoss());
    // Types with no cool-down, such as `weakness`, go straight back to the pool.
    if (buff->RefillCooltime())
        buffsOnCooltime.push_back(buff);
    else
        BuffPool::Push(buff);
}

void Buffs::EndBuff(BuffType type, int value, bool forced, bool isBoss) {
    // The record must be out of the list by now, or GetBuff would find it and take it for another
    // stack. With two stacks of weakness the first to expire only lowers the icon's count, and the
    // second ends the effect.
    const bool isOver = forced || !GetBuff(type);
    if (isOver) {
        ClearSkippedCount(type);
        Apply(type, value, false);
    }
    RemovedDebuffUI(isBoss, type, isOver);
}

void Buffs::Apply(BuffType type, int value, bool isOn) {
    ShowParticles(type, isOn);
    const float sign = isOn ? 1 : -1;
    const Hindrance hindrance = HindranceOf(type);
    // Losses are added, not multiplied: shares of 0.7 and 0.6 take 0.3 and 0.4 off the multiplier.
    // Each is given back by the same amount, so effects may end in any order. The sum can fall
    // below 0, which JEnemy::FixedMove clamps.
    Parent->SpeedMultiValue -= sign * (1 - hindrance.Speed);
    Parent->FirePeriodMulti -= sign * hindrance.AttackSpeedLoss;
    if (hindrance.Attack != 1) ApplyAttackFactor(hindrance.Attack, isOn);

    // The critical effects change the shared LimitedStat, not the carrier. Ending `cri_multi`
    // takes off the value passed in, so it must be the one that was added; ending `cri_up` sets
    // the stat to 0 whatever the value.
    if (type == BuffType::stun)
        ApplyStun(isOn);
    else if (type == BuffType::cri_multi)
        LimitedStat::Instance->AddStaticMulti(StatType::cri, sign * value, 0);
    else if (type == BuffType::cri_up && isOn)
        LimitedStat::Instance->AddStatic(StatType::cri, value, false);
    else if (type == BuffType::cri_up)
        LimitedStat::Instance->SetStatic(StatType::cri, 0);
}

void Buffs::ApplyAttackFactor(float factor, bool isOn) {
    if (Parent->IsHero()) {
        // The hero's loss is kept as a sum: a factor of 0.8 adds -0.2 at the start and 0.2 at the
        // end.
        Skills::Instance->AddedBuffsPower += isOn ? factor - 1 : 1 - factor;
        return;
    }
    // Others have their stored powers scaled directly: at 0.5, a power of 200 becomes 100 and is
    // doubled again at the end. The factor must not be 0, because the end divides by it.
    for (int64_t& power : Parent->MissilePower)
        power = TruncateToInt64(isOn ? float(power) * factor : float(power) / factor);
}

void Buffs::ApplyStun(bool isOn) {
    // The end of a stun puts the carrier into `move`, whatever state it was in before the stun.
    Parent->ChangeCharState(isOn ? CharState::stun : CharState::move);
    if (!isOn) return;
    Parent->RemoveCurMissileWithStun();
    CurrentBattle::Play(&JSoundMgr::Stun);
}

int64_t Buffs::Weakened(int64_t power) const {
    // This must use the same factors as ApplyAttackFactor. A new power stored at full strength
    // during a bleeding of 0.5 would be doubled when the bleeding ends.
    for (const Shared<Entity::Buff>& buff : buffs)
        if (const float factor = HindranceOf(buff->type).Attack; factor != 1)
            power = TruncateToInt64(float(power) * factor);
    return power;
}

void Buffs::Action(BuffType type, int value) {
    // Poison ignores the value it was given and takes a share of the carrier's full health: with
    // 2000 that is 20 a tick on a boss and 100 on others.
    if (type == BuffType::poisoning) value = TruncateToInt(float(Parent->MaxHp()) * (IsOnBoss() ? 0.01f : 0.05f));
    int64_t removed = 0;
    if (DealsDamage(type)) Parent->SetDamage(Parent, nullptr, value, removed, {}, true);
    // Damage taken by heroes and pets is left out of the damage statistics.
    if (!Parent->IsHero() && !Parent->IsPet) DpsData::AddDamage(EnumName(type), value);
}

void Buffs::RemoveAllBuff() {
    // The end is forced because the records are still in the list, where GetBuff would find them
    // and keep the effect going. Looping over a copy allows the list to change meanwhile.
    for (const Shared<Entity::Buff>& buff : BuffList(buffs))
        EndBuff(buff->type, buff->value, true, IsOnBoss());
    ReturnRecords();
}

void Buffs::ReturnRecords() {
    for (BuffList* list : {&buffs, &buffsOnCooltime}) {
        for (const Shared<Entity::Buff>& buff : *list)
            BuffPool::Push(buff);
        // Clearing at once keeps a record that the pool may hand out again from staying in use
        // here.
        list->clear();
    }
}

void Buffs::DetoxifySkill() {
    // Stopping only ends the ticks. OnUpdate still lets the grace run out and then expires the
    // record, so a bleeding lowers attack for up to 0.75 s more, and the usual cool-down follows.
    // Weakness and the critical effects are left alone.
    for (const Shared<Entity::Buff>& buff : buffs)
        if (DealsDamage(buff->type) || IsSlow(buff->type) || buff->type == BuffType::stun) buff->SetForcedStop();
}

// Of the two counter effects only `cri_up` is hidden and shown with its carrier.
void Buffs::Show(bool bOn) {
    for (const Shared<Entity::Buff>& buff : buffs)
        if (buff->type != BuffType::cri_multi) ShowParticles(buff->type, bOn);
}

void Buffs::ShowParticles(BuffType type, bool isOn) {
    // This only switches the particle object and leaves the effect itself running, so Show can
    // hide a cloaked carrier's effects and bring them back.
    const auto show = [isOn](const Ref<ParticleSystem>& particles) { particles->Object().SetActive(isOn); };
    switch (type) {
    case BuffType::burning: return show(BurningEffect);
    case BuffType::poisoning: return show(PoisonEffect);
    case BuffType::stun: return show(StunEffect);
    case BuffType::slow:
    case BuffType::slow_addable: return show(SlowEffect);
    case BuffType::slow_strong: return show(StrongSlowEffect);
    case BuffType::bleeding: return show(BleedingEffect);
    case BuffType::cri_up:
    case BuffType::cri_multi: return show(CounterEffect);
    case BuffType::lightening: return show(LighteningEffect);
    case BuffType::curse: return show(CurseEffect);
    default: return;
    }
}

bool Buffs::HasBuff(BuffType type, bool lazy) const {
    // Only running effects are looked at; a slow that is cooling down does not count.
    const bool anySlow = !lazy && IsSlow(type);
    return FindIndex(buffs, [&](const auto& buff) { return anySlow ? IsSlow(buff->type) : buff->type == type; }) >= 0;
}

Shared<Entity::Buff> Buffs::GetBuff(BuffType type, bool containCooltime) const {
    const Shared<Entity::Buff> running = LastOf(buffs, type);
    // A running record comes before one that is cooling down, and the result is null when there is
    // neither.
    return running || !containCooltime ? running : LastOf(buffsOnCooltime, type);
}

int Buffs::GetBuffCount(BuffType type) const {
    int count = 0;
    for (const Shared<Entity::Buff>& buff : buffs)
        if (buff->type == type) ++count;
    return count;
}

int Buffs::GetBuffValue(BuffType type) const {
    int sum = 0;
    // Stacks add up: two running weaknesses of 10 and 15 give 25.
    for (const Shared<Entity::Buff>& buff : buffs)
        if (buff->type == type) sum += buff->value;
    return sum;
}

bool Buffs::CheckCondition(BuffType type) const {
    // Only running slows block a weaker one here. Cool-downs are checked separately in AddBuff.
    if (type == BuffType::slow) return !GetBuff(BuffType::slow_addable) && !GetBuff(BuffType::slow_strong);
    return type != BuffType::slow_addable || !GetBuff(BuffType::slow_strong);
}

int Buffs::OverlapableCount(BuffType type) const {
    if (!IsOverlapable(type)) return 0;
    // The larger of the two stats is the limit; they are not added together.
    return Max(Common::JStat::GetAsInt(StatType::add_weakness), Common::JStat::GetAsInt(StatType::add_weakness_defult));
}

bool Buffs::CheckSameGroup(BuffType type) const {
    return type == BuffType::slow_addable && GetBuff(BuffType::slow_strong, true);
}

bool Buffs::IsEnableToUpgradeBuff(BuffType type) const {
    // Unlike CheckSameGroup this ignores the cool-down, so both answer true while the strong slow
    // is cooling down.
    return type == BuffType::slow_addable && !GetBuff(BuffType::slow_strong);
}

bool Buffs::IsOnBoss() const {
    return Parent->IsBoss || Parent->IsBigBoss();
}

void Buffs::AddDebuffUI(bool isboss, BuffType type, int count) {
    if (!isboss) return;
    // The same change goes to each indicator found, which may be none if the gauges are not there.
    for (const Ref<DebuffIndicator>& indicator : IndicatorsOf(*Parent))
        indicator->AddDebuff(type, count);
}

void Buffs::RemovedDebuffUI(bool isboss, BuffType type, bool isForced) {
    if (!isboss) return;
    for (const Ref<DebuffIndicator>& indicator : IndicatorsOf(*Parent))
        indicator->RemoveDebuff(type, isForced);
}
