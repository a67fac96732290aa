/*
 * Builds the Smeltry page with one icon for each prize row of its event, and carries a draw or a
 * reset from its button to the redrawn board. Both go through the server: the reply's data is
 * applied first, and the page then reads balls, resets and reward counts back from
 * LimitedEventData. The page keeps its own won list in exceptIndexs, which a draw extends after
 * the highlight run and a reset empties. RefreshEventPanel turns that list into check marks and
 * relies on both the list and the board ascending by key.
 */
#include "game/events/draw/UI_PageEventSmeltry.h"

#include "base/data/Value.h"
#include "base/math/Numeric.h"
#include "base/text/Format.h"
#include "base/text/Parse.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Widgets.h"
#include "game/backend/requests/EventRequests.h"
#include "game/events/draw/EventDrawBoard.h"
#include "game/events/draw/UI_IconEventSmeltryItem.h"
#include "game/events/limited/UI_LimitedEvent.h"
#include "game/framework/data/Tables.h"
#include "game/framework/sound/JSoundMgr.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/player/events/LimitedEventData.h"
#include "game/ui/popups/JPopup.h"
#include "game/ui/popups/JPopupMgr.h"

#include <algorithm>

COMPONENT(UI_IconEventSmeltryItem, UI_IconEventRewardItem, OPTIONAL(ImageChoose))
COMPONENT(UI_PageEventSmeltry, UI_PageLimitedEvent, ContentsBig, ResIconBig, ObjButtons, ObjBlocks, ButtonStart,
          ButtonReset, TextTransButtonStart, TextDataStartUse, TextTransButtonReset, TextDataTargetAmount,
          TextTransRoundDesc, TextTransEventEnd, OnceGachaConsumeAmount)

namespace {

// The enumerator's name is data too: it is compared with the "eventtype" column and sent with the
// draw request, so a rename would cut the page off from its rows.
constexpr LimitedEvent Kind = LimitedEvent::drop_gball;
constexpr const char* BoardTable = "event_gacha_reward";
constexpr const char* LegendTicket = "gacha_ll";
// The places of the board's values among the event's value keys.
constexpr int Balls = 0, Drawn = 1, Price = 2, Counts = 3;

const LimitedEventData& Events() {
    return *LimitedEventData::Instance;
}

// The entry at Balls or Drawn names a stored value that still has to be looked up, while the entry
// at Price is itself the number.
const std::string& ValueKey(int place) {
    return At(Events().ValueKeys.at(Kind), place);
}

} // namespace

// ---- A prize ----------------------------------------------------------------------------------------------------

void UI_IconEventSmeltryItem::InitEventRewardItem(int rid) {
    RID = rid;
    RefreshRewardItem();
}

// Runs again on later refreshes because a reply can change how many tickets were taken. A missing
// row leaves the icon as it was.
void UI_IconEventSmeltryItem::RefreshRewardItem() {
    const TableRow row = Tables::Get(BoardTable, ToText(RID));
    if (!row) return;
    if (TextTransRequiredAmount) TextTransRequiredAmount->SetText(Format("{0:N0}", row.Int("rvalue")));
    const std::string id = ToText(RID);
    if (row["rtype"] == LegendTicket && !Events().IsLimitGetReward(Kind, id)) {
        const int limit = row.Int("limit");
        // Min keeps the shown count within the limit: 4 taken with a limit of 3 reads (3/3).
        const int taken = Min(Events().GetValueAsRewardGetCount(Kind, id, Counts), limit);
        if (TextTransRewardAmount)
            TextTransRewardAmount->SetText(Format("{0} ({1}/{2})", OrvikTrans::Str("전설 장비 뽑기권"), taken, limit));
        EventDrawBoard::SetPicture(ImageIcon, GetRewardIconSprite(LegendTicket));
        return;
    }
    // A ticket gets this far once its limit is reached, and then takes picture and amount from
    // "sub_reward" and "svalue"; other rewards use "rtype" and "rvalue".
    const bool substitute = row["rtype"] == LegendTicket;
    const std::string shown = substitute ? row["sub_reward"] : row["rtype"];
    const int amount = substitute ? row.Int("svalue") : row.Int("rvalue");
    if (TextTransRewardAmount) TextTransRewardAmount->SetText("x" + Format("{0:N0}", amount));
    EventDrawBoard::SetPicture(ImageIcon, GetRewardIconSprite(shown));
}

