/*
 * Plans how many units of each ticked material kind to spend on a wanted number of results, shows
 * that plan beside the names, and sends it as a request. Counting copies the stock into a list of
 * what each kind keeps, planning lowers those figures until the right amount is freed, and the
 * request sends the difference. The three steps share the keep list, the ticked count and the
 * target, so they must run in that order. The preview and the request use the same steps, so they
 * agree as long as the stock, ticks and typed number are unchanged.
 */
#include "game/growth/costumes/UI_CostumeAutoUpgrade.h"

#include "base/data/Lists.h"
#include "base/data/Value.h"
#include "base/math/Random.h"
#include "base/text/Format.h"
#include "base/text/Parse.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Widgets.h"
#include "engine/widgets/controls/InputField.h"
#include "game/backend/requests/items/GrowthRequests.h"
#include "game/framework/data/Tables.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/player/costumes/CostumeData.h"
#include "game/player/options/JOption.h"
#include "game/ui/Parts.h"
#include "game/ui/UI_BackKey.h"
#include "game/ui/popups/JPopup.h"
#include "game/ui/popups/JPopupMgr.h"

COMPONENT(UI_CostumeAutoUpgrade, Component, TextTransTitle, TextTransDesc, TextTransSelectAll, TextTransResult,
          ListTextTransCostumeSelect, TextTransCancel, TextTransUpgrade, InputResultNum, ListToggleCostumeMaterial,
          ButtonResultNumUp, ButtonResult10NumUp, ButtonResultNumDown, ButtonResult10NumDown, ButtonMaxCount,
          ButtonCancel, ButtonUpgradeStart, InputInitValue)

namespace {

// Every list indexed by kind has this many entries, ticked or not, so a kind's index never shifts.
constexpr int Kinds = CostumeData::SPECIAL_COSTUME_MATERIAL_NUM;
constexpr int PerResult = CostumeData::NEED_MAKE_MYTHIC_COSTUME_MATERIAL;

// Relies on the material ids being consecutive: kind 2 is the first id plus 2.
int KindId(int kind) {
    return CostumeData::FIRST_SPECIAL_COSTUME_MATERIAL_MID + kind;
}

std::string KindName(int kind) {
    return OrvikTrans::ConvertStr(Tables::GetAsString("costume_materials", KindId(kind), "t_name"));
}

} // namespace

// Ticks and input are filled before the listeners are attached, and the preview comes last because
// it reads both.
void UI_CostumeAutoUpgrade::Init() {
    InitInput();
    InitTextTrans();
    InitToggleIsOn();
    InitButtonCallback();
    AddedTextChangedMaterialNum();
}

void UI_CostumeAutoUpgrade::OnCreate() {
    UI_BackKey::Attach(*this, "costume_auto", ButtonCancel);
}

void UI_CostumeAutoUpgrade::AddRefreshAction(const Action<>& action) {
    RefreshAction.push_back(action);
}

void UI_CostumeAutoUpgrade::Refresh() {
    // Runs over a copy, so an action that registers another one cannot invalidate the loop. The
    // new one first runs at the next refresh.
    const std::vector<Action<>> actions = RefreshAction;
    for (const Action<>& action : actions)
        action();
}

void UI_CostumeAutoUpgrade::InitInput() {
    InputResultNum->Digits = true;
    InputResultNum->SetTextSilently(ToText(InputInitValue));
}

void UI_CostumeAutoUpgrade::InitTextTrans() {
    TextTransTitle->SetText(OrvikTrans::Str("자동 합성"));
    TextTransDesc->SetText(OrvikTrans::Str("합성을 원하는 주문서 종류를 선택해 주십시오."));
    TextTransSelectAll->SetText(OrvikTrans::Str("전체선택"));
    TextTransResult->SetText(OrvikTrans::Str("목표 수량"));
    TextTransCancel->SetText(OrvikTrans::Str("취소"));
    TextTransUpgrade->SetText(OrvikTrans::Str("합성"));
}

