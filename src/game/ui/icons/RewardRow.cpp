/*
 * Fills a row's reward slots from left to right. ObjRewards, ImageRewards and TextRewards run in
 * parallel, so one index from TakeSlot serves all three, and usedSlots carries the position from
 * one call to the next.
 */
#include "game/ui/icons/RewardRow.h"

#include "base/text/Format.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Widgets.h"
#include "game/framework/data/Tables.h"
#include "game/framework/scenes/JPreloader.h"
#include "rules/items/RewardCodes.h"

COMPONENT(RewardRow, Component, TextTitle, TextTransTake, ImageFakeButton, ObjRewards, ImageRewards, TextRewards,
          SpriteCash, SpriteGold, SpriteElixir, SpriteMagicStone_1, SpriteMagicStone_2, SpriteMagicStone_3,
          SpriteMagicStone_4, SpriteMagicStone_5, SpriteMythstone, SpriteMythstone_random, SpriteMythstone_helmet,
          SpriteMythstone_armor, SpriteMythstone_wepon, SpriteMythstone_wing, SpriteMythstone_ring, SpriteMythstone_all)

void RewardRow::ClearSlots() {
    // Call this before a row is filled again, or new rewards go on after the old ones.
    usedSlots = 0;
    for (const Ref<SceneObject>& slot : ObjRewards)
        slot->SetActive(false);
}

int RewardRow::TakeSlot() {
    if (usedSlots == std::ssize(ObjRewards)) return -1;
    ObjRewards[usedSlots]->SetActive(true);
    return usedSlots++;
}

void RewardRow::AddReward(Sprite picture, int count) {
    const int slot = TakeSlot();
    // A reward that finds no free slot is dropped without a sign to the caller.
    if (slot < 0) return;
    ImageRewards.at(slot)->SetSprite(picture);
    TextRewards.at(slot)->SetText(Format("{0:N0}", count));
}

void RewardRow::AddPet(int code) {
    // Code 1205 is pet 12 with a count of 5: the id finds the picture and the rest is the number
    // shown.
    AddReward(JPreloader::Instance->GetPetIcon(Tables::GetAsString("pet", RewardCodes::IdOf(code), "res_icon")),
              RewardCodes::DetailOf(code));
}
