// The receiving end of a hit: from the missile's touch through the damage formula to the death test; and healing.
#include "base/math/Numeric.h"
#include "base/math/Random.h"
#include "engine/physics/Collider.h"
#include "game/battle/effects/GameEffect.h"
#include "game/battle/entities/CurrentBattle.h"
#include "game/battle/entities/GameConstant.h"
#include "game/battle/entities/body/CharInfo.h"
#include "game/battle/entities/body/JAction.h"
#include "game/battle/entities/buffs/Buffs.h"
#include "game/battle/entities/enemy/JEnemy.h"
#include "game/battle/entities/hero/JHero.h"
#include "game/battle/flow/GameMgr.h"
#include "game/battle/flow/world/GameMap.h"
#include "game/battle/hud/UI_Game.h"
#include "game/battle/hud/world/UI_DamagePool.h"
#include "game/battle/hud/world/UI_Enemy.h"
#include "game/battle/missiles/Missile.h"
#include "game/battle/missiles/MissileOption.h"
#include "game/battle/skills/DpsData.h"
#include "game/battle/skills/Skills.h"
#include "game/framework/JLog.h"
#include "game/framework/sound/JSoundMgr.h"
#include "game/player/options/JOption.h"
#include "game/player/stats/JStat.h"
#include "game/ui/widgets/UI_Gauge.h"

#include <cmath>

using Common::JStat;
using Common::StatType;
using Entity::BuffType;
using Entity::GameConstant;

namespace {

// Turns a touching missile into lost shield or Hp, status effects, numbers on screen and, at zero
// Hp, a change of state. OnTriggerStay picks the handler for the victim's side; both handlers
// knock back, call SetDamage, then hand its result to the status effects and to the missile.
// SetDamage builds a short-lived Hit that settles the amount, takes that amount from the shield or
// from Hp, and ends in CheckDying. Two figures travel side by side: the full damage of the
// formula, and the part that really came off. Healing runs the other way through Restore and
// shares the gauge update with damage.
constexpr float ExtremeCriticalFactor = 1.5f;
constexpr float HardAffixFactor = 1.25f;

// One hit on its way through the damage formula.
class Hit {
public:
    // The running amount, rewritten by each step of Resolve. It is not capped by the victim's Hp,
    // so it can end up larger than what is removed.
    int64_t Damage;
    bool IsCritical = false, IsExtreme = false, IsKill = false;

    Hit(JEnemy& victim, const Ref<JEnemy>& attacker, const Ref<Missile>& missile, int64_t damage, bool isFixed)
        : Damage(damage), victim(victim), attacker(attacker), missile(missile), isFixed(isFixed) {
        // Without a launcher the sound index falls back to 0, so both a missing missile and a
        // parent without this component are allowed for.
        if (missile) launcher = missile->Object().Parent()->GetComponent<MissileOption>();
    }

    // The order matters: options and criticals enlarge the hit first, a pet's attribute bonus
    // builds on that, and defence reduces the total. A kill skips defence, which would otherwise
    // cut it below the victim's full Hp. The attacker is dereferenced on each path, so it must not
    // be null.
    void Resolve(std::string_view element) {
        if (!victim.IsSummoner) ApplyHeroSide();
        if (attacker->IsPet) Damage += victim.ApplyAttributeWithDamage(Damage, attacker);
        if (!isFixed && !IsKill) ApplyElementAndDefence(element);
    }

    int SoundIndex() const { return launcher ? Max(0, launcher->SoundIdx) : 0; }

private:
    // What only the hero's side can do to a hit.
    void ApplyHeroSide() {
        // Both tests come out false for fixed damage, so a fixed hit can be neither a kill nor a
        // forced critical. Executes refuses bosses itself, so only this roll can turn into a
        // boss's critical.
        const bool rolledDeath = RollsInstantDeath();
        RollCritical();
        const bool isDeadly = rolledDeath || Executes();
        // A boss cannot be killed outright, and takes a critical hit instead.
        if (isDeadly && victim.IsBoss) IsCritical = true;
        IsKill = isDeadly && !victim.IsBoss;

        // Options go in before the critical multiplier and are multiplied with the rest. A kill
        // then overwrites the whole amount with MaxHp.
        if (!isFixed) AddOptionDamage();
        if (IsCritical) victim.ApplyHeroOptionWithCriDamage();
        if (IsKill)
            Damage = victim.MaxHp();
        else if (IsCritical)
            ApplyCritical();
    }

