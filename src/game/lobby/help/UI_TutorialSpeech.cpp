/*
 * Plays a chapter's dialogue line by line and calls back when it is over. SetSpeeches queues the
 * lines; Appear waits, fades the dialogue in and shows the first one, and each tap then takes the
 * next from the queue. An empty queue or the skip button leads to EndSpeech, whose FadeOut
 * destroys the object, brings back the lobby's hero and runs the callback. SetSpeeches must
 * therefore come before Appear ends, or the story closes at once.
 */
#include "game/lobby/help/UI_TutorialSpeech.h"

#include "base/text/Strings.h"
#include "engine/animation/Skeleton.h"
#include "engine/frame/Time.h"
#include "engine/render/effects/ClipPlayer.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Widgets.h"
#include "game/framework/data/Tables.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/help/SpeechMgr.h"
#include "game/lobby/UI_Lobby.h"
#include "game/ui/UI_BackKey.h"

COMPONENT(UI_TutorialSpeech, Component, ObjChar_1, ObjChar_2, ObjName_1, ObjName_2, ObjTouch, Skeleton_1, Skeleton_2,
          TextName_1, TextName_2, TextContents, TextSkip, ButtonNext, ButtonSkip, CanvasGroup, OrgScale, OrgColor,
          METHOD(EndSpeech))

namespace {

constexpr int MostLines = 99;
constexpr float CaptionSeconds = 3.3f, FirstLineDelay = 0.4f, TurnSeconds = 0.15f;

std::string SpeakerName(bool isFirst) {
    return isFirst ? OrvikTrans::Str("도란") : OrvikTrans::Str("아린");
}

} // namespace

void UI_TutorialSpeech::OnCreate() {
    Singleton::OnCreate();
    // The back key skips the rest of the story, as its skip button does; Enter and Space read on, as a tap does once
    // the lines have begun.
    const Ref<UI_BackKey> keys = UI_BackKey::Attach(*this, "ui_tutorial_speech", ButtonSkip);
    keys->SetConfirm("ReadOn", {this, [this] { ButtonNext->Press(); }});
    for (const Ref<SceneObject>& figure : {ObjChar_1, ObjChar_2})
        figure->SetLocalScale({OrgScale, OrgScale, 1});
    // The touch area stays off until Appear has finished, and the name plates until TurnTo picks a
    // speaker.
    for (const Ref<SceneObject>& part : {ObjTouch, ObjName_1, ObjName_2})
        part->SetActive(false);
    CanvasGroup->Alpha = 0;
    TextContents->SetText("");
}

void UI_TutorialSpeech::OnStart() {
    HideLobbyHero();
    TextName_1->SetText(SpeakerName(true));
    TextName_2->SetText(SpeakerName(false));
    TextSkip->SetText(Format("{0} >>", OrvikTrans::Str("건너 뛰기")));
    ButtonNext->OnClick.Add({this, [this] { NextSpeech(); }});
    ButtonSkip->OnClick.Add({this, [this] { EndSpeech(); }});
    StartRoutine(Appear());
}

void UI_TutorialSpeech::SetSpeeches(int tid, const Action<>& action) {
    // Chapter 3 reads rows 3001 to 3099 and stops at the first missing key, so its lines must be
    // numbered without gaps. Row 3000 is the chapter's title and is not spoken.
    for (int key = tid * 1000 + 1; key <= tid * 1000 + MostLines && Tables::HasValue("tutorial", key, "t_speech");
         ++key) {
        const TableRow row = Tables::Get("tutorial", key);
        lines.push_back(
            {OrvikTrans::ConvertStr(row["t_speech"]), row.Text("t_name"), row.Text("ani"), row.Int("side")});
    }
    TutorialEndCallback = action;
}

Routine UI_TutorialSpeech::Appear() {
    co_await Seconds(CaptionSeconds);
    while (CanvasGroup->Alpha < 1) {
        // Alpha grows by 2 a second, so the fade takes half a second.
        CanvasGroup->Alpha = std::min(CanvasGroup->Alpha + 2 * Time::UnscaledDelta, 1.f);
        co_await NextFrame();
    }
    CanvasGroup->BlocksPointer = true;
    co_await Seconds(FirstLineDelay);
    ObjTouch->SetActive(true);
    NextSpeech();
}

