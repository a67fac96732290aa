/*
 * Checks the element match-ups and the level-up timing by calling static functions directly, with
 * plain tests that need no fixture or running battle.
 */
#include "game/battle/entities/GameConstant.h"

#include <gtest/gtest.h>

namespace {

using Entity::GameConstant;

TEST(GameConstantTest, ElementsBeatOneAnotherInACycle) {
    const struct {
        const char *Defender, *Hit;
        // 1.3 when the hit's element beats the defender's, 0.7 the other way round, otherwise 1;
        // names are case-sensitive, so "Fire" gets 1 from wind where "fire" gets 1.3.
        float Factor;
    } cases[] = {{"fire", "fire", 1},     {"none", "ice", 1},     {"ice", "fire", 1.3f},  {"fire", "ice", 0.7f},
                 {"Fire", "wind", 1},     {"fire", "wind", 1.3f}, {"wind", "fire", 0.7f}, {"light", "wind", 0.7f},
                 {"wind", "light", 1.3f}, {"light", "ice", 1.3f}, {"ice", "light", 0.7f}, {"fire", "light", 1},
                 {"ice", "none", 1},      {"", "fire", 1}};
    for (const auto& [defender, hit, factor] : cases)
        EXPECT_EQ(GameConstant::GetAttributeConstant(defender, hit), factor) << hit << " on " << defender;
}

TEST(GameConstantTest, EachElementHasTheOneThatBeatsIt) {
    const struct {
        // Beaten holds the element that wins against Element; an unknown, empty or wrongly cased
        // name gives "none".
        const char *Element, *Beaten;
    } cases[] = {{"fire", "wind"}, {"ice", "fire"}, {"wind", "light"}, {"light", "ice"},
                 {"none", "none"}, {"", "none"},    {"ICE", "none"}};
    for (const auto& [element, beaten] : cases)
        EXPECT_EQ(GameConstant::GetAdvantageAttr(element), beaten) << element;
}

TEST(GameConstantTest, LevelUpsArePacedFourTenthsOfASecondApart) {
    // The count starts at zero, so the time is 0.4 x (n + 1): 3 gives 1.6.
    EXPECT_FLOAT_EQ(GameConstant::LevelupPerformanceTime(0), 0.4f);
    EXPECT_FLOAT_EQ(GameConstant::LevelupPerformanceTime(1), 0.8f);
    EXPECT_FLOAT_EQ(GameConstant::LevelupPerformanceTime(3), 1.6f);
}

} // namespace
