/*
 * Handles the hero's contact with enemy block bodies. While they touch, drag is set anew at every
 * callback, so a dash that starts during the contact frees the hero at once. In the dodge battle
 * type, a first touch also deals damage and knocks the hero back, unless it is dashing, dead or a
 * phoenix. The end of the contact clears the drag on both.
 */
#include "game/battle/entities/body/HeroBody.h"

#include "base/math/Numeric.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Reflect.h"
#include "game/battle/entities/CurrentBattle.h"
#include "game/battle/entities/body/EnemyBody.h"
#include "game/battle/entities/body/JAction.h"
#include "game/battle/entities/hero/JHero.h"

COMPONENT(HeroBody, Component)

namespace {

constexpr float HeroDrag = 20, EnemyDrag = 10;
constexpr float BounceTime = 0.15f, BounceSpeed = 30;

bool IsDashing(const JHero& hero) {
    return hero.state.GetState() == CharState::dash;
}

} // namespace

void HeroBody::OnCollisionEnter(const Collision& collision) {
    OnCollisionStay(collision);
    if (!CurrentBattle::Is(BattleType::dodge) || IsDashing(*Hero) || !Hero->IsAlive() || Hero->IsPhoenix) return;
    TakeContactDamage(collision.Other);
}

void HeroBody::OnCollisionStay(const Collision& collision) {
    const Ref<JEnemy> enemy = EnemyBody::OwnerOf(collision.Other);
    if (!enemy) return;
    // A dashing hero gets no drag and leaves the enemy's as it was.
    Hero->body->Drag = IsDashing(*Hero) ? 0 : HeroDrag;
    if (!IsDashing(*Hero)) enemy->body->Drag = EnemyDrag;
}

void HeroBody::OnCollisionExit(const Collision& collision) {
    if (collision.Other.Tag() != "enemy" || !Hero) return;
    Hero->body->Drag = 0;
    // With the drag gone, leftover velocity would carry on, so it is cleared unless the hero is
    // moving by itself.
    if (Hero->state.GetState() != CharState::move) Hero->Stop();
    if (const Ref<JEnemy> enemy = EnemyBody::OwnerOf(collision.Other)) {
        enemy->body->Drag = 0;
        enemy->Stop();
    }
}

void HeroBody::TakeContactDamage(const Collider& enemyBody) {
    const Ref<JEnemy> enemy = EnemyBody::OwnerOf(enemyBody);
    if (!enemy) return;
    // Points from the enemy to the hero, so the knock-back separates them.
    const Vec3 away = Hero->Position() - enemyBody.Position();
    JEnemy& hero = *Hero;
    int64_t removed = 0;
    hero.SetDamage(enemy, nullptr, At(enemy->MissilePower, 0), removed, away, false, true);
    // At mass 1 this covers about 4.5 units, 30 a second for 0.15 s; at mass 2 the time halves,
    // and so does the distance.
    hero.action->Knockback(away, BounceTime, BounceSpeed, hero.Mass);
}
