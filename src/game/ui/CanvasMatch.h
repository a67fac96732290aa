#pragma once

class SceneObject;

// Makes the object's canvas follow the screen's height when the main camera is wider than 16:9, and else its width.
// Without a camera nothing changes.
void MatchCanvasToCamera(const SceneObject& object);