void UI_IconEventSmeltryItem::SetActiveChoose(bool active) {
    if (ImageChoose) ImageChoose->SetActive(active);
}

// ---- The page ---------------------------------------------------------------------------------------------------

int UI_PageEventSmeltry::BallsHeld() const {
    return Events().GetValueAsInt(ValueKey(Balls));
}

int UI_PageEventSmeltry::ResetsDone() const {
    return Events().GetValueAsRewardGetCount(Kind, "init_count", Counts);
}

void UI_PageEventSmeltry::InitTransText() {
    UI_PageLimitedEvent::InitTransText();
    TextTransButtonStart->SetText(OrvikTrans::Str("뽑기"));
    TextTransButtonReset->SetText(OrvikTrans::Str("초기화"));
    // Until this runs the price is the default of 10; afterwards OnDrawButton checks the balls
    // held against the parsed one.
    OnceGachaConsumeAmount = ParseInt(ValueKey(Price));
    TextDataStartUse->SetText(Format("-{0}", OnceGachaConsumeAmount));
    TextTransRoundDesc->SetText(EventDrawBoard::RoundLine(ResetsDone() + 1));
    TextTransEventEnd->SetText(OrvikTrans::Str("모든 보상을 획득하여 이벤트가 종료되었습니다."));
}

void UI_PageEventSmeltry::RefreshPanel() {
    UI_PageLimitedEvent::RefreshPanel();
    TextDataTargetAmount->SetText(Format("{0:N0}", BallsHeld()));
}

// Meant to run once for a page: a second call would create the icons and add the button handlers
// again.
void UI_PageEventSmeltry::InitEventPannel(int eid) {
    EID = eid;
    for (const TableRow& row : Tables::Get(BoardTable)) {
        if (row["eventtype"] != EnumName(Kind)) continue;
        const bool big = row["rtype"] == LegendTicket;
        const Ref<UI_IconEventSmeltryItem> icon =
            big ? Instantiate(ResIconBig, ContentsBig)
                : Instantiate(ResIcon, Contents)->Object().GetComponent<UI_IconEventSmeltryItem>();
        icon->Object().SetActive(true);
        icon->InitEventRewardItem(row.Id());
        itemList.Add(row.Id(), icon);
    }
    ButtonStart->OnClick.Add({this, [this] { OnDrawButton(); }});
    ButtonReset->OnClick.Add({this, [this] { OnResetButton(); }});
    exceptIndexs = EventDrawBoard::ReadList(Events().GetValueAsList(ValueKey(Drawn)));
    // RefreshEventPanel compares one won key at a time while it walks the board, so the list has
    // to ascend before the first refresh; AddSorted keeps it so later.
    std::ranges::sort(exceptIndexs);
    RefreshEventPanel();
}

