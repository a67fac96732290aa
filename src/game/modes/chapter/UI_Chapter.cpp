/*
 * Builds the chapter carousel for the current difficulty and starts a run from the chosen icon.
 * Init goes one of two ways: InitNormal fills the row and, on its first pass, wires the controls,
 * while InitForOpenPerformance fills a row and lets OpenStage glide to the new chapter and unlock
 * it. The difficulty and the current chapter live in JDungeonData, so a change of difficulty
 * writes there and runs Init again. IsInit tells the first build from such rebuilds and is not set
 * by the performance.
 */
#include "game/modes/chapter/UI_Chapter.h"

#include "base/Hooks.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Widgets.h"
#include "engine/widgets/layout/GridLayout.h"
#include "engine/widgets/layout/LayoutElement.h"
#include "game/battle/flow/run/JGamePlay.h"
#include "game/battle/hud/results/UI_ChapterResult.h"
#include "game/framework/data/Tables.h"
#include "game/framework/scenes/JScene.h"
#include "game/framework/sound/JSoundMgr.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/lobby/UI_LobbyMain.h"
#include "game/modes/ModeScreens.h"
#include "game/modes/chapter/UI_IconChapter.h"
#include "game/player/events/JEventData.h"
#include "game/player/modes/chapter/JDungeonData.h"
#include "game/player/profile/JUser.h"
#include "game/ui/JApp.h"
#include "game/ui/UI_BackKey.h"
#include "game/ui/UI_Mover.h"
#include "game/ui/UI_Root.h"
#include "game/ui/popups/JPopupMgr.h"
#include "game/ui/topbar/UI_TopBar.h"
#include "game/ui/widgets/scrolling/SwipeOnebyOne.h"
#include <algorithm>

COMPONENT(UI_Chapter, Component, Contents, Layout, Rect, Swiper, ResIcon, ImageBg, SpriteBgByDiff, CanvasGroup,
          ButtonClose, ButtonSelect, ButtonLeft, ButtonRight, ButtonChapterBonus, ButtonInfoOk, ButtonInfoClose,
          ButtonOk, ButtonDiffInfo, ToggleDiff, ObjLockLayer, ObjSelectedButtons, ObjDiffInfo, ObjNeedWing, LockDiff,
          SelectDiff, EffectStart, TextEnergy, TextTransTitle, TextTransSelect, TextTransOk, TextTransOpenNewChapter,
          TextTransEventWarining, TextTransDiffTitle, TextTransInfoTitle, TextTransButtonInfoOk, TextTransHard,
          TextTransHardUnlock, TextTransHell, TextTransHellUnlock, TextTransDiff, TextTransChapterBonus)

using namespace ModeScreens;

namespace {

// CurDiff counts from 1, while this list and the lists of toggles, locks and backgrounds count
// from 0: CurDiff 3 is the third name here.
constexpr const char* DiffNames[] = {"보통", "어려움", "지옥"};
constexpr int LastListedChapter = 300;
constexpr int ToTheEnd = 99;
constexpr float JumpSpeed = 6;

JDungeonData& Run() {
    return *JDungeonData::Instance;
}

// The ascending order matters: the swiper works by position, and chapter - 1 is taken as a
// chapter's position. That holds while the listed chapters run from 1 without gaps.
std::vector<int> ListedChapters() {
    std::vector<int> chapters;
    for (const TableRow& row : Tables::Get("chapter"))
        if (row.Int("diff") == Run().CurDiff && row.Int("chapter") <= LastListedChapter)
            chapters.push_back(row.Int("chapter"));
    std::ranges::sort(chapters);
    return chapters;
}

void RestartLobbyMusic() {
    JSoundMgr& sound = *JSoundMgr::Instance();
    sound.PlayBGM(sound.BGMLobby, true);
    sound.SetBGMVol(0);
    sound.FadeInBgm(3);
}

void ShowCurrencies(UI_TopBar& topBar, bool show) {
    topBar.SetSimpleModeAndLastSibling(!show, true, false, false, false);
    topBar.SetGoldObj(show);
    topBar.SetDia(show);
}

// The chapter and the bonus that the icon showed go into the run data before StartGame, so that
// the run begins with them.
void StartChapter(const UI_IconChapter& icon) {
    Run().SetCurChapter(icon.Chapter);
    Run().CurChapterBonusType = icon.bonusType;
    UI_LobbyMain::Instance->StartGame();
}

} // namespace

