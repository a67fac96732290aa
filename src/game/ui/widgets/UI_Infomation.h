// A mark that explains something in a tooltip when it is tapped.
#pragma once

#include "engine/scene/Component.h"

class Button;

class UI_Infomation : public Component {
public:
    Ref<Button> ButtonInfomation;
    std::string TextTitle, TextContents;

    void Init(const std::string& title, const std::string& contents);
    void ShowWindow(bool isOn) const;
};
