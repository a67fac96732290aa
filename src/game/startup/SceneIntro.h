// The opening story, shown on the first run: a row of animations with timed subtitles, which can soon be skipped.
// When it ends it tells the server so and goes to the lobby. Times are seconds from the scene's start.
#pragma once

#include "engine/scene/Component.h"

class Button;
class Skeleton;
class Text;

class SceneIntro : public Component {
public:
    // The intro's number among the tutorials.
    static constexpr int Tutorial = 0;

    Ref<Skeleton> Animation;
    Ref<Text> TextSubTitle, TextSkip;
    Ref<Button> ButtonSkip;
    float SubTitleShowTime = 2.5f, FadeInTimeSubTitle = 1.5f, FadeOutTimeSubTitle = 0.5f;
    float StartTime = 1.5f;
    std::vector<std::string> AniSequence;
    // When each subtitle is due.
    std::vector<float> SubTitlesSequence;
    float StartSkipButtonTime = 3;

    void InitSubTitles();
    void UpdateAni();
    void UpdateSubTitles();
    // Ends the intro. Only the first call counts.
    void NextScene();

private:
    void OnStart() override;
    void OnUpdate() override;

    std::vector<std::string> SubTitles; // not shown yet
    int Idx = 0, SubIdx = 0;
    float Timer = 0, TimerSubTitle = 0;
    bool OnViewSubTitle = false, EnableSkipButton = false, LockSkip = false, StopUpdate = false;
};
