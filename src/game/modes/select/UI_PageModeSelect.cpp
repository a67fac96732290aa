/*
 * Leads from a tapped card to the page of its mode. Enter turns ranked modes away during the
 * settlement and otherwise picks the opener for the mode; the opener tests the mode's data and
 * lock, shows a kept page or creates one, and only then calls StepAside to hide this page.
 * Infinite, dimension and world boss also need a nickname, and the popup for it leads back into
 * Enter, so that the tests run again. All pages share the top bar, which has to be set again
 * whenever one page gives way to another.
 */
#include "game/modes/select/UI_PageModeSelect.h"

#include "base/math/Numeric.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Widgets.h"
#include "game/framework/BookingMgr.h"
#include "game/framework/JServerTime.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/help/HelpMgr.h"
#include "game/lobby/UI_LobbyMain.h"
#include "game/lobby/help/UI_LobbyInfo.h"
#include "game/modes/ModeScreens.h"
#include "game/modes/abyss/UI_Abyss.h"
#include "game/modes/boss/UI_PageBossDouble.h"
#include "game/modes/boss/UI_PageBossElite.h"
#include "game/modes/boss/UI_PageBossMiracle.h"
#include "game/modes/boss/UI_PageBossWorld.h"
#include "game/modes/infinite/UI_Infinite.h"
#include "game/modes/select/ModeFacts.h"
#include "game/modes/select/UI_IconModeSelect.h"
#include "game/player/events/JEventData.h"
#include "game/player/events/LimitedEventData.h"
#include "game/player/modes/AbyssData.h"
#include "game/player/modes/BossBattleData.h"
#include "game/player/profile/JUser.h"
#include "game/social/ranking/UI_PopupDimensionRanking.h"
#include "game/social/ranking/UI_PopupInfiniteRanking.h"
#include "game/ui/Parts.h"
#include "game/ui/UI_BackKey.h"
#include "game/ui/popups/JPopupMgr.h"
#include "game/ui/topbar/UI_TopBar.h"

COMPONENT(UI_PageModeSelect, Component, ResAbyss, ResInfinite, ResDimension, ResElite, ResDouble, ResWBoss, ResMiracle,
          ListIconMode, ButtonClose, ButtonHelp, TextTransSelectMode)

using namespace ModeScreens;

namespace {

// Indexed by DayOfWeek, so Sunday must stay first. The names are also the keys handed to the
// translation.
constexpr const char* Weekdays[] = {"일요일", "월요일", "화요일", "수요일", "목요일", "금요일", "토요일"};

// By mode.
constexpr void (UI_PageModeSelect::* Openers[])(bool) = {
    &UI_PageModeSelect::OpenAbyss,  &UI_PageModeSelect::OpenInfinite, &UI_PageModeSelect::OpenElite,
    &UI_PageModeSelect::OpenDouble, &UI_PageModeSelect::OpenWboss,    &UI_PageModeSelect::OpenDimension,
    &UI_PageModeSelect::OpenMiracle};

bool IsUnlocked(SelectedMode mode) {
    return ModeFacts::Of(mode).IsUnlocked();
}

// Returns whether the page is open.
template <class Page>
bool OpenBossPage(const Ref<Page>& res, SelectedMode unlockedWith, BossMode mode) {
    // The lock is passed apart from the boss mode because the two can differ: the miracle dungeon
    // opens with the elite's lock.
    if (!BossBattleData::Instance || !IsUnlocked(unlockedWith)) return false;
    // The boss modes share this one field. It is set before the page is shown, so that whatever
    // runs during the showing finds the new mode and not the last one.
    BossBattleData::Instance->CurBossMode = mode;
    ShowOrCreate(res);
    return true;
}

// The infinite and the dimension page are of the same class, so the type alone would find either;
// CurMode tells them apart. The result is null when no such page has been kept.
Ref<UI_Infinite> FindEndlessPage(InfiniteMode mode) {
    return KeptScreen<UI_Infinite>(UI_Root::Root, [mode](const UI_Infinite& page) { return page.CurMode == mode; });
}

template <class Popup>
void KeepInFront() {
    // Opening a page makes it the last sibling, which would put it over a ranking popup that is
    // already there. The popup is moved behind it in the order again, and if there is none,
    // nothing happens.
    if (const Ref<Popup> popup = UI_Root::Root->FindInChildren<Popup>()) popup->Object().SetAsLastSibling();
}

} // namespace

