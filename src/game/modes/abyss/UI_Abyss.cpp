/*
 * Shows the tower's floors in two linked carousels and starts a challenge or a sweep of the
 * selected one. Init has to run once after the screen is made: it binds buttons and carousels,
 * then either shows the normal list or plays the opening of a new floor. SwiperTop takes the
 * moves, SwiperIndicator follows it, and OnFloorSettled brings texts and buttons in line with the
 * icon selected there. Challenge and Sweep read that same icon, check the plays and wings, and
 * hand over to the lobby's StartAbyssGame.
 */
#include "game/modes/abyss/UI_Abyss.h"

#include "base/Hooks.h"
#include "engine/animation/Skeleton.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Widgets.h"
#include "engine/widgets/layout/GridLayout.h"
#include "engine/widgets/layout/LayoutElement.h"
#include "game/battle/hud/results/UI_AbyssResult.h"
#include "game/framework/BookingMgr.h"
#include "game/framework/JServerTime.h"
#include "game/framework/data/Tables.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/help/HelpMgr.h"
#include "game/lobby/UI_LobbyMain.h"
#include "game/lobby/help/UI_LobbyInfo.h"
#include "game/modes/ModeScreens.h"
#include "game/modes/abyss/UI_IconAbyss.h"
#include "game/modes/select/UI_PageModeSelect.h"
#include "game/player/modes/AbyssData.h"
#include "game/player/options/JOption.h"
#include "game/player/profile/JUser.h"
#include "game/ui/Parts.h"
#include "game/ui/UI_BackKey.h"
#include "game/ui/UI_Mover.h"
#include "game/ui/UI_Root.h"
#include "game/ui/icons/UI_IconItem.h"
#include "game/ui/icons/UI_IconPet.h"
#include "game/ui/icons/UI_IconVirtualBox.h"
#include "game/ui/icons/equipment/UI_IconEquipment.h"
#include "game/ui/popups/JPopupMgr.h"
#include "game/ui/topbar/UI_TopBar.h"
#include "game/ui/widgets/ImageToggleGroup.h"
#include "game/ui/widgets/scrolling/SwipeOnebyOne.h"
#include <algorithm>

COMPONENT(UI_Abyss, Component, Contents, TopContents, TopImageSlot, ResIcon, Rect, TopRect, SwiperIndicator, SwiperTop,
          Layout, CanvasGroup, EffectStart, towerGraphic, ButtonClose, ButtonHelp, ButtonSelect, ButtonOk,
          ButtonAutoClear, ButtonAutoClear_Five, ButtonUpArrow, ButtonDownArrow, ButtonAttribute,
          ButtonSelectTutorialObj, TextTransTitle, TextTransSelect, TextTransOk, TextTransOpenNewChapter,
          TextTransAutoClear, TextTransStart, TextTransButtonAutoClear, TextTransButtonAutoClear_Five,
          TextDataUseStaminaAmount, TextTransRemainStartCount, TextTransRemainAutoClearCount, TextTransRemainExplain,
          TextTransFirstClearReward, TextTransClearReward, TextStageTitle, TextTransBossName, TextTransBossTitle,
          ObjLockLayer, ObjSelectedButtons, ObjDeactiveOpenPerformance, ObjUnlock, ObjStartButtonWingGroup,
          ObjTitleGroup, ObjIconPos, ObjIconPos_autoClear, ToggleAttributes, ImageAutoButton, ResItem, ResEquipment,
          ResPet, ResVirtualBox)

using namespace ModeScreens;

namespace {

constexpr int Wings = AbyssData::ENERGY_PER_PLAYING_ONCE;
constexpr int ManySweeps = 5;
constexpr float HalfListHeight = 258;
constexpr int TutorialFinger = 2;

int LastCleared() {
    return JUser::Instance->AbyssMaxClearStage;
}

// The place in the carousels of the floor last played, or else last cleared.
int IndexToResume() {
    // At -1 the last cleared floor, capped at MaxStage, is used instead. The highest floor comes
    // first, so a floor's place is MaxStage minus its number: if MaxStage were 100, floor 100
    // would be at 0 and floor 97 at 3.
    const int lastPlayed = JOption::Instance->Option.lastPlayAbyssFloor;
    return AbyssData::MaxStage - (lastPlayed == -1 ? Min(LastCleared(), AbyssData::MaxStage) : lastPlayed);
}

void RememberFloor(int floor) {
    JOption::Instance->Option.lastPlayAbyssFloor = floor;
    JOption::Instance->Save();
}

void Refuse(const std::string& name, std::string_view message) {
    JPopupMgr::Instance->MakePopup(name, true, OrvikTrans::Str(message));
}

} // namespace

