// The equipment screen's option re-roll view: the item's sub-options beside the candidates, the re-roll for gems,
// keeping the old options or taking the new, and the mythic items' own re-roll.
#include "base/data/Lists.h"
#include "base/math/Numeric.h"
#include "base/text/Format.h"
#include "base/time/Clock.h"
#include "engine/widgets/Widgets.h"
#include "game/backend/requests/items/EquipmentRequests.h"
#include "game/equipment/UI_Equipment.h"
#include "game/equipment/UI_Equipment_ItemInfo.h"
#include "game/framework/JLog.h"
#include "game/framework/data/Tables.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/player/equipment/EquipData.h"
#include "game/player/equipment/EquipmentInfo.h"
#include "game/player/equipment/JEquipmentData.h"
#include "game/player/profile/JUser.h"
#include "game/player/stats/JStat.h"
#include "game/ui/Parts.h"
#include "game/ui/UI_Root.h"
#include "game/ui/icons/equipment/UI_IconEquipment.h"
#include "game/ui/popups/JPopupMgr.h"
#include "game/ui/popups/rewards/JPopup_UpgradeResult.h"
#include "game/ui/topbar/UI_TopBar.h"

namespace {

using namespace Common;
using Ui::ClickSound;
using Ui::SetText;
using Ui::Show;

JEquipmentData& Items() {
    return *JEquipmentData::Instance;
}

} // namespace

// The selection has to survive ShowOffItemInfo, because the two fill steps after the tab switch
// look up SelectedItemId.
void UI_Equipment::ShowItemOptionChangeInfo() {
    const double start = Clock::MonotonicSeconds();
    SetText(TextTransMenuName, OrvikTrans::Str("옵션 변경"));
    ShowOffItemInfo(true);
    RefreshStat(false);
    SwitchTab(TabType::option);
    FillOptionCandidates();
    RefreshOptionChange();
    // Seconds times ten million gives units of 100 nanoseconds, so a quarter of a second is logged
    // as 2500000.
    JLog::Simple("tick = {0}", int64_t((Clock::MonotonicSeconds() - start) * 10'000'000));
}

