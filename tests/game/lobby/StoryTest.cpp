#include "base/data/Lists.h"
#include "engine/input/Key.h"
#include "engine/scene/Scenes.h"
#include "engine/templates/Templates.h"
#include "engine/widgets/Widgets.h"
#include "game/AccountTest.h"
#include "game/battle/flow/run/JGamePlay.h"
#include "game/framework/data/Tables.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/help/SpeechMgr.h"
#include "game/lobby/UI_Lobby.h"
#include "game/lobby/UI_LobbyMain.h"
#include "game/lobby/help/TutorialMgr.h"
#include "game/lobby/help/UI_TutorialSpeech.h"
#include "game/player/modes/chapter/JDungeonData.h"
#include "game/player/profile/JUser.h"
#include "game/ui/UI_Root.h"

namespace {

class StoryTest : public AccountTest {};

// Story 3 asks for chapter 3 of normal, after story 2.
TEST_F(StoryTest, AStoryIsDueOnTheHighestDifficultyButReplaysOnItsOwn) {
    JUser& user = *JUser::Instance;
    user.Tutorials = {0, 1, 2};
    user.MaxStage_Normal = 5;
    EXPECT_TRUE(TutorialMgr::NeedToPlay(3));
    user.MaxStage_Hard = 2;
    EXPECT_FALSE(TutorialMgr::NeedToPlay(3));
    EXPECT_TRUE(TutorialMgr::NeedToRePlay(3));

    user.Tutorials = {0, 1};
    user.MaxStage_Hard = 0;
    EXPECT_FALSE(TutorialMgr::NeedToPlay(3));
    EXPECT_FALSE(TutorialMgr::NeedToRePlay(3));
    EXPECT_TRUE(TutorialMgr::NeedToPlay(2));
    user.Tutorials = {0, 1, 2, 3};
    EXPECT_FALSE(TutorialMgr::NeedToPlay(3));
    EXPECT_TRUE(TutorialMgr::NeedToRePlay(3));
}

// The first story waits while the stages are picked for the player, whichever difficulty was chosen last.
TEST_F(StoryTest, TheFirstStoryWaitsWhileTheStagesArePickedOnAnyDifficulty) {
    Call("done_tutorial", Value::Object({{"idx", 1}}));
    EnterLobby();
    RunSeconds(1);
    JUser::Instance->Tutorials = {0};
    JGamePlay::Instance->IsSkipStageSelect = true;
    for (const int difficulty : {1, 2}) {
        JDungeonData::Instance->CurDiff = difficulty;
        EXPECT_EQ(TutorialMgr::Instance->Check(), TutorialMgr::DueButNotStarted) << difficulty;
    }
    EXPECT_FALSE(UI_TutorialSpeech::Instance);
}

// The back key skips the rest of a story, which then ends and is reported as when read to the end.
TEST_F(StoryTest, TheBackKeySkipsAStory) {
    EnterLobby();
    RunSeconds(5);
    ASSERT_TRUE(UI_TutorialSpeech::Instance);
    Tap(Key::Escape);
    RunSeconds(1.5f);
    EXPECT_FALSE(UI_TutorialSpeech::Instance);
    EXPECT_TRUE(Contains(JUser::Instance->Tutorials, 1));
}

// A second press of the skip button while the story fades out does not start the fade again, and the story ends once.
TEST_F(StoryTest, ASecondSkipDuringTheFadeEndsTheStoryOnce) {
    EnterLobby();
    RunSeconds(5);
    ASSERT_TRUE(UI_TutorialSpeech::Instance);
    UI_TutorialSpeech& story = *UI_TutorialSpeech::Instance;
    const Shared<int> ends = MakeShared<int>(0);
    story.TutorialEndCallback = {nullptr, [ends] { ++*ends; }};
    story.ButtonSkip->OnClick();
    RunSeconds(0.1f);
    const float faded = story.CanvasGroup->Alpha;
    ASSERT_LT(faded, 1);
    story.ButtonSkip->OnClick();
    RunFrames(2);
    EXPECT_LT(story.CanvasGroup->Alpha, faded);
    RunSeconds(1);
    EXPECT_FALSE(UI_TutorialSpeech::Instance);
    EXPECT_EQ(*ends, 1);
}

// Enter and Space read on once the lines have begun, and not before.
TEST_F(StoryTest, EnterAndSpaceReadAStoryOn) {
    EnterLobby();
    RunSeconds(1);
    ASSERT_TRUE(UI_TutorialSpeech::Instance);
    Tap(Key::Enter);
    RunSeconds(4);
    const auto line = [](int n) {
        return OrvikTrans::ConvertStr(Tables::GetAsString("tutorial", 1000 + n, "t_speech"));
    };
    EXPECT_EQ(UI_TutorialSpeech::Instance->TextContents->GetText(), line(1));
    Tap(Key::Enter);
    EXPECT_EQ(UI_TutorialSpeech::Instance->TextContents->GetText(), line(2));
    Tap(Key::Space);
    EXPECT_EQ(UI_TutorialSpeech::Instance->TextContents->GetText(), line(3));
}

// The node map has the manager too, but no lobby whose frame would slide away.
TEST_F(StoryTest, AStoryPlaysOverTheNodeMapToo) {
    EnterLobby();
    JDungeonData& run = *JDungeonData::Instance;
    run.Nodes = {MakeShared<DungeonNode>(DungeonNode{.idx = 0, .pos = {640, 200}, .depth = 0})};
    run.Selected = 0;
    Scenes::Load("Stages");
    RunSeconds(1);
    ASSERT_FALSE(UI_LobbyMain::Instance);
    TutorialMgr::Instance->RunTutorial_Common(2, false);
    RunSeconds(4);
    ASSERT_TRUE(UI_TutorialSpeech::Instance);
    UI_TutorialSpeech::Instance->ButtonSkip->OnClick();
    RunSeconds(1);
    EXPECT_FALSE(UI_TutorialSpeech::Instance);
    EXPECT_TRUE(Contains(JUser::Instance->TutorialsTemp, 2));
}

class BalloonTest : public AccountTest {
protected:
    BalloonTest() : balloons(*Instantiate(Templates::Load<SpeechMgr>("UI/Lobby/speech"), UI_Root::Root)) {
        RunFrames(1);
    }
    SpeechMgr& balloons;
};

TEST_F(BalloonTest, ALongLineTakesTheBalloonOfSeveralLines) {
    const std::pair<std::string, bool> cases[] = {{"가나다라마바사아자차카", false},
                                                  {"가나다라마바사아자차카타", true},
                                                  {"abcdefghijklmnopqrstuvw", true},
                                                  {"abcdefghijklmnopqrstuv", false}};
    for (const auto& [line, isLong] : cases) {
        balloons.SetText(line, 1);
        EXPECT_EQ(balloons.ObjMultiLine_1->IsActiveSelf(), isLong) << line;
        EXPECT_EQ(balloons.ObjOneLine_1->IsActiveSelf(), !isLong) << line;
        EXPECT_FALSE(balloons.ObjSpeech_2->IsActive());
    }
    balloons.SetText(std::nullopt, 2);
    EXPECT_FALSE(balloons.ObjSpeech_1->IsActive());
    EXPECT_FALSE(balloons.ObjSpeech_2->IsActive());
}

// The first story has five lines, which alternate between the two sides from the first.
TEST_F(BalloonTest, AStoryIsTappedThroughLineByLineAndThenEnds) {
    int ends = 0;
    balloons.SetTutorial(1, {nullptr, [&ends] { ++ends; }});
    EXPECT_TRUE(balloons.Pause);
    EXPECT_TRUE(balloons.ObjTouch->IsActive());
    for (int line = 1; line <= 5; ++line) {
        EXPECT_EQ(balloons.ObjSpeech_1->IsActive(), line % 2 == 1) << line;
        EXPECT_EQ(balloons.ObjSpeech_2->IsActive(), line % 2 == 0) << line;
        EXPECT_EQ(ends, 0);
        balloons.ButtonNext->OnClick();
    }
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(balloons.ObjSpeech_1->IsActive());
    EXPECT_FALSE(balloons.ObjSpeech_2->IsActive());
}

// While a story plays they keep quiet.
TEST_F(StoryTest, TheLobbyCompanionSaysItsGreetingsAndTipsByItself) {
    Call("done_tutorial", Value::Object({{"idx", 1}}));
    EnterLobby();
    RunSeconds(1);
    const Ref<SpeechMgr> lobby = SpeechMgr::Instance;
    ASSERT_TRUE(lobby);
    EXPECT_FALSE(lobby->ObjSpeech_1->IsActive());
    RunSeconds(lobby->UpdatePeriod); // the first period finds the lines that the next ones say
    EXPECT_FALSE(lobby->ObjSpeech_1->IsActive());
    RunSeconds(lobby->UpdatePeriod);
    ASSERT_TRUE(lobby->ObjSpeech_1->IsActive());
    const Ref<Text> line =
        lobby->ObjOneLine_1->IsActiveSelf() ? lobby->TextSpeechOneLine_1 : lobby->TextSpeechMultiLine_1;
    EXPECT_FALSE(line->GetText().empty());
}

} // namespace

namespace {

// The hero talks as the story's second figure, so the lobby's figure of it is away until the story ends.
TEST_F(StoryTest, TheLobbyHeroStandsAsideForTheStory) {
    EnterLobby();
    RunSeconds(5);
    ASSERT_TRUE(UI_TutorialSpeech::Instance);
    const Ref<SceneObject> hero = UI_Lobby::Instance->SlotHero;
    EXPECT_FALSE(hero->IsActive());
    UI_TutorialSpeech::Instance->EndSpeech();
    RunSeconds(1.5f);
    EXPECT_FALSE(UI_TutorialSpeech::Instance);
    EXPECT_TRUE(hero->IsActive());
}

} // namespace
