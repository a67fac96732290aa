/*
 * Puts the hero into the dash state, keeps itself on the hero, and takes the state back in
 * EndBuff. Collide turns the block body of a struck enemy into a trigger, and EndBuff finds those
 * enemies again by the hit list to make them solid, so the two must stay in step. With DashSplash,
 * each enemy struck also sets off a splash.
 */
#include "game/battle/missiles/enemy/moves/Missile_Dash.h"

#include "base/math/Numeric.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Reflect.h"
#include "game/battle/entities/body/EnemyBody.h"
#include "game/battle/entities/hero/JHero.h"
#include "game/battle/flow/GameMgr.h"
#include "game/battle/missiles/Targeting.h"
#include "game/battle/missiles/enemy/areas/Missile_Splash.h"
#include "game/battle/skills/Skills.h"
#include "game/framework/data/Tables.h"
#include "game/framework/sound/JSoundMgr.h"

COMPONENT(Missile_Dash, Missile, DashSpeed)

namespace {

constexpr float KnockbackFactorWithSplash = 3;

} // namespace

// The owner must be a JHero.
JHero& Missile_Dash::Hero() const {
    return *Parent.As<JHero>();
}

void Missile_Dash::Move() {
    if (state.IsFirstFrame()) {
        // A hero without health never sets off.
        if (Hero().Hp() < 1) return EndBuff();
        SendHeroOff();
    }
    SetPosition(Targeting::AimPoint(*Parent));
    SetDir(Parent->Dir);
    if (HasReached(AliveTime)) EndBuff();
}

void Missile_Dash::SendHeroOff() {
    JHero& hero = Hero();
    hero.IsDashed = true;
    hero.DashSpeed = DashSpeed;
    // KnockbackTime keeps its new value for the life of this object. Without the flag each dash
    // would triple it again, from 0.1 to 0.3 to 0.9. The flag is set only once the skill is there,
    // so a skill gained later still counts.
    if (Skills::Instance->DashSplash > 0 && !std::exchange(IsUpgradeKnockback, true))
        KnockbackTime *= KnockbackFactorWithSplash;
    Begin();
    hero.SetDir(hero.TempTargetDir.XY());
    hero.Timer.Set(AliveTime);
    hero.ChangeCharState(CharState::dash, /*lockState=*/true);
    JSoundMgr::Instance()->PlayEffectLoopStop();
}

void Missile_Dash::EndBuff() {
    JHero& hero = Hero();
    hero.Stop();
    hero.body->Mass = 0;
    CheckParentAndDestroy();
    hero.IsDashed = false;
    // The hero is restored before this, as that part needs no GameMgr.
    if (!GameMgr::Instance) return;
    for (const Ref<JEnemy>& enemy : GameMgr::Instance->GetEnemiesByIdx(HittedIdxes))
        if (enemy->BodyForBlock) enemy->BodyForBlock->SetTrigger(false);
}

void Missile_Dash::Collide(JObject& obj, int64_t damage) {
    // Besides sparing the victim a second hit, this entry is how EndBuff finds whom to make solid
    // again.
    AddHittedObj(obj);
    if (const auto* enemy = dynamic_cast<JEnemy*>(&obj)) {
        if (enemy->BodyForBlock && enemy->BodyForBlock->GetComponent<EnemyBody>())
            enemy->BodyForBlock->SetTrigger(true);
        if (Skills::Instance->DashSplash > 0) Splash(*enemy, damage);
    }
    JSoundMgr::Instance()->PlayEffect(JSoundMgr::Instance()->MultiHit);
}

void Missile_Dash::Splash(const JEnemy& victim, int64_t damage) {
    const Skills& skills = *Skills::Instance;
    JHero& hero = Hero();
    // DashSplash is a percentage of the hit: 30 with a damage of 250 gives 75.
    int64_t power = TruncateToInt64(skills.DashSplash * float(damage) / 100);
    // Exactly half health counts too: 50 of 100 gives 100 <= 100. A MultiSplashDamage below 1
    // changes nothing.
    if (skills.MultiSplashDamage >= 1 && hero.Hp() * 2 <= hero.MaxHp()) power *= skills.MultiSplashDamage;

    const std::string pool = hero.GetName(Tables::GetAsStringSkillAction("bombing", "res", 1));
    for (const auto& splash : hero.MakeStaticMissile<Missile_Splash>(Parent, power, pool, Targeting::AimPoint(victim)))
        splash->Spare(victim);
}
