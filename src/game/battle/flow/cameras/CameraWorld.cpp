/*
 * Fetches the camera component of its own object at start.
 */
#include "game/battle/flow/cameras/CameraWorld.h"

#include "engine/render/Camera.h"
#include "engine/scene/Reflect.h"

COMPONENT(CameraWorld, Component)

void CameraWorld::OnStart() {
    Camera = GetComponent<class Camera>();
}
