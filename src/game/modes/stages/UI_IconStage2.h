// One stage in the stage list.
#pragma once

#include "engine/scene/Component.h"

class Image;
class Text;

class UI_IconStage2 : public Component {
public:
    Ref<Image> ImageStageIcon, ImageDisable;
    Ref<Text> TextStage;

    int Sid() const { return sid; }
    void SetSid(int value);

private:
    int sid = 0;
};
