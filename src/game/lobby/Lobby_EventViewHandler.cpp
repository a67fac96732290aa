/*
 * Drives the lobby's menu: the folding bar, the notification dots, the offers at the side and the
 * beginner quest line. Refresh recalculates all of these from the player's data and the server
 * clock, and RefreshInLobby lets other code ask for it through the shared instance. Init refreshes
 * first, then wires the buttons, which mostly open screens over the lobby. Screens that change
 * what the dots show are followed until they close. IsOpenMenu ties the bar's button to its state
 * and says what the next press will do.
 */
#include "game/lobby/Lobby_EventViewHandler.h"

#include "base/files/Settings.h"
#include "base/text/Format.h"
#include "engine/scene/Reflect.h"
#include "engine/templates/Templates.h"
#include "engine/widgets/Widgets.h"
#include "game/ads/JAdMob.h"
#include "game/backend/JMaintenanceData.h"
#include "game/framework/JServerTime.h"
#include "game/framework/data/Tables.h"
#include "game/framework/scenes/JPreloader.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/help/HelpMgr.h"
#include "game/help/UI_SpeechWindow.h"
#include "game/lobby/LobbyScreens.h"
#include "game/lobby/UI_LobbyMain.h"
#include "game/player/events/JEventData.h"
#include "game/player/events/LimitedEventData.h"
#include "game/player/events/Quests.h"
#include "game/player/modes/BossBattleData.h"
#include "game/player/profile/JUser.h"
#include "game/shop/FlowTimeDataMgr.h"
#include "game/shop/ads/PackagePromotions.h"
#include "game/shop/ads/UI_PackageAds.h"
#include "game/social/quests/UI_Quest.h"
#include "game/store/JPurchase.h"
#include "game/ui/Parts.h"
#include "game/ui/UI_BackKey.h"
#include "game/ui/UI_Root.h"
#include "game/ui/UI_RootFront.h"
#include "game/ui/popups/JPopupMgr.h"
#include "game/ui/popups/help/JPopup_Help.h"
#include "game/ui/topbar/UI_TopBar.h"
#include "rules/events/BeginnerQuests.h"
#include "rules/items/ShopIds.h"

COMPONENT(Lobby_EventViewHandler, Component, ObjMenubar, ObjOutMenu, ObjQuestTutoPos, ObjNewbieQuest, ButtonMenubar,
          ButtonCafe, ButtonDiscord, ButtonTwitter, ButtonCostume, ButtonLab, ButtonPet, ButtonWarehouse,
          ButtonBossShop, ButtonAutoReward, ButtonLimitedEvent, ButtonQuest, ButtonEventDungeon, ButtonVoteEvent,
          ButtonWelcomeGacha, ButtonPackageMonthly, ButtonPackage, ButtonLinkGameCenter, ObjLockPet, ObjLockCostume,
          ObjLockBossShop, ObjLockWarehouse, ObjLockLab, ObjCheckLimitedEvent, ObjCheckAutoReward, ObjCheckQuest,
          ObjCheckPet, ObjCheckCostume, ObjCheckBossShop, ObjCheckWarehouse, ObjCheckLab, ObjCheckCommu, ObjCheckMenu,
          TextNewbieQuest, TextFreeGacha, TextFreeGachaRemainTime, TextPackageLimitTime, TextPackageMonthly,
          TextTransMenu, TextTransQuest, TextTransEvnet, TextTransLab, TextTransCostume, TextTransPet,
          TextTransBossShop, TextTransWarehouse, TextTransCommu, TextTransLinkGameCenter, ResQuest, ResAutoReward,
          ResLimitedEvent, ResCostume, ResWarehouse, ResPet, PathWelcomeGacha, PathLab, PathBossShop,
          OPTIONAL(SideColumn), OPTIONAL(SideColumnMore))

using namespace LobbyScreens;

