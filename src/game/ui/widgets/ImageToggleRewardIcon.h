#pragma once

#include "engine/scene/Component.h"

// Of the pictures at and below its object, shows only the one that is named after a kind of reward.
class ImageToggleRewardIcon : public Component {
public:
    void SetRewardIcon(std::string_view rtype);
};
