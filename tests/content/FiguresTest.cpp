/*
 * Checks the shipped skeletons against what the tables and the game's code ask of them. Enemies,
 * pets and the hero go through ExpectCharacter, which returns the loaded skeleton so that each
 * test can go on to ask for durations or slots; icons and part pictures go through ExpectPicture.
 */
#include "engine/animation/SkeletonData.h"
#include "game/GameTest.h"
#include "game/figures/CharAni.h"
#include "game/framework/data/Tables.h"

namespace {

constexpr float StrikeTime = 0.66f;

class FiguresTest : public GameTest {
protected:
    // Takes the list by value because it appends the name of every CharAni to the caller's extras;
    // a new enumerator is thus required of every character at once. The checks are EXPECT, since
    // ASSERT cannot be used in a function that returns a value.
    static SkeletonData ExpectCharacter(const std::string& name, std::vector<std::string> animations) {
        const SkeletonData data = SkeletonData::Load(name);
        EXPECT_TRUE(data) << name;
        for (const CharAni ani : EnumValues<CharAni>())
            animations.push_back(EnumName(ani));
        for (const std::string& animation : animations)
            EXPECT_TRUE(data.HasAnimation(animation)) << name << " lacks " << animation;
        return data;
    }

    // An x in a table cell means that there is no picture, so it passes without a load.
    static void ExpectPicture(const std::string& path) { EXPECT_TRUE(path == "x" || Sprite::Load(path)) << path; }
};

TEST_F(FiguresTest, EverySkeletonLoads) {
    const std::vector<std::string> names = SkeletonData::AllNames();
    EXPECT_FALSE(names.empty());
    // A failure does not stop the loop, so one run names every skeleton that will not load.
    for (const std::string& name : names)
        EXPECT_NO_THROW(SkeletonData::Load(name)) << name;
}

TEST_F(FiguresTest, EveryEnemyAndPetCanDoAllThatABattleAsks) {
    for (const char* table : {"enemy", "pet"}) {
        for (const TableRow& row : Tables::Get(table)) {
            const SkeletonData data =
                ExpectCharacter(row["res"], {"channel", "rush", "jump_up", "jump_idle", "jump_down", "transform_start",
                                             "transform_idle", "transform_end"});
            // A state ends with its animation, so one that ended before the strike would never fire.
            for (const char* animation : {"attack", "attack1", "attack2", "dying"})
                EXPECT_GT(data.Duration(animation), StrikeTime) << row["res"] << " " << animation;
            ExpectPicture(row["res_icon"]);
        }
    }
}

TEST_F(FiguresTest, TheHeroCanWearEveryPart) {
    const SkeletonData hero = ExpectCharacter(Tables::GetAsString("hero", 1001, "res"),
                                              {"pose_1", "pose_2", "pose_3", "pose_4", "pose_5", "pose_6"});
    for (const TableRow& row : Tables::Get("parts")) {
        ExpectPicture(row["res_icon"]);
        // Columns pair up by number: the picture in res_3 goes on the slot named in parts_3. Where
        // the picture is x, the slot is not looked up.
        for (int number = 1; number <= 12; ++number) {
            const std::string& path = row["res_" + std::to_string(number)];
            ExpectPicture(path);
            EXPECT_TRUE(path == "x" || hero.FindSlot(row["parts_" + std::to_string(number)])) << row.Key();
        }
    }
}

} // namespace
