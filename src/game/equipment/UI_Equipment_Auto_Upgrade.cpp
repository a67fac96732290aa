/*
 * Runs three-into-one upgrades automatically for the chosen equipment kinds and grades, sending
 * them to the server in batches and listing the outcome. The toggles fill the kind and grade
 * lists, and OnUpdate then drives a state machine: start sets up the run, pick_grade packs one
 * grade into batches, pick takes the next batch, and playing sends it and waits for the reply. The
 * three batch lists share one index and must stay equally long. Idle notes the gold and stones
 * beforehand so that result can show what came back.
 */
#include "game/equipment/UI_Equipment_Auto_Upgrade.h"

#include "base/data/Lists.h"
#include "base/data/Value.h"
#include "base/text/Format.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Widgets.h"
#include "engine/widgets/layout/LinearLayout.h"
#include "game/backend/requests/items/EquipmentRequests.h"
#include "game/equipment/UI_Equipment.h"
#include "game/framework/scenes/JHardwareKeyListener.h"
#include "game/framework/sound/JSoundMgr.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/lobby/Lobby_EventViewHandler.h"
#include "game/player/equipment/EquipData.h"
#include "game/player/equipment/EquipmentInfo.h"
#include "game/player/equipment/JEquipmentData.h"
#include "game/player/events/JEventData.h"
#include "game/player/events/LumenPassData.h"
#include "game/player/options/JOption.h"
#include "game/player/profile/JUser.h"
#include "game/ui/IAReview.h"

COMPONENT(UI_Equipment_Auto_Upgrade, JPopup, TextTransTitle, TextTransContents, TextTransUpgrade, TextTransOk,
          TextTransUpgradeProgress, TextTransNoResult, TextTransAllSelects, TextDataPercent, TextTransResultTitle,
          OPTIONAL(TextTransCancel), ObjUpgradePanel, ObjUpgradePlayingPanel, ObjResultPanel, ButtonCancel,
          ButtonUpgrade, EquipPartsAllSelectToggle, EquipPartsToggles, EquipGradeToggles, TextTransEquipParts,
          TextTransEquipGrades, ResResultItem, ResultContents)

namespace {

using State = UI_Equipment_Auto_Upgrade::AllUpgradeState;
constexpr const char* LayerName = "equip_auto_upgrade";
// Counts trios, not items: one request carries up to 20 ids in each of its three lists, so up to
// 60 items.
constexpr size_t BatchSize = 20;
// Measured in the state's own time, from the moment a reply has been handled.
constexpr float PauseBetweenBatches = 1;

std::string PercentText(float percent) {
    return Format("{0}%", percent);
}

} // namespace

// Each time the popup shows, its back-key layer goes on the stack (a layer already there is kept as it is).
void UI_Equipment_Auto_Upgrade::OnCreate() {
    JPopup::OnCreate();
    HoldOwnBackKey(LayerName, {this, [this] { RunBackKey(); }});
}

void UI_Equipment_Auto_Upgrade::OnPopupStart() {
    MyName = LayerName;
}

void UI_Equipment_Auto_Upgrade::OnHide() {
    SaveToggleSetting();
    JPopup::OnHide();
}

// Saves here as well as in OnHide, for a popup destroyed without being hidden first. A second save
// costs little because unchanged settings are not written.
void UI_Equipment_Auto_Upgrade::OnDestroy() {
    SaveToggleSetting();
    JPopup::OnDestroy();
}

void UI_Equipment_Auto_Upgrade::SetActivePopup(bool active) {
    // Passing false does not hide anything here; it just lets Finish pass the results on to the
    // equipment screen.
    if (!active) return Finish();
    InitTransText();
    // Wired before the toggles are set, because their change handlers are what fills
    // UpgradePosNumList and UpgradeGradeList.
    InitButtonCallback();
    for (const Ref<Toggle>& toggle : EquipPartsToggles)
        toggle->SetIsOn(false);
    for (const Ref<Toggle>& toggle : EquipGradeToggles)
        toggle->SetIsOn(false);
    InitSaveToggle();
    // Forced because the popup may be idle already from an earlier showing, and UpdateIdle does
    // its set-up just on a state's first frame.
    State.ChangeStateForced(AllUpgradeState::idle);
    Object().SetActive(true);
}

