/*
 * Runs the panels around the chapter map: labels, buttons, bonus and event marks, the idle warning
 * and the countdowns. OnCreate opens the result popup for a run that has just ended, OnStart fills
 * the panels, and OnUpdate sets the opening scroll position on the first frame and keeps the times
 * current. The hot time and the two events each have a flag that the start sets and the update
 * clears when the time runs out, which ends the work on that panel. The state of the run comes
 * from JDungeonData and that of the player from JUser.
 */
#include "game/modes/chapter/UI_Dungeon.h"

#include "base/Hooks.h"
#include "engine/frame/Time.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Widgets.h"
#include "game/backend/JMaintenanceData.h"
#include "game/battle/hud/pause/UI_GamePause.h"
#include "game/battle/hud/results/UI_ChapterResult.h"
#include "game/framework/BookingMgr.h"
#include "game/framework/JServerTime.h"
#include "game/framework/scenes/JScene.h"
#include "game/framework/text/JSimpleMessage.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/help/HelpMgr.h"
#include "game/help/UI_SpeechWindow.h"
#include "game/lobby/UI_NotAvailable.h"
#include "game/modes/ModeScreens.h"
#include "game/modes/chapter/UI_IconDungeon.h"
#include "game/modes/chapter/UI_Path.h"
#include "game/player/events/LimitedEventData.h"
#include "game/player/modes/chapter/JDungeonData.h"
#include "game/player/profile/JUser.h"
#include "game/social/quests/UI_Quest.h"
#include "game/ui/CanvasMatch.h"
#include "game/ui/UI_Mover.h"
#include "game/ui/widgets/ImageToggleGroup.h"

COMPONENT(UI_Dungeon, Component, WarningMessageTimer, ResStageNormal, ResStageSupporter, ResStageElite, ResStageBoss,
          ResStageBossRush, ResStageShop, ResStageBonusGold, ResStageBonusStone, ResStageBonusSoulStone,
          ResStageBonusPet, ResStageChristmas, ResStageMagicJewellery, ResStageRandom, ResPathes, ResChapterResultPopup,
          OPTIONAL(ResQuest), ResPopupGamePause, StageContent, Rect, RectBG, MapImages, BgByChapter, EffectStart,
          ObjHardDiffEffect_1, ObjHardDiffEffect_2, ToggleDiffEffect_1, ToggleDiffEffect_2, ToggleAttributes,
          DiffTextColors, ButtonLobby, ButtonGiveup, ButtonQuest, ButtonGameInfo, ButtonAttribute, ButtonBonus,
          ImageChapterBonus, ObjWingGroup, ObjCheckQuest, ObjNewbieQuest, TutorialPos, WarningMessage, ObjHotTime,
          ObjEvent, ObjXmasEvent, ObjMagicJewellery, ObjTutorials, TextEnergy, TextNewbieQuest, TextRemainHottime,
          TextTransFreeResurrection, TextTransRemainBonus, TextTransXmasEventTitle, TextTransXmasRemainTime,
          TextTransXmas, TextTransMagicJewelleryTitle, TextTransMagicJewelleryRemainTime, TextTransMagicJewellery,
          TextTransDiffNormal, TextTransDiffHard, TextTransGiveup, TextTransLobby, TextTransStatus,
          TextTransMessageSelect, TextTransNormal, TextTransElite, TextTransBoss, TextTransShop, TextTransBonusGold,
          TextTransBonusStone, TextTransSupporter, TextTransRandom, METHOD(FirstDungeonSelect),
          METHOD(SetStageOffsetWithResolution))

using namespace ModeScreens;

