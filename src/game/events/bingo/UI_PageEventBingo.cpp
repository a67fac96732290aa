/*
 * Runs the bingo page: it draws numbers for coins, marks them on a 5 by 5 board, and lets the
 * player claim complete lines or skip to the next board. RefreshPanel rebuilds the whole view from
 * LimitedEventData, so a reply handler first applies the reply there and then refreshes. Coins,
 * price and draw belong to the linked event, while the board, its lines and the skip belong to the
 * page's own event. Numbers are 1-based in the board data and on the slots' labels, but 0-based as
 * slot indices and in ExceptIndexs.
 */
#include "game/events/bingo/UI_PageEventBingo.h"

#include "base/data/Value.h"
#include "base/math/Numeric.h"
#include "base/text/Format.h"
#include "base/text/Parse.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Widgets.h"
#include "game/backend/requests/EventRequests.h"
#include "game/events/bingo/UI_IconEventBingoItem.h"
#include "game/events/bingo/UI_IconEventBingoSlot.h"
#include "game/events/draw/EventDrawBoard.h"
#include "game/events/limited/EventReplies.h"
#include "game/events/limited/UI_LimitedEvent.h"
#include "game/framework/data/Tables.h"
#include "game/framework/sound/JSoundMgr.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/player/events/LimitedEventData.h"
#include "game/ui/UI_PopupHelp.h"
#include "game/ui/popups/JPopup.h"
#include "game/ui/popups/JPopupMgr.h"
#include "rules/events/EventBoardRules.h"

#include <algorithm>

// The widgets marked OPTIONAL are null-checked wherever they are used below. The page's other
// listed widgets are used without a check, so a scene that holds this page must provide them.
COMPONENT(UI_IconEventBingoSlot, Component, SlotNumber, OPTIONAL(ObjCheckImage), OPTIONAL(TextSlotNumber),
          OPTIONAL(ImageSlot), OPTIONAL(SpriteSparkle), OPTIONAL(SpriteUnSparkle))
COMPONENT(UI_IconEventBingoItem, UI_IconEventRewardItem, OPTIONAL(ObjChooseImage))
COMPONENT(UI_PageEventBingo, UI_PageLimitedEvent, ListHorizontalItem, ListVerticalItem, ListDiagonalItem, ListSlot,
          ListHorizontalLine, ListVerticalLine, ListDiagonalLine, ButtonGetNumber, ButtonNextBoard, ObjButtons,
          ObjBlocks, TextLeftCoin, TextTransGetNumber, TextTransNextBoard, OPTIONAL(TextTransDungeonDate),
          TextNeedGetNumber, TextNeedNextBoard, TextTransEventEnd, NeedSkipBoardCoin)

static_assert(UI_PageEventBingo::BingoBoardSize == EventBoardRules::BingoSize);

namespace {

// The places among the value keys: the linked event's coins and price, and the own event's board.
constexpr int Coins = 0, Price = 2, BoardMap = 3;

const LimitedEventData& Events() {
    return *LimitedEventData::Instance;
}

// An event's entry in ValueKeys is a list read by position, so the three constants above must
// match its order.
const std::string& ValueKey(LimitedEvent event, int place) {
    return At(Events().ValueKeys.at(event), place);
}

} // namespace

// ---- A number ---------------------------------------------------------------------------------------------------

void UI_IconEventBingoSlot::Init(int slotNum) {
    SlotNumber = slotNum;
    if (TextSlotNumber) TextSlotNumber->SetText(ToText(slotNum));
    if (ObjCheckImage) ObjCheckImage->SetActive(false);
}

void UI_IconEventBingoSlot::SetCheckImage(bool active) {
    IsActived = active;
    if (ObjCheckImage) ObjCheckImage->SetActive(active);
}

void UI_IconEventBingoSlot::SparkleObj(bool on) {
    if (ImageSlot) ImageSlot->SetSprite(on ? SpriteSparkle : SpriteUnSparkle);
}

// ---- A line's reward --------------------------------------------------------------------------------------------

void UI_IconEventBingoItem::Init() {
    // Both flags are cleared before a single Redraw, so the item falls back to its description
    // button with no check and no frame.
    IsGetable = IsGetted = false;
    Redraw();
}

