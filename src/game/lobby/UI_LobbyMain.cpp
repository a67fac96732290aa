/*
 * Runs the lobby's home screen: it wires the buttons, derives their locks and dots from the
 * player's progress, and opens the other screens. OnStart sets all this up, then returns to the
 * page the player left or starts the popups that are due. Full screens are shown under this object
 * while StepBehindScreen hides the lobby's parts, and ReturnFromScreen undoes that. The difficulty
 * is held in JDungeonData and mirrored in CurrentDiffIdx; the start button's clip, the lobby and
 * the card follow it.
 */
#include "game/lobby/UI_LobbyMain.h"

#include "base/text/Format.h"
#include "engine/render/effects/ClipPlayer.h"
#include "engine/scene/Reflect.h"
#include "engine/templates/Templates.h"
#include "engine/widgets/Widgets.h"
#include "game/backend/JMaintenanceData.h"
#include "game/backend/JRealTimeDB.h"
#include "game/battle/hud/results/UI_GameResult.h"
#include "game/framework/BookingMgr.h"
#include "game/framework/JConfig.h"
#include "game/framework/data/Tables.h"
#include "game/framework/scenes/JHardwareKeyListener.h"
#include "game/framework/sound/JSoundMgr.h"
#include "game/framework/text/JSimpleMessage.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/growth/costumes/UI_CostumeSelect.h"
#include "game/growth/skills/UI_TotalSkills.h"
#include "game/help/HelpMgr.h"
#include "game/lobby/LobbyScreens.h"
#include "game/lobby/Lobby_EventViewHandler.h"
#include "game/lobby/UI_Lobby.h"
#include "game/lobby/help/UI_LobbyInfo.h"
#include "game/modes/boss/UI_BossBattle.h"
#include "game/modes/chapter/UI_Chapter.h"
#include "game/modes/select/UI_PageModeSelect.h"
#include "game/player/NewItemMarks.h"
#include "game/player/equipment/JEquipmentData.h"
#include "game/player/events/JEventData.h"
#include "game/player/events/LimitedEventData.h"
#include "game/player/events/LumenPassData.h"
#include "game/player/mail/JMailData.h"
#include "game/player/modes/AbyssData.h"
#include "game/player/modes/BossBattleData.h"
#include "game/player/modes/chapter/JDungeonData.h"
#include "game/player/modes/endless/DodgeData.h"
#include "game/player/modes/endless/InfiniteData.h"
#include "game/player/options/JOption.h"
#include "game/player/profile/JUser.h"
#include "game/shop/FlowTimeDataMgr.h"
#include "game/store/JPurchase.h"
#include "game/ui/IAReview.h"
#include "game/ui/UI_RootFront.h"
#include "game/ui/popups/JPopup.h"
#include "game/ui/popups/JPopupMgr.h"
#include "game/ui/topbar/UI_TopBar.h"
#include "game/ui/widgets/ImageToggleGroup.h"
#include "rules/events/BeginnerQuests.h"
#include "rules/modes/ModeRules.h"

COMPONENT(UI_LobbyMain, Component, ButtonStart, ButtonModeSelect, ButtonDiff, ButtonShop, ButtonEquip, ButtonSkill,
          ButtonMail, ButtonHelp, ButtonLumenPass, ButtonBossBattle, TextTransBossBattle, ResBossBattle, ToggleDiffs,
          ObjTextLumenPassAll, ObjNewMail, ObjNewEquip, ObjNewSkill, ObjCheckShop, ObjEventOpen, ObjLumenPass,
          ObjNewContent, ObjEquipLock, ObjSkillLock, ObjModeSelectLock, TextShop, TextEquip, TextSubSkill,
          TextTotalSkill, TextTransStart, TextTransPlaying, TextTransDiff, TextTransDiffLevel, TextTransAdventure,
          TransformTopObjs, TransformBottomObjs, TransformTopTxts, TransformBottomTxts, ResEquipments, ResShop,
          ResChapter, ResMailBox, ResTotalSkill, ResLumenPass, ResPopupUnlockContents, ResPopupLobbyInfo,
          ResCostumeSelect, ResPopupGameResult, PathModeSelect, EventHandler, AnimStartButton, AnimInfiniteButton,
          AnimLumenPassButton, METHOD(EndTutorial), METHOD(CreateUIShop), METHOD(test))

