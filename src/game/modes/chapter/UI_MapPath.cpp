/*
 * Tints the marker once at start, so IsVisitable must be set before then.
 */
#include "game/modes/chapter/UI_MapPath.h"

#include "engine/scene/Reflect.h"
#include "engine/widgets/Image.h"

COMPONENT(UI_MapPath, Component, IsVisitable, ColorEnable, ColorDisable)

void UI_MapPath::OnStart() {
    GetComponent<Image>()->Color = IsVisitable ? ColorEnable : ColorDisable;
}
