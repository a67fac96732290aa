#include "game/ui/UI_RootFront.h"

#include "base/StaticReset.h"

Ref<SceneObject> UI_RootFront::Root;
STATIC_RESET(UI_RootFront::Root = nullptr)
