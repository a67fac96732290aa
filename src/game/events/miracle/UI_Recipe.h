#pragma once

#include "engine/scene/Component.h"

class Text;
class UI_IconEventMiracleItem;

// The widgets of one recipe of the miracle event, which its page fills.
class UI_Recipe : public Component {
public:
    std::vector<Ref<UI_IconEventMiracleItem>> ListIconMaterials;
    // Only a bonus recipe has the second reward, and only a normal one the count.
    Ref<UI_IconEventMiracleItem> IconReward1, IconReward2;
    Ref<Text> TextTransLeftNum;
};