void UI_CostumeAutoUpgrade::InitToggleIsOn() {
    std::vector<bool>& saved = JOption::Instance->Option.AutoUpgradeCostumeMaterial;
    // With nothing saved yet, the ticks the toggles already have become the saved ones. The
    // reference above sees the new list, so the loop below reads them back.
    if (saved.empty()) SaveToggle();
    // Set silently so that restoring the ticks does not count as a player's change. Toggles beyond
    // the end of a shorter saved list are turned off.
    for (int kind = 0; kind < Count(ListToggleCostumeMaterial); ++kind)
        ListToggleCostumeMaterial[kind]->SetIsOnSilently(kind < Count(saved) && saved[kind]);
}

void UI_CostumeAutoUpgrade::SaveToggle() {
    std::vector<bool> ticked;
    for (const Ref<Toggle>& toggle : ListToggleCostumeMaterial)
        ticked.push_back(toggle->IsOn());
    JOption::Instance->Option.AutoUpgradeCostumeMaterial = ticked;
    JOption::Instance->Save();
}

void UI_CostumeAutoUpgrade::InitButtonCallback() {
    ButtonResultNumUp->OnClick.Add({this, [this] { AddValueToResultNum(1); }});
    ButtonResult10NumUp->OnClick.Add({this, [this] { AddValueToResultNum(10); }});
    ButtonResultNumDown->OnClick.Add({this, [this] { AddValueToResultNum(-1); }});
    ButtonResult10NumDown->OnClick.Add({this, [this] { AddValueToResultNum(-10); }});
    ButtonMaxCount->OnClick.Add({this, [this] {
                                     // Recounts the ticked stock first, and the division drops any
                                     // units that do not fill a whole result. With less than one
                                     // result's worth it writes 0.
                                     InputResultNum->SetText(ToText(GetUseableCostumeMaterial(true) / PerResult));
                                     AddedTextChangedMaterialNum();
                                 }});
    for (const Ref<Toggle>& toggle : ListToggleCostumeMaterial) {
        toggle->OnValueChanged.Add({this, [this] {
                                        Ui::ClickSound();
                                        SaveToggle();
                                        // A different set of ticks has a different total, so the
                                        // target goes back to 1 before the preview reads it.
                                        InputResultNum->SetText("1");
                                        AddedTextChangedMaterialNum();
                                    }});
    }
    ButtonCancel->OnClick.Add({this, [this] {
                                   Ui::ClickSound();
                                   Close();
                               }});
    ButtonUpgradeStart->OnClick.Add({this, [this] {
                                         Ui::ClickSound();
                                         AutoUpgradeCostumeMaterial(false);
                                     }});
}

void UI_CostumeAutoUpgrade::Close() {
    Destroy(Object());
}

bool UI_CostumeAutoUpgrade::IsTicked(int kind) const {
    return kind < Count(ListToggleCostumeMaterial) && ListToggleCostumeMaterial[kind]->IsOn();
}

int UI_CostumeAutoUpgrade::Held(int kind) {
    return CostumeData::Instance->CostumeResources.GetOr(KindId(kind));
}

// Empty, unreadable, zero or negative input all give 0, which the planning step takes as nothing
// to make.
int UI_CostumeAutoUpgrade::TypedTarget() const {
    const std::optional<int> typed = TryParseInt(InputResultNum->Text());
    return typed && *typed > 0 ? *typed : 0;
}

// Steps from the typed number and stays within what the ticked stock can pay for. From 1, a step
// of 10 gives 11, which becomes 7 if only 7 can be made; a result of 1 or less becomes 1 without
// looking at the stock.
void UI_CostumeAutoUpgrade::AddValueToResultNum(int delta) {
    int value = TypedTarget() + delta;
    if (value <= 1) {
        value = 1;
    } else {
        const int most = GetUseableCostumeMaterial(true) / PerResult;
        if (value > most) value = most;
    }
    InputResultNum->SetText(ToText(value));
    AddedTextChangedMaterialNum();
}

void UI_CostumeAutoUpgrade::AutoUpgradeCostumeMaterial(bool test) {
    // The recount is needed even right after a preview: planning only overwrites some entries, so
    // it must start from a list that holds the full stock again.
    UseCostumeMaterial(GetUseableCostumeMaterial(true));
    ChangeCostumeMaterial(test);
}