    bool RollsInstantDeath() const {
        // SetDamage has already counted this hit, so 1 means the victim's first hit that was not
        // fixed, and 2 the second. From the third on there is no chance of instant death.
        if (isFixed || attacker->IsPet || victim.DamagedCount > 2) return false;
        const Skills& skills = *Skills::Instance;
        // The draw starts at 0.1 and not at 0, so a rate of 0 can never succeed.
        return Random::Range(0.1f, 100.f) <=
               (victim.DamagedCount == 1 ? skills.DeathAdder : skills.DeathRateWhenSecondAttack);
    }

    void RollCritical() {
        int adder = missile ? missile->AdderCri : 0;
        if (victim.DamagedCount == 1) adder += Skills::Instance->FirstAttackCriUp;
        if (attacker->IsSummoner) adder += TruncateToInt(CurrentBattle::Hero()->Cri);
        float extremeChance = 0;
        // The attacker's own chance joins the adder inside the call, which may also hand back a
        // chance for an extreme hit. The roll is made for fixed damage too, but its outcome is
        // then dropped.
        IsCritical = attacker->IsCriticalDamage(adder, extremeChance) && !isFixed;
        IsExtreme = extremeChance > 0 && attacker->IsExtremeCiriticalDamage(extremeChance) && !isFixed;
    }

    bool Executes() const {
        if (!attacker->IsHero() || victim.Hp() < 1 || victim.IsBoss || isFixed) return false;
        // The stat is a threshold in percent of Hp left, and it must be exceeded: with a value of
        // 10, a victim at 9 of 100 Hp is executed and one at 10 is not.
        return JStat::GetAsInt(StatType::covid) > Divide(victim.Hp() * 100, victim.MaxHp());
    }

    void AddOptionDamage() {
        // Both additions are worked out from the untouched base so that they don't compound;
        // weakness then scales the sum. A base of 100 with additions of 20 and 10 makes 130, and a
        // weakness of 50 adds 65, for 195.
        const int64_t base = Damage;
        Damage += victim.GetDebuffOptionDamage(base);
        if (missile) Damage += victim.GetAttrOptionDamage(base, missile, launcher);
        Damage += RoundToInt(float(Damage * victim.Buff->GetBuffValue(BuffType::weakness)) * 0.01f);
    }

    void ApplyCritical() {
        // A summoned ally strikes with the hero's critical damage, just as RollCritical lends it
        // the hero's critical chance.
        const float percent = attacker->IsSummoner ? CurrentBattle::Hero()->CriDamage() : attacker->CriDamage();
        // The extreme factor comes on top of the critical one: if the victim's multiplier works
        // out at 2, a hit of 100 becomes 200, and 300 when extreme.
        Damage = RoundToInt64(victim.GetFixedCriDamage(percent * 0.01f, launcher) * float(Damage));
        if (IsExtreme) Damage = RoundToInt64(float(Damage) * ExtremeCriticalFactor);
    }

    void ApplyElementAndDefence(std::string_view element) {
        const float factor = GameConstant::GetAttributeConstant(victim.Attr, element);
        // Defence has diminishing returns: 100 halves a hit, 300 quarters it. A hit of 200 with
        // factor 1.5 against a defence of 100 gives 1.5 * 0.5 * 200 = 150.
        const int defended = RoundToInt(factor * (100 / (victim.EffectiveDef() + 100) * float(Damage)));
        // However strong the defence, a hit that gets this far does at least 1.
        Damage = Max(1, defended);
        // The pet's bonus is a share of the damage after defence: with 150 defended and a stat of
        // 20 it adds 30.
        if (factor > 1 && attacker->IsPet)
            Damage += RoundToInt(JStat::GetMultiAsInt(StatType::add_dmg_with_att) * 0.01f * float(defended));
    }

