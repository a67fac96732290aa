#pragma once

#include "engine/scene/Ref.h"

// The button that leads onward from whatever is on the screen, if one can be reached.
Ref<SceneObject> NextThingToTap();
