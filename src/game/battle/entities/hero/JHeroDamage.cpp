/*
 * Turns the touch of an enemy missile into lost HP with all that follows from it, and gives HP
 * back by healing and revival. OnTriggerStay filters the contacts, AvoidHit may cancel one, and
 * TakeHit surrounds SetDamage with counter, knockback, buffs and revenge. SetDamage lessens the
 * hit in ReducedDamage and books it in LoseHp, which KillByTimeOut calls directly. LoseHp leaves
 * the loss in DamageForRevenge, so revenge has to run after it. Both heals are cut to about a
 * tenth in the modes where healing is scarce, unless the caller asks for an exception.
 */
#include "base/math/Numeric.h"
#include "base/math/Random.h"
#include "engine/physics/Collider.h"
#include "game/battle/effects/GameEffect.h"
#include "game/battle/entities/GameConstant.h"
#include "game/battle/entities/body/JAction.h"
#include "game/battle/entities/buffs/Buffs.h"
#include "game/battle/entities/hero/Barrier.h"
#include "game/battle/entities/hero/JHero.h"
#include "game/battle/entities/hero/LimitedStat.h"
#include "game/battle/flow/GameMgr.h"
#include "game/battle/flow/GameTest.h"
#include "game/battle/hud/world/UI_DamagePool.h"
#include "game/battle/hud/world/UI_Enemy.h"
#include "game/battle/missiles/Missile.h"
#include "game/battle/missiles/MissileOption.h"
#include "game/battle/missiles/enemy/moves/Missile_Dash.h"
#include "game/battle/skills/Skills.h"
#include "game/framework/data/Tables.h"
#include "game/framework/sound/JSoundMgr.h"
#include "game/player/modes/BattleDataMgr.h"
#include "game/player/modes/endless/InfiniteData.h"
#include "game/player/stats/JStat.h"

using Common::JStat;
using Entity::GameConstant;
using Stat = Common::StatType;

namespace {

// In seconds, for the critical chance gained by evading as well as the critical damage gained by a
// revival.
constexpr float OptionBuffTime = 5;
constexpr float VampireHealPercent = 5;
constexpr float RevivalPhoenixTime = 2;
constexpr int RevivalCardCount = 3;
constexpr float BarSlideTime = 1;

// Holds off hits and the time-out alike, so that a missile still in flight cannot kill the hero
// once the wave is won.
bool IsHeroUntouchable() {
    const GameMgr& game = *GameMgr::Instance;
    return game.IsAllEnemyDied() || game.IsClear || game.IsTestMap || Entity::GameTest::DontDamaged;
}

// The hit that then comes ends the run, whatever the hero has.
bool IsAbyssTimeOver() {
    return GameMgr::Instance->IsAbyssMode && GameMgr::Instance->IsTimeOver;
}

bool IsHardcoreTower() {
    return BattleDataMgr::Instance->CurBattleType == BattleType::infinite && !InfiniteData::Instance->IsArcadeMode;
}

// There a heal is worth a tenth.
bool IsHealingScarce() {
    return IsHardcoreTower() || BattleDataMgr::Instance->CurBattleType == BattleType::dodge;
}

// In percent of that tenth.
float ScarceHealingBonus() {
    // Dodge mode gets the bare tenth, and a negative stat counts as no bonus.
    return IsHardcoreTower() ? float(Max(JStat::GetMultiAsInt(Stat::heal_multi_in_infinite), 0)) : 0;
}

} // namespace

void JHero::OnTriggerStay(Collider& other) {
    if (other.Tag() != "missile_enemy" || !IsAlive()) return;
    const Ref<Missile> missile = other.GetComponent<Missile>();
    if (!missile || !missile->IsCollidable(*this)) return;
    // AvoidHit is not asked about a missile that does no damage, so such a missile cannot earn the
    // rewards of an evasion or use up the barrier.
    const bool isHurt = !missile->NoDamage && !AvoidHit();
    // The missile is told of the collision even when the hit was avoided, then with a damage of 0.
    missile->Collide(*this, isHurt ? TakeHit(*missile, other) : 0);
}

