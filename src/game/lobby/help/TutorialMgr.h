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

    // Each plays its story and reports it; a control of a template may call them.
    void RunTutorial_1() { RunTutorial_Common(1, true); }
    void RunTutorial_2() { RunTutorial_Common(2, true); }
    void RunTutorial_3() { RunTutorial_Common(3, true); }
    void RunTutorial_4() { RunTutorial_Common(4, true); }
    void RunTutorial_5() { RunTutorial_Common(5, true); }
    void RunTutorial_6() { RunTutorial_Common(6, true); }
    void RunTutorial_7() { RunTutorial_Common(7, true); }
    void RunTutorial_8() { RunTutorial_Common(8, true); }
    void RunTutorial_9() { RunTutorial_Common(9, true); }
    void RunTutorial_10() { RunTutorial_Common(10, true); }
    // For the developer: plays the second story without telling the server.
    int CheckForTest() {
        RunTutorial_Common(2, false);
        return 2;
    }

    void RunTutorial_Common(int idx, bool writeResult);
    void RunTutorial_Replay(int idx) { RunTutorialForReplay(idx, false); }
    void RunTutorialForReplay(int idx, bool isLobbyMoving);
    static void RunTutorial_Finish(int idx, bool isLobbyMoving);

private:
    void Play(int idx, const Action<>& onEnd);
};