using namespace LobbyScreens;

namespace {

// Difficulties count from 1, while ToggleDiffs counts from 0, hence the idx - 1 in
// SetCurrentDiffImage.
constexpr int Normal = 1, Hard = 2, Hell = 3;
constexpr int PassPages = 3;
constexpr float MaintenanceCheckDelay = 2;

bool IsAbyssOpened() {
    return AbyssData::Instance && AbyssData::Instance->IsOpened();
}

// An open mode counts as unseen until the player's record holds its menu notification; closed
// modes do not light the dot.
bool HasUnseenMode() {
    using enum MenuNotificationType;
    const BossBattleData& bosses = *BossBattleData::Instance;
    const std::pair<MenuNotificationType, bool> modes[] = {
        {ABYSSOPEN, IsAbyssOpened()},
        {INFINITEOPEN, InfiniteData::Instance->IsOpened()},
        {DIMENSIONOPEN, JUser::Instance->MaxStage_Normal >= DodgeData::UnlockDimensionNormalChapter},
        {ELITEOPEN, bosses.IsEliteOpened()},
        {DOUBLEOPEN, bosses.IsDoubleOpened()},
        {WBOSSOPEN, bosses.IsWorldOpened()}};
    for (const auto& [notification, isOpened] : modes)
        if (isOpened && !JUser::Instance->CheckMenuNotification(notification)) return true;
    return false;
}

// The two groups are unlocked apart: a free pet chest counts without the shopbox check, but not
// before PetsCheck has passed.
bool HasFreeChest() {
    const Ref<JRealTimeDB> chests = JRealTimeDB::Instance;
    return chests &&
           ((IsQuestChecked("shopbox") &&
             (chests->IsGachaNormalFree() || chests->IsGachaSpecialFree() || chests->IsGachaLuckyboxFree())) ||
            (IsQuestChecked(PetsCheck) && (chests->IsGachaNormalPetFree() || chests->IsGachaSpecialPetFree())));
}

bool HasFeaturedOffer() {
    const Ref<JPurchase> shop = JPurchase::Instance;
    return shop && (shop->CheckEmphasisCategory("package") || shop->CheckEmphasisCategory("dia") ||
                    shop->CheckEmphasisCategorySP("6th_anniversary"));
}

// Picks between two reasons. If the quest behind SkillsCheck has reached its target value, only
// its reward is left to collect, and the text says so; with a target of 5 that holds from a count
// of 5 upwards. Otherwise, also when no quest is found for the check, the text names the chapter
// to clear.
std::string WhySkillsAreLocked() {
    const JEventData& quests = *JEventData::Instance;
    const std::string qid = quests.GetQuestIdFromCheckKey(SkillsCheck);
    if (!qid.empty() && quests.GetQuestValue("br") >= Tables::GetAsInt("quest", qid, "value"))
        return OrvikTrans::Str("퀘스트 보상을 수령한 뒤 진행할 수 있습니다.");
    return OrvikTrans::Str("{0}챕터 클리어 시 해금", ModeRules::ChapterOfFloorCode(Tables::GetAsInt(
                                                         "quest", BeginnerQuests::FirstChapter, "value")));
}

// The routines are stopped before the message is reset, or one still running could change it again
// afterwards.
void DismissToast() {
    if (!JSimpleMessage::Instance) return;
    JSimpleMessage::Instance->StopAllRoutines();
    JSimpleMessage::Instance->initMessage();
}

} // namespace

void UI_LobbyMain::OnCreate() {
    Singleton::OnCreate();
    NewItemMarks::Cleared.Add({this, [this](bool any) { ObjNewEquip->SetActive(any); }});
    JPopupMgr::NicknamePopupClosed.Add({this, [this] { InitButtonCallbackDungeon(); }});
    UI_TopBar::HelpAsked.Add({this, [this] { OpenHelp(); }});
}

