/*
 * Init writes the amount and launches each icon. A launch queues the icon's whole flight on its
 * mover at once: a scatter, a dash to the target and a callback at the end, each with its own
 * start time. Meanwhile OnUpdate counts up to AliveTime, calls EndCallback and destroys the
 * object.
 */
#include "game/ui/widgets/UI_ResourcesEffect.h"

#include "base/math/Random.h"
#include "base/text/Format.h"
#include "engine/frame/Time.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Widgets.h"
#include "game/ui/UI_Mover.h"
#include "game/ui/topbar/UI_TopBar.h"

COMPONENT(UI_ResourcesEffect, Component, Objects, Target, TextValue, RandomMinXWithStart, RandomMinYWithStart,
          RandomMaxXWithStart, RandomMaxYWithStart, DurationBounding, DurationDash, AliveTime)

void UI_ResourcesEffect::Init(int value) {
    TextValue->SetText(Format("{0:N0}", value));
    for (const Ref<SceneObject>& icon : Objects->Children())
        Launch(*icon);
}

void UI_ResourcesEffect::Launch(SceneObject& icon) {
    // Each icon draws its own delay, so they don't all leave and land together.
    const float delay = Random::Range(0.1f, 0.25f);
    icon.SetActive(true);
    icon.SetPosition(Position());
    const float x = Random::Range(-RandomMinXWithStart, RandomMinXWithStart);
    const float y = Random::Range(-RandomMinYWithStart, RandomMinYWithStart);

    UI_Mover& mover = *icon.GetComponent<UI_Mover>();
    // The dash and the scaling start as the scatter ends: a delay of 0.2 and a DurationBounding of
    // 0.5 give 0.7.
    const float dashTime = delay + DurationBounding;
    mover.MoveToWithDecel({x, y}, DurationBounding, 0, delay, true);
    mover.MoveToWithAccel(Target->Position(), 0, DurationDash, dashTime, false, true);
    mover.ScaleTo(0.8f, DurationDash, dashTime, 1, true);
    const auto arrive = [&icon] {
        icon.SetActive(false);
        for (BuyType type : {BuyType::Gold, BuyType::Diamond, BuyType::Energy})
            UI_TopBar::UpdateWithAniForced(type);
    };
    mover.RunCallback(dashTime + DurationDash, {&icon, arrive}, true);
}

void UI_ResourcesEffect::OnUpdate() {
    Timer += Time::UnscaledDelta;
    if (Timer < AliveTime) return;
    EndCallback();
    Destroy(Object());
}