// Fills both option icons, the list of possible options and the left rows. Without a selected item
// it returns before touching anything, and the previous contents stay.
void UI_Equipment::FillOptionCandidates() {
    const Shared<EquipData> item = Items().Find(SelectedItemId);
    if (!item) return;
    // Loops over the addresses of the two members, so an empty one can be filled in place and the
    // address tells which slot it belongs to.
    for (const Ref<UI_IconEquipment>* held : {&SelectedOptionChangeStayIcon, &SelectedOptionChangeResultIcon}) {
        Ref<UI_IconEquipment>& icon = const_cast<Ref<UI_IconEquipment>&>(*held);
        if (!icon) {
            icon = UI_IconEquipment::Create(IconRes, item->_id,
                                            held == &SelectedOptionChangeStayIcon ? SlotOptionStay : SlotOptionChange);
            // Set only on creation, so that showing the view again does not register it twice. A
            // click closes the view unless a decision is pending.
            icon->SetCallback({this, [this](Ref<UI_IconEquipment>) {
                                   if (LockedBackButton) return;
                                   ClickSound();
                                   CloseOptionChangeInfo();
                               }});
        }
        // Reused icons still carry the previous item, so id and eid must change before the
        // refresh.
        icon->_id = item->_id;
        icon->Eid = item->eid;
        icon->Refresh();
        Show(icon->ImageLock, Items().IsLocked(item->_id));
    }
    const TableRow kind = Tables::Get("equipment").Row(item->eid);
    const int rare = kind.Int("rare");
    UI_TopBar::SetStoneObj(true, kind.Int("pos_num"));
    // Clears the lines of the last item, as the code below only adds.
    DestroyChildren(ContentsOptionChange);
    // Without a colour argument the clone keeps the colour of its template.
    const auto addText = [&](const Ref<Text>& res, const std::string& text, std::optional<Color> color = {}) {
        const Ref<Text> line = Instantiate(res, ContentsOptionChange);
        line->Object().SetActive(true);
        line->SetText(text);
        if (color) line->Color = *color;
    };
    const int slots = int(item->ops.size());
    // The item's own number of options decides how many groups are listed, while the table columns
    // ops_1, ops_2 and so on supply the candidates. The columns count from 1.
    for (int b = 1; b <= slots; ++b) {
        addText(ResTextSubTitle, Format("{0} {1}", OrvikTrans::Str("서브 옵션"), b));
        const std::vector<int> candidates = kind.Ints(Format("ops_{0}", b));
        // Each candidate is shown with an equal share: five candidates give 0.2 each, printed as
        // 20 percent. With an empty list the loop does not run, so there is no division by zero.
        for (int oid : candidates)
            addText(ResTextSubDesc,
                    Format("[{0:P0}] {1}", 1.0f / float(candidates.size()),
                           EquipmentInfo::GetOptionChangableDesc(oid, item->grade, rare, 1, 0, item->mv)));
        // A blank line separates the groups. None follows the fourth, because the mythic block
        // starts with its own.
        if (b != 4) addText(ResTextSubDesc, "");
    }
    // The column is compared as text, and "0" means that there is nothing to list. The heading
    // also needs the item to have a mythic option already, but the candidates do not.
    if (item->grade >= 7 && kind["ops_mythic"] != "0") {
        addText(ResTextSubDesc, "");
        if (!item->ops_m.empty()) addText(ResTextSubTitle, OrvikTrans::Str("신화 옵션"));
        for (int oid : kind.Ints("ops_mythic"))
            addText(ResTextSubDesc, EquipmentInfo::GetOptionDesc(oid, item->grade, 100, 0, item->mv),
                    EquipmentInfo::GradeColor(7));
    }
    Show(ButtonMythicOptionChangeRun, item->grade >= 7);
    RefreshOptionListText(item, rare, true);
}

void UI_Equipment::RefreshOptionChange() {
    const Shared<EquipData> item = Items().Find(SelectedItemId);
    // With no item the part falls back to 0, so the first stone's cost is shown.
    const int posNum = item ? item->PosNum() : 0;
    const Ref<Text> texts[] = {TextOptionChangeStone_Head, TextOptionChangeStone_Armor, TextOptionChangeStone_Weapon,
                               TextOptionChangeStone_Wing, TextOptionChangeStone_Ring};
    const Ref<SceneObject> objects[] = {ObjOptionChangeStone_Head, ObjOptionChangeStone_Armor,
                                        ObjOptionChangeStone_Weapon, ObjOptionChangeStone_Wing,
                                        ObjOptionChangeStone_Ring};
    // Keeps the index inside the five entries: pos_num 5 becomes 4 and shares that entry's cost
    // display.
    const int part = Clamp(posNum, 0, 4);
    for (int i = 0; i < 5; ++i) {
        // The other parts get 0 and are hidden, so at most one stone cost is visible, and none if
        // the cost itself is 0.
        const int value = i == part ? EquipmentInfo::OptionChangeStone() : 0;
        texts[i]->SetText(Format("{0:N0}", value));
        objects[i]->SetActive(value > 0);
    }
    TextOptionChangeDia->SetText(Format("{0:N0}", EquipmentInfo::OptionChangeDia()));
    ObjOptionChangeDia->SetActive(true);
}