void UI_IconEventBingoItem::SetItemData(int, const std::string& type, int rvalue, LimitedEvent) {
    rtype = type;
    EventDrawBoard::SetPicture(ImageIcon, GetRewardIconSprite(type));
    if (TextTransRewardAmount) TextTransRewardAmount->SetText(ToText(rvalue));
}

void UI_IconEventBingoItem::SetGettable(bool gettable) {
    IsGetable = gettable;
    Redraw();
}

void UI_IconEventBingoItem::SetGetted(bool getted) {
    IsGetted = getted;
    Redraw();
}

// The look follows from the two flags together, and claimed wins over complete. A complete,
// unclaimed line shows the claim button and the frame; once IsGetted is set, the same line shows
// the description button and the check, even though IsGetable stays true. One of the two buttons
// is active at a time.
void UI_IconEventBingoItem::Redraw() {
    const bool claimable = IsGetable && !IsGetted;
    if (ButtonItemDesc) ButtonItemDesc->Object().SetActive(!claimable);
    if (ButtonGetReward) {
        ButtonGetReward->Object().SetActive(claimable);
        ButtonGetReward->Interactable = claimable;
    }
    SetActiveCheck(IsGetted);
    if (ObjChooseImage) ObjChooseImage->SetActive(claimable);
}

// ---- The page ---------------------------------------------------------------------------------------------------

LimitedEvent UI_PageEventBingo::LinkedEvent() const {
    return eventType == LimitedEvent::bingo_quest ? LimitedEvent::bingo_dungeon : eventType;
}

int UI_PageEventBingo::CoinsHeld() const {
    return Events().GetValueAsInt(ValueKey(LinkedEvent(), Coins));
}

Value UI_PageEventBingo::Board() const {
    return Events().GetValue(ValueKey(eventType, BoardMap));
}

std::vector<int> UI_PageEventBingo::LineSlots(int k) {
    const auto slots = EventBoardRules::BingoLineSlots(k);
    return {slots.begin(), slots.end()};
}

Ref<UI_IconEventBingoItem> UI_PageEventBingo::LineItem(int k) const {
    if (k < BingoBoardSize) return At(ListHorizontalItem, k);
    if (k < BingoBoardSize + 2) return At(ListDiagonalItem, k - BingoBoardSize);
    return At(ListVerticalItem, k - BingoBoardSize - 2);
}

void UI_PageEventBingo::InitEventPannel(int eid) {
    // EID is stored before the two calls because InitTransText looks up the description and title
    // by it.
    EID = eid;
    InitTableData();
    RefreshPanel();
}

void UI_PageEventBingo::InitTransText() {
    const std::string key = ToText(EID);
    if (TextTransDesc)
        TextTransDesc->SetText(OrvikTrans::ConvertStr(Tables::GetAsString("limited_event", key, "t_desc")));
    if (TextTransTitle && TextTransTitle->Object().IsActive())
        TextTransTitle->SetText(OrvikTrans::ConvertStr(Tables::GetAsString("limited_event", key, "t_title")));
    const LimitedEvent linked = LinkedEvent();
    // The event period shown is the linked event's, the time in which coins and draws are open,
    // while the exchange period below is the page's own.
    if (TextTransEventDate)
        TextTransEventDate->SetText(Events().GetEventPeriodTimeStr(linked, OrvikTrans::Str("이벤트 기간") + " "));
    if (TextTransDungeonDate) {
        // Once the linked event is over, the exchange period gives way to a notice that names the
        // end of the page's own event as the last moment to exchange rewards.
        if (Events().IsEnable(linked))
            TextTransDungeonDate->SetText(
                Events().GetEventPeriodTimeStr(eventType, OrvikTrans::Str("교환 기간") + " : "));
        else
            TextTransDungeonDate->SetText(
                "<color=#FFF700>" + OrvikTrans::Str("이벤트가 종료되었습니다.") + "\n" +
                OrvikTrans::Str("{0}까지 보상을 교환하세요.", Events().GetEventEndTimeStr(eventType)) + "</color>");
    }
    TextTransNextBoard->SetText(OrvikTrans::Str("초기화"));
    TextTransGetNumber->SetText(OrvikTrans::Str("1회 뽑기"));
    TextNeedNextBoard->SetText(ToText(NeedSkipBoardCoin, "N0"));
    TextTransEventEnd->SetText(OrvikTrans::Str("모든 보상을 획득하여 이벤트가 종료되었습니다."));
}

