// The caption with which a story chapter opens: its number and title fade in, stay, and the whole caption fades out.
#pragma once

#include "engine/scene/Component.h"

class CanvasGroup;
class Text;

class UI_TutorialInLobby : public Component {
public:
    Ref<CanvasGroup> CanvasGroupMain, CanvasGroupText;
    Ref<Text> TextTransTitle, TextTransContents;

    void Init(int idx, float delay);

private:
    Routine Fade(float delay);
};
