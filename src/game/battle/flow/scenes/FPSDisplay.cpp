#include "game/battle/flow/scenes/FPSDisplay.h"

#include "base/Format.h"
#include "base/Numeric.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Time.h"
#include "engine/templates/Templates.h"
#include "engine/widgets/Text.h"

COMPONENT(FPSDisplay, Component)

void FPSDisplay::Clear() {
    deltaTime = 0;
    minFps = __builtin_inff();
}

void FPSDisplay::OnShow() {
    label = Instantiate(Templates::Load<Text>("UI/InGame/fps"), Object());
}

void FPSDisplay::OnHide() {
    if (label) Destroy(label->Object());
}

void FPSDisplay::OnUpdate() {
    deltaTime += (Time::UnscaledDelta - deltaTime) * 0.1f;
    if (deltaTime <= 0) return;
    const float rate = 1 / deltaTime;
    minFps = Min(minFps, rate);
    label->SetText(Format("{0:0}fps (min={1:0})", rate, minFps));
}
