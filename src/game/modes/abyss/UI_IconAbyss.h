// One floor in the abyss screen's list. Selecting it fills that screen's panels.
#pragma once

#include "base/math/Color.h"
#include "engine/scene/Component.h"
#include "rules/tables/Table.h"

class Button;
class Text;
class UI_Abyss;

class UI_IconAbyss : public Component {
public:
    int Stage = 0;
    int Index = 0; // from the top
    bool IsLock = false, IsSelected = false, IsDoneClearReward = false, IsActiveAttr = false;
    Ref<UI_Abyss> Abyss;
    TableRow stageInfo;

    Color AutoClearColor, StartColor, LockColor;
    Ref<Text> TextTransChapter;
    Ref<Button> ButtonClick, ButtonChapter;

    void SetSelected(bool selected);
    void SetLock(bool runAnimation);
    bool IsCleared() const;

private:
    void OnStart() override;

    void ColourNumber();
};
