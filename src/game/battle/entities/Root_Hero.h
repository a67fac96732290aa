// The object under which the hero lives, so that it survives the scene's reloads between waves.
#pragma once

#include "game/framework/Singleton.h"

class JHero;

class Root_Hero : public SingletonAllTime<Root_Hero> {
public:
    static inline Ref<SceneObject> Root;
    // Set on leaving a battle, so that the next load behind a fade ends the root, which otherwise survives loads.
    static inline bool RemoveOnNextLoad = false;
    Ref<JHero> Hero;

private:
    void OnCreate() override;
};
