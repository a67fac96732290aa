/*
 * Decides which tutorial is due and plays it: Play opens the dialogue and the lobby guide, and the
 * dialogue's end leads to Report or EndUnreported, both of which finish through End and
 * RunTutorial_Finish. Two lists in JUser keep the progress: Tutorials, which decides what is still
 * due, and TutorialsTemp, to which each finish adds. Speech balloons are paused while a tutorial
 * plays and resumed when it finishes.
 */
#include "game/lobby/help/TutorialMgr.h"

#include "base/data/Value.h"
#include "base/text/Parse.h"
#include "engine/scene/Reflect.h"
#include "engine/templates/Templates.h"
#include "engine/widgets/Widgets.h"
#include "game/backend/requests/ProfileRequests.h"
#include "game/battle/flow/run/JGamePlay.h"
#include "game/framework/BookingMgr.h"
#include "game/framework/data/Tables.h"
#include "game/framework/platform/OrvikLogger.h"
#include "game/framework/sound/JSoundMgr.h"
#include "game/help/HelpMgr.h"
#include "game/help/SpeechMgr.h"
#include "game/lobby/Lobby_EventViewHandler.h"
#include "game/lobby/UI_LobbyMain.h"
#include "game/lobby/help/UI_TutorialInLobby.h"
#include "game/lobby/help/UI_TutorialSpeech.h"
#include "game/player/profile/JUser.h"
#include "game/ui/UI_Root.h"

#include <algorithm>

COMPONENT(TutorialMgr, Component, TutorialInLobby, METHOD(RunTutorial_1), METHOD(RunTutorial_2), METHOD(RunTutorial_3),
          METHOD(RunTutorial_4), METHOD(RunTutorial_5), METHOD(RunTutorial_6), METHOD(RunTutorial_7),
          METHOD(RunTutorial_8), METHOD(RunTutorial_9), METHOD(RunTutorial_10))

namespace {

constexpr float FingerScale = 0.8f;

bool Has(const std::vector<int>& tutorials, int idx) {
    return std::ranges::count(tutorials, idx) > 0;
}

// Progress is measured on the condition's own difficulty, or else on the highest one with any clear.
bool IsReached(int idx, bool onOwnDifficulty) {
    // The conditions of a tutorial stand in the row at its number times 1000, so tutorial 3 reads
    // row 3000.
    const int head = idx * 1000;
    if (!Tables::HasValue("tutorial", head, "condition_1")) return false;
    const std::vector<int> condition = ParseIntList(Tables::GetAsString("tutorial", head, "condition_1"), ';');
    // The text is a difficulty and a chapter, as in "1;5"; with fewer than two numbers the
    // tutorial counts as not reached.
    if (condition.size() < 2) return false;

    const JUser& user = *JUser::Instance;
    const int diff = condition[0], chapter = condition[1], highest = user.LastCleardDiff();
    // Take "1;5" and a player with chapter 5 cleared on difficulty 1 and chapter 2 on difficulty
    // 2, the highest. On the own difficulty 5 >= 5 holds, on the highest 2 >= 5 fails. From
    // tutorial 1 on, the one named by condition_2 must also be in Tutorials.
    return highest >= diff && user.GetMaxClearedChapterByDiff(onOwnDifficulty ? diff : highest) >= chapter &&
           (idx < 1 || Has(user.Tutorials, Tables::GetAsInt("tutorial", head, "condition_2")));
}

void End(int idx, bool isLobbyMoving) {
    // The lock comes off before the scene's music is asked for.
    JSoundMgr::Instance()->LockChangeBGMByScene = false;
    JSoundMgr::Instance()->PlayBGMByScene();
    TutorialMgr::RunTutorial_Finish(idx, isLobbyMoving);
}

void EndUnreported(int idx, bool isLobbyMoving) {
    End(idx, isLobbyMoving);
    if (idx == 1) Common::OrvikLogger::Event("", "Event1stStory");
}

void Report(int idx) {
    const auto done = [idx](const Value& reply) {
        if (reply.Has("user")) JUser::Instance->ApplyData(reply["user"]);
        End(idx, true);
    };
    // Success and failure both reach End, so a failed request does not leave the tutorial hanging;
    // it just brings no new user data.
    Common::JNet::DoneTutorial(idx, {nullptr, done}, {nullptr, [idx] { End(idx, true); }});
}

void ReturnToLobby(int idx) {
    const Ref<UI_LobbyMain> lobby = UI_LobbyMain::Instance;
    if (idx == 1) {
        HelpMgr::Instance->SetTutorialFinger(lobby->ButtonStart->Object(), FingerScale);
        const auto followLabel = [lobby] {
            // Runs 0.6 after being booked, when the finger may be gone or moved elsewhere. It is
            // hung on the label only if it is still within the start button.
            const Ref<SceneObject> finger = HelpMgr::Instance ? HelpMgr::Instance->TutorialFinger : nullptr;
            if (lobby && finger && finger->IsWithin(lobby->ButtonStart->Object()))
                finger->SetParent(lobby->TextTransStart->Object());
        };
        BookingMgr::Instance->Add({nullptr, followLabel}, 0.6f);
        lobby->UseLobbyTutorialEffect = true;
    }
    lobby->EventHandler->Init();
    lobby->OnAction();
}

} // namespace