void UI_TutorialSpeech::NextSpeech() {
    if (lines.empty()) return EndSpeech();
    const Line line = lines.front();
    lines.erase(lines.begin());
    // Side 1 is the first figure; any other value is the second.
    const bool isFirst = line.Side == 1;
    // A name that holds a question mark is shown as the table has it; otherwise the plate gets the
    // speaker's usual name.
    TextContents->SetText(line.Speech);
    (isFirst ? TextName_1 : TextName_2)->SetText(Contains(line.Name, "?") ? line.Name : SpeakerName(isFirst));
    Skeleton& speaker = *(isFirst ? Skeleton_1 : Skeleton_2);
    // An animation that is already playing goes on, so it does not jump back to its start with
    // each line.
    if (speaker.CurrentAnimation() != line.Animation) speaker.Play(line.Animation, true);

    // Ends the text fade of the line before. The new routines must start after this call, or it
    // would stop them as well.
    StopAllRoutines();
    StartRoutine(TextFadeIn(TextContents));
    // CurSide starts at 0, so a first line of side 1 or 2 turns the figures; later lines do so
    // only when the speaker changes.
    if (std::exchange(CurSide, line.Side) != line.Side) TurnTo(isFirst);
}

void UI_TutorialSpeech::TurnTo(bool isFirst) {
    ObjName_1->SetActive(isFirst);
    ObjName_2->SetActive(!isFirst);
    StartRoutine(ChangeLook(ObjChar_1, Skeleton_1, isFirst ? Color::White : OrgColor, isFirst ? 1 : OrgScale));
    StartRoutine(ChangeLook(ObjChar_2, Skeleton_2, isFirst ? OrgColor : Color::White, isFirst ? OrgScale : 1));
}

Routine UI_TutorialSpeech::ChangeLook(Ref<SceneObject> figure, Ref<Skeleton> skeleton, Color tint, float scale) {
    // Starting from the present look lets a turn set out from wherever an earlier one stopped.
    const Color startTint = skeleton->Tint;
    const Vec3 startScale = figure->LocalScale();
    for (float t = 0; t < 1;) {
        co_await NextFrame();
        t += Time::UnscaledDelta / TurnSeconds;
        skeleton->Tint = Lerp(startTint, tint, t);
        figure->SetLocalScale(Lerp(startScale, Vec3(scale, scale, 1), t));
    }
}

// A second tap during the fade must not start another, which would throw the dialogue back to full sight.
void UI_TutorialSpeech::EndSpeech() {
    if (std::exchange(isEnding, true)) return;
    // With the queue empty, a tap during the fade goes from NextSpeech straight back here and
    // returns. It never reaches StopAllRoutines, which would stop FadeOut before the callback.
    lines.clear();
    StartRoutine(FadeOut());
}

Routine UI_TutorialSpeech::FadeOut() {
    // Alpha falls by 4 a second, so this takes a quarter of a second.
    for (float alpha = 1; alpha > 0; alpha -= 4 * Time::UnscaledDelta) {
        CanvasGroup->Alpha = alpha;
        co_await NextFrame();
    }
    Destroy(Object());
    ShowLobbyHero();
    TutorialEndCallback();
}

// The hero speaks as the second figure, so the lobby's own figure of it, and the card that floats beside it, stand
// aside for the story.
void UI_TutorialSpeech::HideLobbyHero() {
    const Ref<UI_Lobby> lobby = UI_Lobby::Instance;
    if (!lobby) return;
    for (const Ref<SceneObject>& part : {lobby->SlotHero, Ref<SceneObject>(lobby->CenterCard->Object())}) {
        // Only parts that were showing are remembered, so that ShowLobbyHero does not turn on one
        // the lobby itself had hidden.
        if (!part->IsActiveSelf()) continue;
        part->SetActive(false);
        hiddenParts.push_back(part);
    }
}

// Runs from FadeOut and again from OnDestroy. The exchange empties the list, so the second call
// does nothing, and a dialogue destroyed early still gives the hero back.
void UI_TutorialSpeech::ShowLobbyHero() {
    for (const Ref<SceneObject>& part : std::exchange(hiddenParts, {}))
        if (part) part->SetActive(true);
}

void UI_TutorialSpeech::OnDestroy() {
    Singleton::OnDestroy();
    ShowLobbyHero();
}
