#include "game/ui/UI_Root.h"

#include "base/NotBuilt.h"
#include "base/StaticReset.h"

Ref<SceneObject> UI_Root::Root;
OrderedMap<std::string, Ref<SceneObject>> UI_Root::modules;
STATIC_RESET(UI_Root::Root = nullptr)

void UI_Root::ShowNetBackImage(bool, BackImageType) {
    NotBuilt("UI_Root::ShowNetBackImage");
}
