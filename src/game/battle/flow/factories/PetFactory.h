// Builds the pet of a row of the table "pet", for the battle or for a screen.
#pragma once

#include "engine/scene/SceneObject.h"

class JPet;
class Skeleton;

class PetFactory {
public:
    // Pets fly beside the hero, and are drawn over all that stands on the battlefield (order 0).
    static constexpr int BattleOrder = 10;

    // A holder named by the id, with the JPet and the figure "spine".
    static Ref<JPet> MakePet(const std::string& petId, const Ref<SceneObject>& parent, int order);
    // A preview among widgets.
    static Ref<Skeleton> MakePetSpine(const std::string& petId, const Ref<SceneObject>& parent);
};
