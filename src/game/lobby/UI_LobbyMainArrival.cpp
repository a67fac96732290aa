/*
 * Settles what the player meets on arriving in the lobby: a page to return to, a row of popups, or
 * a tutorial finger. ReopenLastPage reads requests left in the shared data objects, and when none
 * is due StartPopupQueue fills ActionQueue, whose entries run one at a time through OnAction. The
 * unlock popup and the promotions call OnAction again when they are done, which brings up the next
 * entry. SetTutorial and InitButtonCallbackDungeon place the fingers by the current beginner
 * quest.
 */
#include "game/lobby/UI_LobbyMain.h"

#include "base/NotBuilt.h"
#include "base/text/Format.h"
#include "engine/templates/Templates.h"
#include "engine/widgets/Widgets.h"
#include "game/framework/BookingMgr.h"
#include "game/framework/JConfig.h"
#include "game/framework/JServerTime.h"
#include "game/framework/data/Tables.h"
#include "game/framework/sound/JSoundMgr.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/growth/skills/UI_TotalSkills.h"
#include "game/help/HelpMgr.h"
#include "game/lobby/LobbyScreens.h"
#include "game/lobby/Lobby_EventViewHandler.h"
#include "game/lobby/help/TutorialMgr.h"
#include "game/lobby/help/UI_UnlockContent.h"
#include "game/modes/select/UI_PageModeSelect.h"
#include "game/player/events/JEventData.h"
#include "game/player/events/Quests.h"
#include "game/player/modes/AbyssData.h"
#include "game/player/modes/BossBattleData.h"
#include "game/player/modes/chapter/JDungeonData.h"
#include "game/player/modes/endless/DodgeData.h"
#include "game/player/modes/endless/InfiniteData.h"
#include "game/player/options/JOption.h"
#include "game/player/profile/JUser.h"
#include "game/shop/FlowTimeDataMgr.h"
#include "game/shop/ads/PackagePromotions.h"
#include "game/ui/IAReview.h"
#include "game/ui/UI_Root.h"
#include "game/ui/popups/JPopupMgr.h"
#include "game/ui/popups/help/JPopup_HelpWothTime.h"
#include "game/ui/topbar/UI_TopBar.h"
#include "rules/events/BeginnerQuests.h"

#include <algorithm>

using namespace LobbyScreens;

namespace {

constexpr const char* RefundAlarm = "ssp";
constexpr int FirstTutorial = 1;
constexpr int ModeFinger = 1;

// The flags of newly opened modes, in the order of their announcement, with the unlock popup's number for each.
constexpr std::pair<bool JDungeonData::*, int> Unlocks[] = {{&JDungeonData::IsHardOpen, 0},
                                                            {&JDungeonData::IsHellOpen, 1},
                                                            {&JDungeonData::IsInfiniteOpen, 2},
                                                            {&JDungeonData::IsAbyssOpen, 3},
                                                            {&JDungeonData::IsBossBattleEliteOpen, 4},
                                                            {&JDungeonData::IsBossBattleDoubleOpen, 6},
                                                            {&JDungeonData::IsBossBattleWorldOpen, 5}};
constexpr int NoUnlock = 7;

// Hands out the first set flag in table order and clears it, so that it is not announced twice.
// With Hell and the abyss newly open, successive calls give 1, 3 and then 7 for nothing left.
int TakeNextUnlock() {
    for (const auto& [flag, content] : Unlocks)
        if (std::exchange((*JDungeonData::Instance).*flag, false)) return content;
    return NoUnlock;
}

// The gold is points * (points - 1) * 1500: 4 points give 4 * 3 * 1500 = 18000, while 0 or 1 point
// gives none. The product is formed in 64 bits.
void ShowRefundNotice() {
    constexpr int64_t GoldPerStep = 1500;
    const int64_t points = JEventData::Instance->Alrams.GetOr(RefundAlarm);
    const Ref<JPopup_HelpWothTime> notice =
        JPopupMgr::Instance->MakeCustomPopup("UI/Popup/popup_flexible_timenotify", "timenotify", false, "timenotify")
            ->GetComponent<JPopup_HelpWothTime>();
    notice->WaitTime = 5;
    notice->ButtonYes->Object().SetActive(false);
    notice->SetContent_1("<size=36>" + OrvikTrans::Str("알림!") + "</size>");
    notice->SetContent_2(OrvikTrans::Str("서브 스킬 개편 업데이트로 레벨업에 사용된 모든 재화가 반환됩니다."));
    notice->TextSpValue->SetText(ToText(points));
    notice->TextGoldValue->SetText(ToText(points * (points - 1) * GoldPerStep, "N0"));
    // The mark goes when this listener runs, not when the notice appears; until then a later
    // arrival can queue the notice again.
    notice->AddListenerYesButton([] { JEventData::Instance->Alrams.erase(RefundAlarm); });
}

void AskForReview() {
    OrvikUtils::IAReview::SetNeedToOpenReviewPopup(JEventData::Instance->GetQuestValue("lwc"));
    OrvikUtils::IAReview::StartReview(UI_Root::Instance);
}

// The two guides exclude each other through isFirstVisit, and each asks for one exact floor.
// Otherwise the quest gets only the finger that SetTutorial sets.
void StartChapterGuide(int quest) {
    const int floor = JDungeonData::Instance->CurFloor();
    const bool isFirstVisit = JConfig::Instance->TitleToLobbyFirst;
    if (isFirstVisit && quest == BeginnerQuests::FirstChapter && floor == 4) HelpMgr::Instance->StartHelp(8, false, {});
    if (!isFirstVisit && quest == BeginnerQuests::FourthFloor && floor == 11)
        HelpMgr::Instance->StartHelp(6, false, {});
}

} // namespace

