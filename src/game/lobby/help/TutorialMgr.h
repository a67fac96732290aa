// Tells the story: it plays each chapter over the lobby once the player's progress has reached it, reports that to the
// server, and hands the lobby back.
#pragma once

#include "game/framework/Singleton.h"

class UI_TutorialInLobby;

class TutorialMgr : public Singleton<TutorialMgr> {
public:
    static constexpr int LastTutorial = 10;
    // From Check: the first chapter is due, but does not play while the stages are picked for the player.
    static constexpr int DueButNotStarted = 99;

    Ref<UI_TutorialInLobby> TutorialInLobby;

    // Starts the first chapter that is due and gives its number, or 0.
    int Check();
    static bool NeedToPlay(int idx);
    static bool NeedToRePlay(int idx);
    static bool CheckDuplicatedPlay(int idx);

    void RunTutorial_Common(int idx, bool writeResult);
    void RunTutorial_Replay(int idx) { RunTutorialForReplay(idx, false); }
    void RunTutorialForReplay(int idx, bool isLobbyMoving);
    static void RunTutorial_Finish(int idx, bool isLobbyMoving);

private:
    void Play(int idx, const Action<>& onEnd);
};
