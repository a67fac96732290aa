// A carousel of all ordinary stages, which starts on the player's next one.
#pragma once

#include "engine/scene/Component.h"

class SwipeOnebyOne;
class UI_IconStage2;

class UI_StageList : public Component {
public:
    Ref<SceneObject> Contents;
    Ref<SwipeOnebyOne> Swiper;
    Ref<UI_IconStage2> ResIcon;

private:
    void OnStart() override;
};
