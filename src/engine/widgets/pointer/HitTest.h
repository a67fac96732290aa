#pragma once

#include "engine/scene/SceneObject.h"

class Text;

// What lies where on the screen. Points are screen pixels from the lower left.
namespace HitTest {

// The frontmost object that stops the pointer there.
Ref<SceneObject> ObjectAt(Vec2 screenPoint);
Vec2 ScreenCenter(SceneObject& object);
// Whether a tap on the object's centre reaches it, something inside it, or the control that it is part of.
bool IsReachable(SceneObject& object);
// Active, and neither faded out, scaled to nothing, clipped away nor off the screen. It may still be covered.
bool IsVisible(SceneObject& object);
// The visible texts that say something, from the back to the front.
std::vector<Ref<Text>> VisibleTexts();

} // namespace HitTest
