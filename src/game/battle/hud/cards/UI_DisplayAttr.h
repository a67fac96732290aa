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

    // Beside the cards of an arcade run or of a hell chapter. The clear reward's rule leaves only the infinite dungeon
    // out, the level-up choice's the dimension mode too.
    static bool StageHasAttribute(bool isClearReward = false);
    void Init(float posy);
};