void UI_Equipment_Auto_Upgrade::InitTransText() {
    TextTransTitle->SetText(OrvikTrans::Str("자동 승급"));
    TextTransContents->SetText(OrvikTrans::Str("보유 장비를 자동으로 승급합니다.") + "\n" +
                               OrvikTrans::Str("레벨업에 사용했던 재화는 모두 반환됩니다.") + "\n" +
                               OrvikTrans::Str("승급을 원하는 장비 종류와 등급을 선택해 주십시오.") + "\n" +
                               OrvikTrans::Str("복수로 선택 가능합니다.") + "\n");
    TextTransUpgrade->SetText(OrvikTrans::Str("승급"));
    TextTransOk->SetText(OrvikTrans::Str("완료"));
    TextTransUpgradeProgress->SetText(OrvikTrans::Str("자동 승급이 진행 중입니다."));
    // Kinds are held from 0 in the selection list but named from 1, so label 0 takes name 1.
    // UpdateResult adds the same 1.
    for (int i = 0; i < int(TextTransEquipParts.size()); ++i)
        TextTransEquipParts[i]->SetText(Common::EquipmentInfo::PosNumStr(i + 1));
    for (int i = 0; i < int(TextTransEquipGrades.size()); ++i)
        TextTransEquipGrades[i]->SetText(Common::EquipmentInfo::GradeStr(i + 1, false));
    TextTransResultTitle->SetText(OrvikTrans::Str("자동 승급 결과"));
    TextTransNoResult->SetText(OrvikTrans::Str("승급할 장비가 없습니다."));
    TextTransAllSelects->SetText(OrvikTrans::Str("전체 선택"));
}

void UI_Equipment_Auto_Upgrade::RefreshUpgradeButton() {
    // A run needs at least one kind and one grade.
    ButtonUpgrade->Interactable = !UpgradePosNumList.empty() && !UpgradeGradeList.empty();
}

