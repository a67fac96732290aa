/*
 * Converts a pointer's screen pixels to world and object coordinates, using the main view at the
 * time of the call.
 */
#include "engine/widgets/pointer/PointerHandler.h"

#include "engine/render/Camera.h"

Vec2 PointerEvent::WorldPosition() const {
    return Camera::MainView().ScreenToWorld(Position);
}
Vec2 PointerEvent::LocalPosition(const SceneObject& object) const {
    return object.ToLocal(WorldPosition()).XY();
}
