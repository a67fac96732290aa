// Shows one page of help, picked at random, while a battle loads.
#pragma once

#include "base/data/Enum.h"
#include "engine/scene/Component.h"

class Text;
class UI_InfoPage;

ENUM(LoadingInfoType, WEAPON_CLASS, STATUS, TRAITS, WEAPON_UPGRADE, STATUS_BLEEDING, STATUS_STUN, STATUS_BURN,
     STATUS_FREEZING, STATUS_INVITATION, STATUS_POISONNING, STATUS_WEAKENNING, EXTREME_HIT, NONE)

class UI_LoadingPage : public Component {
public:
    // Templates in "UI/Loading/", by LoadingInfoType. The last one is drawn only on hell.
    std::vector<std::string> LoadingPagePathList;
    Ref<SceneObject> LoadingAnimation;
    Ref<Text> TextTransMainTitle, TextTransSubTitle;

    void Init();
    void ShowPage();

private:
    void OnStart() override;
    LoadingInfoType ChoosePage() const;
};