void UI_Equipment_Auto_Upgrade::InitButtonCallback() {
    // SetActivePopup comes here on each showing, and without this flag the handlers would be added
    // again and run several times per click.
    if (isWired) return;
    isWired = true;
    ButtonOk->OnClick.RemoveAll();
    ButtonOk->OnClick.Add({this, [this] {
                               // Finish has to see DicResultUpgradeCount before the idle state
                               // clears it. It may also open the upgrade page, so the popup is
                               // moved behind its siblings in order, to the last place,
                               // afterwards.
                               SetActivePopup(false);
                               Object().SetAsLastSibling();
                               State.ChangeState(AllUpgradeState::idle);
                           }});
    ButtonCancel->OnClick.Add({this, [this] { ButtonNo->OnClick(); }});
    ButtonUpgrade->OnClick.Add({this, [this] {
                                    if (const Ref<JSoundMgr> sound = JSoundMgr::Instance()) sound->PlayButtonClick();
                                    State.ChangeState(AllUpgradeState::start);
                                }});
    EquipPartsAllSelectToggle->OnValueChanged.Add({this, [this](bool on) {
                                                       // One-shot flag from dropAllSelect: the toggle went
                                                       // off because a single choice was removed, so this
                                                       // change must not switch the other choices off too.
                                                       if (IsAutoAllSelectChange) {
                                                           IsAutoAllSelectChange = false;
                                                           return;
                                                       }
                                                       // Holds dropAllSelect back while the toggles change
                                                       // one by one. Otherwise the first one switched on
                                                       // would find its neighbours still off and turn the
                                                       // select-all toggle off again.
                                                       IsClickAllSelect = true;
                                                       for (const Ref<Toggle>& toggle : EquipPartsToggles)
                                                           toggle->SetIsOn(on);
                                                       for (const Ref<Toggle>& toggle : EquipGradeToggles)
                                                           toggle->SetIsOn(on);
                                                       IsClickAllSelect = false;
                                                   }});
    // Works one way: a single toggle that is off takes the select-all mark away, but switching the
    // last one on by hand does not set it.
    const auto dropAllSelect = [this](const std::vector<Ref<Toggle>>& toggles) {
        if (IsClickAllSelect) return;
        for (const Ref<Toggle>& toggle : toggles)
            if (!toggle->IsOn()) {
                if (EquipPartsAllSelectToggle->IsOn()) {
                    IsAutoAllSelectChange = true;
                    EquipPartsAllSelectToggle->SetIsOn(false);
                }
                return;
            }
    };
    for (const Ref<Toggle>& part : EquipPartsToggles)
        part->OnValueChanged.Add({this, [this, dropAllSelect](bool) {
                                      // Rebuilt from the toggles at each change. Kinds are stored
                                      // from 0 and grades from 1, so the third toggle gives 2 here
                                      // but 3 in the grade list.
                                      UpgradePosNumList.clear();
                                      for (int i = 0; i < int(EquipPartsToggles.size()); ++i)
                                          if (EquipPartsToggles[i]->IsOn()) UpgradePosNumList.push_back(i);
                                      RefreshUpgradeButton();
                                      dropAllSelect(EquipPartsToggles);
                                  }});
    for (const Ref<Toggle>& grade : EquipGradeToggles)
        grade->OnValueChanged.Add({this, [this, dropAllSelect](bool) {
                                       UpgradeGradeList.clear();
                                       for (int i = 0; i < int(EquipGradeToggles.size()); ++i)
                                           if (EquipGradeToggles[i]->IsOn()) UpgradeGradeList.push_back(i + 1);
                                       RefreshUpgradeButton();
                                       dropAllSelect(EquipGradeToggles);
                                   }});
}

void UI_Equipment_Auto_Upgrade::InitSaveToggle() {
    const OptionData& options = JOption::Instance->Option;
    const std::vector<int> parts = options.autoUpgradePosNumSelectList, grades = options.autoUpgradeGradeSelectList;
    if (!parts.empty()) {
        // The first saved entry is the select-all toggle and the kinds follow it, so {0, 1, 0}
        // means select-all off, first kind on, second off. It is set first because its handler
        // switches the single toggles, which the saved values then correct.
        EquipPartsAllSelectToggle->SetIsOn(parts[0] == 1);
        for (int i = 0; i + 1 < int(parts.size()) && i < int(EquipPartsToggles.size()); ++i)
            EquipPartsToggles[i]->SetIsOn(parts[i + 1] == 1);
    }
    for (int i = 0; i < int(grades.size()) && i < int(EquipGradeToggles.size()); ++i)
        EquipGradeToggles[i]->SetIsOn(grades[i] == 1);
}

void UI_Equipment_Auto_Upgrade::SaveToggleSetting() {
    // Reached from OnDestroy too, when the options or the toggles may be gone. A missing single
    // toggle is saved as off.
    if (!JOption::Instance || !EquipPartsAllSelectToggle) return;
    std::vector<int> parts = {EquipPartsAllSelectToggle->IsOn() ? 1 : 0};
    for (const Ref<Toggle>& toggle : EquipPartsToggles)
        parts.push_back(toggle && toggle->IsOn() ? 1 : 0);
    std::vector<int> grades;
    for (const Ref<Toggle>& toggle : EquipGradeToggles)
        grades.push_back(toggle && toggle->IsOn() ? 1 : 0);
    OptionData& options = JOption::Instance->Option;
    // Unchanged settings are not written again, which matters because both hiding and destroying
    // come here.
    if (options.autoUpgradePosNumSelectList == parts && options.autoUpgradeGradeSelectList == grades) return;
    options.autoUpgradePosNumSelectList = parts;
    options.autoUpgradeGradeSelectList = grades;
    JOption::Instance->Save();
}

