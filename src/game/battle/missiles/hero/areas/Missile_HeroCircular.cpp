/*
 * Each position update puts the blade at its owner's position plus OffsetFromParent, ignoring any
 * parent missile.
 */
#include "game/battle/missiles/hero/areas/Missile_HeroCircular.h"

#include "engine/scene/Reflect.h"
#include "game/battle/entities/enemy/JEnemy.h"

COMPONENT(Missile_HeroCircular, Missile_Circular)

void Missile_HeroCircular::UpdatePosition() {
    SetPosition(Parent->GetPos(true) + OffsetFromParent);
}
