/*
 * Fills the abyss screen's two reward panels, one for a challenge and one for a sweep, from the
 * table row of a floor. SetRewardIcon empties the chosen panel and walks the row's numbered slots,
 * and AddReward turns each filled slot into an icon. The type decides which icon class builds it,
 * and a type that matches no branch adds nothing.
 */
#include "game/modes/abyss/UI_Abyss.h"

#include "base/data/Lists.h"
#include "base/data/OrderedMap.h"
#include "base/text/Format.h"
#include "game/framework/data/Tables.h"
#include "game/ui/icons/UI_IconItem.h"
#include "game/ui/icons/UI_IconPet.h"
#include "game/ui/icons/UI_IconVirtualBox.h"
#include "game/ui/icons/equipment/UI_IconEquipment.h"
#include "rules/items/CurrencyKeys.h"
#include "rules/items/RewardCodes.h"

namespace {

using namespace CurrencyKeys;

// Slots count from 1 in the column names, so these are also the last slot numbers read.
constexpr int ChallengeSlots = 4, SweepSlots = 5;
constexpr int SweepBonusFactor = 3;

// From the table's reward keys to those of the item icon->
const OrderedMap<std::string, std::string> Currencies = {{"wing", "st"}, {"gold", "gold"}, {"dia", "cash"},
                                                         {"exp", "exp"}, {"mts", "mts"},   {"mps", "mps"}};
const OrderedMap<std::string, std::string> Stones = {{"ss", "ss"},
                                                     {HeadStone, ShownHeadStone},
                                                     {ArmorStone, ShownArmorStone},
                                                     {WeaponStone, ShownWeaponStone},
                                                     {WingStone, ShownWingStone},
                                                     {RingStone, ShownRingStone}};
const std::vector<std::string> Boxes = {"gacha_n", "gacha_l", "pet_n", "pet_l", "drop"};

// A sweep's stones show how they are multiplied in place of their amount.
void MarkAsBonus(const Ref<UI_IconItem>& icon, bool autoClear) {
    if (!icon) return;
    icon->IsBonus = true;
    // Stones of a challenge get the bonus flag but keep the amount passed to CreateRewards.
    if (!autoClear) return;
    icon->SetValueByMulti(SweepBonusFactor, false);
    icon->Object().FindDescendant("TextTitle")->SetActive(false);
}

} // namespace

void UI_Abyss::SetRewardIcon(bool autoClear, bool first, int stage) {
    const Ref<SceneObject> parent = autoClear ? ObjIconPos_autoClear : ObjIconPos;
    // Each selection refills the same panel, so without this the icons of the previous floor would
    // stay beside the new ones.
    DestroyChildren(parent);
    const TableRow row = Tables::GetAbyssStageInfo(stage);
    // Slot 2 is read from "1stclear_reward_2" on a first clear, from "challenge_reward_2" on a
    // repeat and from "reward_2" for a sweep, where `first` has no effect.
    const std::string prefix = autoClear ? "" : first ? "1stclear_" : "challenge_";
    for (int slot = 1; slot <= (autoClear ? SweepSlots : ChallengeSlots); ++slot) {
        const std::string& type = row[Format("{0}reward_{1}", prefix, slot)];
        // An "x" marks an unused slot. It is skipped without ending the loop, so a later slot
        // still shows.
        if (type != "x") AddReward(type, row.Int(Format("{0}reward_value_{1}", prefix, slot)), parent, autoClear);
    }
}

// The type decides how `value` is read: as an amount for currencies and stones, as a code holding
// an id and a detail for equipment and pets, and not at all for boxes.
void UI_Abyss::AddReward(const std::string& type, int value, const Ref<SceneObject>& parent, bool autoClear) const {
    if (Currencies.contains(type))
        UI_IconItem::CreateRewards(ResItem, parent, Currencies.at(type), value);
    else if (Stones.contains(type))
        MarkAsBonus(UI_IconItem::CreateRewards(ResItem, parent, Stones.at(type), value), autoClear);
    else if (type == "equipment")
        UI_IconEquipment::Create(ResEquipment, RewardCodes::IdOf(value), RewardCodes::DetailOf(value), parent);
    else if (type == "pet")
        UI_IconPet::CreateSingleDropped(ResPet, ToText(RewardCodes::IdOf(value)), parent, true,
                                        RewardCodes::DetailOf(value), false);
    else if (Contains(Boxes, type))
        UI_IconVirtualBox::Create(ResVirtualBox, parent, type);
}
