/*
 * Lists the fields of HeroLoadInfo for reflection and turns a missing template into an error, so
 * callers can use the result without a check.
 */
#include "game/battle/flow/factories/HeroLoadInfo.h"

#include "base/text/Format.h"
#include "engine/scene/Reflect.h"
#include "engine/templates/Templates.h"

// Includes the fields inherited from FigureGeometry, which MakeFigure copies.
COMPONENT(HeroLoadInfo, Component, asset, FireTimeInAttackAnimation, FireTimeInDeathAnimation, BodyCenterPos, BodySize,
          FireCenter, FireRadius, Height, ScaleInGame, equippables)

Ref<HeroLoadInfo> HeroLoadInfo::Load(std::string_view path) {
    const Ref<HeroLoadInfo> info = Templates::Load<HeroLoadInfo>(path);
    if (!info) Fail("there is no HeroLoadInfo at {0}", path);
    return info;
}
