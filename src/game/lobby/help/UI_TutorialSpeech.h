// The dialogue of a story chapter. Of its two speakers the one who talks is lit and full size; the player taps through
// the lines or skips the rest.
#pragma once

#include "base/math/Color.h"
#include "game/framework/Singleton.h"

class Button;
class Skeleton;
class Text;

class UI_TutorialSpeech : public Singleton<UI_TutorialSpeech> {
public:
    Ref<SceneObject> ObjChar_1, ObjChar_2, ObjName_1, ObjName_2, ObjTouch;
    Ref<Skeleton> Skeleton_1, Skeleton_2;
    Ref<Text> TextName_1, TextName_2, TextContents, TextSkip;
    Ref<Button> ButtonNext, ButtonSkip;
    Ref<class CanvasGroup> CanvasGroup;
    // The look of the one who listens.
    float OrgScale = 0.8f;
    Color OrgColor{0.75f, 0.75f, 0.75f};
    Action<> TutorialEndCallback;

    void SetSpeeches(int tid, const Action<>& action);
    void NextSpeech();
    void EndSpeech();

private:
    struct Line {
        std::string Speech, Name, Animation;
        int Side;
    };

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void HideLobbyHero();
    void ShowLobbyHero();
    void TurnTo(bool isFirst);
    Routine Appear();
    Routine FadeOut();
    Routine ChangeLook(Ref<SceneObject> figure, Ref<Skeleton> skeleton, Color tint, float scale);

    std::vector<Line> lines;
    std::vector<Ref<SceneObject>> hiddenParts;
    int CurSide = 0;
    bool isEnding = false;
};
