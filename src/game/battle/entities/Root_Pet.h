// The object under which the pets live, so that they survive the scene's reloads between waves. It also passes notices
// on to them.
#pragma once

#include "base/data/Enum.h"
#include "game/framework/Singleton.h"

class JPet;

ENUM(PetNotiType, back_to_hero, stop_targeting)

class Root_Pet : public SingletonAllTime<Root_Pet> {
public:
    static inline Ref<SceneObject> Root;
    // Set on leaving a battle, so that the next load behind a fade ends the root, which otherwise survives loads.
    static inline bool RemoveOnNextLoad = false;
    // In the order in which they were made.
    std::vector<Ref<JPet>> Pets;

    void Notify(PetNotiType notification);

private:
    void OnCreate() override;
};
