/*
 * Keeps a list of the shown cameras, from which Main picks the one that the screen uses.
 * Measurements and conversions go through a View built afresh on each call, so they follow the
 * camera's position and the screen's size at once.
 */
#include "engine/render/Camera.h"

#include "engine/platform/Screen.h"
#include "engine/scene/Reflect.h"
#include "engine/templates/ElementKind.h"

COMPONENT(Camera, Component, OrthographicSize, Depth, Background)
ELEMENT(camera, .Components = {"Camera"})

namespace {

std::vector<Camera*> shownCameras;

} // namespace

Ref<Camera> Camera::Main() {
    Camera* main = nullptr;
    // Among cameras of equal depth, the one shown first wins, because only a greater depth
    // replaces it.
    for (Camera* camera : shownCameras)
        if (!main || camera->Depth > main->Depth) main = camera;
    return main;
}

View Camera::MainView() {
    Ref<Camera> main = Main();
    // Without a camera, everything but the pixel size comes from View's defaults.
    return main ? main->CurrentView() : View{.PixelSize = Screen::Size()};
}

View Camera::CurrentView() const {
    return {Position().XY(), OrthographicSize, Screen::Size()};
}

float Camera::Aspect() const {
    return Screen::Size().X / Screen::Size().Y;
}

int Camera::PixelWidth() const {
    return Screen::Width();
}

int Camera::PixelHeight() const {
    return Screen::Height();
}

Vec2 Camera::ScreenToWorldPoint(Vec2 screenPoint) const {
    return CurrentView().ScreenToWorld(screenPoint);
}

Vec2 Camera::WorldToScreenPoint(Vec2 worldPoint) const {
    return CurrentView().WorldToScreen(worldPoint);
}

void Camera::OnShow() {
    shownCameras.push_back(this);
}

void Camera::OnHide() {
    std::erase(shownCameras, this);
}
