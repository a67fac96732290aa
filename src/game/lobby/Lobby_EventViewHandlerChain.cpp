// The chain of offers and popups that greets the first lobby visit after the title.
#include "base/math/Random.h"
#include "base/text/Parse.h"
#include "engine/templates/Templates.h"
#include "engine/widgets/Widgets.h"
#include "game/ads/JAdMob.h"
#include "game/backend/JMaintenanceData.h"
#include "game/events/limited/UI_LimitedEvent.h"
#include "game/events/limited/UI_PageEventAccumulate.h"
#include "game/framework/JConfig.h"
#include "game/framework/JServerTime.h"
#include "game/framework/data/Tables.h"
#include "game/framework/sound/JSoundMgr.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/lobby/LobbyScreens.h"
#include "game/lobby/Lobby_EventViewHandler.h"
#include "game/lobby/UI_LobbyMain.h"
#include "game/player/equipment/EquipData.h"
#include "game/player/equipment/JEquipmentData.h"
#include "game/player/events/JEventData.h"
#include "game/player/events/LimitedEventData.h"
#include "game/player/events/Quests.h"
#include "game/player/modes/AbyssData.h"
#include "game/player/modes/BossBattleData.h"
#include "game/player/modes/endless/InfiniteData.h"
#include "game/player/options/JOption.h"
#include "game/shop/ads/PackagePromotions.h"
#include "game/store/JPurchase.h"
#include "game/ui/UI_BackKey.h"
#include "game/ui/UI_Root.h"
#include "game/ui/popups/JPopup.h"
#include "game/ui/popups/UI_PopupVoteEncourage.h"
#include "rules/events/BeginnerQuests.h"

using LobbyScreens::IsQuestChecked;
using LobbyScreens::SkillsCheck;

namespace {

// Template paths: the first two load as JPopup, the third as UI_PageEventAccumulate and the last
// as UI_PopupVoteEncourage, so each template must carry that component.
constexpr const char* PathNewUserAttendance = "UI/Popup/popup_event_001";
constexpr const char* PathAttendance = "UI/Popup/popup_event_002";
constexpr const char* PathAttendanceEvent = "UI/Event/event_accumulate_attendance";
constexpr const char* PathVoteBanner = "UI/Event/google_event_banner";
// The package offer, which the shop is still to get.
constexpr int DefaultAttendanceEvent = 3;

// The first visit after the title.
bool& FirstVisit() {
    // Returns a reference, so the chain both tests and clears the one shared flag through it.
    // While it is true the Try methods may act; once it is false they all answer false.
    return JConfig::Instance->TitleToLobbyFirst;
}

// True for quest ids from 1 up to and including LastOfFirstDays; an id of 0 or below falls
// outside.
bool IsBeginnerWindow() {
    const int qid = Quests::GetCurrentNewbieQid();
    return qid >= 1 && qid <= BeginnerQuests::LastOfFirstDays;
}

// A stored change with an empty org_id counts as no change at all.
bool HasPendingEquipmentChange() {
    const Ref<JEquipmentData> equipment = JEquipmentData::Instance;
    return equipment && equipment->ChangeTempEquipment && !equipment->ChangeTempEquipment->org_id.empty();
}

// Goes through the lobby's own button, so whatever a tap on it does happens here too.
void OpenEquipment() {
    if (UI_LobbyMain::Instance) UI_LobbyMain::Instance->ButtonEquip->OnClick();
}

// The loop has no early exit, so with several attendance rows the last one in the table wins. With
// none, the default of 3 stays.
int AttendanceEventId() {
    int eid = DefaultAttendanceEvent;
    for (const TableRow& row : Tables::Get("limited_event"))
        if (Tables::GetAsString("limited_event", row.Key(), "event_type") == "attendance") eid = ParseInt(row.Key());
    return eid;
}

} // namespace

// Like the other Try methods, it answers true to tell the caller to stop there. Callers join them
// with ||, so their order in that expression is their priority.
bool Lobby_EventViewHandler::TryNewUserAttendance() {
    if (!JEventData::Instance->IsEnableToShowNewUserEvent(true) || !FirstVisit()) return false;
    OpenAttendanceUI(true);
    return true;
}

