/*
 * Flies a shot that sets off its waiting children when it hits a victim, a wall or a block. Each
 * of these contacts first gets the base handling and then goes through Divide, which fires the
 * children and plays the effect. Running out of time plays the same effect but does not fire the
 * children.
 */
#include "game/battle/missiles/enemy/shots/Missile_Division.h"

#include "engine/physics/Collider.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/scene/Reflect.h"
#include "game/framework/sound/JSoundMgr.h"

COMPONENT(Missile_Division, Missile, ChildrenMissile, OPTIONAL(DivisionEffect), TimeLockCollision)

void Missile_Division::Init(const Ref<JEnemy>& target, const Ref<JEnemy>& parent) {
    Missile::Init(target, parent);
    // The effect is optional; if there is one, it is stopped and hidden so that it does not show
    // before the division.
    if (!DivisionEffect) return;
    DivisionEffect->Stop();
    DivisionEffect->Object().SetActive(false);
}

void Missile_Division::Move() {
    if (state.IsFirstFrame()) BeginAimed();
    Spin();
    FlyOn();
    if (!HasReached(AliveTime)) return;
    PlayDivisionEffect();
    CheckParentAndDestroy();
}

void Missile_Division::Collide(JObject& obj, int64_t damage) {
    Missile::Collide(obj, damage);
    // The children must know whom to spare before Divide fires them, as they may start right on
    // the victim. The ban is lifted after TimeLockCollision, 2 seconds by default.
    for (const Ref<Missile>& child : ChildrenMissile) {
        child->AddHittedObj(obj);
        child->ReserveRemoveIdxAction(obj.Idx, TimeLockCollision);
    }
    Divide();
}

void Missile_Division::OnSolidContact(const ::Collision& contact) {
    Missile::OnSolidContact(contact);
    if (IsWall(contact.Other)) Divide();
}

void Missile_Division::CollideBlock(Block& block) {
    Missile::CollideBlock(block);
    Divide();
}

void Missile_Division::Divide() {
    for (const Ref<Missile>& child : ChildrenMissile)
        child->FireImmediately();
    PlayDivisionEffect();
}

void Missile_Division::PlayDivisionEffect() {
    // Only the visual part depends on DivisionEffect; the sound plays either way.
    if (DivisionEffect) {
        DivisionEffect->SetPosition(Position());
        DivisionEffect->Object().SetActive(true);
        DivisionEffect->Play();
    }
    JSoundMgr::Instance()->PlayEffect(JSoundMgr::Instance()->MissileDivision);
}
