// Small chores that the battle's widgets share.
#pragma once

#include "engine/scene/Component.h"

class Button;
class Skeleton;

namespace Hud {

// A part that the template left out is skipped.
void Show(const Ref<SceneObject>& part, bool isShown = true);
template <class T>
void Show(const Ref<T>& part, bool isShown = true) {
    if (part) part->Object().SetActive(isShown);
}

// Shows an effect and plays it once.
void Flash(const Ref<Skeleton>& effect);
// Hides an effect now, and again whenever it has played.
void HideBetweenFlashes(const Ref<Skeleton>& effect);

void PlayClick();
// Adds a listener that sounds the click first.
void OnTap(const Ref<Button>& button, const Action<>& action);

Routine FadeAndDestroy(Ref<SceneObject> object, float duration);

} // namespace Hud