bool JHero::AvoidHit() {
    // An evasion of 20 avoids about one hit in five.
    const bool isNimble = Random::Range(0.f, 100.f) <= Evasion();
    const Ref<UI_DamagePool> texts = UI_DamagePool::Instance;
    // This goes before evasion: a hit stopped here costs the barrier and brings no evasion reward,
    // even if the roll was good.
    if (IsPhoenix || GameMgr::Instance->IsTutorialWave()) {
        if (texts) texts->RunPhoenix(GameConstant::DamageFontOffset, ui->Object());
        Barrier->DecBarrier();
        return true;
    }
    if (!isNimble) return false;

    if (texts) texts->RunEvasion(GameConstant::DamageFontOffset, ui->Object());
    if (const int heal = JStat::GetMultiAsInt(Stat::heal_with_eva); heal > 0) HealByPercentage(float(heal));
    LimitedStat::Instance->Add(Stat::cri, JStat::GetAsFloat(Stat::add_cri_with_eva), OptionBuffTime, false);
    return true;
}

int64_t JHero::TakeHit(Missile& missile, const Collider& missileBody) {
    RunCounter();
    // The missile must have a Parent, since its affixes are read below without a check.
    const Ref<JEnemy> attacker = missile.Parent;
    // The product is cut, not rounded: a power of 15 at a multiplier of 1.5 hits for 22.
    const int64_t power = TruncateToInt64(double(missile.Power) * missile.PowerMulti);
    if (missile.Knockback) action->Knockback(missile.Dir, missile.KnockbackTime, missile.KnockbackSpeed, Mass);
    int64_t unused = 0;
    const int64_t damage = SetDamage(attacker, missile, power, unused, missile.Dir, false, true);

    if (attacker->HasAffix(BossSpecificityType::vampire)) attacker->HealByPercentage(VampireHealPercent);
    // The buff gets its time after resistances and the damage as it was after all reductions.
    AddBuffFromMissile(missile.Buff, ApplyDebuffCooldown(missile.Buff, missile.BuffAliveTime), missile.BuffValue,
                       damage);
    // SetDamage has to come first, because LoseHp works out the DamageForRevenge that is spent
    // here.
    RunRevenge(attacker);
    ++DamagedCount;

    const Vec3 at = BodyForMissile->Position();
    const float aside = at.X < missileBody.Position().X ? Random::Range(-0.2f, 0.f) : Random::Range(0.f, 0.2f);
    GameEffect::Instance->MakeHitEffect(at.X + aside, at.Y + Random::Range(-0.15f, 0.15f));
    return damage;
}

int64_t JHero::SetDamage(const Ref<JEnemy>& attacker, const Ref<Missile>& missile, int64_t damage, int64_t&, Vec3,
                         bool fixedDamage, bool changeToDamaged, std::string_view, const Ref<SceneObject>&) {
    if (IsHeroUntouchable()) return 0;
    // A hit of 0 takes no HP and changes no state, but its sound is still played below.
    if (damage > 0) {
        damage = ReducedDamage(*attacker, missile, damage, fixedDamage);
        LoseHp(damage, fixedDamage, changeToDamaged);
    }
    JSoundMgr::Instance()->PlayEffect(JSoundMgr::Instance()->HitHero);
    return damage;
}

void JHero::KillByTimeOut() {
    if (IsHeroUntouchable()) return;
    // This goes past ReducedDamage, so no defence applies. HP up to the maximum less MaxHp leaves
    // 0, and ApplySpiritOption does not step in once the abyss's time is over.
    LoseHp(MaxHp(), true, false);
    JSoundMgr::Instance()->PlayEffect(JSoundMgr::Instance()->HitHero);
}

