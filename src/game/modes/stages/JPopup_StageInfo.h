// A stage's name, description and price.
#pragma once

#include "game/ui/popups/JPopup.h"

class Image;

class JPopup_StageInfo : public JPopup {
public:
    int StageId = 0;
    Ref<Image> IconGrade;
    Ref<Text> TextEnergy;
    bool ReadyToStart = false; // loads the battle on the next frame

    void StageStart();
    void MakeErrorPopup();

private:
    void OnPopupStart() override;
    void OnUpdate() override;
};
