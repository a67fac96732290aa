// Turns the keys, a game pad or a finger into the direction in which the hero is steered, and draws the on-screen
// stick. It sits on the HUD's touch area.
#pragma once

#include "base/data/Enum.h"
#include "base/math/Color.h"
#include "engine/render/Sprite.h"
#include "engine/widgets/pointer/PointerHandler.h"
#include "game/framework/Singleton.h"

class Image;

// `Move` jumps to the finger and is dragged along by it, `HalfLock` only jumps to it, and `Lock` stays where it is.
ENUM(JoystickType, Move, HalfLock, Lock)

class HeroController : public Singleton<HeroController>, public PointerHandler, public DragHandler {
public:
    // Keys and game pads are ignored; touches are not.
    bool Lock = true;
    // Each from -1 to 1.
    float H = 0, V = 0;
    // Whether a game pad was connected as the controller started.
    bool UseRealPad = false;

    // Distances are screen pixels.
    bool EnableTouch = false;
    bool OnTouching = false;
    // The touch has left the dead zone at some time.
    bool UpdateTouchOn = false;
    Vec2 TouchCenter;
    // The dead zone at sensitivity 1, and the one in force.
    float MinTouchDistance = 50, CurMinTouchDistance = 50;
    float TouchRadius = 125;
    JoystickType PadType = JoystickType::Move;
    // Where a touch may start: canvas units in a template, screen pixels from the start on.
    float RegionMinX = 0, RegionMinY = 0, RegionMaxX = 0, RegionMaxY = 0;

    Ref<Image> TouchPad, TouchPadStick;
    Sprite TouchPadImage, TouchPadStickImage;
    Color TouchPadDisableColor{1, 1, 1, 0.3f}, TouchPadEnableColor{1, 1, 1, 0.5f};
    Color TouchPadStickDisableColor{1, 0, 0, 0.3f}, TouchPadStickEnableColor{1, 0, 0, 0.5f};
    // The stick's anchor and its mirror image, placed from the centre of the screen.
    Ref<SceneObject> TransformLeft, TransformRight;

    void StartTouch(Vec2 pos);
    void UpdateTouch(Vec2 pos);
    void EndTouch();
    void UpdateRealPad(bool updatePadRendering);
    void UpdatePadRendererByKey();

    // Reads the player's options again.
    void Refresh();
    void SetControllerPosition();
    void UpdateJoystickTransform(Vec3 newPos);
    // Mirrors the stick's anchor and returns where it is now.
    Vec3 ReverseTransform();
    void SetActiveInput(bool active);
    bool IsEnableTouchPos(Vec2 pos) const;
    // Switches between the whole screen and its left half.
    void ChangeTouchRegion();

    void OnPotentialDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override { Release(event); }
    void OnPointerUp(const PointerEvent& event) override { Release(event); }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    void ReadKeys();
    void ShowTouched(bool isTouched);
    void PlaceOnScreen(Image& image, Vec2 screenPos) const;
    void Release(const PointerEvent& event);

    // Where the pad rests, against its anchor.
    Vec3 orgPos;
};