    JEnemy& victim;
    Ref<JEnemy> attacker;
    Ref<Missile> missile;
    Ref<MissileOption> launcher;
    bool isFixed;
};

void ShowNumber(const JEnemy& victim, const Hit& hit) {
    const Ref<UI_DamagePool> numbers = UI_DamagePool::Instance;
    // A missing JOption counts as numbers being switched on.
    if (!numbers || (JOption::Instance && !JOption::Instance->Option.damageUI)) return;
    constexpr Vec3 Offset = GameConstant::DamageFontOffset;
    // The death text needs the player's options; a plain number shows without them.
    if (hit.IsKill) {
        if (JOption::Instance) numbers->RunDeath(Offset, victim.ui->Object());
    } else if (victim.IsBigBoss())
        numbers->RunNormalForBoss(hit.Damage, Offset, hit.IsCritical, hit.IsExtreme,
                                  victim.charInfo->GetDamageOffset());
    else
        numbers->RunNormal(hit.Damage, Offset, hit.IsCritical, hit.IsExtreme, victim.ui->Object());
}

// What exceeds the remaining shield is lost and does not carry over to Hp: a hit of 100 on a
// shield of 30 returns 30.
int64_t RemoveShield(JEnemy& victim, int64_t damage) {
    const int64_t removed = Min(victim.Shield, damage);
    victim.Shield -= removed;
    victim.ui->SetShield(victim.Shield, victim.MaxShield, 1, false);
    return removed;
}

// The HUD's gauge may stand for several bosses, so it is told the change and not the result.
void ShowHpChange(const JEnemy& enemy, int64_t change, bool isQuick = false) {
    if (!enemy.UsesBossGauge())
        enemy.ShowHp(isQuick ? 0.05f : 1, isQuick);
    else if (UI_Game::Instance)
        UI_Game::Instance->DecBossHp(-change);
}

// Returns what was really taken, so overkill earns nothing in score or damage statistics: a hit of
// 100 at 30 Hp removes and returns 30, and Hp never drops below 0 here.
int64_t RemoveHp(JEnemy& victim, int64_t damage) {
    const int64_t removed = Min(victim.Hp(), damage);
    victim.SetHp(victim.Hp() - removed);
    ShowHpChange(victim, -removed, CurrentBattle::IsDodgeMode());
    return removed;
}

// Only the missing Hp is refilled, but the number shown is the full amount: at 90 of 100 Hp, a
// heal of 30 adds 10 and displays 30.
void Restore(JEnemy& patient, int64_t amount) {
    const int64_t healed = Min(patient.MaxHp() - patient.Hp(), amount);
    patient.SetHp(patient.Hp() + healed);
    ShowHpChange(patient, healed);
    if (UI_DamagePool::Instance)
        UI_DamagePool::Instance->RunHeal(amount, GameConstant::DamageFontOffset, patient.ui->Object());
    patient.ui->RunHealEffect(patient.GetPos(true), patient.Figure());
}

void MakeHitEffect(const JEnemy& victim, Vec3 contact) {
    const Vec2 at = victim.IsBigBoss() ? victim.charInfo->GetDamageOffset() : contact.XY();
    GameEffect::Instance->MakeHitEffect(at.X, at.Y);
}

void KnockBack(JEnemy& victim, const Missile& missile, float speedFactor) {
    if (!missile.Knockback) return;
    victim.action->Knockback(missile.Dir, missile.KnockbackTime, missile.KnockbackSpeed * speedFactor, victim.Mass);
}

// The effects are based on the full damage of the formula, not on the Hp removed. Corrosion takes
// the place of the missile's own percentage, so it acts as the chance to poison.
void GiveStatusEffects(JEnemy& victim, const Missile& missile, int64_t dealt) {
    victim.AddBuffFromMissile(missile.Buff, missile.BuffAliveTime, missile.BuffValue, dealt, missile.BuffPercentage);
    if (const float corrosion = Skills::Instance->Corrosion; missile.IsMainSkill && corrosion > 0)
        victim.AddBuffFromMissile(BuffType::poisoning, GameConstant::BasePoisoningTime, 0, dealt, corrosion);
    if (missile.Parent->IsPet) {
        victim.AddBuffFromMissile(missile.Buff_1, missile.BuffAliveTime_1, missile.BuffValue_1, dealt,
                                  missile.BuffPercentage_1);
        victim.AddBuffFromMissile(missile.Buff_2, missile.BuffAliveTime_2, missile.BuffValue_2, dealt,
                                  missile.BuffPercentage_2);
    }
    if (missile.Parent->IsHero() && missile.IsMainSkill) victim.AddBuffWithOption(dealt, missile.IsFixedDamage);
}

void TakeHeroMissile(JEnemy& victim, Missile& missile, Collider& touching) {
    victim.CheckToTracingMovement();
    // A harmless missile still counts as a collision, but brings no knockback, status effect or
    // hit effect.
    if (missile.NoDamage) return missile.Collide(victim, 0);
    const float nominalPower = missile.PowerMulti * float(missile.Power);
    // This leaves before the missile's Collide, so a missile with no usable power, or one landing
    // after the hero's death, is not told of the touch.
    if (std::isinf(nominalPower) || nominalPower < 1 || GameMgr::Instance->IsHeroDied) return;

    const int64_t power = victim.FixOrgDamage(missile.PrepareCollidePower(victim.Idx), missile);
    KnockBack(victim, missile, 1);
    // SetDamage leaves this untouched when the victim is immune, so it has to start at 0 for the
    // statistics and the score below.
    int64_t removed = 0;
    const int64_t dealt = victim.SetDamage(missile.Parent, missile, power, removed, missile.Dir, missile.IsFixedDamage,
                                           false, missile.Attr);
    if (!CurrentBattle::Is(BattleType::dodge)) DpsData::AddDamage(missile, removed);
    if (CurrentBattle::Is(BattleType::boss)) GameMgr::Instance->AddScore(removed);
    GiveStatusEffects(victim, missile, dealt);
    missile.Collide(victim, dealt);

    // The touching collider is the missile's own, so a laser's effect is placed on the victim's
    // body instead.
    MakeHitEffect(victim, missile.IsLaser ? victim.BodyForMissile->Position() : touching.Position());
    // Zero restarts the blink; the field's initial value lies past HitBlinkTime, which means no
    // blink.
    victim.HitTimer = 0;
}

// Allies take enemy missiles as fixed damage, so DamagedCount, options and defence play no part,
// and they are pushed at half the speed.
void TakeEnemyMissile(JEnemy& ally, Missile& missile, Collider& touching) {
    KnockBack(ally, missile, 0.5f);
    const int64_t power = TruncateToInt64(missile.PowerMulti * float(missile.Power));
    int64_t removed = 0;
    const int64_t dealt = ally.SetDamage(missile.Parent, missile, power, removed, missile.Dir, true);
    ally.AddBuffFromMissile(missile.Buff, missile.BuffAliveTime, missile.BuffValue, dealt);
    missile.Collide(ally, dealt);
    MakeHitEffect(ally, touching.Position());
}

// The chance is in percent and may lie outside 0 to 100: 130 always succeeds and a negative one
// never does.
bool RollsPercent(float chance) {
    return Random::Range(0.f, 100.f) <= chance;
}

} // namespace

