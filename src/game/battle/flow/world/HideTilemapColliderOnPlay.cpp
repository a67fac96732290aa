/*
 * Disables the Tilemap component at start and leaves the object itself active.
 */
#include "game/battle/flow/world/HideTilemapColliderOnPlay.h"

#include "engine/scene/Reflect.h"
#include "engine/tilemap/Tilemap.h"

COMPONENT(HideTilemapColliderOnPlay, Component)

void HideTilemapColliderOnPlay::OnStart() {
    GetComponent<Tilemap>()->SetEnabled(false);
}
