#include "game/battle/entities/Root_Hero.h"

#include "engine/scene/Reflect.h"

COMPONENT(Root_Hero, Component)

void Root_Hero::OnCreate() {
    SingletonAllTime::OnCreate();
    Root = Object();
}