void JEnemy::OnTriggerStay(Collider& other) {
    if (!IsAlive() || IsCloaking) return;
    // Summoned allies react only to enemy missiles, all others only to the hero's, and supporters
    // to neither.
    const bool isHostile = IsSummoner ? other.Tag() == "missile_enemy" : !IsSupporter && other.Tag() == "missile_hero";
    if (!isHostile) return;
    const Ref<Missile> missile = other.GetComponent<Missile>();
    if (!missile || !missile->IsCollidable(*this)) return;
    if (IsSummoner)
        TakeEnemyMissile(*this, *missile, other);
    else
        TakeHeroMissile(*this, *missile, other);
}

// Returns the full damage of the formula and puts the amount actually removed in realDamage. An
// early return gives 0 and does not write realDamage, so the caller must initialise it.
int64_t JEnemy::SetDamage(const Ref<JEnemy>& attacker, const Ref<Missile>& missile, int64_t damage, int64_t& realDamage,
                          Vec3 missileDir, bool fixedDamage, bool changeToDamaged, std::string_view attAttr,
                          const Ref<SceneObject>& hitTransform) {
    if (IsPhoenix || DodgeEnemyType == DodgeEnemyType::nondie) return 0;
    // Must come before the Hit is resolved, whose first-hit and second-hit rules read this count.
    // On a test map hits are still counted although they do nothing.
    if (!fixedDamage) ++DamagedCount;
    if (!IsSummoner && GameMap::Instance->IsTestMap) return 0;

    Hit hit(*this, attacker, missile, damage, fixedDamage);
    hit.Resolve(attAttr);
    ShowNumber(*this, hit);
    if (hit.IsKill) {
        CurrentBattle::Play(&JSoundMgr::Death);
        ApplyDeathOptions();
    }

    const int64_t oldHp = Hp();
    realDamage = IsShield ? RemoveShield(*this, hit.Damage) : RemoveHp(*this, hit.Damage);
    JLog::Simple(GameConstant::IsEnableDamageLog,
                 "[DamageEnemy] {0} / {1} -> {2} / Def = {3} / Damage {4} -> {5} / HP {6} -> {7}", Eid, attAttr, Attr,
                 Def(), damage, hit.Damage, oldHp, Hp());

    action->Vibe(Mass * 2);
    JSoundMgr::Instance()->PlayEnemyDamagedEffect(hit.SoundIndex(), hit.IsCritical);
    // Has to follow the removal of Hp, which it reads. A hit taken by the shield leaves Hp as it
    // was.
    CheckDying();
    return hit.Damage;
}

