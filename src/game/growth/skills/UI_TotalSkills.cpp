/*
 * Shows one of three skill pages at a time, each behind a toggle whose change handler ends in
 * ShowPage. OnStart attaches the handlers, then OpenTotalSkill, OpenToggle and a remembered
 * request for the passive page settle which one is seen. IsToggleInit tells earlier calls that the
 * toggles can't answer yet. The beginner quest read on each showing decides whether OpenTotalSkill
 * also starts a guide through HelpMgr. Closing only hides the screen, so handlers and flags stay
 * for the next showing.
 */
#include "game/growth/skills/UI_TotalSkills.h"

#include "engine/scene/Reflect.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Widgets.h"
#include "game/framework/text/JSimpleMessage.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/help/HelpMgr.h"
#include "game/lobby/Lobby_EventViewHandler.h"
#include "game/lobby/UI_LobbyMain.h"
#include "game/lobby/help/InfoIndex.h"
#include "game/lobby/help/UI_LobbyInfo.h"
#include "game/player/events/JEventData.h"
#include "game/player/events/Quests.h"
#include "game/player/modes/chapter/JDungeonData.h"
#include "game/player/options/JOption.h"
#include "game/player/profile/JUser.h"
#include "game/ui/Parts.h"
#include "game/ui/UI_BackKey.h"
#include "game/ui/UI_RootFront.h"
#include "game/ui/topbar/UI_TopBar.h"
#include "rules/events/BeginnerQuests.h"

#include <algorithm>

COMPONENT(UI_TotalSkills, Component, ObjSpecialSkillGroup, ObjSubSkillGroup, ObjPassiveSkillGroup, ContentBoxObj,
          ToggleSpecial, ToggleSub, TogglePassive, TogglePassiveLock, TogglePassiveLockButton, ButtonClose, ButtonHelp,
          SpecialSkillListObj, ButtonCloseTutorialObj, TouchLockObj, TextTransTitle, TextTransToggleSpecial,
          TextTransToggleSub, TextTransTogglePassive, OPTIONAL(ToggleSpecialLock), OPTIONAL(ToggleSubLock),
          OPTIONAL(ObjSubSkillNew), OPTIONAL(ToggleSpecialLockButton), OPTIONAL(ToggleSubLockButton),
          OPTIONAL(ButtonSpecial), OPTIONAL(ButtonSub), OPTIONAL(ButtonSubLevelUp), OPTIONAL(ButtonSpecialLevelUp),
          OPTIONAL(SpecialTutorialObj), OPTIONAL(SubTutorialObj), OPTIONAL(CombineTutorialObj))

namespace {

constexpr float FingerScale = 0.8f;
// The guide's speech before the finger, and the step after which it is not needed again.
constexpr int GuideSpeech = 10, GuideExplained = 12;
// Where the passive page opens: the chapter and floor that unlock the laboratory.
constexpr int LabChapter = 2, LabFloor = 12;

} // namespace

void UI_TotalSkills::OnStart() {
    if (JUser::Instance) JUser::Instance->SetMenuNotification(MenuNotificationType::SKILL);
    TouchLockObj->SetActive(false);
    InitButtonCallback();
    InitTransText();
    // The handlers must be attached before a toggle is set, or no page would follow it. The
    // passive request comes last, because OpenToggle decides whether that toggle can be used and
    // turns the special one on itself.
    OpenTotalSkill();
    OpenToggle();
    if (passiveAsked) OpenPassiveSkill();
}

void UI_TotalSkills::InitButtonCallback() {
    ButtonClose->OnClick.Add({this, [this] {
                                  Ui::ClickSound();
                                  Object().SetActive(false);
                                  if (UI_LobbyMain::Instance) UI_LobbyMain::Instance->SetActiveLobby(true);
                              }});
    ToggleSpecial->OnValueChanged.Add({this, [this](bool) { ShowPage(true, false, false); }});
    ToggleSub->OnValueChanged.Add({this, [this](bool) { ShowPage(false, true, false); }});
    TogglePassive->OnValueChanged.Add({this, [this](bool) { ShowPage(false, false, true); }});
    // Answers taps while the passive page is locked. The chapter and floor, 2 and 12, go into the
    // message alone; the lock itself hangs on the "lab" quest in OpenToggle, so changing the
    // constants doesn't move it.
    TogglePassiveLockButton->OnClick.Add({this, [] {
                                              if (JSimpleMessage::Instance)
                                                  JSimpleMessage::Instance->ShowMessageToCenter(OrvikTrans::Str(
                                                      "{0}챕터 {1}층 클리어시 해금", LabChapter, LabFloor));
                                          }});
    ButtonHelp->OnClick.Add({this, [] {
                                 // The help page's template comes from the lobby and its parent is
                                 // the front root, so without either of them nothing opens.
                                 if (!UI_LobbyMain::Instance || !UI_RootFront::Root) return;
                                 const Ref<SceneObject> page =
                                     Instantiate(UI_LobbyMain::Instance->ResPopupLobbyInfo, UI_RootFront::Root);
                                 if (const Ref<UI_LobbyInfo> info = page->GetComponent<UI_LobbyInfo>())
                                     info->Init(InfoIndex::SKILL);
                             }});
    // Set after the last handler, since OpenTotalSkill and OpenPassiveSkill take it to mean that a
    // toggle will bring up its page.
    IsToggleInit = true;
}