namespace {

// The first two are intervals in the unit of JServerTime, while the limit below counts whole
// hours; RefreshDots converts before comparing with it.
constexpr int64_t COOLTIME_AUTO_REWARD = 4 * JServerTime::ONE_HOUR;
constexpr int64_t COOLTIME_AUTO_AD_REWARD = 8 * JServerTime::ONE_HOUR;
constexpr int MAX_AUTO_REWARD_TIME = 48; // hours
constexpr int QuestRewardGuide = 2;

void OpenOverLobby(const Ref<SceneObject>& res) {
    Show(res, UI_Root::Root);
    UI_LobbyMain::Instance->StepBehindScreen();
}

// Each source is translated on its own and every one ends in a line break, the last included.
std::string Lines(std::initializer_list<const char*> sources) {
    std::string text;
    for (const char* source : sources)
        text += OrvikTrans::Str(source) + "\n";
    return text;
}

void ExplainChristmasEvent() {
    const Ref<JPopup_Help> help = JPopupMgr::Instance->MakeHelpPopup("sub_skill_help", false);
    help->TextTitle->SetText(OrvikTrans::Str("크리스마스 이벤트"));
    help->SetContent_1(OrvikTrans::Str("크리스마스 대소동!"));
    help->SetContent_2(Lines({"- 외부에서 흘러들어온 기운으로 인해 새로운 공간이 나타났습니다.",
                              "- 해당 던전은 마력이 불안정하여 하루에 <color=#FFC000>5회</color>만 입장 가능합니다.",
                              "- 아린이 <color=#FFC000>산타 복장</color>을 입고 해당 던전을 조사합니다."}));
    help->SetContent_3(OrvikTrans::Str("보상"));
    help->SetContent_4(
        Lines({"- 다량의 골드와 마법석을 획득할 수 있습니다.", "- 보너스 스테이지 클리어 시, 보석을 획득합니다."}));
    help->SetContent_5(OrvikTrans::Str("오픈 기간"));
}

} // namespace

// The unfolded bar folds on the back key before the lobby asks whether to quit.
void Lobby_EventViewHandler::OnCreate() {
    Singleton::OnCreate();
    UI_BackKey::Attach(*ObjMenubar, "lobby_menubar", ButtonMenubar);
}

void Lobby_EventViewHandler::OnShow() {
    ObjMenubar->SetActive(false);
    ObjOutMenu->SetActive(true);
    // True while the bar is folded: the flag tells ToggleMenu that the next press unfolds it. It
    // has to be reset together with the two objects above, or the first press would do nothing
    // visible.
    IsOpenMenu = true;
}

// The welcome gacha's countdown to its next free draw.
void Lobby_EventViewHandler::OnUpdate() {
    const Ref<FlowTimeDataMgr> timer = FlowTimeDataMgr::Instance;
    if (!JUser::Instance || !JUser::Instance->GetIsShowWelcomeGacha() || !JServerTime::Instance || !timer) return;
    // Nothing left to wait for, so the next free draw is ready and the minutes are not worked out.
    if (timer->RemainAt < 1) {
        TextFreeGachaRemainTime->SetText(OrvikTrans::Str("완료"));
        return;
    }
    constexpr int64_t OneMinute = 60'000;
    // Keeps the minutes within the hour, and the text adds one so that a started minute counts:
    // 150,000 ms gives 2 and shows 3, 30,000 ms gives 0 and shows 1. The text therefore never
    // reads 0 while time is left.
    const int64_t minutes = timer->RemainAt / OneMinute % 60;
    TextFreeGachaRemainTime->SetText(OrvikTrans::Str("{0}분 남음", minutes + 1));
    TextFreeGachaRemainTime->Object().SetActive(true);
}

void Lobby_EventViewHandler::Init() {
    IsOpenMenu = true;
    Refresh();
    InitCallback();
    IsFirstOpenPromotion = true;
    FirstOpenPromotion();
}

