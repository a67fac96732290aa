// The ways in which a character leaves the field, and those in which it comes back.
#include "base/math/Numeric.h"
#include "engine/physics/Collider.h"
#include "game/battle/effects/EffectPool.h"
#include "game/battle/effects/GameEffect.h"
#include "game/battle/entities/CurrentBattle.h"
#include "game/battle/entities/body/CharInfo.h"
#include "game/battle/entities/body/Shadow.h"
#include "game/battle/entities/buffs/Buffs.h"
#include "game/battle/entities/enemy/JEnemy.h"
#include "game/battle/entities/hero/JHero.h"
#include "game/battle/entities/hero/LimitedStat.h"
#include "game/battle/entities/movement/BossPatternController.h"
#include "game/battle/entities/movement/Movement.h"
#include "game/battle/flow/GameMgr.h"
#include "game/battle/flow/cameras/CameraMain.h"
#include "game/battle/hud/world/UI_Enemy.h"
#include "game/battle/missiles/enemy/areas/Missile_Splash.h"
#include "game/battle/skills/Skills.h"
#include "game/figures/SpineRenderer.h"
#include "game/framework/BookingMgr.h"
#include "game/framework/data/Tables.h"
#include "game/framework/sound/JSoundMgr.h"
#include "game/player/modes/endless/DodgeData.h"
#include "game/player/stats/JStat.h"

using Common::JStat;
using Common::StatType;

