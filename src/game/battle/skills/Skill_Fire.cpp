/*
 * Drives the hero's special skills frame by frame: it runs down their cool times, looks for a
 * target and launches the missiles. SetSkill fills an entry of MySkills from the tables and the
 * launcher's template. Each update then either resumes a missile whose life was carried over or
 * fires a skill whose cool time is up, and both ways end in Launch. Missiles keeps the latest
 * launcher of a skill, on which cancelling and the hand-over at a wave's end work. The run's
 * record carries timers and remaining lives from SetSpecialSkillCoolTime to the next SetSkill and
 * update.
 */
#include "game/battle/skills/Skill_Fire.h"

#include "base/math/Numeric.h"
#include "base/math/Random.h"
#include "engine/frame/Time.h"
#include "engine/scene/Reflect.h"
#include "engine/templates/Templates.h"
#include "game/battle/entities/GameConstant.h"
#include "game/battle/entities/hero/JHero.h"
#include "game/battle/flow/GameMgr.h"
#include "game/battle/flow/world/MissilePool.h"
#include "game/battle/hud/controls/UI_SpecialSkills.h"
#include "game/battle/missiles/Missile.h"
#include "game/battle/missiles/MissileOption.h"
#include "game/battle/missiles/enemy/support/Missile_ManagerTarget.h"
#include "game/battle/missiles/hero/Missile_HeroBuff.h"
#include "game/battle/missiles/hero/Missile_HeroThunderBolt.h"
#include "game/battle/skills/Skills.h"
#include "game/battle/skills/SpecialSkillTraits.h"
#include "game/framework/data/Tables.h"
#include "game/player/modes/BattleDataMgr.h"
#include "game/player/modes/chapter/JDungeonData.h"
#include "game/player/stats/JStat.h"

COMPONENT(Skill_Fire, Skill)

namespace {

using Entity::GameConstant;

constexpr float SearchPeriod = 0.1f;
constexpr float SecondFiringDelay = 0.2f;
constexpr float FatalBossCooltimeFactor = 1.5f;

BattleData& Run() {
    return *BattleDataMgr::Instance->GetCurrentData();
}

// Every bonus is a percentage of the same base, so they add up and do not compound. With a base of
// 200, a reinforcement of 20, an ElementalMaster of 5 over three attributes and 10 of additional
// damage, the result is 40 + 200 + 30 + 20 = 290.
int ReinforcedPower(float base, std::string_view attr, const SpecialSkillInfo& info) {
    const Skills& book = *Skills::Instance;
    const float attrCount = float(Count(book.AttributeBySpecialSkill));
    return RoundToInt(base * book.GetAttributesReinforce(attr) * 0.01f + base +
                      (book.ElementalMaster + book.LastMagician) * attrCount * 0.01f * base +
                      book.GetAddtionalDamage(info) * base * 0.01f);
}

// Only the stat's part is capped at MostCut. The element's part comes on top, and the floor of
// base * MostCut then limits what both can do together. A base of 10 with a total cut of 0.2 gives
// 8, unless the floor is higher.
float ReducedCooltime(float base, std::string_view attr) {
    constexpr float MostCut = GameConstant::MaxSpecialSkillsCooltimeReduce;
    const float cut = Min(Common::JStat::GetAsFloat(Common::StatType::skill_cooldown) * 0.01f, MostCut) +
                      Skills::Instance->GetAttributesCooltime(attr);
    const float cooltime = Max(base * MostCut, (1 - cut) * base);
    // Applied after the floor, so a fatal boss can lift the cool time above its base: 8 becomes
    // 12, and an uncut 10 becomes 15.
    const bool isFatal = GameMgr::Instance && GameMgr::Instance->InfernoBossSpecificity == BossSpecificityType::fatal;
    return isFatal ? cooltime * FatalBossCooltimeFactor : cooltime;
}

// A lucky roll sets the short delay in place of the full cool time. IsTwice must have been false
// for that, so the second firing always leads to a full cool time and luck cannot chain a third.
void RestartCooltime(const std::string& sid, SpecialSkillInfo& info) {
    const bool isLucky = Skills::IsSpecialSkill(sid) && Random::Range(0.f, 100.f) < Skills::Instance->SkillMoreChance();
    info.IsTwice = isLucky && !info.IsTwice;
    if (info.IsTwice)
        info.timer = SecondFiringDelay;
    else
        info.RefillCooltime();
}

} // namespace

