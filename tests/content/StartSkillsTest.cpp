#include "game/GameTest.h"
#include "game/framework/data/Tables.h"

namespace {

using StartSkills = GameTest;

// The first battle hands the hero the dash and later the howl, and the skill buttons take their places, and Q and E,
// in the order that the hero learns them. Every later run starts with the hero's own skills, which keep that order, so
// that the buttons do not change places after the first battle and Q still dashes.
TEST_F(StartSkills, TheDashComesBeforeTheHowlAsInTheFirstBattle) {
    constexpr const char *Dash = "7605", *Howl = "7604";
    ASSERT_EQ(Tables::GetAsString("skill", Dash, "action"), "dash");
    ASSERT_EQ(Tables::GetAsString("skill", Howl, "action"), "howl");
    EXPECT_EQ(Tables::GetAsString("hero", "1001", "bundle_skill_1"), Dash);
    EXPECT_EQ(Tables::GetAsString("hero", "1001", "bundle_skill_2"), Howl);
}

} // namespace
