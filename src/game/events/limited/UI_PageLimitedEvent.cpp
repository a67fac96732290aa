/*
 * Fills the texts that event pages share and gives derived pages hooks to extend. InitEventPannel
 * stores the row key, InitTableData turns it into eventType, and InitTransText writes the texts
 * from both, so the steps depend on that order. RefreshPanel repeats the last two for a page
 * already on the stage. Two helpers rely on how the LimitedEvent values are ordered: the beginner
 * range, and the dungeon that precedes its exchange.
 */
#include "game/events/limited/UI_PageLimitedEvent.h"

#include "base/data/Enum.h"
#include "base/math/Numeric.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Widgets.h"
#include "game/events/limited/UI_IconEventRewardItem.h"
#include "game/framework/data/Tables.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/player/events/LimitedEventData.h"

COMPONENT(UI_PageLimitedEvent, Component, OPTIONAL(Contents), EID, OPTIONAL(TextTransTitle), OPTIONAL(TextTransDesc),
          OPTIONAL(TextTransDescAdder), OPTIONAL(TextTransEventDate), OPTIONAL(TextTransForNewbie),
          IsSameLineDateAndNewbie, OPTIONAL(ResIcon), OPTIONAL(ScrollView), eventType)

void UI_PageLimitedEvent::OnStart() {
    // The kind is read first because the date line written by InitTransText depends on it.
    InitTableData();
    InitTransText();
    InitButtonCallback();
}

void UI_PageLimitedEvent::InitTableData() {
    const std::optional<LimitedEvent> kind =
        TryParseEnum<LimitedEvent>(Tables::GetAsString("limited_event", ToText(EID), "event_type"));
    // A name that does not parse leaves eventType at its earlier value.
    if (kind) eventType = *kind;
}

void UI_PageLimitedEvent::InitTransText() {
    const std::string key = ToText(EID);
    if (TextTransDesc)
        TextTransDesc->SetText(OrvikTrans::ConvertStr(Tables::GetAsString("limited_event", key, "t_desc")));
    InitEventDateText();
    // A title that is inactive now is skipped; if it is switched on later, the next RefreshPanel
    // writes it.
    if (TextTransTitle && TextTransTitle->Object().IsActive())
        TextTransTitle->SetText(OrvikTrans::ConvertStr(Tables::GetAsString("limited_event", key, "t_title")));
}

void UI_PageLimitedEvent::InitButtonCallback() {}

void UI_PageLimitedEvent::InitEventDateText() {
    if (IsBeginnerEvent(eventType)) {
        // One label carries both phrases in this layout; otherwise each phrase has its own label.
        if (IsSameLineDateAndNewbie) {
            if (TextTransEventDate)
                TextTransEventDate->SetText(OrvikTrans::Str("초보자 전용") + " " + OrvikTrans::Str("상시진행 이벤트"));
            return;
        }
        if (TextTransForNewbie) TextTransForNewbie->SetText(OrvikTrans::Str("초보자 전용"));
        if (TextTransEventDate) TextTransEventDate->SetText(OrvikTrans::Str("상시진행 이벤트"));
        return;
    }
    if (TextTransEventDate && LimitedEventData::Instance)
        TextTransEventDate->SetText(
            LimitedEventData::Instance->GetEventPeriodTimeStr(eventType, OrvikTrans::Str("이벤트 기간") + " "));
}

void UI_PageLimitedEvent::RefreshPanel() {
    InitTableData();
    InitTransText();
}

void UI_PageLimitedEvent::InitEventPannel(int eid) {
    EID = eid;
}

bool UI_PageLimitedEvent::IsBeginnerEvent(LimitedEvent event) {
    // Covers each value declared from the first to the last, both included, so a kind inserted
    // between them counts as a beginner event too.
    return event >= LimitedEvent::start_use_energy && event <= LimitedEvent::start_grow_event;
}

void UI_PageLimitedEvent::WriteExchangeDates(const Ref<Text>& dungeonDate, bool keepsLabels) {
    const LimitedEventData& events = *LimitedEventData::Instance;
    // Steps back by one enum value, so an exchange kind must be declared directly after its
    // dungeon kind.
    const LimitedEvent dungeon = LimitedEvent(int(eventType) - 1);
    const auto period = [&events, keepsLabels](LimitedEvent event, const char* label) {
        const std::string prefix = OrvikTrans::Str(label) + " : ";
        return keepsLabels ? prefix + events.GetEventPeriodTimeStr(event, "")
                           : events.GetEventPeriodTimeStr(event, prefix);
    };
    if (TextTransEventDate) {
        if (events.IsEnable(dungeon))
            TextTransEventDate->SetText(period(eventType, "교환 기간"));
        else
            TextTransEventDate->SetText(
                "<color=#FFF700>" + OrvikTrans::Str("이벤트가 종료되었습니다.") + " " +
                OrvikTrans::Str("{0}까지 보상을 교환하세요.", events.GetEventEndTimeStr(eventType)) + "</color>");
    }
    if (dungeonDate) dungeonDate->SetText(period(dungeon, "던전 오픈 기간"));
}
