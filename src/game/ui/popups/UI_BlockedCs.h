#pragma once

#include "engine/scene/Component.h"

class Button;
class Text;

// Shows a blocked player the identifier to quote to support, with a button that copies it.
class UI_BlockedCs : public Component {
public:
    Ref<Text> TextCopy, TextAdid;
    Ref<Button> ButtonCopy;

private:
    void OnStart() override;
};
