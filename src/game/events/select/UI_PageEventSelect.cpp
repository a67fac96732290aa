/*
 * Builds the exchange rows once, sends an exchange when a row's button is tapped, and reloads the
 * whole page from the reply. All rows are refreshed after an exchange, not just the tapped one,
 * because several rows may cost the same currency. The currency texts, their buttons, the
 * description names and the event's value keys are parallel lists, matched by index.
 * RefreshEventPanel updates both the rows and the totals, while RefreshText updates the totals
 * alone.
 */
#include "game/events/select/UI_PageEventSelect.h"

#include "base/data/Value.h"
#include "base/math/Numeric.h"
#include "base/text/Parse.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Widgets.h"
#include "game/backend/requests/EventRequests.h"
#include "game/events/limited/EventReplies.h"
#include "game/events/select/UI_IconEventSelectItem.h"
#include "game/framework/data/Tables.h"
#include "game/framework/sound/JSoundMgr.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/player/events/LimitedEventData.h"
#include "game/ui/popups/JPopupMgr.h"
#include "rules/items/CostumeRules.h"

COMPONENT(UI_PageEventSelect, UI_PageLimitedEvent, TextTransSelectCurrency, TextSelectCurrencyTypeName,
          ButtonSelectCurrency, OPTIONAL(TextTransEventDungeonDate))

void UI_PageEventSelect::InitEventPannel(int eid) {
    EID = eid;
    const EventRows* rows = LimitedEventData::Instance->EventGachaRewardDatas.TryGet(EnumName(eventType));
    // Without table rows, a template or a parent no row is made. itemList then stays empty, and
    // later refreshes change only the totals.
    if (!rows || !ResIcon || !Contents) return;
    for (const auto& [key, row] : *rows) {
        // The row ignores this argument and takes its price from the table itself, in
        // RefreshItemData.
        const int price = TryParseInt(row.GetOr("cvalue")).value_or(0);
        const Ref<UI_IconEventSelectItem> item = Instantiate(ResIcon, Contents).As<UI_IconEventSelectItem>();
        item->InitItemState(key);
        item->SetItemData(price, row.GetOr("rtype"), TryParseInt(row.GetOr("rvalue")).value_or(0), eventType);
        itemList.push_back(item);
        WireRow(item);
    }
}

// The handlers hold the row and read its fields at the moment of the tap, so they use what
// RefreshItemData loaded last and not the values from the time of wiring.
void UI_PageEventSelect::WireRow(const Ref<UI_IconEventSelectItem>& row) {
    if (row->ButtonItemDesc)
        row->ButtonItemDesc->OnClick.Add(
            {this, [row] { EventReplies::ShowDescription(row->rtype, row->ButtonItemDesc); }});
    if (row->ButtonGetReward) row->ButtonGetReward->OnClick.Add({this, [this, row] { Exchange(row->rewardIdx); }});
    if (row->ButtonCostumeRequire)
        row->ButtonCostumeRequire->OnClick.Add({this, [this, row] { ShowCostumeRequirement(row->rvalue); }});
}

void UI_PageEventSelect::InitTransText() {
    UI_PageLimitedEvent::InitTransText();
    RefreshText();
}

void UI_PageEventSelect::InitEventDateText() {
    // Each line keeps its label, also before a period that the schedule does not know.
    WriteExchangeDates(TextTransEventDungeonDate, true);
}

void UI_PageEventSelect::InitButtonCallback() {
    for (int i = 0; i < Count(ButtonSelectCurrency); ++i) {
        const Ref<Button>& button = ButtonSelectCurrency[i];
        if (!button) continue;
        // The object's name carries the index, and the click handler parses it back. Renaming the
        // object elsewhere would break the lookup: a name that is not a number gives -1, and the
        // tap then does no more than play the click sound.
        button->Object().Name = ToText(i);
        button->OnClick.Add({this, [this, button] {
                                 JSoundMgr::Instance()->PlayButtonClick();
                                 const int index = TryParseInt(button->Object().Name).value_or(-1);
                                 // There may be more buttons than description names; a button
                                 // beyond the list opens nothing.
                                 if (index < 0 || index >= Count(TextSelectCurrencyTypeName)) return;
                                 EventReplies::ShowDescription(TextSelectCurrencyTypeName[index], button, -1);
                             }});
    }
}

void UI_PageEventSelect::RefreshText() {
    const LimitedEventData& events = *LimitedEventData::Instance;
    const std::vector<std::string>* keys = events.ValueKeys.TryGet(eventType);
    for (int i = 0; i < Count(TextTransSelectCurrency); ++i)
        if (TextTransSelectCurrency[i])
            TextTransSelectCurrency[i]->SetText(
                ToText(keys && i < Count(*keys) ? events.GetValueAsInt((*keys)[i]) : 0));
}

void UI_PageEventSelect::RefreshEventPanel() {
    // RefreshItemData also ends in SetItemState, so prices, limits and buttons all follow the new
    // currency amounts.
    for (const Ref<UI_IconEventSelectItem>& row : std::vector(itemList))
        if (row) row->RefreshItemData(eventType);
    RefreshText();
}

void UI_PageEventSelect::RefreshPanel() {
    UI_PageLimitedEvent::RefreshPanel();
    RefreshEventPanel();
}

void UI_PageEventSelect::Exchange(const std::string& rewardIdx) {
    // Whether the player can pay is settled earlier, by SetItemState disabling the button. Nothing
    // on the page changes here; rows and totals move only once the reply arrives.
    Common::JNet::EventExchange(EnumName(eventType), TryParseInt(rewardIdx).value_or(0), 1,
                                {this, [this](const Value& reply) { AfterExchange(reply); }}, {});
}

void UI_PageEventSelect::AfterExchange(const Value& reply) {
    // The reply has to be applied before the refresh below, which reads currencies and exchange
    // counts from the player's event data.
    EventReplies::Apply(reply,
                        {"user", "costumes", "equipments", "pets", "events", "limited_event_value", "lumen_data"});
    EventReplies::RefreshLobbyStart();
    // The page may be gone by now, so its own refresh is skipped in that case while the other
    // steps still run.
    if (Ref<UI_PageEventSelect>(this)) RefreshEventPanel();
    EventReplies::RefreshDots();
    EventReplies::ShowRewards(reply);
}

void UI_PageEventSelect::ShowCostumeRequirement(int rvalue) {
    // The level asked for is one below the one that the reward gives: a reward of step 4 asks for
    // Lv.3.
    const int costume = CostumeRules::CostumeOf(rvalue), level = CostumeRules::StepOf(rvalue) - 1;
    const std::string name = OrvikTrans::ConvertStr(Tables::GetAsString("costume", ToText(costume), "t_name"));
    JPopupMgr::Instance->MakePopup("require_costume", true,
                                   OrvikTrans::Str("Lv.{0} {1} 보유 시 교환이 가능합니다.", level, name));
}