bool UI_LobbyMain::ReopenLastPage() {
    // isDue is a copy, made before OpenPageModeSelect clears the requests through InitUIOpen. A
    // reference could read false at the return and let a second page open.
    const auto reopenMode = [this](bool isDue, void (UI_PageModeSelect::*open)(bool)) {
        if (isDue) ((*OpenPageModeSelect()).*open)(false);
        return isDue;
    };
    // The event view is initialised here because StartPopupQueue, which would otherwise do it,
    // does not run after a page was reopened.
    const auto reopenScreen = [this](bool isDue, const Ref<SceneObject>& res) {
        if (!isDue) return false;
        EventHandler->Init();
        if (res == ResTotalSkill)
            ShowSkills();
        else
            Show(res, Object());
        UI_TopBar::SetSimpleModeAndLastSibling(true);
        return true;
    };
    // The defeat guide's passive shortcut lands on the skills screen, which turns to its passive page once it has set
    // itself up.
    const auto reopenPassive = [this, &reopenScreen](bool isDue) {
        if (!reopenScreen(isDue, ResTotalSkill)) return false;
        StartRoutine(TurnSkillsToPassive(Object().FindInChildren<UI_TotalSkills>(Search::All)));
        return true;
    };
    JDungeonData& run = *JDungeonData::Instance;
    const BossBattleData& bosses = *BossBattleData::Instance;
    const bool wantsEquipment = run.IsEquipArmorOpen || run.IsEquipHeadOpen || run.IsEquipWeaponOpen ||
                                run.IsEquipWingOpen || run.IsEquipRingOpen || run.IsEquipRing2Open;
    // The order is the priority: || stops at the first request that is due and does not evaluate
    // the later ones. With the abyss and the shop both asked for, only the abyss opens. For the
    // same reason the passive flag is cleared only when nothing before it was due.
    return reopenMode(AbyssData::Instance->IsAbyssUIOpen, &UI_PageModeSelect::OpenAbyss) ||
           reopenMode(InfiniteData::Instance->IsInfiniteUIOpen, &UI_PageModeSelect::OpenInfinite) ||
           reopenMode(DodgeData::Instance->IsDimensionUIOpen, &UI_PageModeSelect::OpenDimension) ||
           reopenScreen(wantsEquipment, ResEquipments) ||
           reopenScreen(run.IsSubSkillOpen || run.IsSpecialSkillOpen, ResTotalSkill) ||
           reopenPassive(std::exchange(run.IsPassiveSkillOpen, false)) || reopenScreen(run.IsGachaOpen, ResShop) ||
           reopenMode(bosses.IsEliteBossUIOpen, &UI_PageModeSelect::OpenElite) ||
           reopenMode(bosses.IsDoubleBossUIOpen, &UI_PageModeSelect::OpenDouble) ||
           reopenMode(bosses.IsWorldBossUIOpen, &UI_PageModeSelect::OpenWboss) ||
           reopenMode(bosses.IsMiracleBossUIOpen, &UI_PageModeSelect::OpenMiracle);
}

Routine UI_LobbyMain::TurnSkillsToPassive(Ref<UI_TotalSkills> skills) {
    co_await NextFrame();
    if (skills) skills->OpenPassiveSkill();
}