void UI_LobbyMain::OnStart() {
    TakeHomePositions();
    if (LimitedEventData::Instance) LimitedEventData::Instance->Refresh();
    TextShop->SetText(OrvikTrans::Str("상점"));
    TextEquip->SetText(OrvikTrans::Str("장비"));
    TextSubSkill->SetText(OrvikTrans::Str("서브스킬"));
    TextTotalSkill->SetText(OrvikTrans::Str("스킬"));
    TextTransAdventure->SetText(OrvikTrans::Str("모험하기"));
    TextTransBossBattle->SetText(OrvikTrans::Str("보스전"));
    TextTransDiff->SetText(OrvikTrans::Str("난이도"));
    InitButtonCallback();
    SetTutorial();
    SetUIButtonEnable();
    if (JConfig::Instance->TitleToLobbyFirst && JUser::Instance->GetIsShowWelcomeGacha() && FlowTimeDataMgr::Instance)
        FlowTimeDataMgr::Instance->StartFlowTime();
    // The lobby's own chat comes with the abyss. It is set before the page of the last battle opens again, for that
    // page sets the bar's chat as it does whenever it opens from the lobby, and has the last word.
    UI_TopBar::SetActiveChat(IsAbyssOpened(), true);
    // A reopened page takes the place of the whole popup queue, and of the tutorial check made
    // there, for this visit.
    if (!ReopenLastPage()) StartPopupQueue();

    SetStartButtonText();
    SetStartButtonAnim(true);
    SetLumenPassAnim(LumenPassData::Instance->IsPremium);
    BookingMgr::Instance->Add([] { JMaintenanceData::Instance->CheckMaintenance(); }, MaintenanceCheckDelay);
    if (OrvikUtils::IAReview::NeedToOpenReviewPopup) OrvikUtils::IAReview::StartReview(this);
    // The request is cleared as it is read, so the options open once and not on each return to the
    // lobby.
    if (std::exchange(JOption::Instance->IsOpenControlSetting, false)) UI_TopBar::Instance->OpenOptionPopup();
    // Comes after ReopenLastPage, which has to read the flags that this clears.
    InitUIOpen();
}

void UI_LobbyMain::InitButtonCallback() {
    Wire(ButtonStart, {this, [this] { CheckStartGame(); }});
    Wire(ButtonModeSelect, {this, [this] { OnModeSelectPressed(); }});
    // While the modes are locked, SetUIButtonEnable hides ButtonModeSelect and shows this lock, so
    // the lock needs the same handler, which then explains the condition.
    WireWithClick(ObjModeSelectLock->GetComponent<Button>(), {this, [this] { OnModeSelectPressed(); }});
    InitButtonCallbackDungeon();
    Wire(ButtonDiff, {this, [this] { StepDifficulty(); }});
    WireWithClick(ButtonEquip, {this, [this] { OpenScreen(ResEquipments); }});
    WireWithClick(ButtonShop, {this, [this] { OpenScreen(ResShop, false); }});
    WireWithClick(ButtonSkill, {this, [this] { OnSkillPressed(); }});
    WireWithClick(ButtonMail, {this, [this] { Show(ResMailBox, Object()); }});
    WireWithClick(ButtonLumenPass, {this, [this] { OpenScreen(ResLumenPass); }});
    WireWithClick(ButtonBossBattle, {this, [this] { OpenBossBattle(); }});

    // Sets maxDiff, at which StepDifficulty wraps round, so it has to come before the loop below.
    SetDiffToggleState();
    // The value is copied because SetCurrentDiffImage writes CurDiff as the steps run.
    // CurrentDiffIdx starts at 1, so with maxDiff 3 a stored 3 takes two steps, 1 to 2 to 3. A
    // stored 1 takes no step, so its label and toggle are set directly. A stored difficulty above
    // maxDiff wraps and ends on Normal.
    const int storedDiff = JDungeonData::Instance->CurDiff;
    if (storedDiff == Normal) SetCurrentDiffImage(Normal);
    for (int diff = Normal; diff < storedDiff; ++diff)
        StepDifficulty();
}

// Hell is considered only once Hard is open, and with neither open maxDiff keeps its initial 1.
// The button is hidden while a run is saved, so that the player cannot switch difficulty in the
// middle of it.
void UI_LobbyMain::SetDiffToggleState() {
    const JUser& user = *JUser::Instance;
    if (user.IsHardModeOpen()) maxDiff = user.IsInfernoModeOpen() ? Hell : Hard;
    ButtonDiff->Object().SetActive(user.IsHardModeOpen() && !JDungeonData::Instance->HasSaveData());
}