bool JEnemy::IsCriticalDamage(int adder) {
    return false;
}

// Chance above 100 spills over into an extreme hit: an adder of 130 is a sure critical with a 30
// percent chance to be extreme, while 80 hands back -20, which the caller ignores.
bool JEnemy::IsCriticalDamage(int adder, float& extremeAdder) {
    if (!IsSummoner || !RollsPercent(adder)) return false;
    extremeAdder = adder - 100;
    return true;
}

bool JEnemy::IsExtremeCiriticalDamage(float eCri) {
    return IsSummoner && RollsPercent(eCri);
}

float JEnemy::EffectiveDef() const {
    float effective = Max(0.f, Def() * (1 - GetOthersAsInt(StatType::add_area_debuff_def) / 100.f));
    // The bonus grows as Hp falls, up to half of the undebuffed defence plus 1: a defence of 100
    // gains 31 at 70 percent Hp, and 51 at half Hp or below.
    if (HasAffix(BossSpecificityType::careful)) effective += Round(Def() * Min(0.5f, 1 - RemainHpPer()) + 1);
    return effective;
}

// IsSetDef makes this a one-time step per new defence value; without it the affix would multiply
// the defence again on each call. A defence of 80 becomes 100 with the affix.
void JEnemy::UpdateStat() {
    if (!IsSetDef) return;
    SetDef(Max(0.f, Def()) * (HasAffix(BossSpecificityType::hard) ? HardAffixFactor : 1));
    IsSetDef = false;
}

// In a boss battle with time left, a boss at zero Hp levels up instead of dying. A fire death
// passes through its own state first and reaches dying from there.
void JEnemy::CheckDying() {
    if (Hp() > 0) return;
    const Ref<GameMgr> battle = GameMgr::Instance;
    if (DeathType == DeathType::fire)
        ChangeCharState(CharState::dying_fire, true);
    else if (IsBoss && CurrentBattle::Is(BattleType::boss) && battle->TimeAttackRemainTime > 0)
        LevelUp();
    else
        ChangeCharState(CharState::dying, true);

    // DoneCheckDying keeps the hero from being paid again by later hits on the same character;
    // Restart clears it.
    if (DoneCheckDying || IsSummoner || !battle || !battle->CheckEnemyToLastChild(RootParentIdx, Idx)) return;
    battle->Hero->BloodToHp();
    DoneCheckDying = true;
}

void JEnemy::Heal(int amount, bool skipInfiniteException) {
    Restore(*this, amount);
}

void JEnemy::HealByPercentage(float percentage, bool skipInfiniteException) {
    // Worked out in double because a float can't hold large Hp values exactly. The result is cut
    // off, not rounded: 2.5 percent of 999 gives 24.
    Restore(*this, TruncateToInt64(double(percentage) * double(MaxHp()) / 100));
}

bool JEnemy::UsesBossGauge() const {
    return IsBoss && !CurrentBattle::Is(BossMode::double_mode);
}

void JEnemy::ShowHp(float duration, bool directly) const {
    ui->SetHp(Hp(), MaxHp(), duration, directly);
}

void JEnemy::UpgradeToShield(bool isFirst) {
    if (!IsElite || IsBoss || IsTrap) return;
    // The amounts are set for each eligible elite, even if it wins no shield: 1000 MaxHp gives
    // 3000. Later calls only refresh them and stop below, so the roll and the effect belong to the
    // first call.
    MaxShield = Shield = MaxHp() * ShieldMultiValue;
    if (!isFirst || Random::Value() > ShieldRate) return;
    IsShield = true;
    ShieldEffect = GameEffect::Instance->MakeShieldEffect(Figure());
    ui->InitShield();
    InitShield();
}

void JEnemy::InitShield() {
    if (!IsShield) return;
    if (ui->shieldGauge) ui->shieldGauge->Init(true);
    ui->SetShield(Shield, MaxShield, 0.05f, true);
}