// Runs once ReopenLastPage has read these requests, and again whenever the mode page opens. A
// request left set would open its page on the next arrival too.
void UI_LobbyMain::InitUIOpen() {
    if (AbyssData::Instance) AbyssData::Instance->IsAbyssUIOpen = false;
    if (InfiniteData::Instance) InfiniteData::Instance->IsInfiniteUIOpen = false;
    if (DodgeData::Instance) DodgeData::Instance->IsDimensionUIOpen = false;
    if (JDungeonData::Instance) JDungeonData::Instance->IsGachaOpen = false;
    if (const Ref<BossBattleData> bosses = BossBattleData::Instance)
        bosses->IsDoubleBossUIOpen = bosses->IsWorldBossUIOpen = bosses->IsMiracleBossUIOpen = false;
}

// The order of the checks is the order of the popups: refund notice, promotion, unlocked content,
// welcome gacha, review. When CheckVoteEncourage answers true, the first two are left out.
void UI_LobbyMain::StartPopupQueue() {
    if (!EventHandler->CheckVoteEncourage() && IsQuestChecked(SkillsCheck)) CheckPromotion();
    CheckUnLockContents();
    CheckWelcomeGacha();
    // The flag can still be read here because the unlock popup, which clears it, has only been
    // queued so far.
    if (JDungeonData::Instance->IsAbyssOpen) InsertQueue(&AskForReview);

    TutorialIdx = TutorialMgr::Instance ? TutorialMgr::Instance->Check() : 0;
    // A tutorial that has begun keeps the popups waiting in the queue and the scene music from
    // changing. DueButNotStarted goes on with the popups as if no tutorial were due.
    if (TutorialIdx > 0 && TutorialIdx != TutorialMgr::DueButNotStarted) {
        JSoundMgr::Instance()->LockChangeBGMByScene = true;
        return;
    }
    JSoundMgr::Instance()->PlayBGMByScene(false);
    OnAction();
    EventHandler->Init();
}

// The popup waits for the timer to run out: a RemainAt of 1 skips it, 0 queues it.
void UI_LobbyMain::CheckWelcomeGacha() {
    const Ref<FlowTimeDataMgr> timer = FlowTimeDataMgr::Instance;
    if (!JUser::Instance->GetIsShowWelcomeGacha() || !timer || timer->RemainAt >= 1) return;
    InsertQueue({this, [this] { Show(Templates::Load(EventHandler->PathWelcomeGacha), UI_Root::Root); }});
}

// The action is copied out and removed before it runs, because it may lead to OnAction again. Left
// at the front, it could be started a second time.
void UI_LobbyMain::OnAction() {
    if (ActionQueue.empty()) return;
    const Action<> action = ActionQueue.front();
    ActionQueue.erase(ActionQueue.begin());
    action();
}

// Queues at most one promotion. The flag is tested before IsShowPromotion because that call
// records the time; the other way round, an offer that is not due would use up its week. A welcome
// offer refused for its week gives the monthly one its turn.
void UI_LobbyMain::CheckPromotion() {
    if (JEventData::Instance->Alrams.contains(RefundAlarm)) InsertQueue(&ShowRefundNotice);
    const JDungeonData& run = *JDungeonData::Instance;
    OptionData& options = JOption::Instance->Option;
    if (run.IsWellcomePackagePromotion && IsShowPromotion(options.lastPromotionWelcomeAt))
        QueuePromotion("welcome", &JDungeonData::IsWellcomePackagePromotion);
    else if (run.IsMonthlyPackagePromotion && IsShowPromotion(options.lastPromotionMonthlyAt))
        QueuePromotion("monthly", &JDungeonData::IsMonthlyPackagePromotion);
    else if (run.IsLumenPassFirstChpterPackagePromotion)
        QueuePromotion("welcome", &JDungeonData::IsLumenPassFirstChpterPackagePromotion);
}

// The flag is cleared when the promotion is shown, not when it is queued, so it stays set if the
// queue does not get that far.
void UI_LobbyMain::QueuePromotion(const std::string& category, bool JDungeonData::* flag) {
    const auto promote = [this, category, flag] {
        PackagePromotions::ShowPackagePromotion(Tables::FindCidByShopCategory(category), true,
                                                {this, [this] { OnAction(); }});
        (*JDungeonData::Instance).*flag = false;
        if (flag != &JDungeonData::IsLumenPassFirstChpterPackagePromotion) return;
        if (!std::exchange(JOption::Instance->Option.IsFirstLumenPassChapterChallenge, true)) JOption::Instance->Save();
    };
    InsertQueue({this, promote});
}

