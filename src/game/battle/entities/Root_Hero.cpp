/*
 * Publishes the hero's root on creation, and after a scene load removes this root and the pets'
 * one if that was asked for.
 */
#include "game/battle/entities/Root_Hero.h"

#include "base/Hooks.h"
#include "base/StaticReset.h"
#include "engine/scene/Reflect.h"
#include "game/battle/entities/Root_Pet.h"
#include "game/framework/scenes/JScene.h"

COMPONENT(Root_Hero, Component)
STATIC_RESET(Root_Hero::RemoveOnNextLoad = Root_Pet::RemoveOnNextLoad = false)

namespace {

template <class Root>
void RemoveIfAsked() {
    // Without a root the flag stays set, so the request waits for a load that finds one.
    if (!Root::RemoveOnNextLoad || !Root::Instance) return;
    Root::Instance->DestroyForced();
    Root::RemoveOnNextLoad = false;
}

void RemoveRootsIfAsked() {
    RemoveIfAsked<Root_Hero>();
    RemoveIfAsked<Root_Pet>();
}

} // namespace

FILL_HOOK(JScene::AfterLoad, RemoveRootsIfAsked)

void Root_Hero::OnCreate() {
    SingletonAllTime::OnCreate();
    Root = Object();
}