bool Lobby_EventViewHandler::TryAttendanceEvent() {
    const Ref<LimitedEventData> events = LimitedEventData::Instance;
    if (!events || !events->IsEnable(LimitedEvent::attendance) || !events->HasGetReward(LimitedEvent::attendance) ||
        !FirstVisit() || IsBeginnerWindow())
        return false;
    OpenAttendanceEventUI();
    return true;
}

bool Lobby_EventViewHandler::TryDailyAttendance() {
    if (!JEventData::Instance->IsEnableToShowAttendance() || !FirstVisit()) return false;
    OpenAttendanceUI(false);
    return true;
}

// Presses the menu's own button instead of making the screen here. AutoRewardWithStart marks that
// the chain pressed it, which OnAutoRewardClosed reads to decide whether to go on.
bool Lobby_EventViewHandler::TryAutoReward() {
    if (!IsFullAutoReward || !FirstVisit()) return false;
    ButtonAutoReward->OnClick();
    AutoRewardWithStart = true;
    return true;
}

// IsShowVoteEncourage has already cleared the first-visit flag when the banner opens, so no Try
// method can act after this one succeeds.
bool Lobby_EventViewHandler::TryVote() {
    if (!IsShowVoteEncourage()) return false;
    OpenVoteEncourageUI();
    return true;
}

bool Lobby_EventViewHandler::TryEquipmentChange() {
    if (!HasPendingEquipmentChange() || !FirstVisit()) return false;
    OpenEquipment();
    return true;
}

// Answers true on any first visit, even if there is no InfiniteData to make the popup. It
// therefore belongs last: anything tried after it would not be reached during the first visit.
bool Lobby_EventViewHandler::TryContinuePrompt() {
    if (!FirstVisit()) return false;
    if (InfiniteData::Instance) InfiniteData::Instance->MakeContinuePopup();
    return true;
}

void Lobby_EventViewHandler::FirstOpenPromotion() {
    const bool abyssIdle = AbyssData::Instance && !AbyssData::Instance->IsAbyssUIOpen;
    const bool bossIdle = BossBattleData::Instance && !BossBattleData::Instance->IsEliteBossUIOpen;
    if (!abyssIdle && !bossIdle) return;

    if (const std::string category = GetFirstOpenPromotionCategory(); !category.empty()) {
        const int index =
            Tables::GetAsInt("shop_category", Tables::FindCidByShopCategory(category), "lobby_open_index");
        // If the category can't be sold now or the skills quest isn't checked, the index isn't
        // saved. The same category stays next in line, and this visit falls through to the popups
        // below.
        if (JPurchase::Instance->IsEnablePackageCategory(category) && IsQuestChecked(SkillsCheck)) {
            OpenPackagePromotion(category);
            // Saved as soon as the offer opens, not when it closes, so the next search starts
            // above this index. With 2 saved, an offer of index 3 opens and 3 is stored.
            JOption::Instance->Option.IsOpenPackagePromotion = index;
            JOption::Instance->Save();
            return;
        }
    }

    const auto ran = [this] {
        IsFirstOpenPromotion = false;
        return true;
    };
    // At most one of these acts, since || stops at the first true. The first-visit flag is left
    // set on purpose: the close handlers need it to bring up the next popup.
    if (TryNewUserAttendance() || TryAttendanceEvent() || TryDailyAttendance()) {
        ran();
        return;
    }
    // The draw is made whatever the other conditions.
    const int draw = Random::Range(1, 100);
    // Draws of 1 to 10 pass, about one visit in ten. ShowPromotion must stay last in the
    // condition, because calling it opens the offer.
    if (draw <= 10 && FirstVisit() && IsQuestChecked(SkillsCheck) && !IsBeginnerWindow() && ShowPromotion()) {
        ran();
        return;
    }
    if (TryAutoReward()) {
        ran();
        return;
    }
    if (TryVote()) {
        FirstVisit() = false;
        ran();
        return;
    }
    // Nothing follows these two in the chain, so the first visit ends here.
    if (TryEquipmentChange() || TryContinuePrompt()) {
        FirstVisit() = false;
        ran();
    }
}

