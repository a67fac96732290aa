// One boss in the elite page's list: its portrait and name, a mark when it is chosen, a warning mark when it may turn
// berserk today, and the counter of the boss-battle event.
#pragma once

#include "engine/scene/Component.h"

class Button;
class Image;
class Text;

class UI_IconBossBattle : public Component {
public:
    Ref<Button> ButtonBossInfo, ButtonEventInfo;
    Ref<Image> SpriteBoss, SpriteCheck;
    Ref<Text> TextNum, TextEventKillCount;
    Ref<SceneObject> EventObj, ObjWarning;
    std::string eid; // a row of the table "enemy"

    void Init(const std::string& num, bool isSelected);
    void RefreshEvent(int cnt);
    void SetWarningBossObj(bool isWarningArea);
};