void UI_Equipment_Auto_Upgrade::SetPercentText(float percent, float targetPercent) {
    // Adds to the running value but stops at the target, so passing the same number twice sets
    // that number: from 30, a call with 50 and 50 gives min(80, 50) = 50.
    UpgradeProcessPercent = std::min(UpgradeProcessPercent + percent, targetPercent);
    TextDataPercent->SetText(PercentText(UpgradeProcessPercent));
}

void UI_Equipment_Auto_Upgrade::SetAllButtonInteraction(bool interaction) {
    for (const Ref<Toggle>& toggle : EquipPartsToggles)
        toggle->Interactable = interaction;
    for (const Ref<Toggle>& toggle : EquipGradeToggles)
        toggle->Interactable = interaction;
    EquipPartsAllSelectToggle->Interactable = interaction;
    // The hardware keys are locked together with the toggles. UpdateIdle and UpdateResult both
    // unlock them, so a run that fails and one that succeeds each give the keys back.
    if (JHardwareKeyListener::Instance) JHardwareKeyListener::Instance->IsLocked = !interaction;
}

// Splits one grade's candidates into trios of the same eid: the first item is kept and upgraded,
// the next two are used up. It relies on equal eids standing next to each other in the list.
void UI_Equipment_Auto_Upgrade::ProgressUpgrade(int gradeIndex) {
    const EquipList candidates =
        JEquipmentData::Instance->GetEnableUpgradeList(UpgradePosNumList, UpgradeGradeList.at(gradeIndex));
    std::vector<std::string> kept, first, second;
    int phase = 0;
    const int count = int(candidates.size());
    for (int i = 0; i < count; ++i) {
        const std::string& id = candidates[i]->_id;
        if (phase == 0) {
            // A trio starts just where the item two places on has the same eid. With eids A A B B
            // B the two A items are passed over and the three B items form one trio.
            if (i > count - 3 || candidates[i + 2]->eid != candidates[i]->eid) continue;
            // A full batch is moved out when the next trio arrives, in the same trio for all three
            // lists, so their indices agree. 45 trios give batches of 20, 20 and 5.
            if (kept.size() == BatchSize) {
                AllUpgradeList.push_back(kept);
                kept.clear();
            }
            kept.push_back(id);
            // Kind and grade share one key: kind 2 of grade 3 is counted under 32. UpdateResult
            // builds the same key, and it stays unambiguous while kinds are below 10.
            DicResultUpgradeCount[candidates[i]->PosNum() + candidates[i]->grade * 10] += 1;
            phase = 1;
        } else if (phase == 1) {
            if (first.size() == BatchSize) {
                AllSrc_1_List.push_back(first);
                first.clear();
            }
            first.push_back(id);
            phase = 2;
        } else {
            if (second.size() == BatchSize) {
                AllSrc_2_List.push_back(second);
                second.clear();
            }
            second.push_back(id);
            phase = 0;
        }
    }
    // Moves out the last batch, full or not. A trio is started just when its other two items
    // exist, so the three lists end equally long.
    if (!kept.empty()) {
        AllUpgradeList.push_back(kept);
        AllSrc_1_List.push_back(first);
        AllSrc_2_List.push_back(second);
    }
}

Routine UI_Equipment_Auto_Upgrade::CoroutineProgress(float curAddPercent, float targetPercent) {
    // A tenth of the batch's share in whole numbers, but at least 1: a share of 25 gives 2 and a
    // share of 5 gives 1. The loop has no end of its own and runs until StopAllRoutines.
    const float step = std::max(1.0f, float(int(curAddPercent * 0.1f)));
    while (true) {
        co_await Seconds(0.5f);
        SetPercentText(step, targetPercent);
    }
}

