#pragma once

#include "base/math/Color.h"
#include "engine/render/View.h"
#include "engine/scene/Component.h"

// An orthographic view of the world, centred on its object. The screen shows the main camera, which is the enabled one
// of the greatest depth; any other only measures.
class Camera : public Component {
public:
    static constexpr Color DefaultBackground = Color::Rgb(0x120e26);

    // Half the visible height, in world units.
    float OrthographicSize = 3.6f;
    int Depth = 0;
    Color Background = DefaultBackground;

    // Empty when the scene has no camera.
    static Ref<Camera> Main();
    // What the screen shows: the main camera's view, or the standard one about the origin.
    static View MainView();

    View CurrentView() const;
    float Aspect() const;
    int PixelWidth() const;
    int PixelHeight() const;
    Vec2 ScreenToWorldPoint(Vec2 screenPoint) const;
    Vec2 WorldToScreenPoint(Vec2 worldPoint) const;

private:
    void OnShow() override;
    void OnHide() override;
};
