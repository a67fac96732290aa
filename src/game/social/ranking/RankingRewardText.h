#pragma once

#include "engine/scene/Component.h"

class Text;

// One line of a ranking popup's table of rewards: the places, and what the two boards pay for them.
class RankingRewardText : public Component {
public:
    Ref<Text> TextDataGrade, TextDataArcadeReward, TextDataHardcoreReward;
};
