// The card that presents one kind of joystick in the tutorial's choice.
#pragma once

#include "engine/scene/Component.h"

class Button;
class Image;
class Text;
class UI_Mover;

class UI_JoystickIcon : public Component {
public:
    Ref<Button> ButtonSkill;
    Ref<Image> ImageSkill;
    Ref<Text> TextSkill, TextContents;
    Ref<UI_Mover> Mover;
    float DurationDisAppear = 0.25f;

    // `idx` is a JoystickType.
    void Init(int idx);
    void SetDisable();
    void TryDestroy();
    static std::string Description(int idx);
};