void UI_Equipment_Auto_Upgrade::OnUpdate() {
    switch (State.GetState()) {
    case AllUpgradeState::idle: UpdateIdle(); break;
    case AllUpgradeState::start: UpdateStart(); break;
    case AllUpgradeState::pick_grade:
        if (State.IsFirstFrame()) {
            AllUpgradeList.clear();
            AllSrc_1_List.clear();
            AllSrc_2_List.clear();
            // One before the first batch, since UpdatePick raises the index before it uses it. The
            // result counts are not cleared here, so they add up over the grades.
            CurrentUpgradeListIndex = -1;
            ProgressUpgrade(CurrentGradeIndex);
            State.ChangeState(AllUpgradeState::pick);
        }
        break;
    case AllUpgradeState::pick: UpdatePick(); break;
    case AllUpgradeState::playing: UpdatePlaying(); break;
    case AllUpgradeState::result: UpdateResult(); break;
    default: break;
    }
    State.Update();
}

void UI_Equipment_Auto_Upgrade::UpdateIdle() {
    if (!State.IsFirstFrame()) return;
    ObjResultPanel->SetActive(false);
    ObjUpgradePanel->SetActive(true);
    ObjUpgradePlayingPanel->SetActive(false);
    TextTransContents->Object().SetActive(true);
    ButtonUpgrade->Object().SetActive(true);
    ButtonCancel->Object().SetActive(true);
    ButtonOk->Object().SetActive(false);
    const JUser& user = *JUser::Instance;
    // Taken before the run so that UpdateResult can show the differences as returned resources.
    oldGold = user.Gold;
    oldStone_1 = user.MagicStone_Head;
    oldStone_2 = user.MagicStone_Armor;
    oldStone_3 = user.MagicStone_Weapon;
    oldStone_4 = user.MagicStone_Wing;
    oldStone_5 = user.MagicStone_Ring;
    // Result rows made from the prefab are told apart by their RowLayout and destroyed; the fixed
    // gold and stone rows are hidden and used again.
    for (const Ref<SceneObject>& row : ResultContents->Children())
        if (row->GetComponent<RowLayout>()) DestroyNow(row);
    for (const Ref<SceneObject>& row : {ObjResultGold, ObjResultMagicStone_1, ObjResultMagicStone_2,
                                        ObjResultMagicStone_3, ObjResultMagicStone_4, ObjResultMagicStone_5})
        if (row) row->SetActive(false);
    DicResultUpgradeCount.clear();
    AllUpgradeList.clear();
    AllSrc_1_List.clear();
    AllSrc_2_List.clear();
    UpgradeProcessPercent = 0;
    CurrentGradeIndex = 0;
    CurrentUpgradeListIndex = -1;
    RefreshUpgradeButton();
    SetAllButtonInteraction(true);
}

void UI_Equipment_Auto_Upgrade::UpdateStart() {
    if (!State.IsFirstFrame()) return;
    ObjUpgradePlayingPanel->SetActive(true);
    TextTransContents->Object().SetActive(false);
    ButtonUpgrade->Object().SetActive(false);
    ButtonCancel->Object().SetActive(false);
    ButtonOk->Object().SetActive(true);
    ButtonOk->Interactable = false;
    // Whole percent for each grade: three grades get 33 each. The lower limit of 1 avoids dividing
    // by zero when no grade is chosen, and that case goes straight to the result below.
    PercentPerGrade = int(100.0f / float(std::max<size_t>(1, UpgradeGradeList.size())));
    UpgradeProcessPercent = 0;
    SetPercentText(0, 100);
    CurrentGradeIndex = 0;
    SetAllButtonInteraction(false);
    State.ChangeState(UpgradeGradeList.empty() ? AllUpgradeState::result : AllUpgradeState::pick_grade);
}

