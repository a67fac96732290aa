/*
 * Helpers that show, hide and fade battle widgets and wire up their buttons. HideBetweenFlashes is
 * called once to set an effect up, and each later Flash shows it until its playback completes.
 */
#include "game/battle/hud/HudParts.h"

#include "base/math/Numeric.h"
#include "engine/animation/Skeleton.h"
#include "engine/frame/Time.h"
#include "engine/widgets/Widgets.h"
#include "game/ui/Parts.h"

namespace Hud {

void Flash(const Ref<Skeleton>& effect) {
    if (!effect) return;
    effect->Object().SetActive(true);
    effect->Play("idle");
}

void HideBetweenFlashes(const Ref<Skeleton>& effect) {
    if (!effect) return;
    Show(effect, false);
    effect->Completed.Add({effect, [effect] { Show(effect, false); }});
}

// Each call adds the sound again, so two calls on one button sound two clicks per tap.
void OnTap(const Ref<Button>& button, const Action<>& action) {
    button->OnClick.Add(&Ui::ClickSound);
    button->OnClick.Add(action);
}

// The object is held by value because the routine outlives the call.
Routine FadeAndDestroy(Ref<SceneObject> object, float duration) {
    const Ref<CanvasGroup> group = object->GetComponent<CanvasGroup>();
    for (float alpha = 1; alpha > 0;) {
        // Unscaled time keeps the fade going while game time stands still. With a duration of 0.5
        // and frames of 0.1, alpha falls by 0.2 a frame.
        alpha = Max(0.f, alpha - Time::UnscaledDelta / duration);
        if (group) group->Alpha = alpha;
        co_await NextFrame();
    }
    Destroy(object);
}

} // namespace Hud
