// Speech balloons that change by themselves: greetings and tips in the lobby, and a supporter's greeting in battle.
#pragma once

#include "game/framework/Singleton.h"

#include <optional>

class Button;
class Text;

// The lines of the table "speech" that carry some tags, a row at a time in shuffled order.
class Speech : public Component {
public:
    bool Loop = true;
    std::vector<std::string> Tags; // the groups of rows to say
    // The older tap-through mode, which says the lines of a story with their sides.
    bool TutorialMode = false;
    int TutorialId = 0;

    void Init(const std::vector<std::string>& tags);
    // Nothing once between two rows.
    std::optional<std::string> Next();
    void InitTutorial(int tid);
    // The side of the next line of the story, 1 when none is left.
    int NextSideForTutorial();

private:
    void InitTags();
    void SetSpeeches();
    void SetTutorialSpeech();

    std::vector<std::string> Speeches, Cids;
    std::vector<int> Sides;
};

class SpeechMgr : public Singleton<SpeechMgr> {
public:
    // The balloon of each side, in its two forms.
    Ref<SceneObject> ObjSpeech_1, ObjOneLine_1, ObjMultiLine_1, ObjSpeech_2, ObjOneLine_2, ObjMultiLine_2;
    Ref<Text> TextSpeechOneLine_1, TextSpeechMultiLine_1, TextSpeechOneLine_2, TextSpeechMultiLine_2;
    Ref<class Speech> Speech;
    Ref<SceneObject> ObjTouch; // holds the touches while a story is tapped through
    Ref<Button> ButtonNext;
    float UpdatePeriod = 4;
    float Timer = 0;
    bool Pause = false;
    Action<> TutorialEndCallback;

    static Ref<SpeechMgr> Create(const Ref<SpeechMgr>& res, const Ref<SceneObject>& parent) {
        return Instantiate(res, parent);
    }
    void Init(const std::vector<std::string>& tags) { Speech->Init(tags); }
    void SetPause(bool pause) { Pause = pause; }
    // No text hides both balloons.
    void SetText(const std::optional<std::string>& text, int idx);
    // Says the lines of story `tid` one tap at a time, and then runs `action`.
    void SetTutorial(int tid, const Action<>& action);
    void NextForTutorial();

private:
    void OnCreate() override;
    void OnUpdate() override;
};

// Fades a line in, keeping its colour.
Routine TextFadeIn(Ref<Text> label);