void Skill_Fire::SetSkill(const std::string& sid, int level, const std::string& skillAction) {
    SpecialSkillInfo& info = MySkills[sid];
    // Makes UpdateInfoOnce read the pooled launcher again, since its settings may replace those
    // taken from the table below.
    info.initOnce = false;
    info.level = level;
    info.power_multi = SpecialSkillTraits::GetMultiPowerByCustom(sid);
    // Needs the entry made above, and must run before the timer is set, which may be a share of
    // the cool time worked out here.
    UpdateSkillForSubSkillReinforce(sid, level, skillAction);

    // A time kept in the record wins, even one of 0. Without one, the skill starts with a fixed
    // percentage of its full cool time.
    info.timer = Run().SpecialSkillCoolTimes.contains(sid)
                     ? Run().GetSpecialSkillCoolTimes(sid)
                     : info.cooltime * GameConstant::SpecialSkillCooltimeWithStartingWave * 0.01f;
    info.range = Skills::LimitRangeForMode(Tables::GetAsFloatSkillAction(skillAction, "range", level));
    info.res = SpecialSkillTraits::GetResPath(sid);
    const Ref<MissileOption> launcher = Templates::Load<MissileOption>(info.res);
    if (!launcher) Log::Warning(Format("skill {0} has no launcher at {1}", sid, info.res));
    info.stopOnMoving = launcher && launcher->StopOnMoving > 0;
    IsHaveStopOnMoving |= info.stopOnMoving;
    info.skipWall = Tables::GetAsIntSkillAction(skillAction, "value_3", level) == 1;
    info.isVolatile = Tables::GetAsInt("skill", sid, "once_in_stage") > 0;
    // Or-ed in, so setting the skill again, for a new level say, does not release a lock that it
    // already has.
    info.lockUse |= JDungeonData::Instance->IsExceptSkill(sid);
}

void Skill_Fire::UpdateSkillForSubSkillReinforce(const std::string& sid, int level, const std::string& skillAction) {
    SpecialSkillInfo* info = MySkills.TryGet(sid);
    if (!info) return;
    const std::string attr = Tables::GetAsString("skill", sid, "attr");
    info->power = ReinforcedPower(float(Tables::GetAsIntSkillAction(skillAction, "value_1", level)), attr, *info);
    info->cooltime = ReducedCooltime(Tables::GetAsFloatSkillAction(skillAction, "value_2", level), attr);
}

void Skill_Fire::SetOnFire(bool isOn) {
    OnFire = isOn;
    if (isOn) return;
    for (const auto& [sid, info] : MySkills)
        if (info.stopOnMoving) CancelMissile(sid);
}

void Skill_Fire::SetBigDamage() {
    for (const auto& [sid, info] : MySkills)
        if (info.stopOnBigDamage) CancelMissile(sid);
}

// Missiles still refers to launchers that have ended or are inactive, so those are passed over.
// Depending on the launcher, either just its waiting missiles are dropped or the whole launcher is
// destroyed.
void Skill_Fire::CancelMissile(const std::string& sid) {
    const Ref<MissileOption> launcher = Missiles.GetOr(sid);
    if (!launcher || launcher->EndAction || !launcher->Object().IsActive()) return;
    if (launcher->DestroyWaitingMissileOnCancel)
        launcher->CancelWaitingMissiles();
    else
        launcher->DestroyForced(false);
}

// A negative setting on the launcher means that the table's or template's value stands; 0 is a
// real value. As long as the pool has no launcher, initOnce stays false and the next call tries
// again.
void Skill_Fire::UpdateInfoOnce(SpecialSkillInfo& info) const {
    if (info.initOnce) return;
    const Ref<MissileOption> launcher = MissilePool::GetMissileTest(MyHero->GetName(info.res));
    if (!launcher) return;
    if (launcher->StopOnMoving >= 0) info.stopOnMoving = launcher->StopOnMoving != 0;
    if (launcher->Range >= 0) info.range = launcher->Range;
    info.initOnce = true;
}

void Skill_Fire::OnUpdate() {
    if (!GameMgr::Instance || !MyHero || !MyHero->IsEnabled()) return;
    // Skills run until the portal is taken while the wave counts as started. From then on nothing
    // fires, and the exchange on IsStorable makes the hand-over happen once, not in each further
    // frame.
    if (!GameMgr::Instance->IsTakePortal || !GameMgr::Instance->IsWaveStart)
        UpdateSkills();
    else if (!std::exchange(MyHero->IsStorable, true))
        SetSpecialSkillCoolTime();
    UpdateLocktime();
}

void Skill_Fire::UpdateSkills() {
    // Leaves before any timer is touched, so cool times stand still during the stop.
    if (GameMgr::Instance->StopSpecialSkill) return;
    for (int i = 0; i < Count(MySkills); ++i) {
        const std::string& sid = MySkills.Nth(i).first;
        SpecialSkillInfo& info = MySkills.at(sid);
        if (info.lockUse) continue;
        const float remainingLife = Run().GetSpecialSkillDurationTimes(sid);
        // A carried-over missile waits neither for its cool time nor for EnableToFire. In the
        // other branch UpdateCooltime comes first in the condition, so the timer also runs while
        // the hero may not fire.
        if (remainingLife > 0 && LockTimer <= 0)
            ResumeMissile(sid, info, remainingLife);
        else if (info.UpdateCooltime(1) && EnableToFire())
            FireWhenReady(sid, info);
    }
}

