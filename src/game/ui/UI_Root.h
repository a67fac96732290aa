#pragma once

#include "base/data/OrderedMap.h"
#include "game/framework/Singleton.h"
#include "game/ui/BackImageType.h"

struct UI_Pair {
    std::string key;
    Ref<SceneObject> o;
};

// A scene's main canvas, under which screens and most popups are made. It also owns the overlay that blocks input and
// the back key while the game waits for the network.
class UI_Root : public Singleton<UI_Root> {
public:
    // The object of the main canvas created last.
    static Ref<SceneObject> Root;

    std::vector<UI_Pair> ui_modules;
    Ref<SceneObject> NetBackImage, SmeltryImage;
    bool IsOnNetworking = false;
    bool UseAutoMatch = true;

    // Calls are not counted: any "off" hides both overlays.
    void ShowNetBackImage(bool isOn, BackImageType imageType = BackImageType::BaseBackImage);
    void SetCanvasScalerMatch();

    static Ref<SceneObject> GetUIModule(std::string_view key);
    template <class T>
    static Ref<T> GetUIModule(std::string_view key) {
        return GetUIModule(key)->GetComponent<T>();
    }

private:
    void OnCreate() override;
    void OnShow() override { OnResize(); }
    void OnResize() override;

    Ref<SceneObject> MakeOverlay(std::string_view path) const;

    static OrderedMap<std::string, Ref<SceneObject>> modules;
};
