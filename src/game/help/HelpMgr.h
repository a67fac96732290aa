// Guides a new player: it shows each short guide the first time that a screen asks for it, and owns the fingers that
// point at what to press.
#pragma once

#include "game/framework/Singleton.h"

class UI_SpeechWindow;

// A guide, with the lines that it has still to show.
struct HelpData {
    int tid = 0;
    std::vector<int> speechs;
};

class HelpMgr : public Singleton<HelpMgr> {
public:
    Ref<SceneObject> TutorialFinger;
    std::vector<Ref<SceneObject>> TutorialFingers;
    bool IsTalking = false;

    // A finger follows its target as a child. One that was destroyed with its target is replaced.
    void SetTutorialFinger(const Ref<SceneObject>& trans, float scale, float degrees = 0);
    void SetTutorialFingers(int i, const Ref<SceneObject>& trans, float scale);
    void InitFinger() { TakeBack(TutorialFinger); }
    void InitFingers(int i) { TakeBack(TutorialFingers.at(i)); }
    void RemoveFinger();
    void RemoveFingers();
    void RemoveFingerAll();
    // Hides every finger where it is.
    void InitHelper();

    // A guide that has been read, or that would interrupt another, is skipped and `action` does not run.
    // With `iswait` it stays hidden until Resume.
    void StartHelp(int tid, bool iswait, const Action<>& action = {});
    void StartHelp(int tid, const Ref<SceneObject>& rootTrans, const Action<>& action, bool isfirstsibling);
    void Resume();
    static ::HelpData SetHelpData(int tid);
    // False for the guides that are only remembered together with a later one.
    static bool CheckException(int tid) { return tid != 10 && tid != 11; }

private:
    void TakeBack(Ref<SceneObject>& finger);
    void Place(Ref<SceneObject>& finger, const Ref<SceneObject>& target, float scale, float degrees);
    bool MayStart(int tid) const;
    void startSpeech(Ref<UI_SpeechWindow> speechwindow, ::HelpData hData, const Action<>& action, bool isfirstsibling);
    void Finish(int tid);

    Ref<UI_SpeechWindow> tSpeechWindow;
    ::HelpData waiting;
};
