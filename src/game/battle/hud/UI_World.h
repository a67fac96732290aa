// The canvases of the widgets that stand in the world: bars, balloons and captions.
#pragma once

#include "game/ui/UI_Root.h"

class UI_World : public Component {
public:
    static inline Ref<SceneObject> Root;
    std::vector<UI_Pair> ui_modules;

    static Ref<SceneObject> GetUIModule(std::string_view key);

private:
    void OnCreate() override { Root = Object(); }
};

// The one in front of that.
class UI_WorldFront : public Component {
public:
    static inline Ref<SceneObject> Root;

private:
    void OnCreate() override { Root = Object(); }
};