// Cycles through the open difficulties: with maxDiff 2, presses give 1, 2, 1. The new value is
// stored first, since SetStartButtonAnim reads it back from JDungeonData.
void UI_LobbyMain::StepDifficulty() {
    SetCurrentDiffImage(CurrentDiffIdx < maxDiff ? CurrentDiffIdx + 1 : Normal);
    SetStartButtonText();
    SetStartButtonAnim(true);
    UI_Lobby::Instance->SetLobbyAnimation(CurrentDiffIdx);
    UI_Lobby::Instance->SetCardAnimation(CurrentDiffIdx);
    JDungeonData::Instance->DiffChanged = true;
}

// Writes both copies of the difficulty together with the label and the toggle, so that they cannot
// drift apart. The click also sounds when InitButtonCallback restores the stored value, not just
// on a press.
void UI_LobbyMain::SetCurrentDiffImage(int idx) {
    JSoundMgr::Instance()->PlayButtonClick();
    CurrentDiffIdx = JDungeonData::Instance->CurDiff = idx;
    TextTransDiffLevel->SetText(OrvikTrans::Str(idx == Normal ? "보통" : idx == Hard ? "어려움" : "지옥"));
    ToggleDiffs->SetCurIdx(idx - 1);
}

// A saved run takes precedence over cleared chapters, so a player with both sees the run's
// chapter. With neither, progress is empty and its line is hidden. The second half renews the dots
// and locks through SetUIButtonEnable and the two check marks, so callers need not call those as
// well.
void UI_LobbyMain::SetStartButtonText() {
    const JDungeonData& run = *JDungeonData::Instance;
    const int cleared = JUser::Instance->MaxStageCurByDiff();
    const std::string progress = run.HasSaveData() ? OrvikTrans::Str("{0} 챕터 진행 중", run.CurChapter())
                                 : cleared >= 1    ? OrvikTrans::Str("{0} 챕터까지 클리어", cleared)
                                                   : "";
    ButtonStart->Object().SetActive(true);
    TextTransStart->SetText(OrvikTrans::Str(run.HasSaveData() ? "이어하기" : "시작하기"));
    TextTransPlaying->SetText(progress);
    TextTransPlaying->Object().SetActive(!progress.empty());

    ObjNewMail->SetActive(JMailData::Instance->HasNewMail());
    ObjNewEquip->SetActive(JEquipmentData::Instance->HasNewEquipment());
    SetUIButtonEnable();
    RefreshShopCheckMark();
    RefreshLumenPassCheckMark();
    EventHandler->Refresh();
}

// Works out locks and visibility anew on each call instead of tracking changes. Without quest data
// only the equipment button is settled, and the rest keeps its last state.
void UI_LobbyMain::SetUIButtonEnable() {
    ObjEquipLock->SetActive(false);
    ButtonEquip->Interactable = true;
    if (!JEventData::Instance) return;
    const JUser& user = *JUser::Instance;
    const bool hasSkills = IsQuestChecked(SkillsCheck);
    ObjSkillLock->SetActive(!hasSkills);
    // Sub skills never combined mark the button, locked or not.
    ObjNewSkill->SetActive((hasSkills && !user.CheckMenuNotification(MenuNotificationType::SKILL)) ||
                           !JOption::Instance->Option.IsFirstSubSkillConbine);

    const bool hasCleared = user.MaxStage_Normal > 0;
    ButtonLumenPass->Object().SetActive(hasCleared);
    ObjTextLumenPassAll->SetActive(hasCleared);
    EventHandler->ButtonMenubar->Object().SetActive(hasCleared);
    EventHandler->TextTransMenu->Object().SetActive(hasCleared);
    EventHandler->ButtonLimitedEvent->Object().Parent()->SetActive(hasCleared);

    const bool hasModes = IsAbyssOpened();
    ObjNewContent->SetActive(HasUnseenMode());
    ObjModeSelectLock->SetActive(!hasModes);
    ButtonModeSelect->Object().SetActive(hasModes);
    TextTransAdventure->Object().SetActive(hasModes);
    ObjEventOpen->SetActive(LimitedEventData::IsRunning(LimitedEvent::miracle_dungeon));
    // The boss battles' screen comes with the first kind of boss battle.
    ButtonBossBattle->Object().SetActive(BossBattleData::Instance && BossBattleData::Instance->IsEliteOpened());
}

void UI_LobbyMain::RefreshShopCheckMark() {
    ObjCheckShop->SetActive(HasFreeChest() || HasFeaturedOffer());
}

