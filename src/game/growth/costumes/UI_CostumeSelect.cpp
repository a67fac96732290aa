/*
 * Fills a scrolling list with costume sets from the "costume" table, one list per kind, and in
 * claiming mode turns a tap on a set into a popup and then a request. One index ties together the
 * kind names, the icon lists and the toggles, so their orders have to match. Init builds the lists
 * and then lets HaveAllCostume decide whether there is anything to choose or whether equipment
 * takes its place. The claims made here all end in GetLumenPassReward, which spreads the reply
 * over the player data and closes the screen when rewards came.
 */
#include "game/growth/costumes/UI_CostumeSelect.h"

#include "base/data/Lists.h"
#include "base/data/Value.h"
#include "base/text/Parse.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Widgets.h"
#include "game/backend/requests/EventRequests.h"
#include "game/events/pass/UI_LumenPass.h"
#include "game/framework/data/Tables.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/player/BuyType.h"
#include "game/player/costumes/CostumeData.h"
#include "game/player/equipment/JEquipmentData.h"
#include "game/player/events/LumenPassData.h"
#include "game/player/pets/PetData.h"
#include "game/player/profile/JUser.h"
#include "game/ui/Parts.h"
#include "game/ui/UI_BackKey.h"
#include "game/ui/UI_RootFront.h"
#include "game/ui/icons/equipment/UI_IconCostume.h"
#include "game/ui/popups/JPopup.h"
#include "game/ui/popups/JPopupMgr.h"
#include "game/ui/popups/rewards/UI_PopupChoiceItem.h"

#include <algorithm>

COMPONENT(UI_CostumeSelect, Component, ScrollContent, ListToggleMakeList, ButtonClose, TextTransLimited,
          TextTransSpecial, TextTransBasic, OPTIONAL(TextTransTitle), ResIconCosSelect, ResChoiceItem, ChoiceEquipGrade)

namespace {

constexpr int ChoiceSeason = 18;    // from this season on, owning every set offers an equipment choice
constexpr int ShownLevel = 3;       // a set is chosen and shown at this level
constexpr int InsteadOfCostume = 1; // the "cosid" of the legendary equipment given in place of a set

// Gives 0 without pass data. The sets in ExcludeCostumeOnSeason are then left out and the
// equipment choice is not offered.
int Season() {
    return LumenPassData::Instance ? LumenPassData::Instance->Season : 0;
}

} // namespace

// The position of a kind here is also its index in ListCreatedIconSelect and ListToggleMakeList,
// so a change of order has to be made to the toggles as well.
const std::vector<std::string> UI_CostumeSelect::StringCostumeType = {"special", "material", "normal"};
// A set is left out while the season is at or below its number: "91701" is missing in season 17
// and appears in 18, while 999 keeps a set out through season 999.
const std::map<std::string, int> UI_CostumeSelect::ExcludeCostumeOnSeason = {
    {"91701", 17}, {"91801", 999}, {"92001", 999}};

void UI_CostumeSelect::OnCreate() {
    UI_BackKey::Attach(*this, "ui_costume_select", ButtonClose);
}

void UI_CostumeSelect::Init(bool isGetItem, int rewardIdx) {
    // This has to be set before CreateCostume, which wires the icons for claiming only when it is
    // true. Icons built by an earlier call keep the wiring they got then, whereas RewardIndex is
    // read at the moment of the claim.
    IsGetSelectedItem = isGetItem;
    StringLength = Count(StringCostumeType);
    RewardIndex = rewardIdx;
    // The lists already built stay as they are when the screen is shown again.
    while (Count(ListCreatedIconSelect) < StringLength)
        ListCreatedIconSelect.emplace_back();
    InitTrans();
    InitButtonCallBack();
    CreateCostume();
    HaveAllCostume();
}

void UI_CostumeSelect::InitTrans() {
    TextTransLimited->SetText(OrvikTrans::Str("한정"));
    TextTransSpecial->SetText(OrvikTrans::Str("특별"));
    TextTransBasic->SetText(OrvikTrans::Str("기본"));
}