int64_t JHero::ReducedDamage(const JEnemy& attacker, const Ref<Missile>& missile, int64_t damage, bool fixedDamage) {
    // Each product is taken whole and divided once, so that a large hit is not cut to single precision.
    if (!fixedDamage) damage = Max(RoundToInt64(100 * double(damage) / (double(Def()) + 100)), 1);
    // Fixed damage is cut here too. The whole-number division drops the rest: 50 with 15 percent
    // off is 42.
    damage = damage * (100 - Min(Skills::Instance->CutOffDamage, GameConstant::MaxCutOffDamage)) / 100;
    // An angry boss adds the share of HP that it has lost, at most half, and one point. With 80
    // percent left a hit of 100 becomes 121; with 30 percent left it becomes 151.
    if (attacker.HasAffix(BossSpecificityType::angry))
        damage += RoundToInt64(double(Min(1 - attacker.RemainHpPer(), 0.5f)) * double(damage) + 1);
    if (fixedDamage) return Max(damage, 0);

    // Def has been read above, so a defence gained from being hit helps only against later hits.
    ApplyOptionWithDamage();
    // The hit times each share left, in percent, divided by 100 once for each of them at the end.
    long double left = damage, hundreds = 1;
    // The shares multiply instead of adding up: 50 and 20 percent off 1000 leave 400, not 300. A
    // share of 100 leaves nothing, as the least damage of 1 was applied before.
    for (float percentOff : {float(GetOptionValueWithDamageEnemyType(attacker)),
                             GetOptionValueDungeonAttributeWithDamage(), GetOptionValueAttackTypeWithDamage(missile),
                             GetOptionValueWithStart(), float(GetOptionValueWithDamageInfinite())}) {
        left *= 100 - (long double)percentOff;
        hundreds *= 100;
    }
    return Max(TruncateToInt64(double(left / hundreds)), 0);
}

void JHero::LoseHp(int64_t damage, bool fixedDamage, bool changeToDamaged) {
    bool isSpirit = false;
    // The clamp keeps a hit larger than the HP from going below 0.
    const int64_t left = ApplySpiritOption(Clamp(Hp() - damage, 0, MaxHp()), isSpirit);
    GameMgr::Instance->DamagedInWave += damage;
    // Taken before SetHp, this is the HP truly lost: a hit of 50 on 30 HP gives 30, or 29 if the
    // spirit option leaves 1. DamagedInWave counts the full 50.
    DamageForRevenge = Hp() - left;
    SetHp(left);
    ShowHp();
    if (UI_DamagePool::Instance)
        UI_DamagePool::Instance->RunNormal(damage, GameConstant::DamageFontOffset, true, false, ui->Object());

    if (left < 1) {
        RemoveDashBuff();
        // The dying state is locked, which is why Resurrection has to force its way out. The
        // return below keeps a dead hero from the damaged state, the phoenix and the heal.
        ChangeCharState(CharState::dying, true);
        GameMgr::Instance->IsHeroDied = true;
        return;
    }
    if (changeToDamaged) {
        RemoveDashBuff();
        ChangeCharState(CharState::damaged);
    }
    // After an ordinary hit the hero is protected for the longer of the skill's time and the
    // standard one. Fixed damage gives no such pause.
    if (!fixedDamage) Barrier->InitPhoenix(Max(Skills::Instance->PhoenixTimer, GameConstant::PhoenixTimeWithDamage));
    const int heal = JStat::GetMultiAsInt(Stat::heal_with_spirit);
    // The exception is asked for, so this heal is not cut where healing is scarce.
    if (isSpirit && heal > 0) HealByPercentage(float(heal), true);
}

void JHero::ShowHp() {
    ui->SetHp(Hp(), MaxHp(), BarSlideTime, false);
}

int64_t JHero::ApplySpiritOption(int64_t left, bool& isSpirit) {
    if (left > 0 || IsAbyssTimeOver() || LimitedStat::Instance->GetStaticAsInt(Stat::spirit) < 1) return left;
    // Setting the stat to 0 is what keeps the option from working twice; its use is also noted in
    // the battle data.
    LimitedStat::Instance->SetStatic(Stat::spirit, 0);
    BattleDataMgr::Instance->GetCurrentData()->IncUsedSpecialStatOption(Stat::spirit);
    isSpirit = true;
    return 1;
}

void JHero::RunCounter() {
    const int level = Skills::Instance->GetHasSkillLevelByAction("counter");
    if (Skills::Instance->CounterDamage < 1 || level < 1) return;
    Buff->AddBuff(Entity::BuffType::cri_multi, Tables::GetAsFloatSkillAction("counter", "value_2", level),
                  Tables::GetAsIntSkillAction("counter", "value_1", level));
}

void JHero::RunRevenge(const Ref<JEnemy>& target) {
    if (!target || !target->IsAlive()) return;
    RunRevenge(target, DamageForRevenge);
    // Cleared so that a later hit that takes no HP cannot pay back the same loss again.
    DamageForRevenge = 0;
}

