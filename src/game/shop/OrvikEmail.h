// The options screen's form that writes to customer support.
#pragma once

#include "engine/scene/Component.h"

class Button;
class InputField;
class Text;
class Toggle;

class OrvikEmail : public Component {
public:
    std::string OurMail;
    Ref<InputField> InputEmail, InputContents;
    Ref<Toggle> ToggleNotTeenager;
    Ref<Button> ButtonSend, ButtonClose;
    Ref<Text> TextTransContact, TextTransSender, TextSend;
    bool IsCheckToggle = false;

    void Send();
    // Whether the text holds an e-mail address somewhere.
    static bool IsMailAddress(const std::string& text);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnShow() override;

    void OnSent();
};