// Leaves the cool time alone, because this missile was paid for in the wave before. The stored
// life is cleared only after the launch: without a target the next frame tries again, and after a
// launch the same life cannot start a second missile.
void Skill_Fire::ResumeMissile(const std::string& sid, SpecialSkillInfo& info, float remainingLife) {
    UpdateInfoOnce(info);
    const Ref<JEnemy> target = GetTargetAppended(info.range, info.skipWall);
    if (!target || !info.initOnce) return;
    Launch(sid, info, target, remainingLife);
    Run().ClearSpecialSkillDurationTime(sid);
}

void Skill_Fire::FireWhenReady(const std::string& sid, SpecialSkillInfo& info) {
    UpdateInfoOnce(info);
    info.period -= Time::Delta;
    // A skill that has just been learnt may still be waiting for its pool.
    if (info.period > 0 || !info.initOnce) return;
    // Limits a ready skill to about ten target searches a second. The cool time restarts only once
    // a target is found, so a skill with nothing in range stays ready.
    info.period = SearchPeriod;
    const Ref<JEnemy> target = GetTargetAppended(info.range, info.skipWall);
    if (!target) return;

    RestartCooltime(sid, info);
    Launch(sid, info, target);
    // Locked here for the running wave and listed with the dungeon data, where SetSkill finds it
    // again. UpdateSkills skips locked skills, so a lucky second firing does not happen either.
    if (info.isVolatile) {
        JDungeonData::Instance->AddExceptSkill(sid);
        info.lockUse = true;
    }
}

void Skill_Fire::Launch(const std::string& sid, const SpecialSkillInfo& info, const Ref<JEnemy>& target,
                        float remainingLife) {
    // The skill's power is in percent of the hero's: 250 with a hero of 400 gives 1000, and a
    // multiplier of 2 makes it 2000. The doubles keep the product from being cut or overflowing
    // before it is rounded.
    const int power = RoundToInt(double(info.power_multi) * (double(info.power) * double(MyHero->Power) / 100));
    // From here on an earlier launcher of this skill is out of CancelMissile's reach, even if it
    // is still flying.
    Missiles.erase(sid);
    MyHero->LookAt(target);
    const Ref<MissileOption> launcher =
        MyHero->MakeMissile(target, power, MyHero->GetName(info.res), 0, 0, 0, 0, false, true, false);
    MyHero->PlayMakeMissileSound(launcher);

    for (const Ref<Missile>& missile : launcher->Object().FindAllInChildren<Missile>()) {
        if (remainingLife > 0) missile->MyTimer = remainingLife;
        missile->CustomValue = info.level;
        SetEachSkillCumstomValue(*missile, sid, info);
    }
    Missiles[sid] = launcher;
    if (UI_SpecialSkills::Instance) UI_SpecialSkills::Instance->UseSkill(sid);
}

void Skill_Fire::SetEachSkillCumstomValue(Missile& missile, const std::string& sid, const SpecialSkillInfo& info) {
    const std::string action = Skills::GetAction(sid);
    // A lambda, so that the table is read only by the actions that need the value.
    const auto ownValue = [&] { return Tables::GetAsIntSkillAction(action, "value_4", info.level); };

    if (action == "lightning_force") {
        if (const Ref<Missile_HeroBuff> buff = missile.GetComponent<Missile_HeroBuff>()) {
            // The missile's own StatUp goes before the table unless it is negative. The power part
            // loses its fraction and the speed part keeps it: 12.5 gives 12 and 12.5.
            const float statUp = missile.StatUp >= 0 ? missile.StatUp : float(ownValue());
            buff->ValuePowerUp = TruncateToInt(statUp);
            buff->ValueSpeedUp = statUp;
        }
    } else if (action == "wind_cutter" || action == "glacier_fall") {
        if (const Ref<Missile_ManagerTarget> manager = missile.GetComponent<Missile_ManagerTarget>())
            manager->InitTarget(manager->TargetCount >= 0 ? manager->TargetCount : ownValue());
        if (const Ref<Missile_HeroThunderBolt> bolt = missile.GetComponent<Missile_HeroThunderBolt>())
            bolt->InitWithStart();
    } else if (action == "magic_barrier") {
        // Replaces the power that Launch worked out, so the hero's power has no influence on this
        // value.
        missile.Power = ownValue();
    }
}

void Skill_Fire::SetSpecialSkillCoolTime() {
    for (const auto& [sid, info] : MySkills) {
        float remainingLife = 0;
        const Ref<MissileOption> launcher = Missiles.GetOr(sid);
        // A launcher that has gone back to its pool has nothing to carry over.
        if (launcher && launcher->IsContinuedMissile && launcher->Object().IsActive()) {
            // Collected, and the timer read, before the loop destroys them. The record has one
            // life for each skill, so the first missile's timer stands for all of them.
            const std::vector<Ref<Missile>> missiles = launcher->Object().FindAllInChildren<Missile>();
            if (!missiles.empty()) remainingLife = missiles.front()->MyTimer;
            for (const Ref<Missile>& missile : missiles)
                missile->CheckParentAndDestroy(true);
        }
        // Written for every skill, also with a life of 0, so that nothing is resumed for a skill
        // without a lasting missile.
        Run().SetSpecialSkillRemainTimes(sid, info.timer, remainingLife);
    }
}
