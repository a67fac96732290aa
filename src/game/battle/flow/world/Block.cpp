/*
 * Sorts what enters the trigger by its physics layer and leaves the outcome to the missile, which
 * is handed the block.
 */
#include "game/battle/flow/world/Block.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Reflect.h"
#include "game/battle/entities/GameConstant.h"
#include "game/battle/missiles/Missile.h"
#include "game/framework/sound/JSoundMgr.h"

COMPONENT(Block, Component, Height)

void Block::OnTriggerEnter(Collider& other) {
    const Ref<Missile> missile = other.GetComponent<Missile>();
    if (!missile) return;
    // An enemy missile that is no longer enabled is ignored, so it makes no second hit or sound.
    if (other.Layer() == Entity::GameConstant::LayerEnemyMissile && missile->IsEnable) {
        missile->CollideBlock(*this);
        JSoundMgr::Instance()->PlayEffect(JSoundMgr::Instance()->HitWall);
    } else if (other.Layer() == Entity::GameConstant::LayerHeroMissile && missile->RemoveWithWall) {
        missile->CollideBlockWithTrigger(*this);
    }
}
