/*
 * Runs a visit to the merchant, from the seeded offers through the purchases to the handover on
 * leaving. Each purchase checks the funds, asks for confirmation, takes the price in Pay and notes
 * the goods in one of the Added lists. Buying a skill closes the skill stalls, while buying an
 * item or a material closes both of those groups together. UpdateCachingData then empties the
 * lists into the saved run and the battle, so each way out has to pass through it. Stalls and
 * icons are matched by slot number throughout.
 */
#include "game/battle/hud/results/JPopup_MerchantShop.h"

#include "base/math/Numeric.h"
#include "base/math/Random.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Widgets.h"
#include "game/battle/entities/hero/JHero.h"
#include "game/battle/flow/GameMgr.h"
#include "game/battle/hud/HudParts.h"
#include "game/battle/hud/cards/UI_SkillIcon.h"
#include "game/battle/hud/results/MerchantStall.h"
#include "game/battle/missiles/enemy/support/Missile_Merchant.h"
#include "game/battle/skills/Skills.h"
#include "game/framework/JServerTime.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/player/BuyType.h"
#include "game/player/equipment/EquipData.h"
#include "game/player/equipment/EquipmentInfo.h"
#include "game/player/modes/chapter/JDungeonData.h"
#include "game/player/profile/JUser.h"
#include "game/ui/icons/UI_IconMaterial.h"
#include "game/ui/icons/equipment/UI_IconEquipment.h"
#include "game/ui/popups/JPopupMgr.h"
#include "game/ui/topbar/UI_TopBar.h"
#include "rules/modes/ModeRules.h"

COMPONENT(JPopup_MerchantShop, JPopup, RateNoSale, RateSale10, RateSale15, RateSale20, RateSale25, PriceNormalSkill,
          PriceSpecialSkill, RateEquipmentSellByGold, RateStoneSellByGold, FirstGoldCondition, SecondGoldCondition,
          StoneCandidatesValues, StoneCandidatesDiaPrices, StoneCandidatesGoldPrices, StoneCandidatesRates,
          SoulStoneCandidateValues, SoulStoneCandidatesDiaPrices, SoulStoneCandidatesGoldPrices,
          SoulStoneCandidatesRates, MagicPowerStoneCandidateValues, MagicPowerStoneCandidatesDiaPrices,
          MagicPowerStoneCandidatesGoldPrices, MagicPowerStoneCandidatesRates, SkillSlots, EquipmentSlots,
          MaterialSlots, TextTransSpeech, TextGold, TextCash, ResSkillIcon, ResEquipmentIcon, ResMaterialIcon)

namespace {

// In milliseconds, the unit of the server time it is added to. The 64-bit type keeps a wait of
// many hours from overflowing.
constexpr int64_t Hour = 3600000;
using ModeRules::LongestLegendaryWait, ModeRules::ShortestLegendaryWait;
// In the confirmation every second slot is a line of text, with a rule between.
constexpr int OptionsSlot = 1, FirstLineSlot = 2, LastLineSlot = 10;

BuyType CurrencyOf(const MerchantPrice& price) {
    return price.IsGold ? BuyType::Gold : BuyType::Diamond;
}

// Puts the main option first and the sub options after it. Item with two sub options: three lines
// in slots 2, 4 and 6, with 8 and 10 hidden. There is room for five lines, and further ones are
// not shown.
void ListOptions(const JPopup& popup, const EquipData& item) {
    std::vector<std::string> lines{Common::EquipmentInfo::GetMainOptionDesc(item)};
    for (const auto& [option, roll] : item.ops)
        lines.push_back(Common::EquipmentInfo::GetSubOptionDesc(item, option));
    popup.ShowSlot(OptionsSlot);
    for (int slot = FirstLineSlot; slot <= LastLineSlot; ++slot) {
        // Slot 6 gives (6 - 2) / 2 = 2, the third line. An odd slot would round down to the line
        // before it, so isUsed also tests for an even number.
        const int line = (slot - FirstLineSlot) / 2;
        const bool isUsed = slot % 2 == 0 && line < Count(lines);
        popup.ShowSlot(slot, isUsed);
        if (isUsed) popup.SetSlotText(slot, lines[line]);
    }
}

} // namespace

void JPopup_MerchantShop::OnPopupStart() {
    // Has to come before the three Init calls, which draw the offers. Their order matters as well,
    // since each one continues the sequence of random numbers where the last one stopped.
    Random::InitState(Skills::Instance->RandomSeed);
    if (UI_TopBar::Instance) {
        UI_TopBar::SetSimpleModeAndLastSibling(true, false, true);
        // Undone in UpdateCachingData when the visit ends.
        UI_TopBar::Instance->SetInteractableProfile(false);
    }
    InitSkills();
    InitEquipments();
    InitStones();
    // Comes after the offers are laid out, as it also recolours the stalls.
    UpdateResourcesFromUserData();
    AddListenerCloseButton({this, [this] { MakeClosePopup(); }}, true);
    TextTransSpeech->SetText(OrvikTrans::Str("하나만 구매할 수 있으니, 신중히 골라야 해!"));
    TextTitle->SetText(OrvikTrans::Str("상인"));
}

