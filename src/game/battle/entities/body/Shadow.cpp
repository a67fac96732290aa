/*
 * Puts the shadow on its parent's position and sizes it by the parent's height, once a frame in
 * the late update or when called directly.
 */
#include "game/battle/entities/body/Shadow.h"

#include "base/math/Numeric.h"
#include "engine/scene/Reflect.h"
#include "game/battle/entities/JObject.h"

COMPONENT(Shadow, Component, BaseSize)

void Shadow::OnCreate() {
    orgScale = Object().LocalScale().X;
}

void Shadow::UpdatePos(bool onlyPos) {
    if (!Parent) return;
    SetPosition(Parent->GetPos());
    if (onlyPos) return;
    // Height 1 divides the size by 1.5. From height 2 up the divisor stays 2, so the shadow stops
    // shrinking at half size.
    const float scale = BaseSize * orgScale / Min(Parent->Height * 0.5f + 1, 2.f);
    Object().SetLocalScale({scale, scale, 1});
}
