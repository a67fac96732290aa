// A row of an event's reward list: what must be reached, and the gold or pet that it gives. No screen lists one yet.
#pragma once

#include "engine/scene/Component.h"

class Button;
class Image;
class ScrollView;
class Text;

class UI_EventRewardItem : public Component {
public:
    Ref<Text> needValueText, rewardCountText, getButtonText;
    Ref<Button> getButton;
    Ref<Image> rewardImage;
    Ref<ScrollView> sr;
    int rewaedCount = 0;
    int needValue = 0;

    // By a row of the table "event_reward"; an absent row leaves the row as it is but for its button's caption.
    void InitItem(int rid);
};