// The attacker loses a multiple of the share of HP that the hero lost.
void JHero::RunRevenge(const Ref<JEnemy>& target, int64_t damage) {
    const int level = Skills::Instance->GetHasSkillLevelByAction("revenge");
    if (!target || !target->IsAlive() || target->IsTrap || Skills::Instance->RevengeDamage < 1 || level < 1) return;
    const float percent = Tables::GetAsFloatSkillAction("revenge", target->IsBoss ? "value_2" : "value_1", level);
    // A hero that loses 50 of 200 HP at 120 percent takes 25 × 1.2 = 30 percent of the target's
    // maximum: 300 of 1000. It is dealt as fixed damage.
    const double lost = double(damage) * percent * double(target->MaxHp()) / (100 * double(MaxHp()));
    int64_t unused = 0;
    target->SetDamage(this, nullptr, TruncateToInt64(lost), unused, {}, true);
}

void JHero::RemoveDashBuff() {
    // Only the first of the current missiles is searched for the dash; without one there is no
    // buff to end.
    if (!IsDashed || CurMissiles.empty() || !CurMissiles.front()) return;
    const Ref<Missile_Dash> dash = CurMissiles.front()->Object().FindInChildren<Missile_Dash>();
    if (!dash) return;
    dash->EndBuff();
    dash->CheckParentAndDestroyForced(false);
}

void JHero::Heal(int amount, bool skipInfiniteException) {
    if (!skipInfiniteException && IsHealingScarce()) {
        // With a bonus of 40 percent, 57 gives a tenth of 5 and 2 more, so 7. An amount below 10
        // has a tenth of 0 and is raised to 1.
        const int tenth = amount / 10;
        amount = Max(1, tenth + RoundToInt(double(tenth) * ScarceHealingBonus() / 100));
    }
    JEnemy::Heal(amount, skipInfiniteException);
    JSoundMgr::Instance()->PlayEffect(JSoundMgr::Instance()->HeroHeal);
}

void JHero::HealByPercentage(float percentage, bool skipInfiniteException) {
    if (!skipInfiniteException && IsHealingScarce()) {
        // There is no least amount here: 30 percent becomes 3, or 4.5 with a bonus of 50.
        const float tenth = percentage * 0.1f;
        percentage = tenth + tenth * ScarceHealingBonus() * 0.01f;
    }
    JEnemy::HealByPercentage(percentage, skipInfiniteException);
    JSoundMgr::Instance()->PlayEffect(JSoundMgr::Instance()->HeroHeal);
}

void JHero::BloodToHp() {
    const float percent = Skills::Instance->VampireMulti;
    if (percent <= 0) return;
    // Without the exception this is cut in the scarce modes: 2 percent of 1050 HP is 21, and there
    // 2.
    Heal(TruncateToInt(double(percent) * double(MaxHp()) / 100));
    ui->RunHealEffect(Position(), Object());
}

void JHero::Resurrection() {
    GameMgr::Instance->IsHeroDied = false;
    const float phoenixTime = JStat::GetAsFloat(Stat::phoenix_with_resurrection);
    Barrier->InitPhoenix(phoenixTime > 0 ? phoenixTime : RevivalPhoenixTime);
    ui->SetEnable(true);
    SetHp(MaxHp());
    ShowHp();

    const Ref<JSoundMgr> sound = JSoundMgr::Instance();
    sound->PlayEffectLoopStop();
    // LoseHp locked the dying state, so the change is forced.
    state.ChangeStateForced(CharState::none);
    GameEffect::Instance->MakeReviveEffect(Position().X, Position().Y, Figure());
    sound->PlayEffect(sound->HeroResurrection);
    ApplyOptionWithResurrection();
}

void JHero::ApplyOptionWithResurrection() {
    if (const float feverTime = JStat::GetAsFloat(Stat::fever_with_resurrection); feverTime > 0) MakeFever(feverTime);
    LimitedStat::Instance->Add(Stat::cri_damage, JStat::GetMultiAsFloat(Stat::add_cri_dmg_with_resurrection),
                               OptionBuffTime, true);
    if (JStat::GetAsFloat(Stat::add_sps_with_resurrection) > 0)
        Skills::Instance->RunSkillSelectPopup(true, Level, false, RevivalCardCount);
}
