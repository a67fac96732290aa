// Shows the stage's element beside a choice of skills, and opens the guide to the elements.
#pragma once

#include "engine/scene/Component.h"

class Button;
class ImageToggleGroup;
class Text;

class UI_DisplayAttr : public Component {
public:
    Ref<ImageToggleGroup> ToggleAttributes;
    Ref<Button> ButtonAttribute;
    Ref<Text> TextTransTitle;

    static bool StageHasAttribute();
    void Init(float posy);
};