void UI_PageEventBingo::InitButtonCallback() {
    // The price entry is itself the number in text form, unlike the coins entry, which is a key
    // whose value must be looked up.
    OnceGachaConsumeAmount = ParseInt(ValueKey(LinkedEvent(), Price));
    TextNeedGetNumber->SetText(ToText(OnceGachaConsumeAmount, "N0"));
    ButtonGetNumber->OnClick.RemoveAll();
    ButtonGetNumber->OnClick.Add({this, [this] { OnDrawButton(); }});
    ButtonNextBoard->OnClick.Add({this, [this] { OnSkipButton(); }});
}

// The order matters. InitSlot sets the drawn flags that CheckNumberAndActiveLine reads, and
// InitItem must run before that check because it resets each item's claimable state. InitItem also
// counts the claimed lines, which decide at the end whether the event is finished.
void UI_PageEventBingo::RefreshPanel() {
    UI_PageLimitedEvent::RefreshPanel();
    TextLeftCoin->SetText(Format("{0:N0}", CoinsHeld()));
    InitSlot(false);
    InitItem();
    CheckNumberAndActiveLine();
    const int board = Events().GetValueAsRewardGetCount(eventType, "bgc", BoardMap);
    if (UI_LimitedEvent::Instance)
        UI_LimitedEvent::Instance->TextTransRemainTime->SetText(EventDrawBoard::RoundLine(board));
    // A board number up to the reset limit still has a board after it, so the skip button stays.
    // With a limit of 4, boards 1 to 4 can be skipped and board 5 cannot.
    if (board <= LimitedEventData::GachaRewardEventMaxResetCount) {
        ObjButtons->SetActive(true);
        ButtonNextBoard->Object().SetActive(true);
        ObjBlocks->SetActive(false);
        return;
    }
    ButtonNextBoard->Object().SetActive(false);
    // On the last board the draw button stays until all 12 lines are claimed; then the end notice
    // takes its place.
    const bool finished = RewardedLineCount == LineCount;
    ObjBlocks->SetActive(finished);
    ObjButtons->SetActive(!finished);
}

// Clears every slot and then, unless isInit is true, marks the numbers found in the stored board.
// ExceptIndexs is rebuilt along with the marks, so both describe the same board.
void UI_PageEventBingo::InitSlot(bool isInit) {
    ExceptIndexs.clear();
    for (int i = 0; i < Count(ListSlot); ++i) {
        ListSlot[i]->Init(i + 1);
        ListSlot[i]->SparkleObj(false);
        ListSlot[i]->SetCheckImage(false);
    }
    if (isInit) return;
    const Value drawn = Board()["bb"];
    if (drawn.IsNull()) return;
    for (int number : EventDrawBoard::ReadList(drawn)) {
        // Number 1 is slot 0 and number 25 is slot 24.
        const Ref<UI_IconEventBingoSlot>& slot = At(ListSlot, number - 1);
        slot->SetCheckImage(true);
        slot->SparkleObj(true);
        EventDrawBoard::AddSorted(ExceptIndexs, number - 1);
    }
    // With 24 numbers drawn the button still works; with all 25 there is nothing left to draw.
    ButtonGetNumber->Interactable = Count(ExceptIndexs) < SlotCount;
}

void UI_PageEventBingo::InitItem() {
    RewardedLineCount = 0;
    const Value board = Board();
    const std::vector<int> rewards = EventDrawBoard::ReadList(board["lrw"]);
    const std::vector<int> states = EventDrawBoard::ReadList(board["line"]);
    for (int k = 0; k < LineCount; ++k) {
        const Ref<UI_IconEventBingoItem> item = LineItem(k);
        SetLineItemData(k < Count(rewards) ? rewards[k] : k + 1, item, k);
        const bool claimed = k < Count(states) && states[k] >= EventBoardRules::BingoLineClaimed;
        // This has to follow SetLineItemData, whose call to Init clears the claimed flag.
        item->SetGetted(claimed);
        if (claimed) ++RewardedLineCount;
    }
}