void UI_PageModeSelect::Init() {
    TextTransSelectMode->SetText(OrvikTrans::Str("모험하기"));
    InitCallback();
    InitTutorial();
}

void UI_PageModeSelect::OnCreate() {
    Singleton::OnCreate();
    UI_BackKey::Attach(*this, "ui_select_mode", ButtonClose);
}

void UI_PageModeSelect::OnShow() {
    for (const Ref<UI_IconModeSelect>& card : ListIconMode) {
        // Between refreshes the cards renew only their entries line, so locks, marks and texts are
        // brought up to date at each showing.
        card->RefreshIcon();
        // The miracle dungeon belongs to a limited event, and its card is shown only while that
        // runs.
        if (card->SelectedBattleType == SelectedMode::mircale)
            card->Object().SetActive(LimitedEventData::IsRunning(LimitedEvent::miracle_dungeon));
    }
    InitTutorial();
}

void UI_PageModeSelect::OnHide() {
    RestoreLobby();
}

void UI_PageModeSelect::InitCallback() {
    for (const Ref<UI_IconModeSelect>& card : ListIconMode) {
        // Clears the listeners of an earlier Init, so that a tap does not enter the mode twice.
        card->ButtonModeSelect->OnClick.RemoveAll();
        // The card is captured, not its values: mode and ranking flag are read at the tap.
        card->ButtonModeSelect->OnClick.Add({this, [this, card] {
                                                 if (card->SelectedBattleType != SelectedMode::elite) Ui::ClickSound();
                                                 Enter(card->SelectedBattleType, card->IsRankingMode);
                                             }});
    }
    ButtonHelp->OnClick.RemoveAll();
    ButtonHelp->OnClick.Add([] { OpenLobbyInfo(InfoIndex::EQUIPMENT); });
    ButtonClose->OnClick.Add(Clicking({this, [this] {
                                           // The lobby is made active before this page disappears,
                                           // so there is no moment with neither.
                                           UI_LobbyMain::Instance->SetActiveLobby(true);
                                           SetActiveThis(false);
                                       }}));
}

void UI_PageModeSelect::InitTutorial() {
    if (!IsAbyssTutorialDue()) return;
    for (const Ref<UI_IconModeSelect>& card : ListIconMode) {
        // The finger goes to the first abyss card; the return below ends the search there.
        if (card->SelectedBattleType != SelectedMode::abyss) continue;
        // Again once the page has been laid out.
        const Completion<> point = {nullptr, [card] {
                                        // The second call comes 0.6 later and the completion has
                                        // no owner, so the function itself tests that the card
                                        // still exists and is shown.
                                        if (card && card->IsShown())
                                            HelpMgr::Instance->SetTutorialFinger(card->Object(), 0.8f);
                                    }};
        point();
        return BookingMgr::Instance->Add(point, 0.6f);
    }
}

void UI_PageModeSelect::SetActiveThis(bool active) {
    Object().SetActive(active);
    // The page goes to the end of its siblings first and the top bar follows, which leaves the bar
    // after the page.
    Object().SetAsLastSibling();
    UI_TopBar::Instance->SetSimpleModeAndLastSibling(active, true, false, false, false);
}

void UI_PageModeSelect::Enter(SelectedMode mode, bool isRanked) {
    // The table is indexed by the value of SelectedMode, so its order must match the enum:
    // infinite is 1 and finds OpenInfinite. A new mode needs an entry at its own place. Entry by a
    // card passes false for `first`.
    if (isRanked && !EnableEntranceRankingMode()) return OpenNotEntranceRankingMode();
    (this->*Openers[int(mode)])(false);
}

// Returns whether the player has one. If not, the mode is entered once he has chosen it.
bool UI_PageModeSelect::RequireNickname(SelectedMode mode) {
    // A quest value "cnc" of 1 or more stands for a nickname already made.
    if (JEventData::Instance->GetQuestValue("cnc") >= 1) return true;
    JPopupMgr::Instance->MakeNickNamePopup("nickname", {this, [this, mode] {
                                                            // The page may be gone by the time the name is
                                                            // chosen. Passing true repeats the ranking test, as
                                                            // the settlement can begin while the popup is open.
                                                            if (IsAlive()) Enter(mode, true);
                                                        }});
    return false;
}