void Lobby_EventViewHandler::InitTransText() {
    Ui::SetCaptions({{TextFreeGacha, "100회 뽑기"},
                     {TextTransBossShop, "보스전 상점"},
                     {TextTransCommu, "커뮤니티"},
                     {TextTransCostume, "코스튬"},
                     {TextTransEvnet, "이벤트"},
                     {TextTransLab, "연구실"},
                     {TextTransPet, "소환수"},
                     {TextTransQuest, "퀘스트"},
                     {TextTransWarehouse, "재료 창고"},
                     {TextTransMenu, "메뉴"},
                     {TextTransLinkGameCenter, "계정 연동"}});
}

void Lobby_EventViewHandler::Refresh() {
    // The steps below use the clock and the user without testing them again, so nothing is drawn
    // until both exist.
    if (!JServerTime::Instance || !JUser::Instance) return;
    InitLockState();
    RefreshDots();
    RefreshOffers();
    RefreshNewbieQuest();
}

void Lobby_EventViewHandler::RefreshInLobby() {
    if (Instance) Instance->Refresh();
}

// Only the boss shop can be locked here; the other four locks are always hidden. OpenBossShop
// tests the same condition, so the lock and the press agree.
void Lobby_EventViewHandler::InitLockState() {
    for (const Ref<SceneObject>& lock : {ObjLockPet, ObjLockLab, ObjLockCostume, ObjLockWarehouse})
        lock->SetActive(false);
    ObjLockBossShop->SetActive(!BossBattleData::Instance->IsEliteOpened());
}

void Lobby_EventViewHandler::RefreshDots() {
    const JUser& user = *JUser::Instance;
    const int64_t now = JServerTime::Instance->Now();
    // Also feeds the reward button's dot and the menu's dot below, so changing this interval moves
    // all three.
    const bool lab = now - user.AutoRewardedAt >= COOLTIME_AUTO_REWARD;
    // The pet and costume dots need two things: the quest check that opens the menu has passed,
    // and its notification is not yet recorded for the user.
    const bool pet = !user.CheckMenuNotification(MenuNotificationType::PET) && IsQuestChecked(PetsCheck);
    const bool costume = !user.CheckMenuNotification(MenuNotificationType::COSTUME) && IsQuestChecked(SkillsCheck);
    // The division drops part hours: 47 hours 59 minutes counts as 47 and is not full, 48 hours
    // is.
    IsFullAutoReward = (now - user.AutoRewardedAt) / JServerTime::ONE_HOUR >= MAX_AUTO_REWARD_TIME;

    // Either timer is enough. With the reward taken 3 hours ago and the ad reward 9 hours ago,
    // this dot shows while the lab's does not.
    ObjCheckAutoReward->SetActive(lab || now - user.AutoRewardedAdAt >= COOLTIME_AUTO_AD_REWARD);
    ObjCheckLimitedEvent->SetActive(IsEnableLimitedEvent());
    ObjCheckQuest->SetActive(Quests::HasTakableQuest(true, false, true));
    ObjCheckPet->SetActive(pet);
    ObjCheckLab->SetActive(lab);
    ObjCheckCostume->SetActive(costume);
    // Sums up the dots of the pet, lab and costume buttons, so one mark on the menu stands for all
    // three.
    ObjCheckMenu->SetActive(pet || lab || costume);
    // Nothing here ever lights these, so they are switched off at each refresh.
    for (const Ref<SceneObject>& dot : {ObjCheckWarehouse, ObjCheckBossShop, ObjCheckCommu})
        dot->SetActive(false);
}