void UI_Equipment::RefreshOptionListText(const Shared<EquipData>& item, int rare, bool isOrigin) {
    const auto& titles = isOrigin ? TextSelectEquipSubTitle : TextChangeEquipSubTitle;
    const auto& descs = isOrigin ? TextSelectEquipSubDesc : TextChangeEquipSubDesc;
    const auto& grades = isOrigin ? TextSelectEquipSubGrade : TextChangeEquipSubGrade;
    // A null item gives an empty list, which sends every row to the blanking branch.
    const std::vector<int> ids = item ? JEquipmentData::GetOptionIDByOpsOrder(*item) : std::vector<int>{};
    for (int i = 0; i < int(titles.size()); ++i) {
        // With two options and four rows, the first two are filled and numbered 1 and 2 and the
        // others are emptied. Without that, text of the previous item would remain. Options beyond
        // the last row are not shown.
        if (i < int(ids.size())) {
            const int oid = ids[i];
            titles[i]->SetText(Format("{0} {1}", OrvikTrans::Str("서브"), i + 1));
            descs.at(i)->SetText(EquipmentInfo::GetSubOptionDesc(*item, oid));
            // at() throws for an unknown key, so the ids listed above must all be keys of the
            // item's ops.
            grades.at(i)->SetText(EquipmentInfo::GetOpsValueGrade(rare, item->ops.at(oid),
                                                                  Tables::GetAsInt("option", oid, "fixed_value")));
        } else {
            titles[i]->SetText("");
            descs.at(i)->SetText("");
            grades.at(i)->SetText("");
        }
    }
    const Ref<Text> title = isOrigin ? TextSelectMythicEquipSubTitle : TextChangeMythicEquipSubTitle;
    const Ref<Text> desc = isOrigin ? TextSelectMythicEquipSubDesc : TextChangeMythicEquipSubDesc;
    const Ref<Text> grade = isOrigin ? TextSelectMythicEquipSubGrade : TextChangeMythicEquipSubGrade;
    if (item && item->grade >= 7 && !item->ops_m.empty()) {
        title->SetText(OrvikTrans::Str("신화 옵션"));
        for (const auto& [oid, value] : item->ops_m) {
            desc->SetText(EquipmentInfo::GetMythicOptionDesc(*item, oid));
            grade->SetText(
                EquipmentInfo::GetOpsValueGrade(rare, value, Tables::GetAsInt("option", oid, "fixed_value")));
        }
    } else {
        title->SetText("");
        desc->SetText("");
        grade->SetText("");
    }
}

void UI_Equipment::RebuildStatsFor(const Shared<EquipData>& item) {
    // An owner above 0 means worn: the stats are then built from everything CurHid wears.
    // Otherwise only this item is put on temporarily and the panel shows a preview.
    if (item && item->owner > 0) {
        JStat::EquipAll(Items().FindEquippedIdAll(CurHid));
        RefreshStat(false);
    } else if (item) {
        JStat::EquipTemp(item->_id);
        RefreshStat(true);
    }
}

// Switches between the plain view and the choice of old or new options. To open it,
// ChangeTempEquipment must already be set, as the right-hand rows are read from it; a null one
// leaves them blank.
void UI_Equipment::SetActiveCompareInfo(bool active) {
    Show(ObjSelectButtonGroup, !active);
    Show(ButtonCloseOptionChange, !active);
    Show(TextTransOptionChangeDescView, !active);
    Show(ObjStayButtonGroup, active);
    Show(ObjChangeGroup, active);
    LockedBackButton = active;
    const Shared<EquipData> item = Items().Find(SelectedItemId);
    // The item may have disappeared, so the rarity falls back to 1.
    const int rare = item ? item->Rare() : 1;
    if (active) {
        // Fills only the right side, so the old options stay on the left for comparison.
        RefreshOptionListText(Items().ChangeTempEquipment, rare, false);
    } else if (Items().ChangeTempEquipment) {
        Items().ChangeTempEquipment = nullptr;
        RefreshOptionListText(item, rare, true);
        if (item) ItemInfo_right->RefreshSubOptionText(item);
        RebuildStatsFor(item);
    }
    ItemInfo_right->RefreshTopbarBuyGold();
}

