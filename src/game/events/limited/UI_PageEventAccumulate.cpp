/*
 * Draws the step track of one accumulate event and sends its claims. LimitedEventData keeps a list
 * of value keys per event: the first leads to the player's count, the second to the number of
 * steps claimed, and the row states derive from these two. InitEventPannel builds the rows, and
 * RefreshEventPanel only updates rows already built. A claim goes from a row's button through
 * Claim, with a choice popup for one reward type, to the server; the reply updates the player data
 * first and the page afterwards.
 */
#include "game/events/limited/UI_PageEventAccumulate.h"

#include "base/data/Value.h"
#include "base/math/Numeric.h"
#include "base/text/Parse.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Widgets.h"
#include "game/backend/requests/EventRequests.h"
#include "game/events/limited/EventReplies.h"
#include "game/events/limited/UI_IconEventAccumulateItem.h"
#include "game/framework/JServerTime.h"
#include "game/framework/data/Tables.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/player/equipment/EquipData.h"
#include "game/player/events/LimitedEventData.h"
#include "game/ui/UI_RootFront.h"
#include "game/ui/popups/rewards/UI_PopupChoiceItem.h"

COMPONENT(UI_PageEventAccumulate, UI_PageLimitedEvent, OPTIONAL(TextTransAccumulate), OPTIONAL(ButtonClose),
          OPTIONAL(ObjBackImage), OPTIONAL(ResChoiceItem), ListTextTransInfoAdds)

using enum LimitedEvent;

namespace {

constexpr int CountKey = 0, TakenKey = 1;
// A legendary weapon of the player's choice.
constexpr int ChoiceGrade = 5, ChoicePart = 2;

const std::vector<std::string>* KeysOf(LimitedEvent event) {
    return LimitedEventData::Instance->ValueKeys.TryGet(event);
}

// Looks up in two stages: the event's list gives a key, and the key gives the value. An event with
// no list, or a shorter one, reads as 0.
int ValueAt(LimitedEvent event, int place) {
    const std::vector<std::string>* keys = KeysOf(event);
    return keys && place < Count(*keys) ? LimitedEventData::Instance->GetValueAsInt((*keys)[place]) : 0;
}

// hottime_wboss keeps plain numbers, percentages, in its first value keys.
int NumberAt(LimitedEvent event, int place) {
    // The list entry itself is parsed, with no second lookup; text that is not a number gives 0.
    const std::vector<std::string>* keys = KeysOf(event);
    return keys && place < Count(*keys) ? TryParseInt((*keys)[place]).value_or(0) : 0;
}

// These kinds are counted with "회", for times; kinds that InitTransText does not single out are
// counted with "개", for pieces.
bool IsCountedInTimes(LimitedEvent event) {
    return event == fight_boss || event == playing_id || event == halloween || event == start_playing_id ||
           event == start_fight_boss;
}

bool FocusesOnTakenStep(LimitedEvent event) {
    return event == use_energy || event == fight_boss;
}

} // namespace

int UI_PageEventAccumulate::Accumulated() const {
    return ValueAt(eventType, CountKey);
}
int UI_PageEventAccumulate::StepsTaken() const {
    return ValueAt(eventType, TakenKey);
}

void UI_PageEventAccumulate::OnShow() {
    if (!FocusesOnTakenStep(eventType)) return;
    const std::vector<std::string>* keys = KeysOf(eventType);
    // Scrolls to the last claimed step, so that the next one follows beside it. With nothing
    // claimed the place is 0 - 1 = -1, the same as for an event without a second key.
    FocusToItem(keys && Count(*keys) >= 2 ? StepsTaken() - 1 : -1);
}

void UI_PageEventAccumulate::InitTransText() {
    UI_PageLimitedEvent::InitTransText();
    const int count = Accumulated();
    const auto setCount = [&](const std::string& text) {
        if (TextTransAccumulate) TextTransAccumulate->SetText(text);
    };
    if (IsCountedInTimes(eventType)) {
        setCount(OrvikTrans::Str("현재 {0}회", count));
        if (eventType == fight_boss && TextTransDescAdder) TextTransDescAdder->Object().SetActive(false);
    } else if (eventType == attendance) {
        setCount(OrvikTrans::Str("{0}일차", count));
        if (TextTransDescAdder)
            TextTransDescAdder->SetText(
                OrvikTrans::Str("매일 {0}시에 갱신됩니다.", JServerTime::Instance->GetTomorrowMidNightHour()));
    } else if (eventType == hottime_wboss) {
        setCount(OrvikTrans::Str("이계의 조각 {0}% 획득", NumberAt(eventType, 0)));
        const char* lines[] = {"경험치 획득량 {0}% 증가", "골드 획득량 {0}% 증가", "마법석 획득량 {0}% 증가"};
        // Entry 0 went into the counter above, so line i reads entry i + 1. The entries are totals
        // in which 100 means no bonus: 150 is shown as an increase of 50%.
        for (int i = 0; i < 3 && i < Count(ListTextTransInfoAdds); ++i)
            if (ListTextTransInfoAdds[i])
                ListTextTransInfoAdds[i]->SetText(OrvikTrans::Str(lines[i], NumberAt(eventType, i + 1) - 100));
    } else if (eventType == dimension_defeat) {
        setCount(Format("{0}: {1}", OrvikTrans::Str("현재 점수"), count));
    } else {
        setCount(OrvikTrans::Str("현재 {0}개", count));
    }
}

