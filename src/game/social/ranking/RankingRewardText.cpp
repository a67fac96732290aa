/*
 * Registers the reward line's three texts with the component reflection.
 */
#include "game/social/ranking/RankingRewardText.h"

#include "engine/scene/Reflect.h"
#include "engine/widgets/Text.h"

COMPONENT(RankingRewardText, Component, TextDataGrade, TextDataArcadeReward, TextDataHardcoreReward)