// Takes the first row in table order whose index is above the saved one, not the smallest such
// index. The rows must therefore stand in rising order of lobby_open_index: with 1 saved and rows
// 1, 3, 2, the answer is 3, and once that is saved 2 is never offered.
std::string Lobby_EventViewHandler::GetFirstOpenPromotionCategory() const {
    const int shown = JOption::Instance->Option.IsOpenPackagePromotion;
    for (const TableRow& row : Tables::Get("shop_category")) {
        if (Tables::GetAsInt("shop_category", row.Key(), "lobby_open_index") > shown)
            return Tables::GetAsString("shop_category", row.Key(), "category");
    }
    return "";
}

bool Lobby_EventViewHandler::ShowPromotion() {
    // The completion is empty, so closing this offer doesn't call OnPackagePromotionClosed, unlike
    // one opened by OpenPackagePromotion.
    return PackagePromotions::ShowPackagePromotion(Completion<>{});
}

void Lobby_EventViewHandler::OpenPackagePromotion(const std::string& category) {
    const Completion<> next{this, [this] { OnPackagePromotionClosed(); }};
    PackagePromotions::ShowPackagePromotion(Tables::FindCidByShopCategory(category), true, next);
}

void Lobby_EventViewHandler::OpenAttendanceUI(bool isNewUser) {
    if (!isNewUser && IsBeginnerWindow()) return;
    if (!isNewUser) JSoundMgr::Instance()->PlayButtonClick();
    const Ref<JPopup> popup =
        Instantiate(Templates::Load<JPopup>(isNewUser ? PathNewUserAttendance : PathAttendance), UI_Root::Root);
    popup->ButtonClose->Object().SetActive(true);
    if (const Ref<SceneObject> back = popup->Object().FindDescendant("ObjBackImage")) back->SetActive(true);
    popup->UseCloseButton = true;
    // The two popups need separate handlers because what may follow differs: after the new user's
    // one the daily one can still come, but not the other way round.
    if (isNewUser)
        popup->ClosedAction.Add({this, [this] { OnNewUserAttendanceClosed(); }});
    else
        popup->ClosedAction.Add({this, [this] { OnAttendanceClosed(); }});
}

void Lobby_EventViewHandler::OpenAttendanceEventUI() {
    const Ref<UI_PageEventAccumulate> page =
        Instantiate(Templates::Load<UI_PageEventAccumulate>(PathAttendanceEvent), UI_Root::Root);
    const Ref<Button> close = page->ButtonClose;
    UI_BackKey::Attach(*page, "attendance_event", close);
    page->InitEventPannel(AttendanceEventId());
    close->Object().SetActive(true);
    if (page->ObjBackImage) page->ObjBackImage->SetActive(true);
    const Ref<SceneObject> object = &page->Object();
    // The handler gets the page's object because it has to hide and destroy the page itself.
    close->OnClick.Add({this, [this, object] { OnAttendanceEventClosed(object); }});
}

// Only asks and changes nothing, so it can be called freely. IsShowVoteEncourage is the one that
// uses up the first visit.
bool Lobby_EventViewHandler::CheckVoteEncourage() {
    return OrvikTrans::Language == "ko" && JServerTime::IsEnableToDDay(VoteEvent_dDay) &&
           UI_LobbyMain::IsShowForTime(JOption::Instance->Option.lastVoteEventAt, 2 * JServerTime::ONE_DAY, false) &&
           FirstVisit();
}

bool Lobby_EventViewHandler::IsShowVoteEncourage() {
    if (!CheckVoteEncourage() || !JMaintenanceData::Instance || JMaintenanceData::Instance->BlockAOSCoupon)
        return false;
    // Reached only when every condition holds. A false answer leaves the flag alone, so the caller
    // can still try the continue prompt.
    FirstVisit() = false;
    return true;
}

