#include "game/ui/widgets/UI_Gauge.h"

#include "base/NotBuilt.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Image.h"

COMPONENT(UI_Gauge, Component, OPTIONAL(Body))

void UI_Gauge::SetPercentage(float percentage, bool directly, float) {
    if (Body) Body->GetComponent<Image>()->SetFillAmount(percentage);
    if (!directly) NotBuilt("UI_Gauge::SetPercentage");
}

void UI_Gauge::Init(bool) {
    NotBuilt("UI_Gauge::Init");
}
