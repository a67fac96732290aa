// The lobby's main screen, the hub from which every other screen and every battle is reached.
#pragma once

#include "game/framework/Singleton.h"

class UI_LobbyMain : public Singleton<UI_LobbyMain> {
public:
    Ref<SceneObject> ObjNewEquip; // the badge that tells of items not yet looked at

    // True at most once a week, and then records the time and saves the options.
    bool IsShowPromotion(int64_t& lastAt);
    void InitButtonCallbackDungeon();
    void OpenCostumeSelect(bool isGetItem, int rewardIdx);
};
