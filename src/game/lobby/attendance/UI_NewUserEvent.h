// The beginner attendance: seven days of fixed rewards for a new player.
#pragma once

#include "game/ui/popups/JPopup.h"

class Value;

class UI_NewUserEvent : public JPopup {
public:
    Ref<Text> TextDesc, TextDesc_2, TextUpdate;
    std::vector<Ref<Text>> TextDays, TextTitles;
    std::vector<Ref<Button>> Buttons;
    std::vector<Ref<SceneObject>> ObjEnables, ObjDisables, ObjDones, ObjFrameTake, ObjFrameCannotTake;
    Ref<SceneObject> ObjBackImage;

    void InitTitles();
    void InitLabels();
    void InitButtons();

private:
    void OnPopupStart() override;

    void Take(int day);
    void OnTaken(int day, const Value& reply);
    void CloseAfterReward();
};
