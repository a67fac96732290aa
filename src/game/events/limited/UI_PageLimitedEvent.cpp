#include "game/events/limited/UI_PageLimitedEvent.h"

#include "base/NotBuilt.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Widgets.h"
#include "game/events/limited/UI_IconEventRewardItem.h"

COMPONENT(UI_PageLimitedEvent, Component, OPTIONAL(Contents), EID, OPTIONAL(TextTransTitle), OPTIONAL(TextTransDesc),
          OPTIONAL(TextTransDescAdder), OPTIONAL(TextTransEventDate), OPTIONAL(TextTransForNewbie),
          IsSameLineDateAndNewbie, OPTIONAL(ResIcon), OPTIONAL(ScrollView), eventType)

void UI_PageLimitedEvent::OnStart() { NotBuilt("UI_PageLimitedEvent::OnStart"); }
void UI_PageLimitedEvent::InitTransText() { NotBuilt("UI_PageLimitedEvent::InitTransText"); }
void UI_PageLimitedEvent::InitButtonCallback() {}
void UI_PageLimitedEvent::InitEventDateText() { NotBuilt("UI_PageLimitedEvent::InitEventDateText"); }
void UI_PageLimitedEvent::RefreshPanel() { NotBuilt("UI_PageLimitedEvent::RefreshPanel"); }
void UI_PageLimitedEvent::InitEventPannel(int eid) { EID = eid; }
void UI_PageLimitedEvent::InitTableData() { NotBuilt("UI_PageLimitedEvent::InitTableData"); }
bool UI_PageLimitedEvent::IsBeginnerEvent(LimitedEvent event) {
    return event >= LimitedEvent::start_use_energy && event <= LimitedEvent::start_grow_event;
}
