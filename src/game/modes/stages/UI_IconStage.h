// One stage on a map. A tap opens its information.
#pragma once

#include "engine/scene/Component.h"

class ClipPlayer;
class Image;
class JPopup_StageInfo;
class UI_MapPath;

class UI_IconStage : public Component {
public:
    int StageId = 0;
    Ref<UI_MapPath> MyPath;
    Ref<Image> ImageDisable;
    Ref<JPopup_StageInfo> Popup;
    Ref<ClipPlayer> Animation;

    void ViewStageInfo();

private:
    void OnCreate() override;
};
