/*
 * Runs two sequences off one timer: animations, each waiting for the one before it to complete,
 * and subtitles, each due at a set time. The end of the last animation stops both. That end and
 * the skip button both lead to NextScene, which reports the tutorial once and goes on to the lobby
 * whether or not the report succeeds.
 */
#include "game/startup/SceneIntro.h"

#include "base/data/Lists.h"
#include "engine/animation/Skeleton.h"
#include "engine/frame/Time.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Widgets.h"
#include "game/backend/requests/ProfileRequests.h"
#include "game/battle/flow/run/JGamePlay.h"
#include "game/framework/data/Tables.h"
#include "game/framework/scenes/JScene.h"
#include "game/framework/sound/JSoundMgr.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/player/profile/JUser.h"
#include "game/ui/UI_Root.h"
#include "services/CrashLogService.h"
#include "services/Services.h"

COMPONENT(SceneIntro, Component, Animation, TextSubTitle, TextSkip, ButtonSkip, SubTitleShowTime, FadeInTimeSubTitle,
          FadeOutTimeSubTitle, StartTime, AniSequence, SubTitlesSequence, StartSkipButtonTime)

namespace {

constexpr int LastSubtitleRow = 99;

void GoToLobby() {
    JScene::Instance->NextScene("Lobby");
}

void OnRecorded(const Value& reply) {
    // Taken in before the scene changes, so the lobby already sees the updated user. When the
    // request fails, GoToLobby runs alone and IsFirstGame is not set here.
    JUser::Instance->ApplyData(reply["user"]);
    JGamePlay::Instance->IsFirstGame = true;
    GoToLobby();
}

} // namespace

void SceneIntro::OnStart() {
    TextSkip->SetText(Format("{0} >>", OrvikTrans::Str("건너 뛰기")));
    Services::CrashLog().Log("[scene] intro");
    // InitSubTitles reads the "tutorial" table, so the tables must be set up first.
    Tables::InitTables(UI_Root::Instance);
    InitSubTitles();
    ButtonSkip->OnClick.Add({this, [this] {
                                 JSoundMgr::Instance()->PlayButtonClick();
                                 NextScene();
                             }});
    ButtonSkip->Object().SetActive(false);
}

void SceneIntro::InitSubTitles() {
    TextSubTitle->CrossFadeAlpha(0, 0);
    // The first missing row ends the list: with rows 1, 2 and 4 only two subtitles are loaded.
    for (int row = 1; row <= LastSubtitleRow && Tables::HasValue("tutorial", row, "t_speech"); ++row)
        SubTitles.push_back(Tables::GetAsString("tutorial", row, "t_speech"));
}

void SceneIntro::OnUpdate() {
    if (StopUpdate) return;
    if (Timer >= StartTime) {
        UpdateAni();
        UpdateSubTitles();
    }
    if (!EnableSkipButton && Timer >= StartSkipButtonTime) {
        ButtonSkip->Object().SetActive(true);
        EnableSkipButton = true;
    }
    Timer += Time::Delta;
}

void SceneIntro::UpdateAni() {
    // The first animation has none to wait for, so Idx 0 passes straight through.
    if (Idx > 0 && !Animation->IsComplete()) return;
    if (Idx < Count(AniSequence)) {
        Animation->TimeScale = 1;
        Animation->Play(AniSequence[Idx++]);
    } else {
        // Ends the updates, so that the frames until the scene changes do not come here again.
        StopUpdate = true;
        NextScene();
    }
}

void SceneIntro::UpdateSubTitles() {
    // One subtitle is on view at a time, and its show time includes the fade in. With 2.5 seconds
    // to show, one due at 3 starts to fade out at about 5.5; another due at 4 waits until the
    // frame after that.
    if (OnViewSubTitle) {
        TimerSubTitle += Time::Delta;
        if (TimerSubTitle < SubTitleShowTime) return;
        TextSubTitle->CrossFadeAlpha(0, FadeOutTimeSubTitle, true);
        OnViewSubTitle = false;
    } else if (SubIdx < Count(SubTitlesSequence) && SubTitlesSequence[SubIdx] <= Timer && !SubTitles.empty()) {
        TextSubTitle->Object().SetActive(true);
        TextSubTitle->CrossFadeAlpha(1, FadeInTimeSubTitle, true);
        TextSubTitle->SetText(OrvikTrans::ConvertStr(SubTitles.front()));
        RemoveAt(SubTitles, 0);
        OnViewSubTitle = true;
        TimerSubTitle = 0;
        ++SubIdx;
    }
}

void SceneIntro::NextScene() {
    // A skip during the last animation and that animation's end may both come here; the second
    // call finds LockSkip set and sends nothing.
    if (std::exchange(LockSkip, true)) return;
    JSoundMgr::Instance()->LockChangeBGMByScene = true;
    Common::JNet::DoneTutorial(Tutorial, &OnRecorded, &GoToLobby);
}