void Lobby_EventViewHandler::RefreshOffers() {
    const bool isKorean = OrvikTrans::Language == "ko", isJapanese = OrvikTrans::Language == "ja";
    // Exactly one of the three community buttons shows: the cafe for Korean, Twitter for Japanese,
    // Discord for any other language.
    ButtonCafe->Object().SetActive(isKorean);
    ButtonTwitter->Object().SetActive(isJapanese);
    ButtonDiscord->Object().SetActive(!isKorean && !isJapanese);
    // Needs the Korean language, a date that has not passed and maintenance data that does not
    // block coupons. Without maintenance data the button stays hidden.
    ButtonVoteEvent->Object().SetActive(isKorean && JServerTime::IsEnableToDDay(VoteEvent_dDay) &&
                                        JMaintenanceData::Instance && !JMaintenanceData::Instance->BlockAOSCoupon);
    ButtonWelcomeGacha->Object().SetActive(JUser::Instance->GetIsShowWelcomeGacha());
    ButtonLinkGameCenter->Object().SetActive(false);

    JPurchase& purchases = *JPurchase::Instance;
    // Both package buttons wait for the same quest check that opens skills and costumes. The
    // welcome package also has to be on offer.
    const bool hasPackages = IsQuestChecked(SkillsCheck);
    ButtonPackage->Object().SetActive(hasPackages && purchases.IsEnablePackageCategory("welcome"));
    ButtonPackageMonthly->Object().SetActive(hasPackages);
    // "00:00:00" while the offer has no time limit of its own.
    TextPackageLimitTime->SetText(purchases.GetPackageRemainTimeStr(ToText(ShopIds::StarterPackage)));
    TextPackageMonthly->SetText(OrvikTrans::Str(purchases.IsSubscribingPremium ? "활성화" : "월정액"));
    // Comes last because it counts the visible buttons, and the lines above decide which those
    // are.
    ArrangeSideButtons();
}

void Lobby_EventViewHandler::ArrangeSideButtons() {
    constexpr int FitsAboveChat = 4;
    if (!SideColumn || !SideColumnMore) return;
    // The list is read once, before any button has moved. Reading the column again later would
    // miss those already in the second one and lose the original order.
    if (sideButtons.empty()) sideButtons = SideColumn->Children();
    int shown = 0;
    for (const Ref<SceneObject>& button : sideButtons) {
        // Hidden buttons stay in the first column and are not counted, as the count rises only for
        // active ones. With six buttons and the third hidden, the first, second, fourth and fifth
        // fill the four places and the sixth moves over.
        const bool second = button->IsActiveSelf() && shown++ >= FitsAboveChat;
        const Ref<SceneObject>& column = second ? SideColumnMore : SideColumn;
        if (button->Parent() != column) button->SetParent(column, Keep::LocalPlacement);
        // Done for every button in list order, so both columns keep the original order even after
        // a button has come back from the other one.
        button->SetAsLastSibling();
    }
}

// A quest number below 1 means there is no beginner quest to show. A finished quest changes colour
// and gets a suffix; only a finished one that is also guided brings the finger.
void Lobby_EventViewHandler::RefreshNewbieQuest() {
    const int qid = Quests::GetCurrentNewbieQid();
    ObjNewbieQuest->SetActive(qid >= 1);
    if (qid < 1) return;
    const bool isDone = Quests::IsTakeable(qid);
    TextNewbieQuest->Color = isDone ? Color{0, 1, 1, 1} : Color{1, 1, 1, 1};
    TextNewbieQuest->SetText(isDone ? OrvikTrans::Str("{0}(완료)", Quests::GetQuestTitle(qid))
                                    : Quests::GetQuestTitle(qid));
    if (!isDone || !BeginnerQuests::IsGuided(qid) || !HelpMgr::Instance) return;
    // No finger and no guide towards a quest screen that only says it is not there yet.
    if (!ResQuest || !ResQuest->GetComponent<UI_Quest>()) return;
    HelpMgr::Instance->SetTutorialFinger(ObjQuestTutoPos, FingerScale);
    // The spoken guide belongs to the first guided quest reward alone; the other guided quests get
    // just the finger.
    if (qid == BeginnerQuests::FirstFloor) HelpMgr::Instance->StartHelp(QuestRewardGuide, UI_Root::Root, {}, true);
}

