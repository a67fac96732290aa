/*
 * Checks how a run picks its floor, places an event, comes back from its save file and bounds its
 * short histories. The tests act on the JGamePlay singleton through Play(), or load a scene, and
 * read the outcome there, in Chapter() or in JScene::nextScene. Within a test the calls build on
 * each other's state, so their order matters.
 */
#include "engine/scene/Scenes.h"
#include "game/battle/flow/run/JGamePlay.h"
#include "game/framework/scenes/JScene.h"
#include "game/player/modes/ModesTest.h"

class RunStateTest : public ModesTest {
protected:
    static JGamePlay& Play() { return *JGamePlay::Instance; }
};

TEST_F(RunStateTest, AnUnfinishedNodeIsResumedAndAClearedOneIsNot) {
    Add<JScene>();
    BeginRun({DungeonType::normal, DungeonType::normal, DungeonType::elite, DungeonType::boss});
    Chapter().Cleared = {0, 1};
    // Nodes count from 0 and floors from 1. Node 3 is not cleared, so it resumes as floor 4; node
    // 1 is cleared and -1 selects nothing, so both fall to node 2, the first uncleared one, floor
    // 3.
    for (const auto& [selected, floor] : {std::pair{3, 4}, {1, 3}, {-1, 3}}) {
        Chapter().DropData.selectedNodeIdx = selected;
        Play().PrepareStartGame(false);
        EXPECT_EQ(Play().CurFloor, floor);
        EXPECT_EQ(Chapter().Selected, floor - 1);
    }
    EXPECT_EQ(JScene::nextScene, "Game3");
}

TEST_F(RunStateTest, AnEventSparesTheFirstFloorsOfTheFirstChapter) {
    using enum DungeonType;
    BeginRun({random, random, random, normal});
    Play().RandomChristmas();
    std::vector<DungeonType> types;
    for (const Shared<DungeonNode>& node : Chapter().Nodes)
        types.push_back(node->type);
    EXPECT_EQ(types, (std::vector{random, random, christmas, normal}));
}

TEST_F(RunStateTest, TheRunFileBringsARunBackUntilItIsCleared) {
    Play().InitWithTitleScene();
    Play().SetStage(103102);
    Play().DropEquipment(Loot());
    Play().NextStage({.lv = 4, .cwave = 2, .map = "Map/sample"});
    Play().NextStage({.lv = 5, .cwave = 3});
    // Overwrites the chapter and empties the loot in memory, so the values expected below can only
    // come from ContinueGame.
    Play().SetStage(101101);
    Play().Dropped.clear();

    Play().ContinueGame(false);
    EXPECT_EQ(Play().CurChapter, 3);
    EXPECT_EQ(Play().CurWave, 3);
    ASSERT_EQ(Play().Dropped.size(), 1u);
    EXPECT_EQ(Play().Dropped[0]->eid, Sword);
    // The second NextStage named no map, so the one from the first must survive it.
    EXPECT_EQ(Play().GetFromSaveFile()->map, "Map/sample");

    Play().Clear();
    EXPECT_FALSE(Play().IsContinuable());
}

TEST_F(RunStateTest, AChapterWithoutAGeneratorLeadsBackToTheLobby) {
    Chapter().CurChapterNormal = 99;
    ExpectError("chapter 99 has no map generator");
    Scenes::Load("DungeonMaker");
    RunFrames(2);
    EXPECT_EQ(JScene::nextScene, "Lobby");
}

TEST_F(RunStateTest, TheRunRemembersItsLastFourKindsOfChoiceAndFiveDrops) {
    for (const int kind : {1, 1, 1})
        Play().AddSelectedSkill(kind);
    EXPECT_FALSE(Play().LatestSkillIsAllSpecial()) << "three are not enough";
    EXPECT_FALSE(Play().LatestSkillIsAllSub());
    Play().AddSelectedSkill(0);
    Play().AddSelectedSkill(1);
    // Five choices went in, 1 1 1 0 1, and the oldest fell out.
    EXPECT_EQ(Play().LatestSelectedSkill, (std::vector{1, 1, 0, 1}));
    EXPECT_FALSE(Play().LatestSkillIsAllSpecial());
    for (int i = 0; i < 3; ++i)
        Play().AddSelectedSkill(1);
    EXPECT_TRUE(Play().LatestSkillIsAllSpecial());
    for (int i = 0; i < 4; ++i)
        Play().AddSelectedSkill(0);
    EXPECT_TRUE(Play().LatestSkillIsAllSub());

    for (int i = 0; i < 6; ++i)
        Play().DropEquipment(Loot(Sword + i));
    ASSERT_EQ(Play().Dropped.size(), 5u);
    // The sixth drop, Sword + 5, is not kept; the first five stay.
    EXPECT_EQ(Play().Dropped.back()->eid, Sword + 4);
}