// Asks pages 0 to 2 in turn and stops at the first with a reward, as one is enough for the dot.
void UI_LobbyMain::RefreshLumenPassCheckMark() {
    bool hasReward = false;
    for (int page = 0; page < PassPages && !hasReward; ++page)
        hasReward = LumenPassData::Instance->HasGetReward(page, 0);
    ObjLumenPass->SetActive(hasReward);
}

// Switches the lobby's parts and not this object itself, because screens opened over the lobby are
// children of this object and would vanish with it.
void UI_LobbyMain::SetActiveLobby(bool active) {
    UI_Lobby::Instance->Object().SetActive(active);
    EventHandler->Object().SetActive(active);
    for (const Ref<SceneObject>& group : {TransformBottomObjs, TransformBottomTxts, TransformTopObjs})
        group->SetActive(active);
    TransformTopTxts->SetActive(active && JUser::Instance->IsCostumeOpen());
    if (active) {
        // Whatever is shown again starts on its first clip, which is that of the normal difficulty.
        const int diff = JDungeonData::Instance->CurDiff;
        UI_Lobby::Instance->SetLobbyAnimation(diff);
        UI_Lobby::Instance->SetCardAnimation(diff);
        SetStartButtonAnim(true);
    }
    SetLumenPassAnim(LumenPassData::Instance->IsPremium);
    SetStartButtonText();
    if (!active) DismissToast();
}

// Takes away input while everything stays visible. SetUIButtonEnable makes ButtonEquip
// interactable again, so a refresh between blocking and freeing lets that one button through.
void UI_LobbyMain::SetLobbyAllButtonInteractable(bool active) {
    for (const Ref<Button>& button : {ButtonStart, ButtonDiff, ButtonShop, ButtonEquip, ButtonSkill, ButtonMail,
                                      ButtonLumenPass, ButtonHelp, ButtonModeSelect})
        button->Interactable = active;
    EventHandler->SetLobbyAllButtonInteractable(active);
    UI_TopBar::Instance->SetLobbyAllButtonInteractable(active);
    if (!active) DismissToast();
}

void UI_LobbyMain::SetStartButtonAnim(bool idle) {
    const char* diff = UI_Lobby::DifficultyName(JDungeonData::Instance->CurDiff);
    AnimStartButton->Play(Format("start_{0}_{1}", diff, idle ? "idle" : "start"));
}

// For an owned pass the clip is started and stopped at once, so the button does not keep moving.
void UI_LobbyMain::SetLumenPassAnim(bool isBuy) {
    AnimLumenPassButton->Play("animation");
    if (isBuy) AnimLumenPassButton->Stop();
}

void UI_LobbyMain::SetSelectModeAnim(bool idle) {
    AnimInfiniteButton->Play(idle ? "infinite_idle" : "infinite_start");
}

void UI_LobbyMain::StepBehindScreen(bool showBuyButtons) {
    UI_TopBar::SetSimpleModeAndLastSibling(true, showBuyButtons);
    SetActiveLobby(false);
}

// Quest progress may have changed while the screen was open, so the fingers are chosen again, by
// SetTutorial and, for the abyss quest, by InitButtonCallbackDungeon.
void UI_LobbyMain::ReturnFromScreen() {
    UI_TopBar::SetSimpleModeAndLastSibling(false);
    SetActiveLobby(true);
    SetTutorial();
    InitButtonCallbackDungeon();
}

// Meant for screens that cover the lobby; the mailbox calls Show alone and leaves the lobby active
// behind it.
void UI_LobbyMain::OpenScreen(const Ref<SceneObject>& res, bool showBuyButtons) {
    Show(res, Object());
    StepBehindScreen(showBuyButtons);
}

Ref<SceneObject> UI_LobbyMain::ShowSkills() {
    // Looked up before Show, for afterwards a screen just made would be found as well and turned
    // back needlessly.
    const Ref<UI_TotalSkills> existing = Object().FindInChildren<UI_TotalSkills>(Search::All);
    const Ref<SceneObject> screen = Show(ResTotalSkill, Object());
    if (existing) existing->OpenTotalSkill();
    return screen;
}

// OpenScreen is not used here because a skills screen made earlier also has to be turned back,
// which ShowSkills does.
void UI_LobbyMain::OnSkillPressed() {
    if (IsQuestChecked(SkillsCheck)) {
        ShowSkills();
        StepBehindScreen();
    } else {
        JPopupMgr::Instance->MakePopup("lock_skill", true, WhySkillsAreLocked(), false);
    }
}

