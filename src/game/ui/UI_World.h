// The canvases of the widgets that stand in the world: bars, balloons and captions. Each publishes the last one made,
// so that other code can put objects under it without holding a reference.
#pragma once

#include "game/ui/UI_Root.h"

class UI_World : public Component {
public:
    static inline Ref<SceneObject> Root;
    static inline OrderedMap<std::string, Ref<SceneObject>> modules;
    std::vector<UI_Pair> ui_modules;

    // None for a key that is not registered.
    static Ref<SceneObject> GetUIModule(std::string_view key);

private:
    void OnCreate() override;
};

// The one in front of that.
class UI_WorldFront : public Component {
public:
    static inline Ref<SceneObject> Root;
    static inline OrderedMap<std::string, Ref<SceneObject>> modules;

private:
    void OnCreate() override { Root = Object(); }
};