// One thing to collect is enough, so it stops at the first hit. Attendance is asked before the
// limited events, and an event counts only while it is running.
bool Lobby_EventViewHandler::IsEnableLimitedEvent() {
    const JEventData& attendance = *JEventData::Instance;
    if (attendance.IsEnableToShowNewUserEvent(true) || attendance.IsEnableToShowAttendance()) return true;
    for (LimitedEvent event : EnumValues<LimitedEvent>())
        if (LimitedEventData::IsRunning(event) && LimitedEventData::Instance->HasGetReward(event)) return true;
    return false;
}

// Opens once the current quest lies beyond the first days, or when the number is 0, meaning no
// beginner quest is current. Quests 1 to LastOfFirstDays keep it closed.
bool Lobby_EventViewHandler::IsOpenAttendence() {
    const int qid = Quests::GetCurrentNewbieQid();
    return qid > BeginnerQuests::LastOfFirstDays || qid == 0;
}

void Lobby_EventViewHandler::InitCallback() {
    WireWithClick(ButtonMenubar, {this, [this] { ToggleMenu(); }});
    Wire(ButtonAutoReward, {this, [this] {
                                const Ref<SceneObject> income = Show(ResAutoReward, UI_Root::Root);
                                // Moves the screen one place back among its siblings, so the one
                                // that was just before it ends up after it. Index 3 becomes 2, and
                                // 0 stays 0.
                                income->SetSiblingIndex(std::max(income->SiblingIndex() - 1, 0));
                                FollowClose(income, &Lobby_EventViewHandler::OnAutoRewardClosed);
                            }});
    WireWithClick(ButtonLimitedEvent, {this, [this] {
                                           FollowClose(Show(ResLimitedEvent, UI_Root::Root),
                                                       &Lobby_EventViewHandler::OnLimitedEventClosed);
                                           UI_LobbyMain::Instance->SetActiveLobby(false);
                                       }});
    WireWithClick(ButtonQuest, {this, [this] { OpenQuests(); }});
    // The button is hidden but still wired, so showing it again is enough to bring the explanation
    // back.
    ButtonEventDungeon->Object().SetActive(false);
    Wire(ButtonEventDungeon, &ExplainChristmasEvent);

    // The address is read from the settings at the press, not when the button is wired. The two
    // buttons below work the same way.
    Wire(ButtonCafe, [] { JPopupMgr::OpenPage(Settings::Text("support.community_url_ko")); });
    Wire(ButtonTwitter, [] { JPopupMgr::OpenPage(Settings::Text("support.community_url_ja")); });
    Wire(ButtonDiscord, [] { JPopupMgr::OpenPage(Settings::Text("support.community_url")); });
    Wire(ButtonVoteEvent, {this, [this] { OpenVoteEncourageUI(); }});
    WireWithClick(ButtonWelcomeGacha, {this, [this] { Show(Templates::Load(PathWelcomeGacha), UI_Root::Root); }});
    WireWithClick(ButtonPackage,
                  [] { PackagePromotions::ShowPackagePromotion(Tables::FindCidByShopCategory("welcome"), false, {}); });
    WireWithClick(ButtonPackageMonthly, {this, [this] { OpenMonthlyPackage(); }});

    WireWithClick(ButtonCostume, {this, [this] { OpenOverLobby(ResCostume); }});
    WireWithClick(ButtonLab, {this, [this] { OpenLab(); }});
    WireWithClick(ButtonPet, {this, [this] { OpenOverLobby(ResPet); }});
    WireWithClick(ButtonBossShop, {this, [this] { OpenBossShop(); }});
    Wire(ButtonWarehouse, {this, [this] { OpenOverLobby(ResWarehouse); }});
}