int UI_CostumeAutoUpgrade::GetUseableCostumeMaterial(bool isNew) {
    // Without a recount, the total of the last one is returned and the keep list is left as it
    // was.
    if (!isNew) return MaxCostumeValue;
    SpecialCostumeMatertalNumbers.clear();
    SelectedToggleNum = 0;
    int sum = 0;
    for (int kind = 0; kind < Kinds; ++kind) {
        const int held = IsTicked(kind) ? Held(kind) : 0;
        // An unticked kind still gets an entry, of 0, to keep the list in step with the kind
        // index.
        SpecialCostumeMatertalNumbers.push_back(held);
        sum += held;
        SelectedToggleNum += IsTicked(kind);
    }
    MaxCostumeValue = sum;
    return sum;
}

// What the ticked kinds keep: an equal share of what is left over, those that hold less keeping all they have and the
// others making up for them, and the remainder one at a time from the first kind.
void UI_CostumeAutoUpgrade::UseCostumeMaterial(int sum) {
    // Also guards the division by the ticked count below.
    if (SelectedToggleNum == 0) return;
    TargetNum = TypedTarget();
    if (TargetNum > sum / PerResult) TargetNum = sum / PerResult;
    // The keep list still equals the full stock here, so the preview shows nothing being spent.
    if (TargetNum == 0) return;

    // For example, three ticked kinds hold 2, 8 and 20, and 20 units are to be spent. The leftover
    // is 10, the quota 3 and the remainder 1. The first kind keeps its 2 and is 1 short; the
    // second makes that up and keeps 4, and the remainder goes to the third, which also keeps 4.
    const int leftover = sum - TargetNum * PerResult;
    const int quota = leftover / SelectedToggleNum;
    const int remainder = leftover - quota * SelectedToggleNum;
    int shortfall = 0;
    for (int kind = 0; kind < Kinds; ++kind) {
        if (!IsTicked(kind)) continue;
        const int held = Held(kind);
        if (held > quota)
            SpecialCostumeMatertalNumbers[kind] = quota;
        else
            shortfall += quota - held;
    }
    // Passed by reference to both calls below, so the remainder carries on after the kind that
    // took the last unit of the shortfall.
    int start = 0;
    if (shortfall >= 1) {
        int kindsAbove = 0;
        for (int kind = 0; kind < Kinds; ++kind)
            kindsAbove += Held(kind) > quota;
        if (shortfall > kindsAbove && kindsAbove > 0) UseUpOneLoopCostumeMaterial(shortfall, kindsAbove);
        UseUnderOneLoopCostumeMaterial(start, shortfall);
    }
    UseUnderOneLoopCostumeMaterial(start, remainder);
}

// Hands out most of a large shortfall in one pass, leaving the rest for the one-by-one rounds.
// With 7 short and 2 kinds above the quota the share is 3: a kind keeping 5 of 20 goes to 8, one
// keeping 5 of 7 is capped at 7, and 2 stay in the shortfall.
void UI_CostumeAutoUpgrade::UseUpOneLoopCostumeMaterial(int& shortfall, int kindsAbove) {
    const int share = shortfall / kindsAbove;
    for (int kind = 0; kind < Kinds; ++kind) {
        int& keep = SpecialCostumeMatertalNumbers[kind];
        if (!IsTicked(kind) || keep < 1) continue;
        const int held = Held(kind);
        if (keep + share < held) {
            keep += share;
            shortfall -= share;
        } else {
            shortfall -= held - keep;
            keep = held;
        }
    }
}

// The plan always leaves room for this, as the ticked kinds hold more than they are to keep; a whole round in which
// no kind can take more ends it all the same.
void UI_CostumeAutoUpgrade::UseUnderOneLoopCostumeMaterial(int& start, int count) {
    int idle = 0;
    while (count > 0 && idle < Kinds) {
        int& keep = SpecialCostumeMatertalNumbers[start];
        if (IsTicked(start) && keep < Held(start)) {
            ++keep;
            --count;
            // Only rounds without any gain count towards the stop, so one successful step starts
            // the count again.
            idle = 0;
        } else {
            ++idle;
        }
        start = (start + 1) % Kinds;
    }
}