namespace {

// Runs the states at the two ends of a character's life on the field, as handlers called while
// their state lasts that set up on its first frame. A killed character goes through dying, after
// dying_fire if it has a fire death, fades out and ends in died; Disappear reaches died without a
// kill or a reward. LeaveField switches the character off rather than destroying it, and
// EnterField brings it back through restart or transformstart, whose fade-in ends in forced_idle.
// After a departure by Dying or Disappear, a delayed check asks whether the wave is over.
constexpr float WaveCheckDelay = 1.5f, SupporterWaveCheckDelay = 0.5f;
constexpr float FadeInRate = 3;

// A stat that grows with every kill, up to a cap.
struct KillBonus {
    StatType Option, Stat;
    float Cap;
};

constexpr float KillPowerCap = 100;
// Each row names the option that sets the gain per kill, the stat that grows and its cap. Power
// stands apart because it is added as a multiplier.
constexpr KillBonus KillBonuses[] = {{StatType::def_with_death, StatType::def, 30},
                                     {StatType::cri_with_death, StatType::cri, 20},
                                     {StatType::cri_damage_with_death, StatType::cri_damage, 100}};

// Clearing the caller's pointer makes a second call harmless.
void EndLoop(Shared<EffectObject>& effect) {
    if (effect) effect->LoopingEnd(true);
    effect = nullptr;
}

// A boss takes its minions with it.
void TopplePack(JEnemy& boss) {
    EndLoop(boss.BossAuraEffectObject);
    for (Shared<EffectObject>& fury : boss.BossFuryEffectObject)
        EndLoop(fury);
    GameMgr& battle = *GameMgr::Instance;
    battle.RemoveAllEnemyByBossDying();
    boss.SetCharAni(CharAni::idle, false);
    battle.IsBossDead = true;
    battle.DeadBossIsElite = boss.IsElite;
}

void Burst(const JEnemy& enemy) {
    const Vec3 at = enemy.GetPos(true, enemy.IsBoss);
    const bool isFlipped = enemy.spineRenderer->IsFlip;
    if (enemy.IsBoss)
        GameEffect::Instance->MakeBossDyingEffect(at.X, at.Y, isFlipped);
    else
        GameEffect::Instance->MakeDyingEffect(at.X, at.Y, false, enemy.Figure(), isFlipped);
    JSoundMgr::Instance()->PlayEffect(JSoundMgr::Instance()->Dying);
}

void Reward(JEnemy& enemy) {
    GameMgr& battle = *GameMgr::Instance;
    // Suicide sets its flag before the change to dying, so that this test already sees it. Restart
    // clears the flag again.
    if (enemy.IsSupporter || enemy.IsSummoner || enemy.IsNoDrop || enemy.IsSuicide || battle.IsTutorialWave()) return;
    enemy.DropLoot();
    const float exp = enemy.AdderExp();
    // The stat is a percentage on top: 50 experience with a stat of 10 gives 55, with fractions
    // cut off.
    battle.AddExpToHero(TruncateToInt(exp + JStat::GetAddedAsFloat(StatType::add_exp) * exp * 0.01f));
    enemy.ApplyHeroSpecialStatsWithEnemyDying();
    enemy.RunHeroDeathSkill();
    ++(enemy.IsBoss ? battle.QuestDiedBossCount : battle.QuestDiedMonsterCount);
}

void BeginDying(JEnemy& enemy) {
    GameMgr& battle = *GameMgr::Instance;
    if (enemy.IsBoss) TopplePack(enemy);
    if (battle.IsDodgeMode) {
        battle.AddScoreForDodge(DodgeData::Instance->GetEnemyScore(enemy.Eid));
        battle.AddKillCount(1);
    }
    if (enemy.Buff) enemy.Buff->RemoveAllBuff();
    enemy.ClearLimitedBuffs();
    enemy.Cloaking(false);
    enemy.RemoveCurMissileWithDying();
    enemy.Stop();
    if (!enemy.IsSupporter && !enemy.IsSummoner) Burst(enemy);
    // Set before the check below, so that this boss is itself among those that have started dying
    // when it asks about all of them.
    enemy.StartDyingProcess = true;

    // Of several bosses only the last pays.
    if (enemy.IsBoss && !battle.CheckAllEnemyStartDyingProcess()) return;
    Reward(enemy);
    if (enemy.IsBoss && !enemy.SummonWithDying) CameraMain::Instance->ShakeBossDying();
}

// The mover is shut down but the pointer stays set, because EnterField writes the new starting
// position through it. Only a real death passes wasKilled as true.
void LeaveField(JEnemy& enemy, bool wasKilled) {
    enemy.StopAllRoutines();
    enemy.mover->Destroy();
    if (enemy.Controller) enemy.Controller->Destroy();
    GameMgr::Instance->RemoveEnemy(enemy, wasKilled);
    enemy.Holder().SetActive(false);
    enemy.ui->SetEnable(false);
    enemy.SetShadow(false);
}

void CheckWaveAfter(float delay) {
    // The callback captures nothing, so it doesn't matter if the character has been reused or is
    // gone by the time it runs.
    BookingMgr::Instance->Add([] { GameMgr::Instance->CheckAllEnemyDied(true); }, delay);
}

// The holder must already stand at its new place, since the mover takes its origin from the
// position here. Summoned allies return without being put on the enemy list.
void EnterField(JEnemy& enemy, CharState state) {
    enemy.IsFirstMoving = true;
    enemy.Holder().SetActive(true);
    enemy.state.ChangeStateForced(state);
    enemy.mover->OrgPos = enemy.GetPos();
    if (enemy.IsSummoner) return;
    GameMgr::Instance->AddEnemy(enemy);
    if (enemy.IsRegenEnemy) GameMgr::Instance->AddWaveEnemy(enemy);
}

void BeginFadeIn(JEnemy& enemy) {
    if (!enemy.IsSummoner) enemy.ui->SetEnable(true);
    enemy.ui->UpdatePos();
    // Shows the Hp as it is now, so Restart has to refill it before coming here.
    enemy.ShowHp(0.1f);
    enemy.SetCharAni(CharAni::idle, true);
    // The figure stands frozen in its idle pose until FadeIn releases it.
    enemy.spineRenderer->Pause(true);
    enemy.IsHide = false;
}

// True on the frame in which it is complete.
bool FadeIn(JEnemy& enemy) {
    // At a rate of 3, alpha is 0.6 after 0.2 seconds and full after a third of a second.
    const float alpha = FadeInRate * enemy.state.GetStateTime();
    enemy.spineRenderer->SetAniAlpha(Min(alpha, 1.f));
    if (alpha < 1) return false;
    enemy.spineRenderer->Pause(false);
    enemy.SetShadow(true);
    enemy.Shadow->UpdatePos(true);
    enemy.ChangeCharState(CharState::forced_idle);
    return true;
}

void SetHittable(JEnemy& enemy, bool isHittable) {
    if (enemy.BodyForMissile) enemy.BodyForMissile->SetEnabled(isHittable);
}

} // namespace