void UI_Abyss::Init(bool isOpenPerformance) {
    // Half the list's height less half a cell, so that the first and last floors can reach the
    // middle: a cell 100 high gives 258 - 50 = 208. The cast drops any fraction.
    const float padding = float(int(HalfListHeight - Layout->CellSize().Y * 0.5f));
    Layout->GetComponent<LayoutElement>()->SetPadding({0, padding, 0, padding});
    SwiperIndicator->MaxScale = 1;
    // Set before the carousels are bound and filled, because OnFloorSettled reads it.
    IsOpenPerformance = isOpenPerformance;
    InitButtons();
    InitCarousels();
    InitTexts();
    if (isOpenPerformance)
        InitForOpenPerformance();
    else
        InitNormal();

    if (!JOption::Instance->Option.IsOpenAbyssHelp_1) {
        // Opens the help through the button's own listener, so InitButtons must have run before.
        // The saved flag keeps it to the first visit.
        ButtonHelp->OnClick();
        JOption::Instance->Option.IsOpenAbyssHelp_1 = true;
        JOption::Instance->Save();
    }
    // Until this is set, OnShow leaves the carousels alone, as they have no floors before Init.
    bIsInit = true;
}

void UI_Abyss::OnCreate() {
    UI_BackKey::Attach(*this, "ui_abyss", {this, [this] {
                                               // The back key acts through the close button, so it
                                               // does nothing while an opening keeps that button
                                               // hidden.
                                               if (ButtonClose->Object().IsActive()) ButtonClose->OnClick();
                                           }});
}

void UI_Abyss::OnShow() {
    if (bIsInit) {
        CanvasGroup->Alpha = 1;
        SwiperTop->SetNextIdx(IndexToResume());
    }
    if (!HelpMgr::Instance || !IsAbyssTutorialDue()) return;
    PointAtChallenge();
    // Again once the screen has been laid out.
    BookingMgr::Instance->Add({this, [this] { PointAtChallenge(); }}, 0.6f);
}

void UI_Abyss::PointAtChallenge() {
    // The booked second call may come after the screen was hidden, and must not place a finger
    // then.
    if (IsShown()) HelpMgr::Instance->SetTutorialFingers(TutorialFinger, ButtonSelectTutorialObj->Object(), 0.8f);
}

void UI_Abyss::OnHide() {
    // During a scene change there is no lobby to go back to, so nothing is restored.
    if (Scenes::IsLoading()) return;
    if (const Ref<UI_TopBar> topBar = UI_TopBar::Instance) {
        topBar->UpdateValues();
        topBar->SetSimpleModeAndLastSibling(false, true, false, false, false);
    }
    // Must come before RestoreLobby, which lets the lobby set its own finger; in the other order
    // that one would be removed too.
    if (HelpMgr::Instance) HelpMgr::Instance->RemoveFingerAll();
    RestoreLobby();
}

void UI_Abyss::InitButtons() {
    ButtonSelect->OnClick.Add(Clicking({this, [this] { Challenge(); }}));
    ButtonAutoClear->OnClick.Add(Clicking({this, [this] { Sweep(1, *ButtonAutoClear); }}));
    ButtonAutoClear_Five->OnClick.Add(Clicking({this, [this] { Sweep(ManySweeps, *ButtonAutoClear_Five); }}));
    // Up is -1, because the list starts with the highest floor.
    ButtonUpArrow->OnClick.Add(Clicking({this, [this] { Step(-1); }}));
    ButtonDownArrow->OnClick.Add(Clicking({this, [this] { Step(1); }}));
    ButtonAttribute->OnClick.Add(&OpenAttributeInfo);
    ButtonHelp->OnClick.Add([] { OpenLobbyInfo(InfoIndex::ABYSS); });
    ButtonClose->OnClick.Add(Clicking({this, [this] {
                                           // Hides the screen without destroying it, so bindings
                                           // and floors are still there when OnShow runs next.
                                           Object().SetActive(false);
                                           if (UI_PageModeSelect::Instance)
                                               UI_PageModeSelect::Instance->SetActiveThis(true);
                                       }}));
}