void Lobby_EventViewHandler::OpenVoteEncourageUI(const Action<>& callback) {
    const Ref<UI_PopupVoteEncourage> banner =
        Instantiate(Templates::Load<UI_PopupVoteEncourage>(PathVoteBanner), UI_Root::Root);
    banner->Init(true);
    const Ref<Toggle> never = banner->ToggleNoExposure;
    const Ref<SceneObject> object = &banner->Object();
    banner->ButtonClose->OnClick.Add({this, [object, never, callback] {
                                          Destroy(object);
                                          // Only a close with the toggle on stores the time that
                                          // CheckVoteEncourage later compares. A plain close
                                          // leaves the option as it was.
                                          if (never && never->IsOn()) {
                                              JOption::Instance->Option.lastVoteEventAt = JServerTime::Instance->Now();
                                              JOption::Instance->Save();
                                          }
                                          if (callback) callback();
                                      }});
}

void Lobby_EventViewHandler::OnPackagePromotionClosed() {
    const bool popupOpened = TryNewUserAttendance() || TryAttendanceEvent() || TryDailyAttendance() || TryAutoReward();
    // The flag stays set here, as the popup's own close handler carries the chain on. Clearing it
    // now would end the chain early.
    if (popupOpened) return;
    // TryContinuePrompt fails only when the first visit is over, so Refresh runs here just on
    // later visits. The flag must be cleared after this line, or the prompt would never be made.
    if (!TryVote() && !TryContinuePrompt()) Refresh();
    FirstVisit() = false;
}

void Lobby_EventViewHandler::OnNewUserAttendanceClosed() {
    // The daily popup comes before the event page here, the reverse of the order in
    // FirstOpenPromotion.
    if (TryDailyAttendance() || TryAttendanceEvent() || TryAutoReward()) return;
    if (!TryVote() && !TryContinuePrompt()) Refresh();
    FirstVisit() = false;
}

void Lobby_EventViewHandler::OnAttendanceClosed() {
    // Neither attendance popup nor the event page is tried again from here, so the chain can only
    // move forward.
    if (TryAutoReward()) return;
    if (!TryVote() && !TryContinuePrompt()) Refresh();
    FirstVisit() = false;
}

void Lobby_EventViewHandler::OnAttendanceEventClosed(const Ref<SceneObject>& page) {
    // With the limited event screen present, the daily popup is passed over and only the auto
    // reward is tried.
    const bool opened = (!UI_LimitedEvent::Instance && TryDailyAttendance()) || TryAutoReward();
    if (!opened) {
        if (!TryVote() && !TryContinuePrompt()) Refresh();
        FirstVisit() = false;
    }
    // Hidden at once, it lets go of the back key before a press in this same frame could close it again.
    if (!page) return;
    page->SetActive(false);
    Destroy(page);
}

void Lobby_EventViewHandler::OnAutoRewardClosed() {
    if (IsShowVoteEncourage()) OpenVoteEncourageUI();
    Refresh();
    // The exchange resets the mark while reading it, so a later opening of the same screen by hand
    // doesn't bring these up again. They are called directly and not through the Try methods,
    // because the vote check above may already have cleared the first-visit flag those methods
    // test.
    if (std::exchange(AutoRewardWithStart, false)) {
        if (InfiniteData::Instance) InfiniteData::Instance->MakeContinuePopup();
        if (HasPendingEquipmentChange()) OpenEquipment();
    }
    FirstVisit() = false;
}

void Lobby_EventViewHandler::OnLimitedEventClosed() {
    if (!TryAutoReward() && !TryContinuePrompt()) Refresh();
    FirstVisit() = false;
}

void Lobby_EventViewHandler::FollowClose(const Ref<SceneObject>& screen, void (Lobby_EventViewHandler::*next)()) {
    if (!screen) return;
    // A second handler on the same button would run the next step twice for one press. A screen
    // already followed keeps its first `next`, even if another is passed.
    for (const Ref<SceneObject>& followed : followedScreens)
        if (followed == screen) return;
    const Ref<SceneObject> close = screen->FindDescendant("ButtonClose");
    const Ref<Button> button = close ? close->GetComponent<Button>() : nullptr;
    // Leaves before the screen is recorded, so a later call can try again once a close button is
    // there.
    if (!button) return;
    followedScreens.push_back(screen);
    button->OnClick.Add({this, [this, next] { (this->*next)(); }});
}
