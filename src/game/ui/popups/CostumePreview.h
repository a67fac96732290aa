#pragma once

#include "engine/scene/Ref.h"

#include <vector>

// Stands the hero in a popup's slot, wearing the costumes of these codes. The figure is hidden until the popup has
// faded in.
void MakeCostumePreview(const Ref<SceneObject>& slot, const std::vector<int>& costumeCodes, float scale);
