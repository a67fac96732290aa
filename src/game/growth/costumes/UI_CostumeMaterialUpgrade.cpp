/*
 * Runs a panel on which the player moves scrolls from a row of held kinds into a fixed row of
 * slots and turns the filled slots into scrolls of randomly drawn kinds. A tap on a held icon goes
 * through SelectToUseIcon and a tap on a slot through ReturnSlot; both change just the numbers on
 * the icons, not CostumeData. Filled slots stay packed from the front, which the state of the
 * combine button relies on. UpgradeRun sends what the slots hold, OnCombined stores the reply, and
 * Refresh then reads the numbers from CostumeData again.
 */
#include "game/growth/costumes/UI_CostumeMaterialUpgrade.h"

#include "base/data/Lists.h"
#include "base/data/OrderedMap.h"
#include "base/data/Value.h"
#include "base/math/Random.h"
#include "base/text/Parse.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Widgets.h"
#include "game/backend/requests/items/GrowthRequests.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/growth/costumes/UI_CostumeAutoUpgrade.h"
#include "game/lobby/UI_Warehouse.h"
#include "game/player/costumes/CostumeData.h"
#include "game/ui/Parts.h"
#include "game/ui/UI_BackKey.h"
#include "game/ui/UI_Root.h"
#include "game/ui/icons/UI_IconWarehouse.h"
#include "game/ui/popups/JPopupMgr.h"

COMPONENT(UI_CostumeMaterialUpgrade, Component, TextTransTitle, TextTransDesc, TextTransUpgrade, TextTransNone,
          TextTransAutoUpgrade, ButtonUpgrade, ButtonAutoUpgrade, ButtonClose, ResCostumeMaterial,
          ResCostuemAutoUpgrade, ContentUseMaterial, ContentSelectedMaterial, ObjNoneSelected, OneClickChangeNum)

void UI_CostumeMaterialUpgrade::Init() {
    // Init is meant for one call per panel: a second would append another set of slots and icons
    // and add a second listener to each button. The slots come first because the last step looks
    // at slot 0.
    CreateEmptyList();
    InitTextTrans();
    InitButtonCallback();
    InitContentUse();
    ActiveUpgradeButton();
}

void UI_CostumeMaterialUpgrade::OnCreate() {
    UI_BackKey::Attach(*this, "costume_upgrade", ButtonClose);
}

void UI_CostumeMaterialUpgrade::CreateEmptyList() {
    for (int i = 0; i < CostumeData::NEED_MAKE_MYTHIC_COSTUME_MATERIAL; ++i) {
        const Ref<UI_IconWarehouse> slot = Instantiate(ResCostumeMaterial, ContentSelectedMaterial);
        slot->ClearIcon();
        ListSelectedIcon.push_back(slot);
    }
}

void UI_CostumeMaterialUpgrade::InitTextTrans() {
    TextTransTitle->SetText(OrvikTrans::Str("주문서 합성"));
    TextTransDesc->SetText(
        OrvikTrans::Str("특별 코스튬 주문서 10개를 합쳐서\n무작위 Lv.4 코스튬 주문서를 제조할 수 있습니다.") + "\n\n" +
        OrvikTrans::Str("합성에 사용할 주문서를 오른쪽에서 선택해 주세요."));
    TextTransUpgrade->SetText(OrvikTrans::Str("합성"));
    TextTransNone->SetText(OrvikTrans::Str("플레이를 통해 주문서를 더 획득하세요."));
    TextTransAutoUpgrade->SetText(OrvikTrans::Str("자동 합성"));
}

void UI_CostumeMaterialUpgrade::InitButtonCallback() {
    ButtonUpgrade->OnClick.Add({this, [this] {
                                    Ui::ClickSound();
                                    UpgradeRun();
                                }});
    ButtonAutoUpgrade->OnClick.Add({this, [this] {
                                        Ui::ClickSound();
                                        const Ref<UI_CostumeAutoUpgrade> panel =
                                            Instantiate(ResCostuemAutoUpgrade, UI_Root::Root);
                                        panel->Init();
                                        // The other panel is handed Refresh, so that running the
                                        // action reads the numbers here again and empties the
                                        // slots.
                                        panel->AddRefreshAction({this, [this] { Refresh(); }});
                                    }});
    ButtonClose->OnClick.Add({this, [this] {
                                  Ui::ClickSound();
                                  Destroy(Object());
                              }});
}