namespace {

constexpr int AdBonusFactor = 3;
constexpr int FreeRevivesADay = 3;
// The height of the map that is in sight at once.
constexpr float VisibleHeight = 700;

// Pairs a label field with its fixed Korean text, which InitTrans translates and sets in one loop.
// Labels that hold numbers or depend on the difficulty are set there one by one.
constexpr std::pair<Ref<Text> UI_Dungeon::*, const char*> Labels[] = {
    {&UI_Dungeon::TextTransGiveup, "챕터 포기"},
    {&UI_Dungeon::TextTransLobby, "로비로"},
    {&UI_Dungeon::TextTransMessageSelect, "스테이지를 선택해 주세요."},
    {&UI_Dungeon::TextTransNormal, "일반 몬스터"},
    {&UI_Dungeon::TextTransElite, "엘리트 몬스터"},
    {&UI_Dungeon::TextTransBoss, "최종 보스"},
    {&UI_Dungeon::TextTransShop, "상인"},
    {&UI_Dungeon::TextTransBonusGold, "골드 보너스"},
    {&UI_Dungeon::TextTransBonusStone, "마법석 보너스"},
    {&UI_Dungeon::TextTransSupporter, "소환사"},
    {&UI_Dungeon::TextTransRandom, "랜덤"},
    {&UI_Dungeon::TextTransStatus, "현재상태"},
    {&UI_Dungeon::TextTransXmasEventTitle, "이벤트 적용중"},
    {&UI_Dungeon::TextTransMagicJewelleryTitle, "이벤트 적용중"},
    {&UI_Dungeon::TextTransXmas, "크리스마스"},
    {&UI_Dungeon::TextTransMagicJewellery, "마법의 보석"},
};

// Returns whether the event is still on.
bool UpdateEventPanel(LimitedEvent event, SceneObject& panel, Text& remainingTime) {
    LimitedEventData& events = *LimitedEventData::Instance;
    if (events.IsEnableRealTime(event)) {
        remainingTime.SetText(events.GetRemainEventTimeStr(event, 1));
        return true;
    }
    panel.SetActive(false);
    // Reached once for each ending, since UpdateEventTime stores the false and stops asking.
    events.Refresh({event});
    return false;
}

void LeaveForLobby() {
    HelpMgr::Instance->RemoveFingerAll();
    JScene::Instance->NextScene("Lobby");
}

void ExplainChapterBonus() {
    JSimpleMessage::Instance->ShowMessage(
        JDungeonData::GetChapterBonusText(JDungeonData::Instance->CurChapterBonusType));
}

} // namespace

void UI_Dungeon::OnCreate() {
    Singleton::OnCreate();
    // Has to happen before OnStart, which clears IsCleared at its end.
    if (JDungeonData::Instance && JDungeonData::Instance->IsCleared) OpenClearPopup();
}

void UI_Dungeon::OnStart() {
    BookingMgr::Instance->Add([] { JMaintenanceData::Instance->CheckMaintenance(); }, 1);
    InitDiffEffects();
    InitChapterBonus();
    TextEnergy->SetText(Format("-{0}", JDungeonData::ENERGY_PER_PLAYING_ONCE));
    InitTimer();
    CheckHotTime();
    CheckEventTime();
    UpdateResurrectionTime();
    Init();
    InitIndicater();
    InitMaps();
    InitTrans();
    RefreshQuest();
    InitButtons();
    // The wing cost is in sight only while no stage of the run has been cleared.
    ObjWingGroup->SetActive(JDungeonData::Instance->Cleared.empty());
    SetCanvasScalerMatch();
    // Last, because the guides above must still see that the run has just ended.
    JDungeonData::Instance->IsCleared = false;
}

void UI_Dungeon::OnUpdate() {
    // The scroll position runs from 0 to 1 over the part of the map that is out of sight: SizeY
    // 2000 and FirstPosY 650 give 650 / (2000 - 700) = 0.5. A FirstPosY of 1500 would give more
    // than 1, hence the clamp.
    if (DummyState.IsFirstFrame())
        Rect->SetNormalizedPosition({FirstPosX / SizeX, Clamp(FirstPosY / (SizeY - VisibleHeight), 0.f, 1.f)});
    DummyState.Update();
    UpdateIdleWarning();
    UpdateHotTime();
    UpdateEventTime();
    UpdateResurrectionTime();
    UpdateBgRect();
}

