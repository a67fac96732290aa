// The object under which the hero lives, so that it survives the scene's reloads between waves.
#pragma once

#include "game/framework/Singleton.h"

class JHero;

class Root_Hero : public SingletonAllTime<Root_Hero> {
public:
    static inline Ref<SceneObject> Root;
    Ref<JHero> Hero;

private:
    void OnCreate() override;
};
