/*
 * Sets a costume material hopping, shows its icon with a beam, and starts the timer that sends it
 * to the hero.
 */
#include "game/battle/loot/ItemCostumeResources.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Reflect.h"
#include "game/framework/data/Tables.h"
#include "game/framework/scenes/JPreloader.h"

COMPONENT(ItemCostumeResources, RareDrop)

void ItemCostumeResources::Init(int eid, bool isBox) {
    constexpr float TimeOnField = 3;
    Reset(isBox);
    isBox ? HopWildly() : Hop();
    // Outside a box, Fall plays the whole hop: it rises first, then lands at OrgY.
    ToGround = !isBox;
    mid = eid;
    Refresh();
    StartSetToHero(TimeOnField);
}

void ItemCostumeResources::Refresh() {
    ShowIcon(*SpriteIcon, JPreloader::Instance->GetCostumeMaterialIcon(std::to_string(mid)));
    ShowDropEffect(0, true);
}
