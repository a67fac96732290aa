/*
 * Turns contacts of an enemy's block body into drag, and overlap with the hero into a flag.
 * Collisions and triggers with other enemies both lead to Meet and Part, while any other trigger
 * collider is treated as the hero's. When a contact ends, the drag is removed and an enemy that is
 * neither moving nor dashing is stopped.
 */
#include "game/battle/entities/body/EnemyBody.h"

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Reflect.h"
#include "game/battle/entities/CurrentBattle.h"
#include "game/battle/entities/hero/JHero.h"

COMPONENT(EnemyBody, Component)

namespace {

constexpr float CrowdDrag = 20;

bool IsEnemy(const Collider& collider) {
    return collider.Tag() == "enemy";
}

// Without the drag it would slide on with whatever push it was given.
void Release(JEnemy& enemy) {
    enemy.body->Drag = 0;
    const CharState state = enemy.state.GetState();
    if (state != CharState::move && state != CharState::dash) enemy.Stop();
}

} // namespace

Ref<JEnemy> EnemyBody::OwnerOf(const Collider& blockBody) {
    const Ref<EnemyBody> body = blockBody.GetComponent<EnemyBody>();
    return body ? body->enemy : nullptr;
}

void EnemyBody::OnCollisionEnter(const Collision& collision) {
    if (IsEnemy(collision.Other)) Meet(collision.Other);
}

void EnemyBody::OnCollisionExit(const Collision& collision) {
    if (IsEnemy(collision.Other)) Part(collision.Other);
}

// Outside a jump the flag is left to OnTriggerStay.
void EnemyBody::OnTriggerEnter(Collider& other) {
    if (IsEnemy(other))
        Meet(other);
    else if (enemy->IsJumped)
        SetEnteredHero(true);
}

void EnemyBody::OnTriggerStay(Collider& other) {
    if (IsEnemy(other))
        Meet(other);
    else
        SetEnteredHero(true);
}

void EnemyBody::OnTriggerExit(Collider& other) {
    if (IsEnemy(other))
        Part(other);
    else
        ReleaseHero();
}

void EnemyBody::Meet(Collider& otherEnemy) {
    // Setting both bodies makes one callback enough for the pair, and a repeated one changes
    // nothing.
    enemy->body->Drag = otherEnemy.Body()->Drag = CrowdDrag;
}

void EnemyBody::Part(Collider& otherEnemy) {
    // Either side may already be gone when a contact ends, so the body and both owners are tested
    // separately.
    if (const Ref<RigidBody> otherBody = otherEnemy.Body()) otherBody->Drag = 0;
    if (enemy) Release(*enemy);
    if (const Ref<JEnemy> other = OwnerOf(otherEnemy)) Release(*other);
}

void EnemyBody::ReleaseHero() {
    // This precedes the test of `enemy`, so that the hero loses its drag even when the owner is
    // gone.
    CurrentBattle::FreeHero();
    if (!enemy) return;
    SetEnteredHero(false);
    Release(*enemy);
    const Ref<JHero> hero = CurrentBattle::Hero();
    // A missing hero counts as not dashing, so the body still turns solid.
    if (!enemy->IsJumped && !(hero && hero->IsDashed)) enemy->BodyForBlock->SetTrigger(false);
}

void EnemyBody::SetEnteredHero(bool isInside) {
    IsEnteredHero = enemy->IsEnteredHero = isInside;
}