void JPopup_MerchantShop::UpdateResourcesFromUserData() {
    TextGold->SetText(ToText(JUser::Instance->Gold, "N0"));
    TextCash->SetText(ToText(JUser::Instance->Cash(), "N0"));
    for (const auto* row : {&SkillSlots, &EquipmentSlots, &MaterialSlots})
        for (const Ref<MerchantStall>& stall : *row)
            stall->RefreshColor();
}

bool JPopup_MerchantShop::CheckFunds(const MerchantStall& stall) {
    // Lets the fund check bring the amounts and stall colours up to date if the player's money
    // changes there.
    const Action<> refresh{this, [this] { UpdateResourcesFromUserData(); }};
    return stall.Price.IsGold ? JPopupMgr::CheckGoldPopup(stall.Price.Final, refresh)
                              : JPopupMgr::CheckCashPopup(stall.Price.Final, refresh);
}

Ref<JPopup> JPopup_MerchantShop::Confirm(const std::string& name, const MerchantStall& stall, SceneObject& picture) {
    return JPopupMgr::Instance->MakeBuyPopup(name, ToText(stall.Price.Final, "N0"), CurrencyOf(stall.Price), picture);
}

// Moves the price from the user's account to the matching Used total: 450 gold lowers Gold by 450
// and raises UsedGold by 450. It does not compare the price with the balance, so CheckFunds has to
// come first. Closing the stalls is left to the caller, because the group to close depends on the
// goods.
bool JPopup_MerchantShop::Pay(MerchantStall& stall, bool isItem) {
    const MerchantPrice& price = stall.Price;
    // Refuses before anything is changed, so that a second confirmation for a closed stall costs
    // nothing.
    if (!stall.IsOpen || price.Final <= 0) return false;
    (price.IsGold ? UsedGold : UsedCash) += price.Final;
    (price.IsGold ? JUser::Instance->Gold : JUser::Instance->Fcash) -= price.Final;
    Hud::Show(stall.SoldObj);
    UpdateResourcesFromUserData();
    if (UI_TopBar::Instance) {
        // An item may be priced in either currency, and the bar counts both up.
        if (isItem) UI_TopBar::UpdateWithAniForced(BuyType::Diamond);
        UI_TopBar::UpdateWithAniForced(BuyType::Gold);
    }
    return true;
}

void JPopup_MerchantShop::MakeBuySkillPopup(int slot) {
    if (!CheckFunds(*SkillSlots[slot])) return;
    const Ref<UI_SkillIcon> picture = Instantiate(ResSkillIcon, Object());
    picture->Init(SkillIcons[slot]->Sid, SkillIcons[slot]->Lv, true, false, false);
    // Runs when the player confirms, so the slot is captured by value. The goods are noted after
    // Pay has succeeded, and the stalls are closed last because Pay needs an open one.
    const Action<> buy{this, [this, slot] {
                           if (!Pay(*SkillSlots[slot], false)) return;
                           AddedSkills.push_back(SkillIcons[slot]->Sid);
                           SkillSlots[slot]->TextPrice->SetText(OrvikTrans::Str("판매 완료"));
                           AllSkillToDisable();
                       }};
    Confirm("buy_skill", *SkillSlots[slot], picture->Object())->AddListenerYesButton(buy);
}

void JPopup_MerchantShop::MakeBuyEquipmentPopup(int slot) {
    // The shared pointer is captured below, so the item whose options are listed is the very one
    // that is handed over.
    const Shared<EquipData> item = EquipmentIcons[slot]->VirtualData;
    // Goods that the run has no room for would be paid for and lost.
    if (!JDungeonData::Instance->EnableToDropEquipmentPetPiece()) {
        JPopupMgr::Instance->MakePopup("bag_full", true,
                                       OrvikTrans::Str("이번 전투에서는 장비를 더 얻을 수 없습니다."));
        return;
    }
    const Ref<UI_IconEquipment> picture = UI_IconEquipment::Create(ResEquipmentIcon, item->eid, item->grade, Object());
    const Action<> buy{this, [this, slot, item] {
                           // The funds are checked here and not on opening, so a player who is
                           // short of money can still look at the options.
                           if (!CheckFunds(*EquipmentSlots[slot]) || !Pay(*EquipmentSlots[slot], true)) return;
                           AddedEquipments.push_back(item);
                           CloseItemStalls();
                       }};
    const Ref<JPopup> popup = Confirm("buy_equipment", *EquipmentSlots[slot], picture->Object());
    ListOptions(*popup, *item);
    popup->AddListenerYesButton(buy);
}

