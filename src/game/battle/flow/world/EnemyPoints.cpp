/*
 * Copies the hero's position each frame, and stays where it is until the game manager and hero
 * exist.
 */
#include "game/battle/flow/world/EnemyPoints.h"

#include "engine/scene/Reflect.h"
#include "game/battle/entities/hero/JHero.h"
#include "game/battle/flow/GameMgr.h"

COMPONENT(EnemyPoints, Component)

void EnemyPoints::OnUpdate() {
    if (!GameMgr::Instance || !GameMgr::Instance->Hero) return;
    if (!HeroTrans) HeroTrans = GameMgr::Instance->Hero->Object();
    SetPosition(HeroTrans->Position());
}