void UI_CostumeMaterialUpgrade::InitContentUse() {
    const CostumeData& costumes = *CostumeData::Instance;
    for (int kind = 0; kind < CostumeData::SPECIAL_COSTUME_MATERIAL_NUM; ++kind) {
        const int mid = CostumeData::FIRST_SPECIAL_COSTUME_MATERIAL_MID + kind;
        const int* held = costumes.CostumeResources.TryGet(mid);
        // A kind without an entry in the holdings gets no icon. Refresh later updates the icons
        // made here and adds none.
        if (!held) continue;
        const Ref<UI_IconWarehouse> icon = Instantiate(ResCostumeMaterial, ContentUseMaterial);
        const std::string iid = ToText(mid);
        icon->Init(iid, *held, false, false);
        icon->ButtonChoose->OnClick.RemoveAll();
        icon->ButtonChoose->OnClick.Add({this, [this, iid] {
                                             Ui::ClickSound();
                                             // The number drops only after a slot has taken the
                                             // scrolls. With every slot full SelectToUseIcon
                                             // returns false and the row keeps its count.
                                             if (SelectToUseIcon(iid, OneClickChangeNum))
                                                 IconNumberAdd(iid, -OneClickChangeNum);
                                         }});
        ChangeButtonInteractableOnMaterialNumber(icon);
        ListUsedIcons.push_back(icon);
    }
    ShowNoneSelected();
}

// Adds up the numbers on the icons and shows the notice at zero, which is also the result when
// there are no icons. Taps do not call this, so moving the last scrolls into slots does not bring
// the notice up.
void UI_CostumeMaterialUpgrade::ShowNoneSelected() {
    int total = 0;
    for (const Ref<UI_IconWarehouse>& icon : ListUsedIcons)
        total += icon->Num;
    ObjNoneSelected->SetActive(total == 0);
}

// Locks an icon that cannot supply a whole tap. With 10 per tap, 25 scrolls allow two taps, to 15
// and then 5, where the button goes off; this keeps taps from driving a number below zero.
void UI_CostumeMaterialUpgrade::ChangeButtonInteractableOnMaterialNumber(const Ref<UI_IconWarehouse>& icon) {
    icon->SetButtonInteractable(icon->Num >= OneClickChangeNum);
}

void UI_CostumeMaterialUpgrade::FillSlot(const Ref<UI_IconWarehouse>& slot, const std::string& iid) {
    slot->Init(iid, OneClickChangeNum, false, false);
    // Slots are filled again and again, so the old listener has to go first; otherwise one tap
    // would run ReturnSlot several times.
    slot->ButtonChoose->OnClick.RemoveAll();
    slot->ButtonChoose->OnClick.Add({this, [this, slot] { ReturnSlot(slot); }});
}

bool UI_CostumeMaterialUpgrade::SelectToUseIcon(const std::string& iid, int num) {
    for (const Ref<UI_IconWarehouse>& slot : ListSelectedIcon) {
        if (!slot->Iid.empty()) continue;
        FillSlot(slot, iid);
        // ReturnSlot and UpgradeRun count each filled slot as OneClickChangeNum, so num has to be
        // that same amount.
        slot->Num = num;
        ActiveUpgradeButton();
        return true;
    }
    return false;
}

void UI_CostumeMaterialUpgrade::ReturnSlot(const Ref<UI_IconWarehouse>& slot) {
    // The kind is copied because the slot may be cleared below while the name is still needed. An
    // empty slot returns nothing.
    const std::string iid = slot->Iid;
    if (iid.empty()) return;
    IconNumberAdd(iid, OneClickChangeNum);
    // The first slot of the same kind is cleared, not necessarily the tapped one. Slots of one
    // kind hold equal amounts, so the outcome is the same.
    for (const Ref<UI_IconWarehouse>& filled : ListSelectedIcon) {
        if (filled->Iid != iid) continue;
        filled->ClearIcon();
        break;
    }
    RearrangeSelectedIcon();
}

// Closes a single gap by moving each later slot one place forward. With A, B, C and B cleared, C
// moves to index 1, index 2 is emptied, and the next empty neighbour ends the loop. Two empty
// slots in a row would stop it early, so it has to run after each removal.
void UI_CostumeMaterialUpgrade::RearrangeSelectedIcon() {
    for (int i = 0; i + 1 < Count(ListSelectedIcon); ++i) {
        if (!ListSelectedIcon[i]->Iid.empty()) continue;
        const Ref<UI_IconWarehouse>& next = ListSelectedIcon[i + 1];
        if (next->Iid.empty()) break;
        FillSlot(ListSelectedIcon[i], next->Iid);
        next->ClearIcon();
    }
    ActiveUpgradeButton();
}