void UI_Equipment_Auto_Upgrade::UpdatePick() {
    if (!State.IsFirstFrame()) return;
    // Takes the next batch if there is one. Otherwise the grade had nothing to pack, and the run
    // goes on to the next grade or, after the last, to the result.
    if (!AllUpgradeList.empty() && CurrentUpgradeListIndex + 1 < int(AllUpgradeList.size())) {
        ++CurrentUpgradeListIndex;
        State.ChangeState(AllUpgradeState::playing);
    } else if (CurrentGradeIndex + 1 >= int(UpgradeGradeList.size())) {
        State.ChangeState(AllUpgradeState::result);
    } else {
        // A grade without trios still earns its share, so with three grades an empty first one
        // moves the display to 33.
        const float p = float((CurrentGradeIndex + 1) * PercentPerGrade);
        SetPercentText(p, p);
        ++CurrentGradeIndex;
        State.ChangeState(AllUpgradeState::pick_grade);
    }
}

void UI_Equipment_Auto_Upgrade::UpdatePlaying() {
    if (State.IsFirstFrame()) {
        CallbackTime = 0;
        IsServerCall = false;
        // UpdatePick enters this state just when there is a batch, so the divisor is not zero. The
        // division drops the remainder: 33 over two batches gives 16 each.
        CurrentGradePercent = float(PercentPerGrade / int(AllUpgradeList.size()));
        StartRoutine(CoroutineProgress(CurrentGradePercent, UpgradeProcessPercent + CurrentGradePercent));
        const int batch = CurrentUpgradeListIndex;
        Common::JNet::ItemUpgradeAll(AllUpgradeList.at(batch), AllSrc_1_List.at(batch), AllSrc_2_List.at(batch),
                                     {this, [this](const Value& reply) { UpgradeResultAll(reply); }},
                                     {this, [this] {
                                          // No reply stops the ticker here; left running, it would move the next
                                          // run's percentage towards this one's target.
                                          StopAllRoutines();
                                          // Idle throws away the batches that were still waiting
                                          // and unlocks the controls, so a failed request ends the
                                          // run and is not repeated.
                                          State.ChangeState(AllUpgradeState::idle);
                                      }});
        return;
    }
    // Goes on once the reply is in and the pause is over, and just while batches remain; after the
    // last one UpgradeResultAll changes the state itself.
    if (IsServerCall && State.GetStateTime() >= CallbackTime + PauseBetweenBatches &&
        CurrentUpgradeListIndex + 1 < int(AllUpgradeList.size()))
        State.ChangeState(AllUpgradeState::pick);
}

void UI_Equipment_Auto_Upgrade::UpgradeResultAll(const Value& reply) {
    // Read before the reply's events are applied, because the review check is given the value from
    // before this upgrade.
    const int lwc = JEventData::Instance ? JEventData::Instance->GetQuestValue("lwc", false) : 0;
    JUser::Instance->ApplyData(reply["user"]);
    if (JEventData::Instance) JEventData::Instance->ApplyData(reply["events"]);
    if (LumenPassData::Instance) LumenPassData::Instance->ApplyData(reply["lumen_data"]);
    OrvikUtils::IAReview::SetNeedToOpenReviewPopup(lwc);
    JEquipmentData& items = *JEquipmentData::Instance;
    const int batch = CurrentUpgradeListIndex;
    // The kept items are marked as new by their ids, then the reply's data is applied. The two
    // lists of used-up items are removed from the local data below.
    for (const std::string& id : AllUpgradeList.at(batch))
        items.AddNewEquipmentState(id);
    items.ApplyData(reply["equipments"], true);
    for (const auto* list : {&AllSrc_1_List, &AllSrc_2_List})
        for (const std::string& id : list->at(batch))
            items.Remove(id);
    // The ticker is stopped before the exact figure is set, or it could go on adding to it.
    StopAllRoutines();
    // Finished batches of this grade plus the shares of earlier grades: with two grades of 50 and
    // batches of 25, the first batch of the second grade gives 25 + 50 = 75.
    const float p = CurrentGradePercent * float(batch + 1) + float(PercentPerGrade * CurrentGradeIndex);
    SetPercentText(p, p);
    if (batch + 1 >= int(AllUpgradeList.size())) {
        if (CurrentGradeIndex + 1 >= int(UpgradeGradeList.size())) {
            State.ChangeState(AllUpgradeState::result);
        } else {
            // Grades with batches move on here and grades without them in UpdatePick, so the index
            // rises once for a grade.
            ++CurrentGradeIndex;
            State.ChangeState(AllUpgradeState::pick_grade);
        }
    } else {
        IsServerCall = true;
        CallbackTime = State.GetStateTime();
    }
}