void UI_CostumeSelect::InitButtonCallBack() {
    // Init may run again on the same screen. Without this flag each run would add another listener
    // to the toggles and the close button.
    if (std::exchange(isWired, true)) return;
    for (int index = 0; index < Count(ListToggleMakeList); ++index) {
        ListToggleMakeList[index]->OnValueChanged.Add({this, [this](bool on) {
                                                           // The toggle that goes off reports a change too;
                                                           // only the one that goes on switches the list.
                                                           if (!on) return;
                                                           for (int i = 0; i < Count(ListToggleMakeList); ++i)
                                                               if (ListToggleMakeList[i]->IsOn()) CurrentTypeIndex = i;
                                                           // CreateCostume shows the current list but does not
                                                           // hide one built earlier, so the others are hidden
                                                           // first.
                                                           for (int i = 0; i < StringLength; ++i)
                                                               if (i != CurrentTypeIndex) ActiveListIcons(false, i);
                                                           Ui::ClickSound();
                                                           CreateCostume();
                                                       }});
    }
    ButtonClose->OnClick.Add({this, [this] {
                                  Ui::ClickSound();
                                  Destroy(Object());
                              }});
}

void UI_CostumeSelect::CreateCostume() {
    for (int index = 0; index < StringLength; ++index) {
        std::vector<Ref<UI_IconCostumeSelect>>& list = ListCreatedIconSelect[index];
        // The first call builds the lists of all kinds, not just the current one, because
        // HaveAllCostume needs to look into each. A kind that yielded no icon is searched for
        // again on the next call.
        if (!list.empty()) continue;
        const std::string& type = StringCostumeType[index];
        for (const TableRow& row : Tables::Get("costume")) {
            // Only the row with "pos_num" 0 is taken, so a set of several pieces gets one icon.
            if (row["pos_num"] != "0" || row["type"] != type) continue;
            const auto excluded = ExcludeCostumeOnSeason.find(row["cid"]);
            if (excluded != ExcludeCostumeOnSeason.end() && Season() <= excluded->second) continue;
            const Ref<UI_IconCostumeSelect> icon = Instantiate(ResIconCosSelect, ScrollContent);
            const int cid = ParseInt(row.Key());
            icon->Init(cid, type);
            list.push_back(icon);
            // In viewing mode the icons get no claim listener.
            if (IsGetSelectedItem) InitIconButtonCallback(icon, cid);
        }
        // The stable sort keeps table order between sets with equal SortingNumber.
        std::stable_sort(list.begin(), list.end(),
                         [](const Ref<UI_IconCostumeSelect>& a, const Ref<UI_IconCostumeSelect>& b) {
                             return a->SortingNumber < b->SortingNumber;
                         });
        for (int i = 0; i < Count(list); ++i)
            list[i]->Object().SetSiblingIndex(i);
        // A new list starts hidden; the line after the loop shows the current one.
        ActiveListIcons(false, index);
    }
    ActiveListIcons(true, CurrentTypeIndex);
}

void UI_CostumeSelect::ActiveListIcons(bool show, int index) {
    // An index outside the built lists is ignored.
    if (index < 0 || index >= Count(ListCreatedIconSelect)) return;
    for (const Ref<UI_IconCostumeSelect>& icon : ListCreatedIconSelect[index])
        icon->SetActiveThis(show);
}

// Wires one icon so that a tap opens a popup with the whole set. Nothing is claimed by the tap
// itself: the request leaves from the listener given to AddListenerNoButton.
void UI_CostumeSelect::InitIconButtonCallback(const Ref<UI_IconCostumeSelect>& icon, int cid) {
    icon->ButtonSelect->OnClick.Add(
        {this, [this, cid] {
             Ui::ClickSound();
             std::vector<int> codes;
             // The pieces of a set have consecutive ids starting at the first piece: for 91701 the
             // popup shows 91701 to 91704, each at level 3. The claim below names only the first.
             for (int i = 0; i < 4; ++i)
                 codes.push_back(CostumeRules::ShortCode(cid + i, ShownLevel));
             const Ref<JPopup> popup =
                 JPopupMgr::Instance->MakeBuyCostumePopup("costume_select", "", BuyType::Gold, codes, true);
             popup->AddListenerNoButton(
                 {this, [this, cid, popup] {
                      // The popup is carried along so that GetLumenPassReward can close it when
                      // the reply is in.
                      Common::JNet::GetCostumeSelect(
                          RewardIndex, CostumeRules::ShortCode(cid, ShownLevel),
                          {this, [this, popup](const Value& reply) { GetLumenPassReward(popup, reply); }}, [] {});
                  }});
         }});
}

