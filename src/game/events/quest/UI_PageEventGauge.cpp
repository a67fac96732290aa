/*
 * Adds the milestone bar and its boxes to the quest page. The event's value keys supply the gauge
 * counter and the number of boxes taken, and the gauge table supplies each threshold; every
 * refresh reads them afresh for the bar and the boxes. InitEventPannel wires each box to a claim
 * request, whose reply updates the stored data before AfterReward runs.
 */
#include "game/events/quest/UI_PageEventGauge.h"

#include "base/data/Value.h"
#include "base/math/Numeric.h"
#include "base/text/Parse.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Widgets.h"
#include "game/backend/requests/EventRequests.h"
#include "game/events/limited/EventReplies.h"
#include "game/events/quest/UI_IconEventGaugeItem.h"
#include "game/player/events/LimitedEventData.h"
#include "game/ui/widgets/UI_Gauge.h"

COMPONENT(UI_PageEventGauge, UI_PageEventQuest, ItemGaugeEvent, OPTIONAL(GaugeEvent))

namespace {

// Places in the event's list of value keys, which ValueAt looks up.
constexpr int GaugeCounter = 0, BoxesTaken = 4;
constexpr float FullBar = 0.99f, FillSeconds = 1.0f;

// Reads as 0 when the event has no key list or the list is too short for the place.
int ValueAt(LimitedEvent event, int place) {
    const LimitedEventData& events = *LimitedEventData::Instance;
    const std::vector<std::string>* keys = events.ValueKeys.TryGet(event);
    return keys && place < Count(*keys) ? events.GetValueAsInt((*keys)[place]) : 0;
}

} // namespace

void UI_PageEventGauge::InitTransText() {
    UI_PageEventQuest::InitTransText();
}

void UI_PageEventGauge::InitEventPannel(int eid) {
    UI_PageEventQuest::InitEventPannel(eid);
    if (const EventRows* rows = LimitedEventData::Instance->EventGagueDatas.TryGet(EnumName(eventType))) {
        EventValue = *rows;
        eventValueSet = true;
    }
    ValueCount = Count(ItemGaugeEvent);
    SetGaugePercentage();
    GetItemidx = ValueAt(eventType, GaugeCounter);
    for (int i = 0; i < ValueCount; ++i) {
        const Ref<UI_IconEventGaugeItem>& box = ItemGaugeEvent[i];
        // Boxes are indexed from 0, but milestones are numbered from 1 in the gauge table and in
        // the claim request.
        box->InitEventRewardItem(i + 1);
        if (box->ButtonGetReward) box->ButtonGetReward->OnClick.Add({this, [this, i] { SendGaugeReward(i + 1); }});
    }
    RefreshBoxes();
}

void UI_PageEventGauge::RefreshPanel() {
    // Names UI_PageLimitedEvent directly; the quest page's share of the work comes through
    // RefreshEventPanel.
    UI_PageLimitedEvent::RefreshPanel();
    RefreshEventPanel();
}

void UI_PageEventGauge::RefreshEventPanel() {
    UI_PageEventQuest::RefreshEventPanel();
    SetGaugePercentage();
    RefreshBoxes();
}

// One entry per box, read from rows \"1\" to ValueCount. A missing or unreadable row still adds a
// 0, so entry i stays matched to box i.
std::vector<int> UI_PageEventGauge::Thresholds() const {
    std::vector<int> thresholds;
    for (int k = 1; k <= ValueCount; ++k) {
        const auto* row = EventValue.TryGet(ToText(k));
        thresholds.push_back(row ? TryParseInt(row->GetOr("qcount")).value_or(0) : 0);
    }
    return thresholds;
}

void UI_PageEventGauge::RefreshBoxes() {
    GetItemidx = ValueAt(eventType, GaugeCounter);
    const int claimed = ValueAt(eventType, BoxesTaken);
    const std::vector<int> thresholds = Thresholds();
    // The difference i - claimed is 0 for the next box to claim and negative for those already
    // taken.
    for (int i = 0; i < ValueCount && i < Count(ItemGaugeEvent); ++i)
        if (ItemGaugeEvent[i]) ItemGaugeEvent[i]->SetItemState(GetItemidx >= thresholds[i], i - claimed);
}

// Every milestone gets an equal share of the bar, however far apart the thresholds are, which must
// rise. With 10, 30 and 60, a counter of 20 has passed one and is halfway to the next: 1/3 + 1/3 *
// 10/20 = 0.5. At 60 or more the fill is 1, capped to 0.99.
float UI_PageEventGauge::GaugeFill(int counter, const std::vector<int>& thresholds) {
    const int n = Count(thresholds);
    if (n == 0) return 0;
    int prev = 0, cur = 0, i = 0;
    for (; i < n; ++i) {
        cur = thresholds[i];
        if (counter < cur) break;
        prev = cur;
    }
    float fill = float(i) / float(n);
    // Two equal thresholds leave no segment to fill between them.
    if (i < n && cur > prev) fill += (1.0f / float(n)) * float(counter - prev) / float(cur - prev);
    return Min(fill, FullBar);
}

void UI_PageEventGauge::SetGaugePercentage() {
    // Tries again on each refresh until the gauge table is there; after that the page keeps its
    // own copy.
    if (!eventValueSet)
        if (const EventRows* rows = LimitedEventData::Instance->EventGagueDatas.TryGet(EnumName(eventType))) {
            EventValue = *rows;
            eventValueSet = true;
        }
    // Read again here so the bar and its label follow the latest stored counter.
    GetItemidx = ValueAt(eventType, GaugeCounter);
    if (ValueCount == 0) ValueCount = Count(ItemGaugeEvent);
    if (!GaugeEvent) return;
    GaugeEvent->SetPercentage(GaugeFill(GetItemidx, Thresholds()), false, FillSeconds);
    if (GaugeEvent->ImageBackLevel)
        if (const Ref<Text> label = GaugeEvent->ImageBackLevel->FindInChildren<Text>(Search::All))
            label->SetText(ToText(GetItemidx));
}

void UI_PageEventGauge::SendGaugeReward(int milestone) {
    Common::JNet::EventGaugeReward(EnumName(eventType), milestone,
                                   {this,
                                    [this](const Value& reply) {
                                        // The reply's parts are stored first, so that AfterReward
                                        // works with the new counts.
                                        EventReplies::Apply(reply, {"user", "events", "lumen_data", "equipments",
                                                                    "pets", "limited_event_value", "mails"});
                                        AfterReward(reply);
                                    }},
                                   {});
}
