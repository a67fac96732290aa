/*
 * Picks the visible face each frame.
 */
#include "game/ui/widgets/UI_CardRotater.h"

#include "engine/scene/Reflect.h"

#include <cmath>

COMPONENT(UI_CardRotater, Component, ImageFront, ImageBack)

void UI_CardRotater::OnUpdate() {
    const float turn = Object().LocalRotationY();
    // Wraps the turn into one circle: -90 becomes 270, which still shows the back.
    const float degrees = turn - 360 * std::floor(turn / 360);
    const bool facesAway = degrees > 90 && degrees <= 270;
    ImageFront->SetActive(!facesAway);
    ImageBack->SetActive(facesAway);
}
