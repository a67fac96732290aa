/*
 * Picks the canvas match from the camera's aspect: 2400x1080 (2.22) gives 1, 1024x768 (1.33) gives
 * 0.
 */
#include "game/ui/CanvasMatch.h"

#include "engine/render/Camera.h"
#include "engine/widgets/Canvas.h"

void MatchCanvasToCamera(const SceneObject& object) {
    constexpr float ReferenceAspect = 16.f / 9;
    if (const Ref<Camera> camera = Camera::Main())
        object.GetComponent<Canvas>()->SetMatch(camera->Aspect() > ReferenceAspect ? 1 : 0);
}