void UI_PageEventBingo::SetLineItemData(int rid, const Ref<UI_IconEventBingoItem>& item, int index) {
    item->InitEventRewardItem(rid);
    const EventRows* rows = Events().EventGagueDatas.TryGet(EnumName(eventType));
    const EventRow* row = rows ? rows->TryGet(ToText(rid)) : nullptr;
    // The reward row is found by the event's name and the reward id. If there is none, SetItemData
    // is skipped, and rtype keeps its earlier value.
    if (row) item->SetItemData(0, row->GetOr("rtype"), ParseInt(row->GetOr("rvalue", "0")), eventType);
    item->Init();
    if (item->ButtonItemDesc) {
        // RefreshPanel comes through here again and again on the same items, so the old listeners
        // are removed first; otherwise one click would run the handler once for each refresh.
        item->ButtonItemDesc->OnClick.RemoveAll();
        item->ButtonItemDesc->OnClick.Add({this, [this, item] { OnLineDesc(item); }});
    }
    if (item->ButtonGetReward) {
        item->ButtonGetReward->OnClick.RemoveAll();
        item->ButtonGetReward->OnClick.Add({this, [this, index] { OnLineClaim(index); }});
    }
}

// A line is complete when all its slots carry the drawn flag. This only sets IsGetable, leaving it
// to the item to hide the claim button on lines already claimed.
void UI_PageEventBingo::CheckNumberAndActiveLine() {
    const auto complete = [&](int k) {
        return std::ranges::all_of(LineSlots(k), [&](int slot) { return At(ListSlot, slot)->IsActived; });
    };
    for (int r = 0; r < BingoBoardSize; ++r) {
        const bool row = complete(r), column = complete(BingoBoardSize + 2 + r);
        At(ListHorizontalLine, r)->SetActive(row);
        At(ListHorizontalItem, r)->SetGettable(row);
        At(ListVerticalLine, r)->SetActive(column);
        At(ListVerticalItem, r)->SetGettable(column);
    }
    for (int d = 0; d < 2; ++d) {
        const bool diagonal = complete(BingoBoardSize + d);
        At(ListDiagonalLine, d)->SetActive(diagonal);
        At(ListDiagonalItem, d)->SetGettable(diagonal);
    }
}

void UI_PageEventBingo::SetButtonsInteractable(bool interactable) {
    ButtonGetNumber->Interactable = interactable;
    ButtonNextBoard->Interactable = interactable;
}

void UI_PageEventBingo::OnDrawButton() {
    JSoundMgr::Instance()->PlayButtonClick();
    // The coins are checked before the request, so a player who is short gets the popup and
    // nothing is sent.
    if (CoinsHeld() < OnceGachaConsumeAmount) {
        JPopupMgr::Instance->MakePopup("not_enough_bingo_coin", true, OrvikTrans::Str("빙고 코인이 부족합니다."));
        return;
    }
    // The draw is sent under the linked event's name, since that event holds the coins, though the
    // number lands on this page's board.
    Common::JNet::EventGacha(EnumName(LinkedEvent()), 0, {this, [this](const Value& reply) { OnDrawReply(reply); }},
                             {});
    RefreshPanel();
}

void UI_PageEventBingo::OnDrawReply(const Value& reply) {
    EventDrawBoard::RevealDraw(this, reply);
}

std::vector<int> UI_PageEventBingo::BoardKeys() const {
    std::vector<int> slots;
    for (int s = 0; s < Count(ListSlot); ++s)
        slots.push_back(s);
    return slots;
}

// Slots already drawn are left out of the highlight run, so the run cannot switch off their
// sparkle.
const std::vector<int>& UI_PageEventBingo::WonKeys() const {
    return ExceptIndexs;
}

void UI_PageEventBingo::Highlight(int slot, bool on) {
    const Ref<UI_IconEventBingoSlot>& widget = At(ListSlot, slot);
    widget->SparkleObj(on);
    // CurrentSlot keeps the slot lit last and is not cleared when the light goes out.
    if (on) CurrentSlot = widget;
}

int UI_PageEventBingo::GetRandIndex() {
    return EventDrawBoard::GetRandIndex(BoardKeys(), ExceptIndexs);
}

// The run works on 0-based slots, and the server's number is 1-based.
Routine UI_PageEventBingo::ChooseRandom(float delayTime, float swapTime, int flickerCount, int targetIdx) {
    // Number 7 becomes slot 6. The value -1 means no target and must pass unchanged, because
    // subtracting would give -2, which the flicker would treat as a real slot.
    return EventDrawBoard::ChooseRandom(this, delayTime, swapTime, flickerCount, targetIdx == -1 ? -1 : targetIdx - 1);
}

