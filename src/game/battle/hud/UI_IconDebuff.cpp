/*
 * Keeps a debuff icon's count and decides whether its number shows.
 */
#include "game/battle/hud/UI_IconDebuff.h"

#include "base/text/Format.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/Widgets.h"

COMPONENT(UI_IconDebuff, Component, BuffType, OPTIONAL(TextCount), OPTIONAL(ButtonDesc))

void UI_IconDebuff::OnStart() {
    if (ButtonDesc) ButtonDesc->OnClick.Add([] {});
}

void UI_IconDebuff::SetCount(int value) {
    count = value;
    if (!TextCount) return;
    // Only these two types show a number, and only above zero: weakness at 3 shows "3", while at 0
    // the label is hidden.
    const bool stacks = BuffType == Entity::BuffType::slow_addable || BuffType == Entity::BuffType::weakness;
    TextCount->SetText(ToText(count));
    TextCount->Object().SetActive(stacks && count > 0);
}
