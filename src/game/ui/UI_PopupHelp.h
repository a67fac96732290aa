#pragma once

#include "game/framework/Singleton.h"

class Button;
class Text;

// The tooltip: a small window on the point that the player pressed, kept inside the screen. Any tap, or the back key,
// closes it. Each scene has one, which its UI roots make.
class UI_PopupHelp : public Singleton<UI_PopupHelp> {
public:
    Ref<Text> Title, Contents;
    Ref<SceneObject> Window;
    // A second window, for explaining something in the first.
    Ref<Text> Title2, Contents2;
    Ref<SceneObject> Window2;
    Ref<class Button> Button;

    static void CreateIfAbsent(const Ref<SceneObject>& parent);

    // `pos` is in the world.
    void Show(bool isOn, Vec3 pos, const std::string& title = "", const std::string& contents = "",
              bool isSecond = false, bool isRootFront = false);
    // For texts from a table.
    void ShowWithConvertStr(bool isOn, Vec3 pos, const std::string& title = "", const std::string& contents = "",
                            bool isSecond = false, bool isRootFront = false);

private:
    void OnCreate() override;
    void OnStart() override;

    Routine SetPositionArea(Vec3 pos, Ref<SceneObject> window);
};
