/*
 * Builds one row per entry of the event's reward table, sends a claim when a row's button is
 * tapped, then redraws and re-sorts the rows. InitEventPannel fills QuestList, and later refreshes
 * walk that list without building rows again. A claim runs from SendQuestReward through the reply
 * to AfterReward, so the reply is applied before the rows are drawn again. The sorting changes
 * only the order of siblings in the scene; QuestList itself keeps the order of the table.
 */
#include "game/events/quest/UI_PageEventQuest.h"

#include "base/data/Value.h"
#include "base/text/Parse.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Widgets.h"
#include "game/backend/requests/EventRequests.h"
#include "game/events/limited/EventReplies.h"
#include "game/events/quest/UI_IconEventQuestItem.h"
#include "game/player/events/LimitedEventData.h"

COMPONENT(UI_PageEventQuest, UI_PageLimitedEvent)

void UI_PageEventQuest::InitEventPannel(int eid) {
    EID = eid;
    const EventRows* rows = LimitedEventData::Instance->EventGachaRewardDatas.TryGet(EnumName(eventType));
    if (rows && ResIcon && Contents)
        for (const auto& [key, row] : *rows) {
            const Ref<UI_IconEventQuestItem> item = Instantiate(ResIcon, Contents).As<UI_IconEventQuestItem>();
            item->InitItemState(key);
            // A reward value that does not parse as a number is passed on as 0.
            item->SetItemData(0, row.GetOr("rtype"), TryParseInt(row.GetOr("rvalue")).value_or(0), eventType);
            item->SetItemState(eventType);
            QuestList.push_back(item);
            // The click handler keeps its own copy, because it runs long after this loop's row
            // reference has ended.
            const std::string rtype = row.GetOr("rtype");
            if (item->ButtonItemDesc)
                item->ButtonItemDesc->OnClick.Add(
                    {this, [rtype, item] { EventReplies::ShowDescription(rtype, item->ButtonItemDesc); }});
            if (item->ButtonGetReward)
                item->ButtonGetReward->OnClick.Add({this, [this, key] { SendQuestReward(key); }});
        }
    ReOrderingLocation();
}

void UI_PageEventQuest::RefreshPanel() {
    UI_PageLimitedEvent::RefreshPanel();
    RefreshEventPanel();
}

void UI_PageEventQuest::RefreshEventPanel() {
    for (const Ref<UI_IconEventQuestItem>& item : std::vector(QuestList))
        if (item) item->SetItemState(eventType);
    ReOrderingLocation();
}

void UI_PageEventQuest::ReOrderingLocation() {
    // Walks a copy of the list, so a change to QuestList during the loop cannot disturb it.
    for (const Ref<UI_IconEventQuestItem>& item : std::vector(QuestList)) {
        if (!item) continue;
        const Ref<Button>& claim = item->ButtonGetReward;
        // Each claimable row jumps to the very front in turn, so they end up in reverse list
        // order: if rows 1 and 2 are claimable, 2 stands above 1. Used-up rows are sent to the
        // back in turn and keep their list order. A row that meets both tests ends at the bottom,
        // since that move comes second.
        if (claim && claim->Object().IsActive() && claim->Interactable) item->Object().SetAsFirstSibling();
        if (item->CheckMarkObj && item->CheckMarkObj->IsActive()) item->Object().SetAsLastSibling();
    }
}

void UI_PageEventQuest::SendQuestReward(const std::string& rowKey) {
    Common::JNet::EventQuestReward(EnumName(eventType), TryParseInt(rowKey).value_or(0),
                                   {this,
                                    [this](const Value& reply) {
                                        EventReplies::Apply(reply, {"user", "costumes", "equipments", "pets", "events",
                                                                    "limited_event_value", "lumen_data"});
                                        AfterReward(reply);
                                    }},
                                   {});
}

void UI_PageEventQuest::AfterReward(const Value& reply) {
    EventReplies::RefreshLobbyStart();
    // Only the row refresh needs the page to still exist; the lobby, the dots and the rewards are
    // handled either way.
    if (Ref<UI_PageEventQuest>(this)) RefreshEventPanel();
    EventReplies::RefreshDots();
    EventReplies::ShowRewards(reply);
}