// Changes the number shown for a kind, with a negative delta for a tap and a positive one for a
// return, and then decides anew whether the icon can be tapped.
void UI_CostumeMaterialUpgrade::IconNumberAdd(const std::string& iid, int delta) {
    for (const Ref<UI_IconWarehouse>& icon : ListUsedIcons) {
        if (icon->Iid != iid) continue;
        icon->Init(iid, icon->Num + delta, false, false);
        ChangeButtonInteractableOnMaterialNumber(icon);
    }
}

// Slot 0 speaks for all of them, since filled slots have no gap before them.
void UI_CostumeMaterialUpgrade::ActiveUpgradeButton() {
    ButtonUpgrade->Interactable = !ListSelectedIcon.empty() && !ListSelectedIcon[0]->Iid.empty();
}

void UI_CostumeMaterialUpgrade::UpgradeRun() {
    OrderedMap<int, int> used, maked;
    // Slots of the same kind are merged: A, A and B give 20 of A and 10 of B. The total of 30,
    // divided by 10 per result, makes 3 draws.
    for (const Ref<UI_IconWarehouse>& slot : ListSelectedIcon)
        if (!slot->Iid.empty()) used[ParseInt(slot->Iid)] += OneClickChangeNum;
    int total = 0;
    for (const auto& [mid, amount] : used)
        total += amount;
    const int results = total / CostumeData::NEED_MAKE_MYTHIC_COSTUME_MATERIAL;
    if (results == 0) return;
    for (int i = 0; i < results; ++i)
        ++maked[CostumeData::FIRST_MYTHIC_COSTUME_MATERIAL_MID +
                Random::Range(0, CostumeData::MYTHIC_COSTUME_MATETIAL_NUM)];
    // The draw made here travels with the request. The callback holds its own copy of maked,
    // because the local map is gone by the time a reply arrives.
    Common::JNet::CostumeMaterialUpgrade(used, maked,
                                         {this,
                                          [this, maked](const Value& reply) {
                                              std::vector<std::pair<int, int>> drawn;
                                              for (const auto& [mid, count] : maked)
                                                  drawn.emplace_back(mid, count);
                                              OnCombined(reply, drawn);
                                          }},
                                         [] {});
}

// The server draws the kinds made and names them under "made"; a reply without them stands by the panel's draw.
void UI_CostumeMaterialUpgrade::OnCombined(const Value& reply, const std::vector<std::pair<int, int>>& drawn) {
    const Value costumes = reply["costumes"];
    // A reply without the new holdings leaves the slots as they are, so the player's selection
    // survives.
    if (costumes.IsNull() || costumes["res"].IsNull()) return;
    for (const Ref<UI_IconWarehouse>& slot : ListSelectedIcon)
        slot->ClearIcon();
    // The holdings must be stored before Refresh, which reads its numbers from them.
    CostumeData::Instance->ApplyData(costumes, true);
    Refresh();
    OrderedMap<int, int> shown;
    if (reply.Has("made")) {
        for (const auto& [mid, count] : reply["made"].AsMap<int, int>())
            shown[mid] = count;
    } else {
        for (const auto& [mid, count] : drawn)
            shown[mid] = count;
    }
    JPopupMgr::Instance->MakeAutoCostumeMaterialUpgrade(shown);
}

void UI_CostumeMaterialUpgrade::Refresh() {
    const CostumeData& costumes = *CostumeData::Instance;
    // A kind whose entry has left the holdings keeps its icon here; only the number and the button
    // change.
    for (const Ref<UI_IconWarehouse>& icon : ListUsedIcons) {
        icon->Init(icon->Iid, costumes.CostumeResources.GetOr(ParseInt(icon->Iid)), false, false);
        ChangeButtonInteractableOnMaterialNumber(icon);
    }
    // The slots are emptied without handing anything back through IconNumberAdd. Taps never
    // lowered the holdings, so the numbers just read already include what lay in the slots.
    for (const Ref<UI_IconWarehouse>& slot : ListSelectedIcon)
        slot->ClearIcon();
    ShowNoneSelected();
    ActiveUpgradeButton();
    if (UI_Warehouse::Instance) UI_Warehouse::Instance->ToggleResources();
}
