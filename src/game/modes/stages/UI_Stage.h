// The title of a chapter above its stages.
#pragma once

#include "engine/scene/Component.h"

class Text;

class UI_Stage : public Component {
public:
    int ChapterId = 1;
    Ref<Text> ChapterTitle;

private:
    void OnStart() override;
};