// Buttons not listed, the menu bar's own among them, keep their state. A new button that should be
// blocked along with the rest has to be added here.
void Lobby_EventViewHandler::SetLobbyAllButtonInteractable(bool active) {
    for (const Ref<Button>& button :
         {ButtonAutoReward, ButtonLimitedEvent, ButtonQuest, ButtonCafe, ButtonDiscord, ButtonEventDungeon,
          ButtonTwitter, ButtonCostume, ButtonLab, ButtonPet, ButtonBossShop, ButtonWarehouse, ButtonPackageMonthly})
        button->Interactable = active;
}

// The flag turns over only at the end, so throughout the method true means this press is unfolding
// the bar.
void Lobby_EventViewHandler::ToggleMenu() {
    ObjMenubar->SetActive(IsOpenMenu);
    ObjOutMenu->SetActive(!IsOpenMenu);
    const Ref<HelpMgr> help = HelpMgr::Instance;
    // Runs once, at the first unfolding while the pet tutorial is waiting; clearing the flag sends
    // later presses to the other branch.
    if (help && IsOpenMenu && IsPetTutorial) {
        help->SetTutorialFinger(ButtonPet->Object(), FingerScale);
        // Has to follow SetTutorialFinger: AttachFingerLater notes where the finger is now and
        // moves it later only if it is still there.
        AttachFingerLater(ButtonMenubar->Object());
        IsPetTutorial = false;
    } else if (help) {
        // Folding or unfolding moves the controls a finger may point at, so fingers are removed
        // and the lobby sets its tutorial up afresh.
        help->RemoveFingers();
        UI_LobbyMain::Instance->SetTutorial();
    }
    IsOpenMenu = !IsOpenMenu;
}

void Lobby_EventViewHandler::OpenQuests() {
    if (const Ref<UI_SpeechWindow> guide = UI_SpeechWindow::Instance; guide && guide->TutorialEndCallback) {
        // Copied before the call, so the callback stays whole even if ending the guide clears the
        // member or removes its window.
        const Action<> endGuide = guide->TutorialEndCallback;
        endGuide();
    }
    const Ref<SceneObject> screen = Show(ResQuest, UI_Root::Root);
    const Ref<UI_Quest> quests = screen->GetComponent<UI_Quest>();
    // The screen may come without a UI_Quest, and then there is nothing to set up.
    if (!quests) return;
    quests->IsLobbyPopup = true;
    // The screen is made once and shown again, so the handler is added only the first time;
    // otherwise each opening would add another Refresh. The flag is set only when there is a close
    // button to follow.
    if (quests->ButtonClose && !std::exchange(isQuestCloseFollowed, true))
        quests->ButtonClose->OnClick.Add({this, [this] { Refresh(); }});
}

void Lobby_EventViewHandler::OpenLab() {
    OpenOverLobby(Templates::Load(PathLab));
}

void Lobby_EventViewHandler::OpenBossShop() {
    // The button stays pressable while the shop is locked, and this test then leads to the popup
    // that names the chapter to clear.
    if (BossBattleData::Instance && BossBattleData::Instance->IsEliteOpened()) {
        OpenOverLobby(Templates::Load(PathBossShop));
        UI_TopBar::SetBossPointObj(true);
        return;
    }
    JPopupMgr::Instance->MakePopup(
        "lock_boss_shop", true,
        OrvikTrans::Str("어려움 {0}챕터 클리어 시 해금", BossBattleData::UnlockEliteHardChapter), false);
}

void Lobby_EventViewHandler::OpenMonthlyPackage() {
    constexpr const char* Path = "UI/Popup/Modules/ui_packagePromotion";
    const Ref<UI_PackageAds> offer = JPreloader::Instance->InstantiateTemp<UI_PackageAds>(Path, UI_RootFront::Root);
    if (offer)
        offer->StartPromotion(Tables::FindCidByShopCategory("monthly"), {this, [this] {
                                                                             // The promotion can end after the lobby has gone, so
                                                                             // the shared instance is tested before refreshing.
                                                                             if (Instance) Refresh();
                                                                         }});
}
