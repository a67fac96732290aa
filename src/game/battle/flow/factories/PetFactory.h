// Builds the pet of a row of the table "pet", for the battle or for a screen.
#pragma once

#include "engine/scene/SceneObject.h"

class JPet;
class Skeleton;

class PetFactory {
public:
    // A holder named by the id, with the JPet and the figure "spine".
    static Ref<JPet> MakePet(const std::string& petId, const Ref<SceneObject>& parent, int order);
    // A preview among widgets.
    static Ref<Skeleton> MakePetSpine(const std::string& petId, const Ref<SceneObject>& parent);
};