void UI_PageEventAccumulate::InitEventPannel(int eid) {
    EID = eid;
    // The kind must already be in eventType, because this method stores the row key without
    // reading the kind from it. Rows are appended to itemList and never cleared, so one call per
    // page is expected.
    const AccumulateEventData* track = LimitedEventData::Instance->AccumulateEventDatas.TryGet(eventType);
    if (!track || !ResIcon || !Contents) return;
    const int taken = StepsTaken(), count = Accumulated();
    const bool hidesClaimed = Tables::GetAsString("limited_event", ToText(EID), "event_type") == "start_chapter_clear";
    // Stops at the shorter of the stated count and the list of thresholds.
    for (int i = 0; i < track->count && i < Count(track->use); ++i) {
        const Ref<UI_IconEventAccumulateItem> row = Instantiate(ResIcon, Contents).As<UI_IconEventAccumulateItem>();
        row->InitItemState();
        row->SetItemData(track->use[i], At(track->type, i), At(track->reward, i), eventType);
        // Steps are claimed in order, so the number taken splits the track: with 2 taken, places 0
        // and 1 are claimed, place 2 is next and the later ones wait behind it.
        row->SetItemState(i >= taken, i == taken, count, track->use[i]);
        // The row joins the list before it may be hidden, so place i in itemList stays step i, as
        // RefreshEventPanel needs.
        itemList.push_back(row);
        if (hidesClaimed && row->CheckMarkObj && row->CheckMarkObj->IsActiveSelf()) {
            row->Object().SetActive(false);
            continue;
        }
        if (row->ButtonItemDesc) row->ButtonItemDesc->OnClick.Add({this, [this, row] { ShowDescription(row); }});
        if (row->ButtonGetReward) row->ButtonGetReward->OnClick.Add({this, [this, row] { Claim(row->type); }});
    }
    // Waits until the loop is done, because the scroll position depends on the first child's width
    // and the number of rows.
    if (FocusesOnTakenStep(eventType)) FocusToItem(taken - 1);
}

void UI_PageEventAccumulate::RefreshPanel() {
    UI_PageLimitedEvent::RefreshPanel();
    RefreshEventPanel();
}

void UI_PageEventAccumulate::RefreshEventPanel() {
    const std::vector<std::string>* keys = KeysOf(eventType);
    const int taken = keys && Count(*keys) >= 2 ? StepsTaken() : 0, count = Accumulated();
    for (int i = 0; i < Count(itemList); ++i) {
        const Ref<UI_IconEventAccumulateItem>& row = itemList[i];
        if (!row) continue;
        // Rows that InitEventPannel hid as claimed are left as they are.
        if (eventType == start_chapter_clear && !row->Object().IsActiveSelf()) continue;
        row->SetItemState(i >= taken, i == taken, count, row->useCount);
    }
}

void UI_PageEventAccumulate::FocusToItem(int idx) {
    if (!ScrollView || !Contents || Contents->ChildCount() == 0) return;
    const float w = Contents->Child(0).Rect().Width();
    const int n = Max(Count(itemList), 2);
    const float viewport = ScrollView->Object().Rect().Width();
    // The width that lies outside the view, taking all rows to be as wide as the first. With 10
    // rows of 200 and a viewport of 800 it is 1200, so idx 3 gives 600 / 1200 = 0.5.
    const float span = w * float(n) - viewport;
    // When all rows fit there is nothing to scroll, and a span of 0 would be divided by below.
    if (span <= 0) return;
    ScrollView->SetNormalizedPosition({w * float(idx) * (1.0f / span), 0});
}

void UI_PageEventAccumulate::Claim(const std::string& rewardType) {
    // Only select_lw lets the player pick first, and its claim waits for the popup's answer. Other
    // types, or a page without the popup template, claim at once with no equipment.
    if (rewardType != "select_lw" || !ResChoiceItem) return GetRewardCallbackFunction({});
    const Ref<UI_PopupChoiceItem> choice = Instantiate(ResChoiceItem, UI_RootFront::Root);
    choice->InitChoiceEquipment(ChoiceGrade, ChoicePart,
                                {this, [this](const Shared<EquipData>& item) { GetRewardCallbackFunction(item); }});
}

void UI_PageEventAccumulate::GetRewardCallbackFunction(const Shared<EquipData>& chosen) {
    Common::JNet::EventMileageReward(EnumName(eventType), chosen,
                                     {this,
                                      [this](const Value& reply) {
                                          // The reply is stored before the page is refreshed,
                                          // because RefreshEventPanel reads the count and the
                                          // claimed steps back from LimitedEventData.
                                          EventReplies::Apply(reply, {"user", "events", "lumen_data", "equipments",
                                                                      "pets", "limited_event_value", "mails"});
                                          EventReplies::RefreshLobbyStart();
                                          // Steps that touch the page's own members run only while
                                          // it exists, since the hub destroys pages on a tab
                                          // change. Dots and rewards do not depend on it.
                                          const bool alive = bool(Ref<UI_PageEventAccumulate>(this));
                                          if (alive) RefreshEventPanel();
                                          EventReplies::RefreshDots();
                                          EventReplies::ShowRewards(reply);
                                          // Where the template has a close button, a claim also
                                          // closes the page through that button's handlers, after
                                          // the rewards are shown.
                                          if (alive && ButtonClose) ButtonClose->OnClick();
                                      }},
                                     {});
}

void UI_PageEventAccumulate::ShowDescription(const Ref<UI_IconEventAccumulateItem>& row) {
    EventReplies::ShowDescription(row->type, row->ButtonItemDesc);
}
