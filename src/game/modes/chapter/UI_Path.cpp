#include "game/modes/chapter/UI_Path.h"

#include "base/NotBuilt.h"
#include "engine/scene/Reflect.h"

COMPONENT(UI_Path, Component)

void UI_Path::OnCreate() {
    OrgWidth = Rect().Width();
}

void UI_Path::Init(bool, Vec2, Vec2) {
    NotBuilt("UI_Path::Init");
}