void JEnemy::Dying_Fire() {
    if (state.IsFirstFrame()) {
        Cloaking(false);
        spineRenderer->Pause(false);
        SetCharAni(CharAni::dying, false);
        Stop();
        // It can't be hit any more while the animation plays and its last missile is fired.
        SetHittable(*this, false);
        RunHeroDeathSkill();
        RemoveCurMissileWithDying();
    }
    if (state.IsOverTime(charInfo->FireTimeInDeathAnimation)) {
        if (!IsSkipDeathFire)
            PlayMakeMissileSound(MakeMissile(Target, DeathMissilePower, GetName("dying")), true, true);
        // The request to skip holds for one death only.
        IsSkipDeathFire = false;
    }
    // Fading, rewards and removal are left to the ordinary dying state.
    if (IsCharAniDone()) ChangeCharState(CharState::dying);
}

void JEnemy::Dying() {
    if (state.IsFirstFrame()) BeginDying(*this);
    // A supporter goes at once, with no fade, and is only taken off the list: its mover, holder
    // and gauge are left alone.
    if (IsSupporter) {
        StopAllRoutines();
        GameMgr::Instance->RemoveEnemy(this, true);
    } else {
        if (DyingProcess()) return;
        LeaveField(*this, true);
        GameMgr::Instance->RemoveRegenEnemy(this);
        IsSummoned = false;
    }
    ChangeCharState(CharState::died);
    CheckWaveAfter(IsSupporter ? SupporterWaveCheckDelay : WaveCheckDelay);
}

// Returns true while the fade still runs. A boss waits 0.6 seconds and takes about 1.5 more to
// vanish; others wait 0.2 and take 0.25. The hero is freed once the figure is fully transparent.
bool JEnemy::DyingProcess() {
    const float fadeTime = state.GetStateTime() - (IsBoss ? 0.6f : 0.2f);
    if (fadeTime <= 0) return true;
    const float alpha = Max(0.f, 1 - (IsBoss ? 0.67f : 4) * fadeTime);
    spineRenderer->SetAniAlpha(alpha);
    if (alpha > 0) return true;
    CurrentBattle::FreeHero();
    return false;
}

void JEnemy::Died() {
    // Dying clears this only for characters that are not supporters, so this covers supporters and
    // those that came by way of Disappear.
    if (state.IsFirstFrame()) IsSummoned = false;
}

// Leaves without BeginDying, so there is no burst, loot, experience or kill count.
void JEnemy::Disappear() {
    if (state.IsFirstFrame()) {
        Cloaking(false);
        SetCharAni(CharAni::disappear, false);
        RemoveCurMissileWithDying();
        Stop();
        if (!IsSupporter && Buff) Buff->RemoveAllBuff();
    }
    if (!IsCharAniDone()) return;
    LeaveField(*this, false);
    ChangeCharState(CharState::died);
    // It may have been the last one.
    CheckWaveAfter(WaveCheckDelay);
}

void JEnemy::Suicide() {
    IsSuicide = true;
    ChangeCharState(CharState::dying);
}

