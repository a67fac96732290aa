// Small helpers with which a screen shows its parts and wires its buttons.
#pragma once

#include "engine/scene/Component.h"

class Button;

namespace ScreenWiring {

// Brings the copy of `res` among the children of `parent` to the front, making it first if there is none.
Ref<SceneObject> Show(const Ref<SceneObject>& res, const Ref<SceneObject>& parent);

// Makes `action` the only thing that the button does, in silence or after the click sound.
void Wire(const Ref<Button>& button, const Action<>& action);
void WireWithClick(const Ref<Button>& button, const Action<>& action);

} // namespace ScreenWiring