void UI_Chapter::Init(bool isOpenPerformance) {
    CentreEnds();
    // Has to come before the icons are built: SetChapter hands out the bonus lines by
    // BonusTextIndex, and a rebuild that did not start from 0 would go on past the lines already
    // used.
    ClearBonusLines();
    IsOpenPerformance = isOpenPerformance;
    if (isOpenPerformance)
        InitForOpenPerformance();
    else
        InitNormal();
    DiffIdx = Run().CurDiff;
    ImageBg->SetSprite(At(SpriteBgByDiff, DiffIdx - 1));
    ObjNeedWing->SetActive(JGamePlay::SkipsStageSelect());
    PlaceTopBar();
}

void UI_Chapter::OnCreate() {
    // IsOpenPerformance is read when the key is pressed, not here, so a value that Init sets later
    // still counts. The performance leaves for the lobby; the normal screen just hides, which runs
    // OnHide.
    UI_BackKey::Attach(*this, "ui_chapter", {this, [this] {
                                                 if (IsOpenPerformance)
                                                     JScene::Instance->NextScene("Lobby");
                                                 else
                                                     Object().SetActive(false);
                                             }});
}

void UI_Chapter::OnShow() {
    // Before the first normal build there is nothing to restore. The fade-in belongs to that build
    // alone, so a later show sets the opacity itself.
    if (!IsInit) return;
    CanvasGroup->Alpha = 1;
    PlaceTopBar();
}

void UI_Chapter::OnStart() {
    EffectStart->Object().SetActive(false);
}

void UI_Chapter::OnResize() {
    CentreEnds();
    // The padding depends on the screen width, so the swiper is set up again, on the same icon as
    // before. An empty row is left alone.
    if (Swiper->ChildCount > 0) Swiper->Init(Swiper->CurIdx);
}

void UI_Chapter::OnHide() {
    if (Scenes::IsLoading()) return;
    RestoreLobby();
    if (UI_LobbyMain::Instance) UI_LobbyMain::Instance->SetUIButtonEnable();
    if (UI_TopBar::Instance) ShowCurrencies(*UI_TopBar::Instance, true);
}

// Pads the row so that its first and last icon can stand in the middle.
void UI_Chapter::CentreEnds() {
    // Half the screen less half a cell, cut to a whole number: a width of 1080 and cells of 300
    // give 540 - 150 = 390.
    const float padding = float(int(Common::JApp::GetRealWidth() * 0.5f - Layout->CellSize().X * 0.5f));
    Layout->GetComponent<LayoutElement>()->SetPadding({padding, 0, padding, 0});
}

// The wings stay in sight only when they are paid here.
void UI_Chapter::PlaceTopBar() {
    if (!UI_TopBar::Instance) return;
    if (JGamePlay::SkipsStageSelect())
        ShowCurrencies(*UI_TopBar::Instance, false);
    else
        UI_TopBar::Instance->Object().SetAsFirstSibling();
}

void UI_Chapter::ClearBonusLines() {
    for (const Ref<Text>& line : TextTransChapterBonus)
        line->Object().SetActive(false);
    BonusTextIndex = 0;
}

void UI_Chapter::SetChapter(UI_IconChapter& icon, int chapter) {
    icon.Chapter = chapter;
    icon.bonusType = Run().GetChapterBonus(Run().CurDiff, chapter);
    if (icon.bonusType == EChapterBonusType::none) return;
    // Bonus chapters take the lines in list order, one each, so TextTransChapterBonus needs at
    // least as many lines as the list has bonus chapters.
    Text& line = *At(TextTransChapterBonus, BonusTextIndex++);
    line.Object().SetActive(true);
    line.SetText(
        Format("{0} {1} : {2}", OrvikTrans::Str("챕터"), chapter, JDungeonData::GetChapterBonusText(icon.bonusType)));
}

