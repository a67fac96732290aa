#pragma once

#include "engine/scene/Ref.h"

// The button that leads onward from whatever is on the screen, if one can be reached. Of several equally good ones each
// turn takes the next, which gets past a choice that needs several picks.
Ref<SceneObject> NextThingToTap(int turn);
