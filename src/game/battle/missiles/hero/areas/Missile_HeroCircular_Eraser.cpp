/*
 * Holds a shield on its orbit around the owner and cancels enemy missiles that stay in its
 * trigger. Melee attacks and missiles without a launcher are left alone.
 */
#include "game/battle/missiles/hero/areas/Missile_HeroCircular_Eraser.h"

#include "engine/physics/Physics.h"
#include "engine/scene/Reflect.h"
#include "game/battle/entities/enemy/JEnemy.h"
#include "game/battle/missiles/MissileOption.h"

COMPONENT(Missile_HeroCircular_Eraser, OrbitingMissile)

Vec3 Missile_HeroCircular_Eraser::Center() const {
    return Parent->GetPos(false, true);
}

void Missile_HeroCircular_Eraser::UpdateRotation() {
    RotateAround(Center(), CurAngle);
    Object().SetLocalRotation((Center() - Position()).XY().Degrees());
}

void Missile_HeroCircular_Eraser::OnTriggerStay(Collider& other) {
    if (other.Tag() != "missile_enemy") return;
    const Ref<Missile> missile = other.Object().FindInChildren<Missile>();
    const Ref<MissileOption> launcher = missile ? missile->Launcher() : nullptr;
    if (!launcher || launcher->IsMeleeAttack) return;
    missile->EndBuff();
    // A missile whose parent is a supporter loses its buff but is not made to collide.
    if (!missile->Parent || !missile->Parent->IsSupporter) missile->Collide(*this, 0);
}