void UI_Chapter::InitNormal() {
    // The chapter after the last cleared one is open as well: with 4 cleared, 5 can be chosen and
    // 6 is locked. The cap keeps this within MAX_STAGE.
    const int lastOpen = Min(JUser::Instance->MaxStageCurByDiff() + 1, JDungeonData::MAX_STAGE);
    // Icons of the previous build are used again in order. With 10 kept and 8 chapters, 8 are
    // refilled and the last 2 destroyed; when there are more chapters than icons, new ones are
    // made.
    const std::vector<Ref<UI_IconChapter>> kept = Contents->FindAllInChildren<UI_IconChapter>();
    int place = 0;
    for (int chapter : ListedChapters()) {
        const Ref<UI_IconChapter> icon = place < Count(kept) ? kept[place] : Instantiate(ResIcon, Contents);
        ++place;
        SetChapter(*icon, chapter);
        icon->IsLock = chapter > lastOpen;
        icon->IsSelected = chapter == Run().CurChapter();
        // The quest id packs difficulty and chapter into one number: difficulty 2 and chapter 15
        // give 215.
        icon->IsDoneClearReward = JEventData::Instance->IsDoneQuest(Run().CurDiff * 100 + chapter);
        // A kept icon still carries the listener of its last build; without this, a click would
        // run both.
        icon->ButtonChapter->OnClick.RemoveAll();
        icon->ButtonChapter->OnClick.Add(Clicking({this, [this, chapter] { Swiper->SetNextIdx(chapter - 1); }}));
        icon->Init();
    }
    for (; place < Count(kept); ++place)
        DestroyNow(kept[place]->Object());

    // InitControls adds listeners, so a second call would double them. IsInit turns true only
    // after it, so that the ChooseDiff calls made from in there do not start another build.
    if (!IsInit) InitControls();
    Swiper->Init(Run().CurChapterByDiff() - 1);
    SetFocused(true);
    IsInit = true;
}

void UI_Chapter::InitControls() {
    StartRoutine(FadeIn(CanvasGroup));
    ButtonOk->Object().SetActive(false);
    TextTransOpenNewChapter->Object().SetActive(false);
    TextTransEventWarining->Object().SetActive(false);
    ObjLockLayer->SetActive(false);
    TextTransTitle->SetText(OrvikTrans::Str("챕터 선택"));
    TextTransSelect->SetText(OrvikTrans::Str("선택"));

    ButtonClose->OnClick.Add(Clicking(&RestartLobbyMusic));
    ButtonChapterBonus->OnClick.Add(Clicking([] { JPopupMgr::Instance->MakeChapterBonusInfo(); }));
    ButtonSelect->OnClick.Add(Clicking({this, [this] { Select(); }}));
    ButtonLeft->OnClick.Add(Clicking({this, [this] { Swiper->SetNextPos(-ToTheEnd, JumpSpeed, true); }}));
    ButtonRight->OnClick.Add(Clicking({this, [this] { Swiper->SetNextPos(ToTheEnd, JumpSpeed, true); }}));
    for (const Ref<Button>& button : ButtonDiffInfo)
        button->OnClick.Add(Clicking({this, [this] { ObjDiffInfo->SetActive(true); }}));
    Swiper->CallbackDisabled = {this, [this] { SetFocused(false); }};
    Swiper->CallbackEnabled = {this, [this] { SetFocused(true); }};

    SetCurrentDiff(true);
    InitDiffInfo();
}

// The swiper's callbacks switch this off and on. A locked icon can be focused but leaves the
// select button dead, and an empty row has no icon at all.
void UI_Chapter::SetFocused(bool focused) {
    const Ref<UI_IconChapter> icon = Swiper->GetSelectedObj<UI_IconChapter>();
    ButtonSelect->Interactable = focused && icon && !icon->IsLock;
    if (icon) icon->SetSelected(focused);
}

void UI_Chapter::SetCurrentDiff(bool interaction) {
    TextTransDiffTitle->SetText(OrvikTrans::Str("난이도"));
    At(LockDiff, 1)->SetActive(!JUser::Instance->IsHardModeOpen());
    At(LockDiff, 2)->SetActive(!JUser::Instance->IsInfernoModeOpen());
    for (int i = 0; i < Count(DiffNames); ++i) {
        At(TextTransDiff, i)->SetText(OrvikTrans::Str(DiffNames[i]));
        Toggle& toggle = *At(ToggleDiff, i);
        toggle.Interactable = interaction;
        toggle.SetIsOn(Run().CurDiff == i + 1);
        // A toggle going off passes the difficulty in force, which ChooseDiff takes as no change;
        // only the one going on can switch it.
        toggle.OnValueChanged.Add({this, [this, i](bool on) { ChooseDiff(on ? i + 1 : Run().CurDiff); }});
    }
    ChooseDiff(Run().CurDiff);
}

void UI_Chapter::ChooseDiff(int diff) {
    // CurDiff is written before Init, which takes the chapters, locks and background from it. The
    // rebuild passes over InitControls, so the toggles keep their single listener.
    if (diff != Run().CurDiff && IsInit) {
        Run().CurDiff = diff;
        Init(false);
    }
    for (int i = 0; i < Count(SelectDiff); ++i)
        At(TextTransDiff, i)->Object().SetActive(i == Run().CurDiff - 1);
}

