/*
 * Shows, counts and hides the icons of a boss's status effects. Buffs calls it when an effect
 * starts, stacks or ends, and IconOf finds the icon whose type matches. The count lives in the
 * icon itself.
 */
#include "game/battle/entities/buffs/DebuffIndicator.h"

#include "base/math/Numeric.h"
#include "engine/scene/Reflect.h"
#include "game/battle/hud/UI_IconDebuff.h"

COMPONENT(DebuffIndicator, Component, IconDebuffList, OPTIONAL(Content))

void DebuffIndicator::Init() {
    for (const Ref<UI_IconDebuff>& icon : IconDebuffList) {
        icon->SetCount(0);
        icon->Object().SetActive(false);
    }
}

void DebuffIndicator::AddDebuff(Entity::BuffType bType, int cnt) {
    const Ref<UI_IconDebuff> icon = IconOf(bType);
    if (!icon) return;
    icon->Object().SetActive(true);
    // The count is raised from at least 0, so a leftover negative one still gives 1.
    icon->SetCount(cnt == -1 ? Max(0, icon->Count()) + 1 : cnt);
}

void DebuffIndicator::RemoveDebuff(Entity::BuffType bType, bool isforced) {
    const Ref<UI_IconDebuff> icon = IconOf(bType);
    // A hidden icon has nothing to take off, and lowering it would push its count below 0. A
    // forced removal resets it all the same.
    if (!icon || (!isforced && !icon->Object().IsActiveSelf())) return;
    icon->SetCount(isforced ? 0 : icon->Count() - 1);
    if (icon->Count() <= 0) icon->Object().SetActive(false);
}

Ref<UI_IconDebuff> DebuffIndicator::IconOf(Entity::BuffType type) const {
    for (const Ref<UI_IconDebuff>& icon : IconDebuffList)
        if (icon->BuffType == type) return icon;
    return nullptr;
}
