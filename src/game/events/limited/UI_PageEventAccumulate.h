// The page of an event whose rewards accumulate, such as the attendance event.
#pragma once

#include "engine/scene/Component.h"

class Button;

class UI_PageEventAccumulate : public Component {
public:
    Ref<Button> ButtonClose;
    Ref<SceneObject> ObjBackImage;

    void InitEventPannel(int eid);
};
