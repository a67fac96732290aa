#pragma once

#include "engine/scene/Component.h"

// The icon of one costume, owned or only shown.
class UI_IconCostume : public Component {
public:
    static Ref<UI_IconCostume> Create(const Ref<UI_IconCostume>& res, const std::string& id,
                                      const Ref<SceneObject>& parent);
    static Ref<UI_IconCostume> Create(const Ref<UI_IconCostume>& res, int eid, int lv, const Ref<SceneObject>& parent);
};
