/*
 * Both overloads leave their arguments alone: each passes its name to NotBuilt and then gives an
 * empty Ref, so a caller has to test the result.
 */
#include "game/ui/icons/UI_IconCostume.h"

#include "base/NotBuilt.h"
#include "engine/scene/Reflect.h"

COMPONENT(UI_IconCostume, Component)

Ref<UI_IconCostume> UI_IconCostume::Create(const Ref<UI_IconCostume>& res, const std::string& id,
                                           const Ref<SceneObject>& parent) {
    NotBuilt("UI_IconCostume::Create");
    return {};
}

Ref<UI_IconCostume> UI_IconCostume::Create(const Ref<UI_IconCostume>& res, int eid, int lv,
                                           const Ref<SceneObject>& parent) {
    NotBuilt("UI_IconCostume::Create");
    return {};
}
