/*
 * Shows one row of "guide" at a time: SetWindow seats the window, turns the character, sets the
 * map's sights and the blackout, and stores the action that a press of ButtonNext will run. The
 * confirm key presses that same button, so it shares the action with a tap.
 */
#include "game/help/UI_SpeechWindow.h"

#include "base/Hooks.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Widgets.h"
#include "game/framework/data/Tables.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/ui/UI_BackKey.h"

#include <cmath>

COMPONENT(UI_SpeechWindow, Component, WindowPos, WindowObj, WindowPosObj, DefBlackOut, ObjChar, TextName, TextContents,
          ButtonNext)

const std::vector<Ref<SceneObject>>* (*UI_SpeechWindow::MapSights)() = nullptr;

void UI_SpeechWindow::OnCreate() {
    Singleton::OnCreate();
    backKey = UI_BackKey::Attach(*this, "ui_speech_window", ButtonNext);
    backKey->SetConfirm("ReadOn", {this, [this] { ButtonNext->Press(); }});
}

void UI_SpeechWindow::OnStart() {
    TextName->SetText(OrvikTrans::Str("도란"));
    // The listener is added once and looks up the callback at each press, so SetWindow can swap
    // the action without touching the button.
    ButtonNext->OnClick.Add({this, [this] { TutorialEndCallback(); }});
}

// The back key reads on, as a tap does, once a line is on screen; the window may have waited behind others.
void UI_SpeechWindow::TakeBackKey() {
    backKey->TakeTop();
}

void UI_SpeechWindow::SetActiveWindow(bool isactive) {
    for (const Ref<SceneObject>& part : {DefBlackOut, WindowObj, WindowPosObj})
        part->SetActive(isactive);
}

void UI_SpeechWindow::SetDirctionSprite(bool isRight) {
    const auto sided = [isRight](Vec3 vector) {
        // Taking the absolute value first lets the call be repeated: an x of -3 becomes 3 for
        // right and -3 for left, whatever side it had before.
        return Vec3(std::abs(vector.X) * (isRight ? 1 : -1), vector.Y, vector.Z);
    };
    ObjChar->SetLocalScale(sided(ObjChar->LocalScale()));
    ObjChar->SetLocalPosition(sided(ObjChar->LocalPosition()));
}

void UI_SpeechWindow::SetWindow(int sid, const Action<>& action) {
    const TableRow line = Tables::Get("guide", sid);
    SetActiveWindow(true);
    TakeBackKey();
    // The move keeps the window where it was; the layout then seats it in its new place.
    WindowObj->SetParent(WindowPos.at(line.Int("posidx")));
    WindowObj->Rect().SetAnchoredPosition({});
    SetDirctionSprite(line.Int("dir") == 0);
    const std::vector<Ref<SceneObject>>* const sights =
        HOOK_IS_FILLED(UI_SpeechWindow::MapSights, "UI_Dungeon.cpp", "the guide points at no sight of the map")
            ? MapSights()
            : nullptr;
    // This has to follow SetActiveWindow, which has switched the blackout on with the other parts.
    // With no map open it stays on, whatever the row says.
    DefBlackOut->SetActive(line.Int("isblackout") == 1 || !sights);
    if (sights) {
        const int sight = line.Int("sightidx");
        // Sights stay lit from row to row until a row with -1 clears them all.
        if (sight != -1) sights->at(sight)->SetActive(true);
        if (sight == -1)
            for (const Ref<SceneObject>& indicator : *sights)
                indicator->SetActive(false);
    }
    TextContents->SetText(OrvikTrans::ConvertStr(line["t_speech"]));
    TutorialEndCallback = action;
}
