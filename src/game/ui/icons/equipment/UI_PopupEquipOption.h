// The tooltip with an item's options. Any tap, or the back key, closes it.
#pragma once

#include "game/framework/Singleton.h"

class Text;
struct EquipData;

class UI_PopupEquipOption : public Singleton<UI_PopupEquipOption> {
public:
    Ref<Text> TextMainOption;
    std::vector<Ref<SceneObject>> ObjSubOptions;
    std::vector<Ref<Text>> TextSubOptions;
    Ref<class Button> Button;
    Ref<class CanvasGroup> CanvasGroup;
    Ref<SceneObject> RectContents;

    // Each scene with a user interface has one, on its front canvas.
    static void CreateIfAbsent(const Ref<SceneObject>& parent);

    // `pos` is in the world; the panel is centred on it, held within the screen.
    void Show(bool isOn, Vec3 pos = {}, const Shared<EquipData>& data = {});

private:
    void OnCreate() override;
    void OnStart() override;
    Routine SetClampPos(Vec3 pos);
};