// Difficulty 1 shows neither effect object. The toggles count from 0, so difficulty 3 picks index
// 2.
void UI_Dungeon::InitDiffEffects() {
    const int diff = JDungeonData::Instance->CurDiff;
    ObjHardDiffEffect_1->SetActive(diff > 1);
    ObjHardDiffEffect_2->SetActive(diff > 1);
    ToggleDiffEffect_1->SetCurIdx(diff - 1);
    ToggleDiffEffect_2->SetCurIdx(diff - 1);
}

void UI_Dungeon::InitChapterBonus() {
    JDungeonData& run = *JDungeonData::Instance;
    // Stored in the run as well, where ExplainChapterBonus reads it when the bonus button is
    // pressed.
    run.CurChapterBonusType = run.GetChapterBonus();
    const bool hasBonus = run.CurChapterBonusType != EChapterBonusType::none;
    ButtonBonus->Object().SetActive(hasBonus);
    if (hasBonus) ImageChapterBonus->SetSprite(JDungeonData::GetChapterBonusSprite(run.CurChapterBonusType));
}

void UI_Dungeon::InitButtons() {
    ButtonLobby->OnClick.Add(Clicking(&LeaveForLobby));
    ButtonGiveup->OnClick.Add(Clicking({this, [this] { AskToGiveUp(); }}));
    ButtonQuest->OnClick.Add(Clicking({this, [this] { OpenQuests(); }}));
    ButtonGameInfo->OnClick.Add(Clicking({this, [this] { OpenGameInfo(); }}));
    ButtonAttribute->OnClick.Add(&OpenAttributeInfo);
    ButtonBonus->OnClick.Add(Clicking(&ExplainChapterBonus));
}

void UI_Dungeon::InitTrans() {
    for (const auto& [label, text] : Labels)
        (this->*label)->SetText(OrvikTrans::Str(text));
    TextTransRemainBonus->SetText(OrvikTrans::Str("보상 {0}배 받기: {1}회 남음", AdBonusFactor,
                                                  JUser::MaxStaminaGameAdBonus - JUser::Instance->AdGameBonusStamina));

    // CurFloor counts from 0 and is shown from 1: on difficulty 2, chapter 3 and CurFloor 4 read
    // "어려움 3챕터 5층" in Korean. On difficulty 1 the other label shows the same without the first
    // word.
    const int diff = JDungeonData::Instance->CurDiff;
    const std::string chapter = OrvikTrans::Str("{0}챕터", CurChapter), floor = OrvikTrans::Str("{0}층", CurFloor + 1);
    TextTransDiffNormal->Object().SetActive(diff <= 1);
    TextTransDiffNormal->SetText(Format("{0} {1}", chapter, floor));
    TextTransDiffHard->Object().SetActive(diff > 1);
    TextTransDiffHard->SetText(Format("{0} {1} {2}", OrvikTrans::Str(diff == 2 ? "어려움" : "지옥"), chapter, floor));
    // The colour list needs a place for the normal difficulty too: at difficulty 1 its first entry
    // is read, although this label is then hidden.
    TextTransDiffHard->Color = At(DiffTextColors, diff - 1);
}

void UI_Dungeon::SetCanvasScalerMatch() {
    MatchCanvasToCamera(*UI_Root::Root);
}

void UI_Dungeon::OpenClearPopup() {
    Instantiate(ResChapterResultPopup, UI_Root::Root);
}

void UI_Dungeon::OpenQuests() {
    // ResQuest is marked OPTIONAL in the field list, so it may be empty; a notice then opens in
    // place of the quests.
    if (!ResQuest) return UI_NotAvailable::Open("quests");
    const Ref<UI_Quest> quests = Instantiate(ResQuest, UI_Root::Root);
    quests->IsLobbyPopup = false;
    // The map's own quest mark may be out of date by the time the popup closes, so it is refreshed
    // then.
    quests->ButtonClose->OnClick.Add({this, [this] { RefreshQuest(); }});
}