// Starts at most one tutorial, the lowest that is due, and returns its number, 0 if none is due,
// or DueButNotStarted if the first is held back.
int TutorialMgr::Check() {
    for (int idx = 1; idx <= LastTutorial; ++idx) {
        if (!NeedToPlay(idx)) continue;
        // The setting alone, on whichever difficulty was chosen last.
        if (idx == 1 && JGamePlay::Instance && JGamePlay::Instance->IsSkipStageSelect) return DueButNotStarted;
        RunTutorial_Common(idx, true);
        return idx;
    }
    return 0;
}

bool TutorialMgr::NeedToPlay(int idx) {
    return IsReached(idx, false) && !Has(JUser::Instance->Tutorials, idx);
}

bool TutorialMgr::NeedToRePlay(int idx) {
    return IsReached(idx, true);
}

bool TutorialMgr::CheckDuplicatedPlay(int idx) {
    // True while the tutorial is not yet in TutorialsTemp, so true means it has not been finished,
    // in spite of the name.
    return !Has(JUser::Instance->TutorialsTemp, idx);
}

void TutorialMgr::RunTutorial_Common(int idx, bool writeResult) {
    // Over the node map there is no lobby whose frame would make room.
    if (const Ref<UI_LobbyMain> lobby = UI_LobbyMain::Instance) lobby->MoveUI(true, true);
    // Captured by value, because the callback runs when the dialogue ends, after this method has
    // returned.
    Play(idx, {nullptr, [=] { writeResult ? Report(idx) : EndUnreported(idx, true); }});
}

void TutorialMgr::RunTutorialForReplay(int idx, bool isLobbyMoving) {
    Play(idx, {nullptr, [=] { EndUnreported(idx, isLobbyMoving); }});
}

void TutorialMgr::Play(int idx, const Action<>& onEnd) {
    if (SpeechMgr::Instance) SpeechMgr::Instance->SetPause(true);
    const Ref<UI_TutorialSpeech> dialogue =
        Instantiate(Templates::Load<UI_TutorialSpeech>("UI/Lobby/tutorial_speech"), UI_Root::Root);
    TutorialInLobby->Object().SetParent(UI_Root::Root, Keep::LocalPlacement);
    // The dialogue was added to the same root just before, so this puts the guide after it.
    TutorialInLobby->Object().SetAsLastSibling();
    TutorialInLobby->Init(idx, 0);
    dialogue->SetSpeeches(idx, onEnd);
}

void TutorialMgr::RunTutorial_Finish(int idx, bool isLobbyMoving) {
    // ReturnToLobby waits for the end of the move. Without a lobby, or with isLobbyMoving false,
    // it is left out and the steps below still run.
    if (const Ref<UI_LobbyMain> lobby = UI_LobbyMain::Instance; lobby && isLobbyMoving)
        lobby->MoveUI(false, false, 0.1f, {lobby, [idx] { ReturnToLobby(idx); }});
    if (const Ref<SpeechMgr> balloons = SpeechMgr::Instance) {
        balloons->ObjTouch->SetActive(false);
        balloons->Init({"greeting", "tip"});
        balloons->SetPause(false);
    }
    // A replay may add the same number again, which does no harm to Has, as it asks for a count
    // above zero.
    JUser::Instance->TutorialsTemp.push_back(idx);
}