void JPopup_MerchantShop::MakeBuyStonePopup(int slot) {
    if (!CheckFunds(*MaterialSlots[slot])) return;
    // Copied now, so that the confirmation and the purchase agree on the same goods.
    const int index = MaterialIcons[slot]->MaterialIdx, amount = MaterialIcons[slot]->Value;
    const Action<> buy{this, [this, slot, index, amount] {
                           if (!Pay(*MaterialSlots[slot], true)) return;
                           AddedMaterials[index] += amount;
                           JUser::Instance->MagicStone += amount;
                           if (UI_TopBar::Instance) UI_TopBar::UpdateWithAniForced(BuyType::Stone);
                           CloseItemStalls();
                       }};
    Confirm("buy_stone", *MaterialSlots[slot], MakeMaterialIcon(index, amount, Object())->Object())
        ->AddListenerYesButton(buy);
}

// Leaves IsBuy alone, as a skill does not use up the purchase of an item or a material.
void JPopup_MerchantShop::AllSkillToDisable() {
    // Counts the icons and not the stalls, as there can be fewer skills on offer than stalls.
    for (int slot = 0; slot < Count(SkillIcons); ++slot) {
        SkillIcons[slot]->SetDisable();
        SkillSlots[slot]->Close();
    }
}

void JPopup_MerchantShop::CloseItemStalls() {
    IsBuy = true;
    for (int slot = 0; slot < Count(EquipmentIcons); ++slot) {
        EquipmentIcons[slot]->SetDisable();
        EquipmentSlots[slot]->Close();
    }
    for (int slot = 0; slot < Count(MaterialIcons); ++slot) {
        MaterialIcons[slot]->SetDisable();
        MaterialSlots[slot]->Close();
    }
}

void JPopup_MerchantShop::MakeClosePopup() {
    // Leaving is questioned as long as no item or material was bought, even if a skill was.
    if (IsBuy) return UpdateCachingData();
    JPopupMgr::Instance->MakePopup("close", false, OrvikTrans::Str("나가시겠습니까? 다시 구매할 수 없습니다."))
        ->AddListenerYesButton({this, [this] { UpdateCachingData(); }});
}

void JPopup_MerchantShop::UpdateCachingData() {
    // A second call while the popup closes would hand the same goods over again.
    if (IsClosing()) return;
    JDungeonData& run = *JDungeonData::Instance;
    HandOverEquipment();
    HandOverToBattle(*GameMgr::Instance);
    run.UsedCash = UsedCash;
    run.UsedGold = UsedGold;
    run.IsMerchant = true;
    if (ParentMissile) ParentMissile->TryToDestroy();
    TryDestroy();
    if (UI_TopBar::Instance) UI_TopBar::Instance->SetInteractableProfile(true);
}

void JPopup_MerchantShop::HandOverEquipment() {
    JUser& user = *JUser::Instance;
    for (const Shared<EquipData>& item : AddedEquipments) {
        JDungeonData::Instance->DropEquipment(item);
        if (item->grade != LegendaryGrade) continue;
        user.IsBuyLegendary = true;
        // The + 1 lets the longest wait be drawn too, as Range leaves out its upper bound.
        // GradeRates keeps legendary goods off the stalls until this time has passed.
        user.AvailableLegendaryPurchase =
            JServerTime::Instance->Now() + Random::Range(ShortestLegendaryWait, LongestLegendaryWait + 1) * Hour;
    }
}

void JPopup_MerchantShop::HandOverToBattle(GameMgr& game) {
    // Material indexes 0 to 4 belong to Stone_1 to Stone_5 in this order. The counts are set and
    // not added to, and since a visit sells one material at most, no more than one of them comes
    // from a purchase.
    for (int kind = 0; int* stones : {&game.Stone_1, &game.Stone_2, &game.Stone_3, &game.Stone_4, &game.Stone_5})
        *stones = AddedMaterials.GetOr(kind++);
    game.SkillStone = AddedMaterials.GetOr(SoulStoneIdx);
    game.MagicPowerStone = AddedMaterials.GetOr(MagicPowerStoneIdx);
    // A skill goes to three places: the saved run, the skill book of this battle, and the hero,
    // who acts on it once the book has it.
    for (const std::string& sid : AddedSkills) {
        JDungeonData::Instance->AddSkill(sid);
        Skills::Instance->AddSkill(sid, true);
        game.Hero->ActionWithAddSKill(sid);
    }
    Skills::Instance->InitRandomSeed(0);
}
