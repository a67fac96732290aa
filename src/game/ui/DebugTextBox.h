// A developer's text box that stays on screen for the whole run. It starts empty and folded; its button empties it.
#pragma once

#include "game/framework/Singleton.h"

#include <string>

class Button;
class Text;

class DebugTextBox : public SingletonAllTime<DebugTextBox> {
public:
    Ref<Text> TextBox;
    Ref<Button> ButtonText;

    // Empties the text and folds the box away (its first child).
    void Clear();
    // Messages are not kept: the box only checks that it exists.
    static void AddMessage(const std::string& message);

private:
    void OnCreate() override;
};
