// The page on which a run of the infinite dungeon ends. The battle manager adds what OK does.
#pragma once

#include "engine/scene/Component.h"

class Button;

class UI_InfiniteResult : public Component {
public:
    Ref<Button> ButtonOK;
};