void UI_Abyss::InitCarousels() {
    // The chain runs one way: SwiperTop sets SwiperIndicator, whose CallbackEnabled leads to
    // OnFloorSettled. Arrows and icon taps therefore move SwiperTop; moving the indicator alone
    // would leave the tower behind.
    const Action<> followTower = {this, [this] { SwiperIndicator->SetNextIdx(SwiperTop->NextIdx, true); }};
    SwiperTop->CallbackBeginDraged = {this, [this] { towerGraphic->Object().SetActive(false); }};
    SwiperTop->CallbackDisabled = followTower;
    SwiperTop->CallbackEnabled = followTower;
    SwiperIndicator->CallbackEnabled = {this, [this] { OnFloorSettled(); }};
    // Passes on the normalized position, so the two lists need not be equally tall to scroll
    // together.
    TopRect->OnValueChanged.Add({this, [this](Vec2 position) { Rect->SetNormalizedY(position.Y); }});
}

void UI_Abyss::Step(int floors) {
    SwiperTop->SetNextIdx(SwiperTop->NextIdx + floors, true);
}

void UI_Abyss::InitTexts() {
    TextTransTitle->SetText(OrvikTrans::Str("마계의 탑"));
    TextTransSelect->SetText(OrvikTrans::Str("도전"));
    TextTransButtonAutoClear->SetText(OrvikTrans::Str("소탕"));
    TextTransButtonAutoClear_Five->SetText(
        Format("{0} {1}", OrvikTrans::Str("{0}회", ManySweeps), OrvikTrans::Str("소탕")));
    TextTransAutoClear->SetText(OrvikTrans::Str("소탕가능"));
    TextTransStart->SetText(OrvikTrans::Str("도전가능"));
    TextTransClearReward->SetText(OrvikTrans::Str("소탕 클리어 보상"));
    TextTransRemainExplain->SetText(OrvikTrans::Str("※ 남은 도전 횟수가 0일 경우, 날개 {0}개로 도전 가능", Wings));
    TextTransBossTitle->SetText(OrvikTrans::Str("보스"));
    RefreshAbyssStamina(true);
    RefreshAbyssStamina(false);
}

void UI_Abyss::RefreshAbyssStamina(bool isAutoClear) {
    const JUser& user = *JUser::Instance;
    if (isAutoClear)
        TextTransRemainAutoClearCount->SetText(
            OrvikTrans::Str("남은 소탕 횟수 : {0}", user.AbyssAutoStamina) +
            OrvikTrans::Str("(매일 {0}시에 갱신됩니다.)", JServerTime::Instance->GetTomorrowMidNightHour()));
    else
        TextTransRemainStartCount->SetText(OrvikTrans::Str("남은 도전 횟수 : {0}", user.AbyssStamina));
}

void UI_Abyss::InitNormal() {
    StartRoutine(FadeIn(CanvasGroup));
    TextTransOpenNewChapter->Object().SetActive(false);
    ObjLockLayer->SetActive(false);
    int floorCount = 0;
    // Comes before the carousels' Init, since it makes their items and sets the InitIndex they
    // start from.
    MakeAbyssIcon(false, floorCount);
    for (const Ref<SwipeOnebyOne>& carousel : {SwiperIndicator, SwiperTop})
        carousel->Init(InitIndex);
    // The carousels start on the next floor to win and move from there to the floor last played,
    // which may be a lower one.
    SwiperTop->SetNextIdx(IndexToResume(), true);
}

void UI_Abyss::MakeAbyssIcon(bool openPerformance, int& realChildCount) {
    std::vector<int> floors;
    for (const TableRow& row : Tables::Get("abyss"))
        floors.push_back(row.Int("stage"));
    // Highest first. IndexToResume, Step and the start of an opening all count on this order.
    std::ranges::sort(floors, std::greater());
    realChildCount = Count(floors);

    // With 7 floors cleared, the normal list is open up to 8. In an opening it is open only up to
    // 7, so that floor 8 starts locked and OpenStage can unlock it.
    const int lastOpen = LastCleared() + (openPerformance ? 0 : 1);
    for (int index = 0; index < realChildCount; ++index) {
        Instantiate(TopImageSlot, TopContents);
        const Ref<UI_IconAbyss> icon = Instantiate(ResIcon, Contents);
        icon->Stage = floors[index];
        icon->Index = index;
        icon->Abyss = this;
        icon->IsLock = icon->IsDoneClearReward = icon->Stage > lastOpen;
        icon->ButtonClick->OnClick.Add({this, [this, index] { SwiperTop->SetNextIdx(index, true); }});
        if (!openPerformance) icon->ButtonChapter->OnClick.Add(&Ui::ClickSound);
        // Picks the floor to start on: with 7 cleared it is 8. Once the top floor is won, Min
        // keeps it at MaxStage, as no icon has the number above.
        if (icon->Stage != Min(LastCleared() + 1, AbyssData::MaxStage)) continue;
        InitIndex = index;
        icon->IsSelected = true;
        icon->SetLock(false);
        ShowFloor(*icon);
    }
}