void JEnemy::RunHeroDeathSkill() {
    constexpr const char* DeathBomb = "death_bomb";
    const Ref<Skills> skills = Skills::Instance;
    const int level = skills->GetHasSkillLevelByAction(DeathBomb);
    if (level < 1) return;
    float percent = Tables::GetAsFloatSkillAction(DeathBomb, "value_1", level);
    if (skills->Corrosion > 0 && Buff->HasBuff(Entity::BuffType::poisoning)) percent *= skills->MultiDeathBombDamage;

    // The blast is a percentage of the dead character's MaxHp, not of the hero's power: 15 percent
    // of 2000 gives 300.
    const int power = TruncateToInt(float(MaxHp()) * percent * 0.01f);
    const Ref<JHero> hero = CurrentBattle::Hero();
    // The missile's resource is read from level 1 whatever the skill's level; only the damage
    // grows with it.
    const std::string pool = hero->GetName(Tables::GetAsStringSkillAction(DeathBomb, "res", 1));
    for (const auto& splash : hero->MakeStaticMissile<Missile_Splash>(this, power, pool, GetPos(true, true)))
        splash->IsFixedDamage = true;
}

void JEnemy::ApplyHeroSpecialStatsWithEnemyDying() {
    const Ref<JHero> hero = CurrentBattle::Hero();
    int healPercent = 0;
    for (const Common::SpecialStat& option : JStat::GetSpecialStats(StatType::heal_with_death))
        if (option.Value * 0.01f >= hero->RemainHpPer()) ++healPercent;
    if (healPercent > 0) hero->HealByPercentage(healPercent, false);

    if (const float power = JStat::GetAsFloat(StatType::power_with_death); power > 0)
        LimitedStat::Instance->AddStaticMulti(StatType::power, power, KillPowerCap);
    for (const KillBonus& bonus : KillBonuses) {
        const float value = JStat::GetAsFloat(bonus.Option);
        if (value <= 0) continue;
        LimitedStat::Instance->AddStatic(bonus.Stat, value, false);
        // The cap is set after each addition, so it is in place again with every kill.
        LimitedStat::Instance->LockStaticStat(bonus.Stat, bonus.Cap);
    }
}

int JEnemy::GetGamePoint() const {
    if (IsSupporter || IsSummoner || AdderExp() < 1) return 0;
    if (IsBoss) return IsElite ? 500 : 200;
    return IsElite ? 30 : 10;
}

void JEnemy::RestartChar(Vec3 pos, bool withPos) {
    if (withPos) Holder().SetPosition(pos);
    EnterField(*this, CharState::restart);
    if (CurrentBattle::IsDodgeMode()) return;
    GameEffect::Instance->MakeSpawnEffect(Position().X, Position().Y, Figure(), IsSummoner);
}

void JEnemy::Restart() {
    if (state.IsFirstFrame()) {
        SetHittable(*this, false);
        SetHp(MaxHp());
        // Without this reset a reused character would give no reward after an earlier suicide, and
        // its next death would skip the last-child check.
        DoneCheckDying = IsSuicide = false;
        if (Controller) {
            Controller->InitPattern();
            Controller->CurPatternIdx = -1;
        }
        InitCollisionLayer(false);
        BeginFadeIn(*this);
    }
    // It becomes hittable only once fully visible, and not at all if it is marked to be skipped as
    // a target.
    if (FadeIn(*this)) SetHittable(*this, !SkipForTarget);
}

// Neither changes the state to died nor books a wave check, unlike the other ways out.
void JEnemy::TransformDisappear() {
    ShowTrappings(false);
    Stop();
    LeaveField(*this, false);
}

void JEnemy::TransformChar(Vec3 pos) {
    Holder().SetPosition(pos);
    EnterField(*this, CharState::transformstart);
}

// Unlike Restart, this neither refills Hp nor touches the pattern controller or the hittable body,
// so the second form starts with whatever it was given before.
void JEnemy::TransformStart() {
    if (state.IsFirstFrame()) BeginFadeIn(*this);
    FadeIn(*this);
}

void JEnemy::SetTransformEnemyUI() {
    ShowAsBoss(false);
}
