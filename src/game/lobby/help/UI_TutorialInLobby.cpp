/*
 * Shows a chapter's number and title over the lobby while the tutorial music fades in. Init resets
 * both alphas and restarts Fade, which ends by deactivating the object and not destroying it, so
 * the same caption serves the next chapter.
 */
#include "game/lobby/help/UI_TutorialInLobby.h"

#include "engine/frame/Time.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Widgets.h"
#include "game/framework/data/Tables.h"
#include "game/framework/sound/JSoundMgr.h"
#include "game/framework/text/OrvikTrans.h"

COMPONENT(UI_TutorialInLobby, Component, CanvasGroupMain, CanvasGroupText, TextTransTitle, TextTransContents)

void UI_TutorialInLobby::Init(int idx, float delay) {
    Object().SetActive(true);
    CanvasGroupMain->Alpha = 1;
    CanvasGroupText->Alpha = 0;
    TextTransTitle->SetText(OrvikTrans::Str("제 {0} 장", idx));
    // The title is in the chapter's round row: chapter 3 reads row 3000.
    TextTransContents->SetText(OrvikTrans::ConvertStr(Tables::GetAsString("tutorial", idx * 1000, "t_speech")));
    if (JSoundMgr& sound = *JSoundMgr::Instance(); sound.PlayBGM(sound.BGMTutorial)) {
        sound.SetBGMVol(0);
        sound.FadeInBgm(3);
    }
    StartRoutine(Fade(delay));
}

Routine UI_TutorialInLobby::Fade(float delay) {
    if (delay > 0) co_await Seconds(delay);
    // One second to fade in, then 1.5 seconds of rest and one second for the whole caption to fade
    // out.
    while (CanvasGroupText->Alpha < 1) {
        co_await NextFrame();
        CanvasGroupText->Alpha = std::min(CanvasGroupText->Alpha + Time::Delta, 1.f);
    }
    co_await Seconds(1.5f);
    for (float alpha = 1; alpha > 0; alpha -= Time::Delta) {
        CanvasGroupMain->Alpha = alpha;
        co_await NextFrame();
    }
    Object().SetActive(false);
}
