// An entry that replays one chapter of the story; the options screen makes one for each replay.
#pragma once

#include "engine/scene/Component.h"

class Button;
class Text;

class UI_IconTutorial : public Component {
public:
    Ref<Button> ShowButton;
    Ref<Text> TextTutorialIdx;
    int TutorialIdx = 0;

    void Init(int idx);
    void RunTutorial();
    void SetActiveButton(int idx, int totalIdx);
};
