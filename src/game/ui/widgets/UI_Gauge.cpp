#include "game/ui/widgets/UI_Gauge.h"

#include "base/NotBuilt.h"
#include "engine/scene/Reflect.h"

COMPONENT(UI_Gauge, Component)

void UI_Gauge::SetPercentage(float, bool, float) {
    NotBuilt("UI_Gauge::SetPercentage");
}

void UI_Gauge::Init(bool) {
    NotBuilt("UI_Gauge::Init");
}