void UI_CostumeAutoUpgrade::ChangeCostumeMaterial(bool test) {
    if (SelectedToggleNum == 0) return;
    if (TargetNum == 0) {
        JPopupMgr::Instance->MakePopup("no_material", true, OrvikTrans::Str("재료가 부족합니다."), true);
        // Runs the cancel button's own listeners, so the panel closes just as if it had been
        // pressed.
        ButtonCancel->OnClick();
        return;
    }
    // One draw per result, so the counts add up to the target.
    std::vector<int> draws(CostumeData::MYTHIC_COSTUME_MATETIAL_NUM, 0);
    for (int i = 0; i < TargetNum; ++i)
        ++draws[Random::Range(0, CostumeData::MYTHIC_COSTUME_MATETIAL_NUM)];

    OrderedMap<int, int> used, maked;
    // Spent is stock less what is kept, so a ticked kind that gives nothing is still listed, with
    // 0.
    for (int kind = 0; kind < Kinds; ++kind)
        if (IsTicked(kind)) used[KindId(kind)] = Held(kind) - SpecialCostumeMatertalNumbers[kind];
    for (int j = 0; j < CostumeData::MYTHIC_COSTUME_MATETIAL_NUM; ++j)
        maked[CostumeData::FIRST_MYTHIC_COSTUME_MATERIAL_MID + j] = draws[j];

    // A test run writes the planned leftovers into the local stock and returns before any request
    // is made.
    if (test) {
        for (int kind = 0; kind < Kinds; ++kind)
            if (IsTicked(kind))
                CostumeData::Instance->CostumeResources[KindId(kind)] = SpecialCostumeMatertalNumbers[kind];
        return;
    }
    Common::JNet::CostumeMaterialUpgrade(
        used, maked, {this, [this, maked](const Value& reply) { OnCombined(reply, maked); }}, [] {});
}

// The server draws the kinds made and names them under "made"; a reply without them stands by the panel's own draw.
void UI_CostumeAutoUpgrade::OnCombined(const Value& reply, const OrderedMap<int, int>& maked) {
    const Value costumes = reply["costumes"];
    // A reply without the new stock changes nothing, and the panel stays open.
    if (costumes.IsNull() || costumes["res"].IsNull()) return;
    // The stock has to be updated before the refresh actions run, or they would read the old
    // counts.
    CostumeData::Instance->ApplyData(costumes, true);
    Refresh();
    OrderedMap<int, int> shown = maked;
    if (reply.Has("made")) {
        shown.clear();
        for (const auto& [mid, count] : reply["made"].AsMap<int, int>())
            shown[mid] = count;
    }
    const Ref<JPopup> list = JPopupMgr::Instance->MakeAutoCostumeMaterialUpgrade(shown);
    // Either button on the result list also closes this panel, which stays open beneath it until
    // then.
    list->AddListenerYesButton({this, [this] { Close(); }});
    list->AddListenerOkButton({this, [this] { Close(); }});
}

void UI_CostumeAutoUpgrade::InitMaterialText() {
    for (int kind = 0; kind < Count(ListTextTransCostumeSelect); ++kind)
        ListTextTransCostumeSelect[kind]->SetText(KindName(kind));
}

void UI_CostumeAutoUpgrade::AddedTextChangedMaterialNum() {
    // Resets every label to its bare name first, so a kind just unticked loses its old figures.
    InitMaterialText();
    UseCostumeMaterial(GetUseableCostumeMaterial(true));
    for (int kind = 0; kind < Kinds && kind < Count(ListTextTransCostumeSelect); ++kind) {
        // A ticked kind with no stock entry keeps its bare name. Otherwise a kind going from 20 to
        // 4 shows both numbers after its name.
        if (!IsTicked(kind) || !CostumeData::Instance->CostumeResources.TryGet(KindId(kind))) continue;
        ListTextTransCostumeSelect[kind]->SetText(
            Format("{0} ({1} → {2})", KindName(kind), Held(kind), SpecialCostumeMatertalNumbers[kind]));
    }
}
