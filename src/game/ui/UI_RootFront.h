#pragma once

#include "game/framework/Singleton.h"

// The canvas above a scene's main one, for popups that must cover everything else.
class UI_RootFront : public Singleton<UI_RootFront> {
public:
    // The object of the front canvas created last.
    static Ref<SceneObject> Root;

    Ref<SceneObject> NetBackImage;
    bool UseAutoMatch = true;

    void SetCanvasScalerMatch();

private:
    void OnCreate() override;
    void OnShow() override { OnResize(); }
    void OnResize() override;
};