void UI_TotalSkills::InitTransText() {
    TextTransTitle->SetText(OrvikTrans::Str("스킬"));
    TextTransToggleSpecial->SetText(OrvikTrans::Str("특수스킬"));
    TextTransToggleSub->SetText(OrvikTrans::Str("서브스킬"));
    TextTransTogglePassive->SetText(OrvikTrans::Str("패시브 스킬"));
}

// Every change of a toggle, on or off, shows its own page.
void UI_TotalSkills::ShowPage(bool special, bool sub, bool passive) {
    // Callers pass exactly one true. The content box goes with the special and sub-skill pages,
    // the elixir display with the passive one.
    ContentBoxObj->SetActive(!passive);
    ObjSpecialSkillGroup->SetActive(special);
    ObjSubSkillGroup->SetActive(sub);
    ObjPassiveSkillGroup->SetActive(passive);
    UI_TopBar::SetElixirObj(passive);
}

void UI_TotalSkills::OpenTotalSkill() {
    // Both go off before one goes on. As a toggle turned off shows its page too, turning the
    // sub-skills off last would bring up their page instead of the special one.
    ToggleSpecial->SetIsOn(false);
    ToggleSub->SetIsOn(false);
    if (!IsToggleInit) return;
    ToggleSpecial->SetIsOn(true);
    // The guide is only for the special-skill quest at step 0. With 12 in the read list the finger
    // comes after one frame; otherwise speech 10 is started and the finger follows its end.
    if (CurNewbieQid != BeginnerQuests::SpecialSkill || TutorialSetp != 0) return;
    const bool explained =
        JOption::Instance && std::ranges::count(JOption::Instance->Option.IsTutorialExplanList, GuideExplained) > 0;
    if (explained)
        StartRoutine(SetDelayfinger());
    else if (HelpMgr::Instance)
        HelpMgr::Instance->StartHelp(GuideSpeech, false, {this, [this] { PointAtThirdCard(); }});
}

void UI_TotalSkills::OpenPassiveSkill() {
    // Asked before the screen has set itself up, it turns there once it has.
    passiveAsked = !IsToggleInit;
    // A request for a locked page is dropped, not kept for later: passiveAsked is already false
    // once the screen has set itself up.
    if (IsToggleInit && TogglePassive->Interactable) TogglePassive->SetIsOn(true);
}

void UI_TotalSkills::OpenToggle() {
    if (!JDungeonData::Instance) return;
    // Missing event data counts as locked. Without dungeon data the method has already returned,
    // with the lock and the toggles as they were.
    const bool passiveOpen = JEventData::Instance && JEventData::Instance->GetCheckQuest("lab");
    TogglePassive->Interactable = passiveOpen;
    TogglePassiveLock->SetActive(!passiveOpen);
    TogglePassiveLockButton->Object().SetActive(!passiveOpen);
    ToggleSpecial->SetIsOn(true);
    JDungeonData::Instance->IsSpecialSkillOpen = false;
    JDungeonData::Instance->IsSubSkillOpen = false;
}

Routine UI_TotalSkills::SetDelayfinger() {
    // Gives the list a frame to fill, since PointAtThirdCard does nothing while it has fewer than
    // three children.
    co_await NextFrame();
    PointAtThirdCard();
}

void UI_TotalSkills::PointAtThirdCard() {
    if (!HelpMgr::Instance || SpecialSkillListObj->ChildCount() < 3) return;
    // Children count from 0, so the third card is Child(2).
    HelpMgr::Instance->SetTutorialFinger(Ref<SceneObject>(&SpecialSkillListObj->Child(2)), FingerScale);
}

// A false `isok` changes nothing and doesn't take a finger away. Finger 1 is the second in
// HelpMgr's list, which must therefore hold at least two.
void UI_TotalSkills::SetTutorial(bool isok) {
    if (!isok) return;
    if (const Ref<Canvas> canvas = ButtonCloseTutorialObj->GetComponent<Canvas>()) canvas->Layer = SortingLayer::UI;
    if (HelpMgr::Instance) HelpMgr::Instance->SetTutorialFingers(1, ButtonCloseTutorialObj, FingerScale);
}

void UI_TotalSkills::SetCurNewbidQid() {
    CurNewbieQid = Quests::GetCurrentNewbieQid(false);
}

void UI_TotalSkills::OnCreate() {
    Singleton::OnCreate();
    UI_BackKey::Attach(*this, "ui_total_skill", ButtonClose);
}

void UI_TotalSkills::OnShow() {
    // Read on each showing, so OpenTotalSkill judges by the quest of this visit. Step 0 lets the
    // guide start again, and fingers left from before are taken down.
    SetCurNewbidQid();
    TutorialSetp = 0;
    if (HelpMgr::Instance) HelpMgr::Instance->RemoveFingerAll();
    if (UI_LobbyMain::Instance) {
        UI_LobbyMain::Instance->SetTutorial();
        UI_LobbyMain::Instance->InitButtonCallbackDungeon();
    }
}

// The top bar is put back even when there is no lobby; the steps after the check are for the lobby
// alone.
void UI_TotalSkills::OnHide() {
    UI_TopBar::UpdateValues();
    UI_TopBar::SetSimpleModeAndLastSibling(false, true, false, false, false);
    UI_TopBar::SetElixirObj(false);
    if (!UI_LobbyMain::Instance) return;
    Lobby_EventViewHandler::RefreshInLobby();
    UI_LobbyMain::Instance->SetTutorial();
    UI_LobbyMain::Instance->SetUIButtonEnable();
}