// The strings are taken by value because the routine outlives the call that starts it; references
// could dangle after the first wait.
Routine UI_PageEventBingo::GachaPerfomance(int idx, std::string rtype, std::string rvalue) {
    co_await EventDrawBoard::GachaPerfomance(this, {.FlickerCount = 3, .PauseBeforeReward = 0.5f}, idx - 1, rtype,
                                             rvalue);
    EventDrawBoard::AddSorted(ExceptIndexs, idx - 1);
    At(ListSlot, idx - 1)->SetCheckImage(true);
    // Unlocking comes before the refresh because it enables both buttons, and RefreshPanel then
    // switches the draw button off again if the board is full.
    EventDrawBoard::LockForReveal(this, false);
    RefreshPanel();
}

void UI_PageEventBingo::OnSkipButton() {
    JSoundMgr::Instance()->PlayButtonClick();
    const std::string contents =
        OrvikTrans::Str("빙고 코인 {0}개를 소모해 보드를 스킵하시겠습니까?", NeedSkipBoardCoin) + "\n<color=#FF9900>" +
        OrvikTrans::Str("(스킵한 보드의 보상은 다시 획득할 수 없습니다.)") + "</color>";
    const Ref<JPopup> popup = JPopupMgr::Instance->MakePopup("event_reset", false, contents, false, false, false);
    if (popup) popup->AddListenerYesButton({this, [this] { OnSkipYes(); }});
}

void UI_PageEventBingo::OnSkipYes() {
    // The coins are compared when the player confirms, so the question appears even to someone who
    // cannot pay.
    if (CoinsHeld() < NeedSkipBoardCoin) {
        JPopupMgr::Instance->MakePopup("not_enough_bingo_coin", true, OrvikTrans::Str("빙고 코인이 부족합니다."));
        return;
    }
    Common::JNet::EventGachaReset(EnumName(eventType), {this, [this](const Value& reply) { OnSkipReply(reply); }}, {});
}

void UI_PageEventBingo::OnSkipReply(const Value& reply) {
    EventDrawBoard::ApplyResetReply(reply);
    // The reply is applied to the shared data before this check, so the new values are kept even
    // if the page is gone; the popup and the widgets come only after it.
    if (!Ref<UI_PageEventBingo>(this)) return;
    EventDrawBoard::ShowResetDone();
    InitSlot(true);
    RefreshPanel();
}

void UI_PageEventBingo::OnLineClaim(int k) {
    JSoundMgr::Instance()->PlayButtonClick();
    // k is the line number that SetLineItemData captured for the button, in the numbering LineItem
    // uses.
    Common::JNet::EventQuestReward(EnumName(eventType), k,
                                   {this, [this](const Value& reply) { OnLineClaimReply(reply); }}, {});
}

void UI_PageEventBingo::OnLineClaimReply(const Value& reply) {
    EventReplies::Apply(reply, {"user", "events", "lumen_data", "equipments", "pets", "limited_event_value", "mails"});
    EventReplies::RefreshLobbyStart();
    // Only the page's redraw depends on the page still being there. The data, the lobby, the dots
    // and the reward popup are handled either way.
    if (Ref<UI_PageEventBingo>(this)) RefreshPanel();
    EventReplies::RefreshDots();
    JPopupMgr::Instance->MakeGetRewardPoopup(reply["rewards"], 0, false);
}

void UI_PageEventBingo::OnLineDesc(const Ref<UI_IconEventBingoItem>& item) {
    JSoundMgr::Instance()->PlayButtonClick();
    // A reward kind without a title in item_desc shows no help at all.
    if (!Tables::HasValue("item_desc", item->rtype, "t_title") || !UI_PopupHelp::Instance) return;
    const Vec3 at = item->ButtonItemDesc->Object().Position() + Vec3{0, -1, 0};
    UI_PopupHelp::Instance->ShowWithConvertStr(true, at, Tables::GetAsString("item_desc", item->rtype, "t_title"),
                                               Tables::GetAsString("item_desc", item->rtype, "t_desc"), false, false);
}