void UI_Abyss::ShowFloor(UI_IconAbyss& icon) {
    icon.SetSelected(true);
    TextStageTitle->SetText(OrvikTrans::Str("{0}층", icon.Stage));
    TextTransBossName->SetText(Tables::GetAbyssBossName(icon.Stage));
    // Floors already won can be challenged again, and beyond them just the next one.
    ButtonSelect->Interactable = !icon.IsLock && icon.Stage <= LastCleared() + 1;
}

void UI_Abyss::OnFloorSettled() {
    const Ref<UI_IconAbyss> icon = SwiperIndicator->GetSelectedObj<UI_IconAbyss>();
    if (!icon || icon->Stage == 0) return;
    ShowFloor(*icon);
    // In an opening the buttons wait for OpenPerformanceOk. Without this return, the unlocked
    // floor that the carousels start on would bring them up at once.
    if (IsOpenPerformance) return;
    icon->SetLock(false);
    ObjSelectedButtons->SetActive(!icon->IsLock);
}

// curStartStage stands for a floor still to be won: it brings up the challenge texts, and
// otherwise the sweep texts show. A locked floor does not get the line saying that it can be
// challenged.
void UI_Abyss::SetSelected(bool curStartStage, bool isLock) {
    const bool hasFreePlay = JUser::Instance->AbyssStamina > 0;
    // The wing price appears only when no free play is left, the same condition under which
    // Challenge asks for wings.
    ObjStartButtonWingGroup->SetActive(!hasFreePlay);
    // The five sweeps take the colour of their disabled state on a floor not yet won, and stay tappable to say why.
    ImageAutoButton->Color = curStartStage ? ButtonAutoClear_Five->DisabledColor : ButtonAutoClear_Five->NormalColor;
    TextTransAutoClear->Object().SetActive(!curStartStage);
    TextTransRemainAutoClearCount->Object().SetActive(!curStartStage);
    TextTransStart->Object().SetActive(curStartStage && !isLock);
    TextTransRemainStartCount->Object().SetActive(curStartStage && hasFreePlay);
    TextTransRemainExplain->Object().SetActive(false);
    TextTransFirstClearReward->SetText(OrvikTrans::Str(curStartStage ? "최초 클리어 시 보상" : "도전 클리어 보상"));
    PlayTowerGraphic(false, !curStartStage, false);
}

void UI_Abyss::PlayTowerGraphic(bool start, bool autoClear, bool open) {
    const int state = autoClear ? 2 : 1;
    // The name joins an action and a state: start with autoClear gives "click2", open alone
    // "start1", none of them "idle1". The start parameter thus selects "click", not "start", and
    // wins over open.
    towerGraphic->Play(Format("{0}{1}", start ? "click" : open ? "start" : "idle", state), !start);
    // A click is followed by the idle of the same state, or the graphic would have nothing to go
    // on to.
    if (start) towerGraphic->Queue(Format("idle{0}", state), true);
}

void UI_Abyss::InitForOpenPerformance() {
    ObjSelectedButtons->SetActive(false);
    ObjDeactiveOpenPerformance->SetActive(false);
    ButtonClose->Object().SetActive(false);
    ButtonSelect->Object().SetActive(false);
    TextTransRemainStartCount->Object().SetActive(false);
    TextTransRemainExplain->Object().SetActive(false);
    ObjLockLayer->SetActive(true);
    ObjUnlock->SetActive(true);
    // Over a result screen nothing can be started, and this button is the way out.
    ButtonOk->Object().SetActive(!UI_LobbyMain::Instance);
    TextTransOk->SetText(OrvikTrans::Str("확인"));
    TextTransOpenNewChapter->SetText(OrvikTrans::Str("새로운 스테이지가 오픈 되었습니다."));
    TextTransOpenNewChapter->Object().SetActive(false);
    int floorCount = 0;
    MakeAbyssIcon(true, floorCount);
    // Starts on the floor below the new one, which is one place further down the list. OpenStage
    // then moves up to InitIndex.
    for (const Ref<SwipeOnebyOne>& carousel : {SwiperIndicator, SwiperTop})
        carousel->Init(InitIndex + 1);
    StartRoutine(OpenStage());
}

