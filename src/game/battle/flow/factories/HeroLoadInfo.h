// What the factories need to know about one figure: its skeleton, its size in battle, where its body is and where its
// shots leave. Each is a template that is only read.
#pragma once

#include "engine/scene/Component.h"
#include "game/figures/EquipHook.h"

class HeroLoadInfo : public Component {
public:
    std::string asset; // the skeleton's name
    float FireTimeInAttackAnimation = 0.66f;
    float FireTimeInDeathAnimation = 0.66f;
    Vec2 BodyCenterPos;
    float BodySize = 0.5f;
    Vec2 FireCenter;
    float FireRadius = 0.5f;
    float Height = 4;
    float ScaleInGame = 0.3f;
    std::vector<EquipHook> equippables;

    // Throws when there is none at the path.
    static Ref<HeroLoadInfo> Load(std::string_view path);
};
