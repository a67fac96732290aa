// Small chores that the battle's widgets share.
#pragma once

#include "engine/scene/Component.h"
#include "game/ui/Parts.h"

class Button;
class Skeleton;

namespace Hud {

using Ui::Show;

// Shows an effect and plays it once.
void Flash(const Ref<Skeleton>& effect);
// Hides an effect now, and again whenever it has played.
void HideBetweenFlashes(const Ref<Skeleton>& effect);

// Adds a listener that sounds the click first.
void OnTap(const Ref<Button>& button, const Action<>& action);

Routine FadeAndDestroy(Ref<SceneObject> object, float duration);

} // namespace Hud
