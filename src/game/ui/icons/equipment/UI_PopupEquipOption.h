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

    // `pos` is in the world. The panel stands `clearance` below it, or as far above it where the screen has no room
    // below, so that it leaves what it describes in sight.
    void Show(bool isOn, Vec3 pos = {}, const Shared<EquipData>& data = {}, float clearance = 0);

private:
    void OnCreate() override;
    void OnStart() override;
    Routine SetClampPos(Vec3 pos, float clearance);
};
