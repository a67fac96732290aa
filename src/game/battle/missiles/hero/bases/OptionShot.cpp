/*
 * Adds the hero's skill cards to a piercing shot. Init takes the bounces, and Collide reads the
 * other cards at the moment of the hit, so a level gained in flight counts at once. A hit is
 * recorded first, then the shot's fate is settled, and the effects on the victim follow around
 * EndOrHalt.
 */
#include "game/battle/missiles/hero/bases/OptionShot.h"

#include "base/data/Lists.h"
#include "base/math/Random.h"
#include "engine/scene/Reflect.h"
#include "game/battle/entities/CurrentBattle.h"
#include "game/battle/entities/body/JAction.h"
#include "game/battle/entities/enemy/JEnemy.h"
#include "game/battle/missiles/Targeting.h"
#include "game/battle/missiles/enemy/areas/Missile_Splash.h"
#include "game/battle/skills/Skills.h"
#include "game/framework/data/Tables.h"
#include "game/framework/sound/JSoundMgr.h"

using Entity::BuffType;

COMPONENT(OptionShot, PiercingShot)

namespace {

// A skill as the hero holds it now. The whole numbers of one that it lacks are 0.
class Card {
public:
    explicit Card(const char* action) : action(action), level(Skills::Instance->GetHasSkillLevelByAction(action)) {}

    explicit operator bool() const { return level > 0; }
    int Int(const char* column) const { return level > 0 ? Tables::GetAsIntSkillAction(action, column, level) : 0; }
    // Unlike Int, this has no guard for a missing skill, so test the card before calling it.
    float Float(const char* column) const { return Tables::GetAsFloatSkillAction(action, column, level); }
    std::string Res() const { return Tables::GetAsStringSkillAction(action, "res", 1); }

private:
    const char* action;
    int level;
};

void BurnAndSlow(JEnemy& victim, int64_t damage) {
    if (const Card burn{"dot_damage"})
        victim.AddBuffFromMissile(BuffType::burning, burn.Float("value_2"), burn.Int("value_1"), damage);
    // The buff takes what is left of the speed: a value_1 of 30 is passed as 70.
    if (const Card slow{"slow"})
        victim.AddBuffFromMissile(BuffType::slow, slow.Float("value_2"), 100 - slow.Int("value_1"), damage);
}

void PushAndStun(JEnemy& victim, Vec2 dir, int64_t damage) {
    if (const Card push{"knockback"})
        victim.action->Knockback(dir, push.Float("value_1"), push.Float("value_2"), victim.Mass);
    // value_2 is a chance in percent, so 0 never stuns.
    if (const Card stun{"stun"}; stun && Random::Range(0, 100) < stun.Int("value_2"))
        victim.AddBuffFromMissile(BuffType::stun, stun.Float("value_1"), 0, damage);
}

} // namespace

void OptionShot::Init(const Ref<JEnemy>& target, const Ref<JEnemy>& parent) {
    // The base resets ReflectCount and PowerByReflect, so it must run before the card changes
    // them.
    PiercingShot::Init(target, parent);
    if (const Card reflect{"reflect"}) {
        ReflectCount += reflect.Int("value_1");
        PowerByReflect = reflect.Int("value_3");
    }
}

void OptionShot::Advance(float speed, float seconds) {
    // MultiSpeed is 0 during a halt, which holds the shot in place without touching its speed.
    SetPosition(Position() + Vec3(Dir * speed * MultiSpeed * seconds));
}

void OptionShot::Collide(JObject& obj, int64_t damage) {
    JEnemy* const victim = dynamic_cast<JEnemy*>(&obj);
    // This must come before FliesOnAfter: it lists the victim in HittedIdxes, and the search for
    // the next enemy leaves out those listed there.
    CountHit(obj);
    CollideDivision(obj);
    const bool fliesOn = FliesOnAfter(obj);
    if (victim) {
        Splash(*victim, damage);
        BurnAndSlow(*victim, damage);
    }
    EndOrHalt(obj, damage, !fliesOn);
    if (victim) PushAndStun(*victim, Dir, damage);
    LostTarget();
}

// A jump is tried before a pass, so passes are used up only when no jump is possible. An enemy
// already passed lets the shot through again at no cost, even when the limit is reached. A card
// that is not held adds 0 to the template's count.
bool OptionShot::FliesOnAfter(const JObject& obj) {
    if (TryJump(obj, MultiHitCountBundle + Card("multi_hit").Int("value_1"))) return true;
    return Contains(PassedIdxes, obj.Idx) || TryPass(obj, PenetrationCountBundle + Card("penetration").Int("value_1"));
}

void OptionShot::Splash(const JEnemy& victim, int64_t damage) {
    const Card card{"splash"};
    if (!card) return;
    const Skills& skills = *Skills::Instance;
    // Whole-number division drops the fraction: damage 99 with a value_1 of 50 gives 49.
    int64_t power = damage * card.Int("value_1") / 100;
    // The multiplier applies at half health or less: 50 of 100 qualifies, 51 does not.
    if (skills.MultiSplashDamage >= 1 && Parent->Hp() * 2 <= Parent->MaxHp()) power *= skills.MultiSplashDamage;
    for (const Ref<Missile_Splash>& splash : Parent->MakeStaticMissile<Missile_Splash>(
             Parent, power, Parent->GetName(card.Res()), Targeting::AimPoint(victim)))
        if (!skills.SplashAll) splash->Spare(victim);
    CurrentBattle::Play(&JSoundMgr::MultiHit);
}