bool UI_LobbyMain::IsShowPromotion(int64_t& lastAt) {
    return IsShowForTime(lastAt, JServerTime::ONE_WEEK, true);
}

// A lastAt of 0 stands for no earlier showing and passes at once. With a term of 100 and lastAt
// 1000, a now of 1099 is refused and 1100 passes. Without isSave nothing is recorded, and the
// caller has to store the time.
bool UI_LobbyMain::IsShowForTime(int64_t& lastAt, int64_t term, bool isSave) {
    const int64_t now = JServerTime::Instance->Now();
    if (lastAt != 0 && now - lastAt < term) return false;
    if (isSave) {
        lastAt = now;
        JOption::Instance->Save();
    }
    return true;
}

void UI_LobbyMain::CheckUnLockContents() {
    if (std::ranges::any_of(Unlocks, [](const auto& unlock) { return (*JDungeonData::Instance).*unlock.first; }))
        InsertQueue({this, [this] { ShowUnlockedContent(); }});
}

void UI_LobbyMain::ShowUnlockedContent() {
    const Ref<UI_UnlockContent> popup = Instantiate(ResPopupUnlockContents, Object())->GetComponent<UI_UnlockContent>();
    popup->InitPopup(TakeNextUnlock());
    popup->AddListenerOkButton({this, [this] { OnAction(); }});
}

// Stops at the first case that fits: the unfinished first tutorial, then a beginner quest with a
// button of its own, then a guided quest whose reward can be taken. When none fits the finger is
// removed, so a repeated call also clears what an earlier one set.
void UI_LobbyMain::SetTutorial() {
    if (!JUser::Instance || !HelpMgr::Instance) return;
    if (std::ranges::count(JUser::Instance->Tutorials, FirstTutorial) == 0)
        return PointAt(ButtonStart->Object(), TextTransStart->Object());

    switch (const int quest = Quests::GetCurrentNewbieQid(false)) {
    case BeginnerQuests::WearItem:
    case BeginnerQuests::Enchant: return PointAt(ButtonEquip->Object(), TextEquip->Object());
    case BeginnerQuests::OpenChest: return PointAt(ButtonShop->Object(), TextShop->Object());
    case BeginnerQuests::SpecialSkill: return PointAt(ButtonSkill->Object(), TextTotalSkill->Object());
    case BeginnerQuests::Pet:
        EventHandler->IsPetTutorial = true;
        return PointAt(EventHandler->ButtonMenubar->Object(), ButtonShop->Object());
    case BeginnerQuests::FirstFloor:
    case BeginnerQuests::FourthFloor:
    case BeginnerQuests::FirstChapter:
    case BeginnerQuests::SecondChapter:
        StartChapterGuide(quest);
        return PointAt(ButtonStart->Object(), TextTransStart->Object());
    }

    const int quest = Quests::GetCurrentNewbieQid();
    UseLobbyTutorialEffect = BeginnerQuests::IsGuided(quest) && Quests::IsTakeable(quest);
    if (UseLobbyTutorialEffect)
        HelpMgr::Instance->SetTutorialFinger(EventHandler->ObjQuestTutoPos, FingerScale);
    else
        HelpMgr::Instance->RemoveFinger();
}

// SetTutorial returns right after this, so the RemoveFinger at its end does not undo the finger
// set here.
void UI_LobbyMain::PointAt(const Ref<SceneObject>& target, const Ref<SceneObject>& laterParent) {
    HelpMgr::Instance->SetTutorialFinger(target, FingerScale);
    AttachFingerLater(laterParent);
    UseLobbyTutorialEffect = true;
}

// Wires nothing, but puts a finger on the mode button while the abyss quest is current and the
// reward for AbyssFirstFloor is not waiting to be taken. Repeated calls let it follow the quest's
// progress.
void UI_LobbyMain::InitButtonCallbackDungeon() {
    if (!JEventData::Instance || !HelpMgr::Instance || !AbyssData::Instance->IsOpened()) return;
    if (Quests::GetCurrentNewbieQid(false) != BeginnerQuests::Abyss ||
        Quests::IsTakeable(BeginnerQuests::AbyssFirstFloor))
        return;
    HelpMgr::Instance->SetTutorialFingers(ModeFinger, ButtonModeSelect->Object(), FingerScale);
    AttachFingerLater(ButtonModeSelect->Object(), ModeFinger);
}