void UI_Equipment_Auto_Upgrade::UpdateResult() {
    if (!State.IsFirstFrame()) return;
    ObjResultPanel->SetActive(true);
    ObjUpgradePanel->SetActive(false);
    TextTransNoResult->Object().SetActive(DicResultUpgradeCount.empty());
    ButtonOk->Interactable = true;
    for (int part : UpgradePosNumList)
        for (int grade : UpgradeGradeList) {
            // Combinations with no upgrades have no entry and get no row. An entry of 4 under key
            // 32 gives a row for kind 2 that reads grade 3 to grade 4, with the count 4.
            const auto found = DicResultUpgradeCount.find(part + grade * 10);
            if (found == DicResultUpgradeCount.end()) continue;
            const Ref<SceneObject> row = Instantiate(ResResultItem, ResultContents);
            const std::vector<Ref<Text>> texts = row->FindAllInChildren<Text>();
            if (texts.size() >= 2) {
                texts[0]->SetText(Common::EquipmentInfo::PosNumStr(part + 1));
                texts[1]->SetText(Format("{0} ⇒ {1} : {2}", Common::EquipmentInfo::GradeStr(grade, true),
                                         Common::EquipmentInfo::GradeStr(grade + 1, true),
                                         OrvikTrans::Str("{0}개", found->second)));
            }
        }
    const JUser& user = *JUser::Instance;
    // Shown as the change since UpdateIdle noted the amounts.
    AddResult_Gold(user.Gold - oldGold);
    AddResult_MagicStone_1(user.MagicStone_Head - oldStone_1);
    AddResult_MagicStone_2(user.MagicStone_Armor - oldStone_2);
    AddResult_MagicStone_3(user.MagicStone_Weapon - oldStone_3);
    AddResult_MagicStone_4(user.MagicStone_Wing - oldStone_4);
    AddResult_MagicStone_5(user.MagicStone_Ring - oldStone_5);
    SetAllButtonInteraction(true);
}

void UI_Equipment_Auto_Upgrade::Finish() {
    // Without a counted upgrade there is nothing to refresh. Otherwise the inventory, marks and
    // resources are renewed and the upgrade page is rebuilt, with an empty title so the menu name
    // stays.
    if (!DicResultUpgradeCount.empty()) {
        if (Equipment) {
            Equipment->SetInvenContents();
            Equipment->SetNotifyObjects();
            Equipment->RefreshResources();
            Equipment->ShowEquipPage(UI_Equipment::TabType::upgrade, "");
        }
        JEquipmentData::Instance->HasUpdate = true;
        Lobby_EventViewHandler::RefreshInLobby();
    }
}

// On the result the back key acts as OK, so that Finish runs and the popup returns to idle; in the
// other states it acts as No, the same way the cancel button takes.
void UI_Equipment_Auto_Upgrade::RunBackKey() {
    if (State.GetState() == AllUpgradeState::result)
        ButtonOk->OnClick();
    else
        ButtonNo->OnClick();
}
