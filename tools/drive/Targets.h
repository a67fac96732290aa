#pragma once

#include "engine/scene/SceneObject.h"

class ScriptLine;

// Finds what a script names. A script's points are those of a screenshot: pixels from the top left.
namespace Targets {

// The visible objects of that name. "A/B" is a B somewhere below an A, and "B@2" the second visible B, in the order
// of the tree.
std::vector<Ref<SceneObject>> Named(const std::string& name);
// The objects of the visible texts that contain it: those that say nothing else first, and then from the front.
std::vector<Ref<SceneObject>> Showing(const std::string& text);
// The first that a tap can reach, by text when the argument is quoted and else by name. Throws when there is none.
Ref<SceneObject> Reachable(const ScriptLine& line, int argument);

// Shown, and if it is a widget, on the screen.
bool IsVisible(SceneObject& object);
// Turns a screenshot's point into a screen point, and back.
Vec2 Flipped(Vec2 point);
// What the screen says, for a failure's message.
std::string DescribeScreen();

} // namespace Targets
