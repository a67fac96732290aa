// What the factories need to know about one figure: its skeleton, its size in battle, where its body is and where its
// shots leave. Each is a template that is only read.
#pragma once

#include "engine/scene/Component.h"
#include "game/battle/entities/body/FigureGeometry.h"
#include "game/figures/EquipHook.h"

class HeroLoadInfo : public Component, public FigureGeometry {
public:
    std::string asset; // the skeleton's name
    float ScaleInGame = 0.3f;
    std::vector<EquipHook> equippables;

    // Throws when there is none at the path.
    static Ref<HeroLoadInfo> Load(std::string_view path);
};
