/*
 * Lays one picture between two points, using the width measured in OnCreate as the unit for
 * stretching.
 */
#include "game/modes/chapter/UI_Path.h"

#include "engine/render/effects/ClipPlayer.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Image.h"

COMPONENT(UI_Path, Component, AniPath, ObjDisable, ImagePath)

void UI_Path::OnCreate() {
    OrgWidth = Rect().Width();
}

void UI_Path::Init(bool enable, Vec2 from, Vec2 to) {
    AniPath->SetEnabled(false);
    ObjDisable->SetActive(enable);
    Object().SetLocalPosition(from);
    Object().SetLocalRotation((to - from).Normalized().Degrees());
    // A picture 100 wide spans a distance of 150 at scale 1.5.
    Object().SetLocalScale({Distance(from, to) / OrgWidth, 1, 1});
}
