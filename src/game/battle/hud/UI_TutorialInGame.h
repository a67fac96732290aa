// The captions that explain the controls during the first waves.
#pragma once

#include "engine/scene/Component.h"

#include <initializer_list>

class Text;

class UI_TutorialInGame : public Component {
public:
    Ref<SceneObject> Obj_1, Obj_2, Obj_3, Obj_4, Rect_Skill_1, Rect_Skill_2;
    Ref<Text> Text_1, Text_2, Text_3, Text_4;

    // From 1 to 4; any other number changes nothing.
    void Init(int caption);

private:
    static void ShowParts(std::initializer_list<Ref<SceneObject>> shown,
                          std::initializer_list<Ref<SceneObject>> hidden);
};
