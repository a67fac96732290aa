/*
 * Registers the figure's geometry for loading and notes its scale.
 */
#include "game/battle/entities/body/CharInfo.h"

#include "engine/scene/Reflect.h"
#include "game/battle/entities/movement/BossPatternController.h"

COMPONENT(CharInfo, Component, FireTimeInAttackAnimation, FireTimeInDeathAnimation, BodyCenterPos, BodySize, FireCenter,
          FireRadius, DamageCenterPos, Height, ShadowSize, OPTIONAL(Controller))

void CharInfo::OnCreate() {
    // Read once and from X alone, so the getters assume a uniform scale and ignore later changes.
    Scale = Object().LocalScale().X;
}
