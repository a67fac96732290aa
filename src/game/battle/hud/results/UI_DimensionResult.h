// The page on which a dimension run ends. The battle manager adds what OK does.
#pragma once

#include "engine/scene/Component.h"

class Button;

class UI_DimensionResult : public Component {
public:
    Ref<Button> ButtonOK;
};
