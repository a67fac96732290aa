// The window in which the guide says one line at a time.
#pragma once

#include "game/framework/Singleton.h"

class Button;
class Text;
class UI_BackKey;

class UI_SpeechWindow : public Singleton<UI_SpeechWindow> {
public:
    std::vector<Ref<SceneObject>> WindowPos;
    Ref<SceneObject> WindowObj, WindowPosObj, DefBlackOut, ObjChar;
    Ref<Text> TextName, TextContents;
    Ref<Button> ButtonNext;
    Action<> TutorialEndCallback;

    // The chapter map's sight indicators while the map is open, else null. The map fills it in; while it is empty,
    // no map is open.
    static const std::vector<Ref<SceneObject>>* (*MapSights)();

    void SetActiveWindow(bool isactive);
    void SetDirctionSprite(bool isRight);
    // Shows a row of the table "guide"; a tap then runs the action.
    void SetWindow(int sid, const Action<>& action);

private:
    void OnCreate() override;
    void OnStart() override;
    void TakeBackKey();

    Ref<UI_BackKey> backKey;
};