void UI_PageModeSelect::StepAside(SelectedMode mode) {
    SetActiveThis(false);
    // SetActiveThis(false) has just passed false to the top bar, so the bar is set again for the
    // page that was opened. The two calls cannot change places.
    UI_TopBar::Instance->SetSimpleModeAndLastSibling(true, true, false, false, false);
    // Marks the mode as seen, which ShowLock of its card reads. The miracle dungeon is left out.
    if (mode != SelectedMode::mircale) JUser::Instance->SetMenuNotification(ModeFacts::Of(mode).NewMark);
}

void UI_PageModeSelect::OpenAbyss(bool) {
    if (!AbyssData::Instance || !IsUnlocked(SelectedMode::abyss)) return;
    const Ref<UI_Abyss> page = ShowOrCreate(ResAbyss);
    // A kept page has been through Init and is shown as it was left; only a new one is
    // initialised.
    if (!page->bIsInit) page->Init(AbyssData::Instance->IsUpgradeStage);
    StepAside(SelectedMode::abyss);
}

void UI_PageModeSelect::OpenInfinite(bool first) {
    OpenEndless(SelectedMode::infinite, ResInfinite, first);
    // Has to follow OpenEndless, which may have put the page over the popup.
    KeepInFront<UI_PopupInfiniteRanking>();
}

void UI_PageModeSelect::OpenDimension(bool first) {
    OpenEndless(SelectedMode::dimension, ResDimension, first);
    KeepInFront<UI_PopupDimensionRanking>();
}

void UI_PageModeSelect::OpenEndless(SelectedMode mode, const Ref<UI_Infinite>& res, bool first) {
    if (!RequireNickname(mode) || !IsUnlocked(mode)) return;
    // The prefab's own CurMode says which page to look for. A kept page is only raised and shown,
    // so `first` has an effect only on a newly created one.
    if (const Ref<UI_Infinite> page = FindEndlessPage(res->CurMode)) {
        page->Object().SetAsLastSibling();
        page->Object().SetActive(true);
    } else {
        Instantiate(res, UI_Root::Root)->Init(first);
    }
    StepAside(mode);
    UI_TopBar::Instance->SetActiveChat(true, false);
}

void UI_PageModeSelect::OpenElite(bool) {
    if (OpenBossPage(ResElite, SelectedMode::elite, BossMode::elite)) StepAside(SelectedMode::elite);
}

void UI_PageModeSelect::OpenDouble(bool) {
    if (OpenBossPage(ResDouble, SelectedMode::double_mode, BossMode::double_mode)) StepAside(SelectedMode::double_mode);
}

void UI_PageModeSelect::OpenWboss(bool) {
    // The nickname is tested first, and without one the && stops before a page is opened under the
    // popup.
    if (RequireNickname(SelectedMode::world) && OpenBossPage(ResWBoss, SelectedMode::world, BossMode::world))
        StepAside(SelectedMode::world);
}

void UI_PageModeSelect::OpenMiracle(bool) {
    // Two modes on purpose: the elite's lock decides whether the page opens, while StepAside gets
    // the miracle mode and so leaves the notifications alone.
    if (OpenBossPage(ResMiracle, SelectedMode::elite, BossMode::miracle)) StepAside(SelectedMode::mircale);
}

bool UI_PageModeSelect::EnableEntranceRankingMode() {
    const JServerTime& time = *JServerTime::Instance;
    // Closed only when the season's end has passed and the opening still lies ahead. On a Monday
    // at 15:00 the end is two hours back and the opening two hours away, so both tests fail; at
    // 12:00 the first one holds, at 17:00 the second.
    return time.GetRemainNextSeasonDateTimeKorea() >= 0 || time.GetRemainNextSeasonOpenDateTimeKorea() < 1;
}

void UI_PageModeSelect::OpenNotEntranceRankingMode() {
    const JServerTime& time = *JServerTime::Instance;
    const DateTime closes = time.MilliSecondsToDateTime(time.GetNextSeasonTime(), true, true);
    const DateTime opens = time.MilliSecondsToDateTime(time.GetNextSeasonOpenTime(), true, true);
    // The weekday comes from the closing time and stands once, before both times.
    const std::string message = OrvikTrans::Str("랭킹 정산 시간이므로 입장이 불가능합니다. ({0} {1}~{2})",
                                                OrvikTrans::Str(Weekdays[int(closes.DayOfWeek())]),
                                                ToText(closes, "h:mm tt"), ToText(opens, "h:mm tt"));
    JPopupMgr::Instance->MakePopup("warning_entrance", true, message, false);
}