void UI_Equipment::RecvOptionChangeRun() {
    const Shared<EquipData> item = Items().Find(SelectedItemId);
    if (!item) return;
    // Both checks come before the roll, so a shortage of gems or stones ends the attempt with
    // nothing rolled or sent.
    if (!JPopupMgr::CheckCashPopup(EquipmentInfo::OptionChangeDia())) return;
    if (!JPopupMgr::CheckStonePopup(EquipmentInfo::OptionChangeStone(), item->PosNum())) return;
    // Rolls on a clone, so the owned item keeps its options while the request is under way.
    changedOptionData = item->Clone()->ChangeOption();
    // The 0 marks the ordinary re-roll; RunMythicOptionChange passes 1 in the same place.
    JNet::ItemOptionChange(SelectedItemId, changedOptionData, 0,
                           {this,
                            [this](const Value& reply) {
                                // User and items are applied before the view changes, because
                                // SetActiveCompareInfo and RefreshResources read the data these
                                // calls bring up to date.
                                JUser::Instance->ApplyData(reply["user"]);
                                Items().ApplyData(reply["equipments"], true);
                                SetActiveCompareInfo(true);
                                RefreshResources();
                            }},
                           {});
}

void UI_Equipment::KeepOldOptions() {
    JNet::ItemOptioDecide(0,
                          {this,
                           [this](const Value& reply) {
                               // The comparison closes only once the reply has come, so the back
                               // lock holds until then.
                               Items().ApplyData(reply["equipments"], true);
                               SetActiveCompareInfo(false);
                           }},
                          {});
}

void UI_Equipment::RecvOptionResultChange() {
    JNet::ItemOptioDecide(1,
                          {this,
                           [this](const Value& reply) {
                               Items().ApplyData(reply["equipments"], true);
                               // Looked up after the reply has been applied, so that the popup
                               // shows the item with its new options.
                               const Shared<EquipData> item = Items().Find(SelectedItemId);
                               // Without an item there is nothing to show in a popup, but the lock
                               // still has to be released.
                               if (!item) return SetActiveCompareInfo(false);
                               const Ref<JPopup_UpgradeResult> popup = MakeResultPopup(item);
                               popup->Init(item, OrvikTrans::Str("변경 결과"), true);
                               // The comparison stays open and locked under the popup. Pressing OK
                               // releases it and, through SetActiveCompareInfo, refreshes the left
                               // rows and the stats.
                               popup->AddListenerOkButton({this, [this] { SetActiveCompareInfo(false); }}, false, true,
                                                          true);
                           }},
                          {});
}

// Builds the popup around a fresh icon of the item. The caller still has to call one of its Init
// methods and add the listeners.
Ref<JPopup_UpgradeResult> UI_Equipment::MakeResultPopup(const Shared<EquipData>& item) {
    const Ref<JPopup_UpgradeResult> popup = Instantiate(ResUpgradePopup, UI_Root::Instance->Root);
    popup->Object().SetAsLastSibling();
    const Ref<UI_IconEquipment> icon = UI_IconEquipment::Create(IconRes, item->_id, popup->Slot(0));
    icon->Refresh();
    // Slot 1 may be missing. If present, it becomes a child of the icon and keeps its local
    // placement, so it moves along with the icon.
    if (const Ref<SceneObject> second = popup->Slot(1)) second->SetParent(icon->Object(), Keep::LocalPlacement);
    icon->Object().SetAsFirstSibling();
    return popup;
}

