/*
 * Plays the hero's occasional effects and drops equipment, from pools that OnCreate makes. Each
 * effect is borrowed through PlayOnce and attached to the parent it is given. Equipment goes
 * through DropEquipment and has its pool under the HUD's drop layer instead of under this object.
 */
#include "game/battle/effects/GameEffectOneTime.h"

#include "engine/scene/Reflect.h"
#include "game/battle/effects/Spawning.h"
#include "game/battle/hud/UI_Dropped.h"

COMPONENT(GameEffectOneTime, Component, HealEffect, ReviveEffect, TeleportEffect, LevelUpEffect, GetSkillEffect,
          SkillLevelUpEffect, EquipmentObject)

using namespace Spawning;

void GameEffectOneTime::OnCreate() {
    Singleton::OnCreate();
    MakePools(*this, {{HealEffect, 20},
                      {ReviveEffect, 3},
                      {TeleportEffect, 1},
                      {LevelUpEffect, 3},
                      {SkillLevelUpEffect, 2},
                      {GetSkillEffect, 2}});
    // UI_Dropped::Root is read once, here, so a root that is set later would not move the pool.
    // Keep::LocalPlacement is passed for the move under the HUD, unlike for the pools above, which
    // go under this object.
    EffectPool::GetObjectPool(EquipmentObject, 4)->Object().SetParent(UI_Dropped::Root, Keep::LocalPlacement);
}

void GameEffectOneTime::MakeHealEffect(float x, float y, const Parent& parent) {
    PlayOnce(*this, HealEffect, {x, y}, parent);
}

void GameEffectOneTime::MakeReviveEffect(float x, float y, const Parent& parent) {
    PlayOnce(*this, ReviveEffect, {x, y}, parent);
}

void GameEffectOneTime::MakeTeleportEffect(float x, float y, const Parent& parent) {
    PlayOnce(*this, TeleportEffect, {x, y}, parent);
}

void GameEffectOneTime::MakeLevelUpEffect(float x, float y, const Parent& parent) {
    PlayOnce(*this, LevelUpEffect, {x, y}, parent);
}

void GameEffectOneTime::MakeGetSkillEffect(float x, float y, const Parent& parent) {
    PlayOnce(*this, GetSkillEffect, {x, y}, parent);
}

void GameEffectOneTime::MakeSkillLevelUpEffect(float x, float y, const Parent& parent) {
    PlayOnce(*this, SkillLevelUpEffect, {x, y}, parent);
}

Ref<ItemEquipment> GameEffectOneTime::MakeEquipment(float x, float y, float z, int eid, int grade) {
    // The piece lands exactly at the given point, without scatter, and its ishide flag is always
    // false here.
    return DropEquipment(EquipmentObject, {x, y, z}, eid, grade, false);
}