void UI_Dungeon::OpenGameInfo() {
    Instantiate(ResPopupGamePause, UI_Root::Root)->Init({}, 0, 0, 0, false);
}

void UI_Dungeon::InitTimer() {
    Timer = 0;
    WarningMessage->SetActive(false);
}

void UI_Dungeon::UpdateIdleWarning() {
    // The timer stands still while the warning is up or the help speaks, and afterwards goes on
    // from its old value; InitTimer is what sets it back to 0.
    if (WarningMessage->IsActiveSelf() || HelpMgr::Instance->IsTalking) return;
    Timer += Time::Delta;
    if (Timer > WarningMessageTimer) WarningMessage->SetActive(true);
}

void UI_Dungeon::CheckHotTime() {
    IsHotTime = JUser::Instance->GetRemainGoldHotTime() > 0;
    ObjHotTime->SetActive(IsHotTime);
}

void UI_Dungeon::UpdateHotTime() {
    if (!IsHotTime) return;
    // Asked afresh on each update, so the panel goes off by itself when the time is up, and the
    // next update returns above.
    CheckHotTime();
    const TimeSpan left = TimeSpan::FromMilliseconds(double(JUser::Instance->GetRemainGoldHotTime()));
    // These are total hours, so a day and an hour count as 25. With 3,725 seconds left the text is
    // 01:02:05; with 125 seconds it is 02:05, without hours.
    const int hours = int(left.TotalHours());
    TextRemainHottime->SetText(hours >= 1 ? Format("{0:00}:{1:00}:{2:00}", hours, left.Minutes(), left.Seconds())
                                          : Format("{0:00}:{1:00}", left.Minutes(), left.Seconds()));
}

void UI_Dungeon::CheckEventTime() {
    ObjEvent->SetActive(false);
    // Sets the flags that UpdateEventTime works on. That method can only clear them, so an event
    // that begins while the map is open is not picked up until this runs again.
    IsXmasTime = LimitedEventData::IsRunning(LimitedEvent::xmas_dungeon);
    IsMagicJewellery = LimitedEventData::IsRunning(LimitedEvent::magic_dungeon);
    ObjXmasEvent->SetActive(IsXmasTime);
    ObjMagicJewellery->SetActive(IsMagicJewellery);
}

void UI_Dungeon::UpdateEventTime() {
    if (IsXmasTime) IsXmasTime = UpdateEventPanel(LimitedEvent::xmas_dungeon, *ObjXmasEvent, *TextTransXmasRemainTime);
    if (IsMagicJewellery)
        IsMagicJewellery =
            UpdateEventPanel(LimitedEvent::magic_dungeon, *ObjMagicJewellery, *TextTransMagicJewelleryRemainTime);
}

// The first state that fits wins: available when the energy suffices, a countdown while some time
// is left, and the call to reconnect once the views have reached FreeRevivesADay. If none fits,
// the text stays as it was.
void UI_Dungeon::UpdateResurrectionTime() {
    JUser& user = *JUser::Instance;
    const auto show = [this](const std::string& state) {
        TextTransFreeResurrection->SetText(OrvikTrans::Str("무료 부활 : {0}", state));
    };
    IsFreeResurrectionCoolTime = !user.IsEnoughAdEnergy(1);
    if (!IsFreeResurrectionCoolTime)
        show(OrvikTrans::Str("가능"));
    else if (user.NextAdEnergyEnableTime(1, true) > 0)
        show(JServerTime::Instance->GetRemainTimeStr(user.NextAdEnergyEnableTime(1, false)));
    else if (user.AdViewCount >= FreeRevivesADay)
        show(OrvikTrans::Str("재접속 필요"));
}

namespace {

// Gives null when no map is open. The pointer leads into the map's own list, so a caller must not
// keep it beyond the life of that UI_Dungeon.
const std::vector<Ref<SceneObject>>* MapSights() {
    return UI_Dungeon::Instance ? &UI_Dungeon::Instance->indicaters : nullptr;
}

} // namespace

FILL_HOOK(UI_SpeechWindow::MapSights, MapSights)