// Marks the won prizes in a single walk over the board, with CurrExceptListIndex pointing at the
// next won key to meet. With keys 1 to 5 and 2 and 4 won, key 1 is skipped, 2 is checked, 3 is
// refreshed without a check, 4 is checked, and the walk stops before 5. An empty list skips the
// walk, so clearing old marks is left to ClearWon.
void UI_PageEventSmeltry::RefreshEventPanel() {
    TextDataTargetAmount->SetText(Format("{0:N0}", BallsHeld()));
    CurrExceptListIndex = 0;
    if (!exceptIndexs.empty()) {
        bool started = false;
        for (const auto& [id, icon] : itemList) {
            if (!started && id != exceptIndexs.front()) continue;
            started = true;
            icon->RefreshRewardItem();
            icon->SetActiveChoose(false);
            if (id != At(exceptIndexs, CurrExceptListIndex)) continue;
            icon->SetActiveCheck(true);
            // Past the last won key the index goes back to 0 and the walk ends, so At is not asked
            // for an entry beyond the list.
            if (++CurrExceptListIndex < Count(exceptIndexs)) continue;
            CurrExceptListIndex = 0;
            break;
        }
    }
    TextTransRoundDesc->SetText(EventDrawBoard::RoundLine(ResetsDone() + 1));
    if (ResetsDone() < LimitedEventData::GachaRewardEventMaxResetCount) {
        ObjButtons->SetActive(true);
        ButtonReset->Object().SetActive(true);
        ObjBlocks->SetActive(false);
        return;
    }
    // No resets remain, so this is the last board: the buttons stay until every prize is won, then
    // ObjBlocks takes their place.
    ButtonReset->Object().SetActive(false);
    const bool finished = Count(exceptIndexs) == Count(itemList);
    ObjBlocks->SetActive(finished);
    ObjButtons->SetActive(!finished);
}

void UI_PageEventSmeltry::SetButtonsInteractable(bool interactable) {
    ButtonStart->Interactable = interactable;
    ButtonReset->Interactable = interactable;
}

void UI_PageEventSmeltry::OnDrawButton() {
    JSoundMgr::Instance()->PlayButtonClick();
    if (BallsHeld() < OnceGachaConsumeAmount) {
        JPopupMgr::Instance->MakePopup("not_enough_eventball", true, OrvikTrans::Str("영원의 구슬이 부족합니다."));
        return;
    }
    Common::JNet::EventGacha(EnumName(Kind), 0, {this, [this](const Value& reply) { OnDrawReply(reply); }}, {});
}

void UI_PageEventSmeltry::OnDrawReply(const Value& reply) {
    EventDrawBoard::RevealDraw(this, reply);
}

// A key that is not on the board, such as the -1 for no target, is ignored. currentItem keeps the
// prize lit last, even after it goes dark.
void UI_PageEventSmeltry::Highlight(int key, bool on) {
    const Ref<UI_IconEventSmeltryItem>* icon = itemList.TryGet(key);
    if (!icon) return;
    (*icon)->SetActiveChoose(on);
    if (on) currentItem = *icon;
}

Routine UI_PageEventSmeltry::GachaPerfomance(int idx, std::string rtype, std::string rvalue) {
    co_await EventDrawBoard::GachaPerfomance(this, {.FlickerCount = 2, .PauseBeforeReward = 0.3f}, idx, rtype, rvalue);
    // The drawn key joins the won list only after the run, because the run leaves won keys alone
    // and this one has to be free to land on.
    EventDrawBoard::AddSorted(exceptIndexs, idx);
    // The reply was applied before the reveal began, so ResetsDone() already includes its changes.
    // On a board of 10 the ninth win counts 9 and the board stays; the tenth counts 10 and may
    // begin a fresh one. Clearing comes before the refresh, which would otherwise check all ten
    // prizes again.
    if (EventDrawBoard::BeginsFreshBoard(Count(exceptIndexs), Count(itemList), ResetsDone(),
                                         Events().GetValueAsList(ValueKey(Drawn))))
        ClearWon();
    RefreshEventPanel();
    EventDrawBoard::LockForReveal(this, false);
}

void UI_PageEventSmeltry::OnResetButton() {
    EventDrawBoard::AskReset(this, Kind, {this, [this](const Value& reply) { OnResetReply(reply); }});
}

void UI_PageEventSmeltry::OnResetReply(const Value& reply) {
    EventDrawBoard::ApplyResetReply(reply);
    // The reply's data counts even when the page is gone, so it is applied first; from here on the
    // page's own members are used.
    if (!Ref<UI_PageEventSmeltry>(this)) return;
    EventDrawBoard::ShowResetDone();
    ClearWon();
    RefreshEventPanel();
}