// The index is not checked here; callers stay below StringLength, up to which Init has grown the
// lists. A kind with no icons counts as having nothing to select.
bool UI_CostumeSelect::HasSelectable(int index) const {
    for (const Ref<UI_IconCostumeSelect>& icon : ListCreatedIconSelect[index])
        if (icon->IsActiable) return true;
    return false;
}

void UI_CostumeSelect::HaveAllCostume() {
    for (int index = 0; index < StringLength && index < Count(ListToggleMakeList); ++index)
        if (!HasSelectable(index)) ListToggleMakeList[index]->Object().SetActive(false);
    // The toggles have all been settled by now. The first one still active means that something is
    // left to choose, so its list is shown and the screen stays open.
    for (int index = 0; index < StringLength && index < Count(ListToggleMakeList); ++index) {
        if (!ListToggleMakeList[index]->Object().IsActiveSelf()) continue;
        ActiveListIcons(true, index);
        return;
    }
    const bool choice = Season() >= ChoiceSeason;
    // From here on nothing can be selected. Claiming offers a choice of equipment from season 18
    // on and a fixed substitute before that; viewing only gets a message.
    if (IsGetSelectedItem && choice) {
        const Ref<UI_PopupChoiceItem> popup = Instantiate(ResChoiceItem, UI_RootFront::Root);
        popup->InitChoiceEquipment(
            ChoiceEquipGrade, -1,
            {this, [this, popup](const Shared<EquipData>& item) {
                 Common::JNet::LumenpassGetChoiceEquip(
                     RewardIndex, item, {this, [this, popup](const Value& reply) { GetLumenPassReward(popup, reply); }},
                     [] {});
             }});
        return;
    }
    // The screen is hidden, not destroyed, because the popup's listener and the reply below still
    // work on this object.
    Object().SetActive(false);
    if (IsGetSelectedItem) {
        const Ref<JPopup> popup = JPopupMgr::Instance->MakePopup(
            "gacha_equip_l_all_costume", true,
            OrvikTrans::Str("모든 코스튬을 보유하고 있으므로, 전설 장비를 대신 지급 합니다."), false);
        popup->AddListenerOkButton(
            {this, [this, popup] {
                 Common::JNet::GetCostumeSelect(
                     RewardIndex, InsteadOfCostume,
                     {this, [this, popup](const Value& reply) { GetLumenPassReward(popup, reply); }}, [] {});
             }});
        return;
    }
    JPopupMgr::Instance->MakePopup(
        "equip_all_costume", true,
        OrvikTrans::Str(
            choice ? "모든 Lv.1 ~ Lv.3 코스튬을 보유하고 있으므로, 코스튬 선택권 대신 전설 장비 선택권을 지급합니다."
                   : "모든 코스튬을 보유하고 있으므로, 전설 장비를 대신 지급 합니다."),
        false, false, true);
}

void UI_CostumeSelect::GetLumenPassReward(const Ref<JPopup>& popup, const Value& reply) {
    // The data is applied before the rewards are looked at, so a reply without rewards still
    // updates the player and then leaves the popup and the screen open.
    if (JUser::Instance) JUser::Instance->ApplyData(reply["user"]);
    if (LumenPassData::Instance) LumenPassData::Instance->ApplyData(reply["lumen_data"]);
    if (JEquipmentData::Instance) JEquipmentData::Instance->ApplyData(reply["equipments"], true);
    if (PetData::Instance) PetData::Instance->ApplyData(reply["pets"]);
    if (CostumeData::Instance) CostumeData::Instance->ApplyData(reply["costumes"], true);
    const std::vector<Value> rewards = reply["rewards"].Items();
    if (rewards.empty()) return;
    const int bonus = reply["bonus_mps"].Or(0).AsInt();
    // Only the first entry of the list is shown. Each of its members, a reward type with its
    // value, gets its own popup, and the same bonus is passed to each.
    for (const auto& [type, value] : rewards[0].ObjectMembers())
        JPopupMgr::Instance->MakeGetRewardPoopup(type, ToText(value), bonus);
    if (UI_LumenPass::Instance) {
        // The pass panel is refreshed after the new pass data has been stored above.
        UI_LumenPass::Instance->RefreshPassPanel();
        UI_LumenPass::Instance->RefreshCheckMark();
    }
    if (popup && popup->ButtonClose) popup->ButtonClose->OnClick();
    // This comes last, since the object is not to be used after it.
    Destroy(Object());
}