// Unlike the ordinary re-roll, this has no step for keeping the old options: the reply leads
// straight to the result popup. The option is picked in a first popup before anything is sent.
void UI_Equipment::RunMythicOptionChange() {
    const Shared<EquipData> item = Items().Find(SelectedItemId);
    if (!item) return;
    const int p = item->PosNum();
    const Ref<JPopup_UpgradeResult> popup = MakeResultPopup(item);
    popup->InitOptionChange(item);
    // Swaps the top bar to the costs of this re-roll. The swap outlasts this method, so each way
    // out of the popup has to undo it.
    UI_TopBar::SetMythicStoneObj(true);
    UI_TopBar::SetEquipAwakenObj(true, p, 2);
    UI_TopBar::SetStoneObj(false, p);
    // Copies only the part number, so it remains valid in handlers that run after this method has
    // returned. It reverses the three calls above and must change with them.
    const auto restoreBar = [p] {
        UI_TopBar::SetMythicStoneObj(false);
        UI_TopBar::SetEquipAwakenObj(false, p, 2);
        UI_TopBar::SetStoneObj(true, p);
    };
    popup->AddListenerNoButton({this, restoreBar});
    popup->AddListenerYesButton({this, [this, popup, item, p, restoreBar] {
                                     // Each failed check restores the top bar before it leaves. A
                                     // new early exit needs to do the same.
                                     if (!JPopupMgr::CheckMythicStone(EquipmentInfo::OptionChangeMythicStone()))
                                         return restoreBar();
                                     if (!JPopupMgr::CheckEssencePopup(EquipmentInfo::OptionChangeEssence(), p))
                                         return restoreBar();
                                     // Tested at the click and not earlier, since the choice is
                                     // made while the popup is open.
                                     if (popup->SelectedMythicOption.empty()) return restoreBar();
                                     changedOptionData = item->Clone()->ChangeMythicOption(popup->SelectedMythicOption);
                                     JNet::ItemOptionChange(
                                         item->_id, changedOptionData, 1,
                                         {this,
                                          [this, restoreBar](const Value& reply) {
                                              JUser::Instance->ApplyData(reply["user"]);
                                              Items().ApplyData(reply["equipments"], true);
                                              const Shared<EquipData> changed = Items().Find(SelectedItemId);
                                              // The item can be missing after the update; the bar
                                              // is then restored without a result popup.
                                              if (!changed) return restoreBar();
                                              const Ref<JPopup_UpgradeResult> result = MakeResultPopup(changed);
                                              result->Init(changed, OrvikTrans::Str("변경 결과"), true);
                                              // The top bar keeps showing the mythic costs until
                                              // OK is pressed, and only then returns to the
                                              // ordinary stone.
                                              result->AddListenerOkButton({this,
                                                                           [this, restoreBar] {
                                                                               SetActiveCompareInfo(false);
                                                                               restoreBar();
                                                                           }},
                                                                          false, true, true);
                                              // These refreshes are made here because
                                              // SetActiveCompareInfo(false) skips its own when no
                                              // result is pending in ChangeTempEquipment.
                                              RefreshOptionListText(changed, changed->Rare(), true);
                                              ItemInfo_right->RefreshSubOptionText(changed);
                                              RebuildStatsFor(changed);
                                              UI_TopBar::UpdateWithAniForced(BuyType(12));
                                              UI_TopBar::UpdateWithAniForced(BuyType(11));
                                          }},
                                         {this, restoreBar});
                                 }});
}

// Brings back a choice left open for the item org_id. It has to run after the inventory is filled:
// if no icon matches, the code below the loop drops the pending result.
void UI_Equipment::AutoOpenOptionChangeInfo(const std::string& org_id) {
    for (const Ref<SceneObject>& child : ContentsInven->Children()) {
        const Ref<UI_IconEquipment> icon = child->GetComponent<UI_IconEquipment>();
        if (!icon || icon->_id != org_id) continue;
        SelectItem(icon);
        // Goes through the button's own handler, so the view opens as it does on a click. The
        // comparison must come after it, since it changes what the opened view shows.
        ButtonOptionChange->OnClick();
        SetActiveCompareInfo(true);
        return;
    }
    // The item is gone: the re-roll cannot be taken any more, so the server forgets it too.
    Items().ChangeTempEquipment = nullptr;
    JNet::ItemOptioDecide(0, {}, {});
}

// Leaves the two option icons in place for the next opening. It does not look at LockedBackButton,
// so a caller has to check that first, as the icons' click handler does.
void UI_Equipment::CloseOptionChangeInfo() {
    DestroyChildren(ContentsOptionChange);
    SwitchTab(TabType::inven);
    SetText(TextTransMenuName, OrvikTrans::Str("장비"));
}