void UI_Chapter::InitDiffInfo() {
    TextTransInfoTitle->SetText(OrvikTrans::Str("챕터를 클리어하면 상위 난이도가 해금됩니다."));
    TextTransHard->SetText(OrvikTrans::Str("어려움"));
    TextTransHardUnlock->SetText(OrvikTrans::Str("보통 {0}챕터 클리어 시 해금", JDungeonData::UNLOCK_DIFF_STAGE));
    TextTransHell->SetText(OrvikTrans::Str("지옥"));
    TextTransHellUnlock->SetText(OrvikTrans::Str("어려움 {0}챕터 클리어 시 해금", JDungeonData::UNLOCK_INFERNO_STAGE));
    TextTransButtonInfoOk->SetText(OrvikTrans::Str("확인"));
    for (const Ref<Button>& button : {ButtonInfoOk, ButtonInfoClose})
        button->OnClick.Add({this, [this] { ObjDiffInfo->SetActive(false); }});
}

void UI_Chapter::Select() {
    const Ref<UI_IconChapter> icon = Swiper->GetSelectedObj<UI_IconChapter>();
    if (!icon) return;
    if (!JGamePlay::SkipsStageSelect()) {
        Run().CurNode = nullptr;
        StartChapter(*icon);
    } else if (HasWings(JDungeonData::ENERGY_PER_PLAYING_ONCE_NORMAL)) {
        UI_TopBar::UpdateWithAniForcedForFake(BuyType::Energy, JDungeonData::ENERGY_PER_PLAYING_ONCE_NORMAL);
        StartRoutine(StartForSkipStage(icon));
    }
}

// The icon comes by value: the routine goes on after Select has returned, when a reference to
// Select's local would be dead.
Routine UI_Chapter::StartForSkipStage(Ref<UI_IconChapter> icon) {
    TextEnergy->SetText(Format("-{0}", JDungeonData::ENERGY_PER_PLAYING_ONCE_NORMAL));
    ActionWithStart(ButtonSelect->Object());
    co_await Seconds(1);
    StartChapter(*icon);
}

void UI_Chapter::ActionWithStart(const SceneObject& transform) {
    FloatCost(*EffectStart, transform);
}

void UI_Chapter::InitForOpenPerformance() {
    ObjSelectedButtons->SetActive(false);
    for (const Ref<Button>& button : {ButtonClose, ButtonLeft, ButtonRight})
        button->Object().SetActive(false);
    ButtonOk->Object().SetActive(true);
    ObjLockLayer->SetActive(true);
    TextTransOk->SetText(OrvikTrans::Str("확인"));
    TextTransOpenNewChapter->Object().SetActive(false);
    TextTransOpenNewChapter->SetText(OrvikTrans::Str("새로운 챕터가 오픈 되었습니다."));

    const int lastCleared = JUser::Instance->MaxStage();
    for (int chapter : ListedChapters()) {
        const Ref<UI_IconChapter> icon = Instantiate(ResIcon, Contents);
        SetChapter(*icon, chapter);
        // Unlike in InitNormal, the chapter after the last cleared one starts out locked too, so
        // that OpenStage can unlock it in view.
        icon->IsLock = chapter > lastCleared;
        icon->Init();
    }
    // Positions count from 0: with 5 cleared the row starts at 4, which is chapter 5, and
    // OpenStage then glides to 5, which is chapter 6. With none cleared it starts at 0.
    Swiper->Init(Max(lastCleared - 1, 0));
    StartRoutine(OpenStage());
    SetCurrentDiff(false);
    InitDiffInfo();
}

Routine UI_Chapter::OpenStage() {
    co_await Seconds(1);
    Swiper->SetNextIdx(JUser::Instance->MaxStage(), true);
    co_await Seconds(1);
    // Asks for the target of the glide rather than the selected icon, so the result does not
    // depend on the swiper having arrived within the second.
    const Ref<UI_IconChapter> icon = Swiper->GetNextTargetObj<UI_IconChapter>();
    icon->IsLock = false;
    icon->SetLock(true);
    icon->SetSelected(true);
    TextTransOpenNewChapter->Object().SetActive(true);
}

FILL_HOOK(UI_ChapterResult::ShowOpenedChapter, ShowOpened<UI_Chapter>)
