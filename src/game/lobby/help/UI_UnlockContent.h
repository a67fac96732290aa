// Announces a difficulty or a mode that has just opened, with a shortcut to it.
#pragma once

#include "game/ui/popups/JPopup.h"

class UI_UnlockContent : public JPopup {
public:
    enum ContentsImageType {
        HARD,
        INFERNO,
        INFINITE,
        ABYSS,
        BOSSBATTLE_ELITE,
        BOSSBATTLE_WORLD,
        BOSSBATTLE_DOUBLE,
        NONE
    };

    Ref<Text> TextTransContextTitle, TextTransDoubleTitle1, TextTransDoubleTitle2, TextTransContentDesc,
        TextTransShortcut;
    Ref<SceneObject> ObjTextDouble;
    Ref<Button> ButtonShortcut;
    std::vector<Ref<SceneObject>> ContentObjList; // a picture for each type

    // By its ContentsImageType.
    void InitPopup(int index);

private:
    void OnPopupStart() override;
};
