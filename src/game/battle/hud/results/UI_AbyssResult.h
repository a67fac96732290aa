// The page on which an abyss run ends. The battle manager adds what OK does.
#pragma once

#include "engine/scene/Component.h"

class Button;

class UI_AbyssResult : public Component {
public:
    Ref<Button> ButtonOK;
};