void UI_LobbyMain::OnModeSelectPressed() {
    // The lock message needs abyss data that says closed; without any data the page opens.
    if (!AbyssData::Instance || AbyssData::Instance->IsOpened()) {
        StartRoutine(EnterModeSelect());
        return;
    }
    JPopupMgr::Instance->MakePopup("lock_mode_select", true,
                                   OrvikTrans::Str("{0}챕터 클리어 시 해금", AbyssData::UnlockAbyssNormalChapter),
                                   false);
}

// Whether the page is new must be settled before Show, since afterwards it is found either way.
// Init runs only for a page just made; the caller gets null if the template lacks the component.
Ref<UI_PageModeSelect> UI_LobbyMain::OpenPageModeSelect() {
    const bool isNew = !Object().FindInChildren<UI_PageModeSelect>(Search::All);
    const Ref<UI_PageModeSelect> page =
        Show(Templates::Load(PathModeSelect), Object())->GetComponent<UI_PageModeSelect>();
    if (page && isNew) page->Init();
    StepBehindScreen();
    JSoundMgr::Instance()->PlayBGMByScene(false);
    EventHandler->Init();
    InitUIOpen();
    return page;
}

// Made once and shown again later; its main tab leads to the other tabs.
Ref<UI_BossBattle> UI_LobbyMain::OpenBossBattle() {
    const bool isNew = !Object().FindInChildren<UI_BossBattle>(Search::All);
    const Ref<UI_BossBattle> host = Show(ResBossBattle, Object())->GetComponent<UI_BossBattle>();
    if (host && isNew) host->Init();
    StepBehindScreen();
    return host;
}

// Keeps chapter screens by difficulty. Once Normal and Hard have both been opened there are two,
// and going back to Normal shows the first again instead of making a third. The match relies on
// DiffIdx naming the difficulty a screen was made for.
void UI_LobbyMain::OpenChapterUI() {
    for (const Ref<UI_Chapter>& chapters : Object().FindAllInChildren<UI_Chapter>(Search::All)) {
        if (chapters->DiffIdx != JDungeonData::Instance->CurDiff) continue;
        chapters->Object().SetActive(true);
        chapters->Object().SetAsLastSibling();
        return;
    }
    if (const Ref<UI_Chapter> chapters = Instantiate(ResChapter, Object())->GetComponent<UI_Chapter>())
        chapters->Init(false);
    JDungeonData::Instance->DiffChanged = false;
}

// Hangs from the front root, not from the lobby. Init runs on each call, also for a screen made
// earlier, because the item flag and the reward index belong to this one opening.
Ref<SceneObject> UI_LobbyMain::OpenCostumeSelect(bool isGetItem, int rewardIdx) {
    const Ref<SceneObject> screen = Show(ResCostumeSelect, UI_RootFront::Root);
    if (const Ref<UI_CostumeSelect> select = screen->GetComponent<UI_CostumeSelect>())
        select->Init(isGetItem, rewardIdx);
    return screen;
}

void UI_LobbyMain::OpenHelp() {
    Show(ResPopupLobbyInfo, UI_RootFront::Root)->GetComponent<UI_LobbyInfo>()->Init(InfoIndex::EQUIPMENT);
}

// Leaves the lobby showing. A shop already found under the resource's name is left alone, so
// calling this twice does not bring it forward again.
void UI_LobbyMain::CreateUIShop() {
    if (!Object().Find(ResShop->Name)) Show(ResShop, Object());
}

// Climbs four parents up from the button. If the chain ends sooner, ancestor becomes null, the
// loop stops and the finger stays where it is.
void UI_LobbyMain::test() {
    constexpr int Generations = 4;
    Ref<SceneObject> ancestor = ButtonEquip->Object();
    for (int i = 0; i < Generations && ancestor; ++i)
        ancestor = ancestor->Parent();
    if (ancestor && HelpMgr::Instance && HelpMgr::Instance->TutorialFinger)
        HelpMgr::Instance->TutorialFinger->SetParent(ancestor);
}

// StartPopupQueue returns before its own Init when a tutorial begins, so the event view is set up
// here instead.
void UI_LobbyMain::EndTutorial() {
    EventHandler->Init();
}
