#include "game/events/quest/UI_PageEventGauge.h"

#include "base/NotBuilt.h"
#include "engine/scene/Reflect.h"
#include "game/events/quest/UI_IconEventGaugeItem.h"
#include "game/ui/widgets/UI_Gauge.h"

COMPONENT(UI_PageEventGauge, UI_PageEventQuest, ItemGaugeEvent, OPTIONAL(GaugeEvent))

void UI_PageEventGauge::InitTransText() { UI_PageEventQuest::InitTransText(); }
void UI_PageEventGauge::InitEventPannel(int eid) {
    UI_PageEventQuest::InitEventPannel(eid);
    NotBuilt("UI_PageEventGauge::InitEventPannel");
}
void UI_PageEventGauge::RefreshPanel() { NotBuilt("UI_PageEventGauge::RefreshPanel"); }
void UI_PageEventGauge::RefreshEventPanel() { NotBuilt("UI_PageEventGauge::RefreshEventPanel"); }
void UI_PageEventGauge::SetGaugePercentage() { NotBuilt("UI_PageEventGauge::SetGaugePercentage"); }
float UI_PageEventGauge::GaugeFill(int, const std::vector<int>&) {
    NotBuilt("UI_PageEventGauge::GaugeFill");
    return 0;
}
void UI_PageEventGauge::RefreshBoxes() {}
void UI_PageEventGauge::SendGaugeReward(int) {}