Routine UI_Abyss::OpenStage() {
    co_await Seconds(1);
    SwiperTop->SetNextIdx(InitIndex, true);
    // Gives the move time to arrive before the lock is opened.
    co_await Seconds(1);
    const Ref<UI_IconAbyss> icon = SwiperIndicator->GetNextTargetObj<UI_IconAbyss>();
    icon->IsLock = false;
    icon->SetLock(true);
    towerGraphic->Object().SetActive(true);
    icon->SetSelected(true);
    TextTransOpenNewChapter->Object().SetActive(true);
    co_await Seconds(2);
    // Reset before the lobby is looked for, so that it also happens over a result screen, where
    // OpenPerformanceOk is not called from here.
    AbyssData::Instance->IsUpgradeStage = false;
    if (UI_LobbyMain::Instance) OpenPerformanceOk();
}

// Takes back what InitForOpenPerformance hid. Once IsOpenPerformance is false, OnFloorSettled
// controls the buttons again.
void UI_Abyss::OpenPerformanceOk() {
    ObjUnlock->SetActive(false);
    ObjLockLayer->SetActive(false);
    ButtonClose->Object().SetActive(true);
    ButtonSelect->Object().SetActive(true);
    ButtonSelect->Interactable = true;
    TextTransRemainStartCount->Object().SetActive(JUser::Instance->AbyssStamina > 0);
    ObjSelectedButtons->SetActive(true);
    ObjDeactiveOpenPerformance->SetActive(true);
    AbyssData::Instance->IsUpgradeStage = false;
    IsOpenPerformance = false;
}

void UI_Abyss::Challenge() {
    const Ref<UI_IconAbyss> icon = SwiperIndicator->GetSelectedObj<UI_IconAbyss>();
    // Applies ShowFloor's limit again at the press, to the floor that is selected by then.
    if (!icon || icon->Stage > LastCleared() + 1) return;
    const bool isFree = JUser::Instance->AbyssStamina >= 1;
    // Free plays go first, and wings are checked only without one. HasWings offers the shop
    // itself, so returning is enough.
    if (!isFree && !HasWings(Wings)) return;
    if (!isFree) ShowCost(Wings, *ButtonSelect);
    // StartAbyssGame is not given the floor, so CurStage has to be set before the call.
    AbyssData::Instance->CurStage = icon->Stage;
    RememberFloor(icon->Stage);
    PlayTowerGraphic(true, false, false);
    UI_LobbyMain::Instance->StartAbyssGame(false, 1, isFree, {});
}

void UI_Abyss::Sweep(int count, const Button& button) {
    const Ref<UI_IconAbyss> icon = SwiperIndicator->GetSelectedObj<UI_IconAbyss>();
    if (!icon) return;
    // The checks go from the floor to the sweeps left to the wings, and the first that fails ends
    // the attempt. With 3 sweeps left, five are refused while a single one still passes.
    if (!icon->IsCleared()) return Refuse("not_use_auto_clear", "클리어 후 소탕 사용 가능");
    if (JUser::Instance->AbyssAutoStamina < count)
        return Refuse("not_enough_abyss_stamina",
                      count == 1 ? "소탕 횟수를 모두 사용하셨습니다." : "남은 소탕 횟수가 부족합니다.");
    if (!HasWings(Wings * count)) return;

    // Copied now, because another floor may be selected by the time the callback runs.
    const int floor = icon->Stage;
    AbyssData::Instance->CurStage = floor;
    ShowCost(Wings * count, button);
    PlayTowerGraphic(true, true, false);
    UI_LobbyMain::Instance->StartAbyssGame(true, count, false, {this, [this, floor] {
                                                                    // Needs only the options, so it stands outside the
                                                                    // IsAlive test; the count's text needs the screen to
                                                                    // be there still.
                                                                    RememberFloor(floor);
                                                                    if (IsAlive()) RefreshAbyssStamina(true);
                                                                }});
}

void UI_Abyss::ShowCost(int wings, const Button& button) {
    TextDataUseStaminaAmount->SetText(Format("-{0}", wings));
    FloatCost(*EffectStart, button.Object());
}

// Lets the result screen open this one through the hook: ShowOpened makes the screen, calls
// Init(true) and returns ButtonOk for the result to bind.
FILL_HOOK(UI_AbyssResult::ShowOpenedAbyss, ShowOpened<UI_Abyss>)
