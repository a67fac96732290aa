#include "base/data/Lists.h"
#include "engine/input/Key.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Widgets.h"
#include "game/AccountTest.h"
#include "game/framework/data/Tables.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/help/HelpMgr.h"
#include "game/help/UI_SpeechWindow.h"
#include "game/lobby/UI_LobbyMain.h"
#include "game/modes/chapter/UI_Dungeon.h"
#include "game/player/events/JEventData.h"
#include "game/player/modes/chapter/JDungeonData.h"
#include "game/player/options/JOption.h"
#include "game/player/profile/JUser.h"
#include "game/shop/UI_Shop.h"

namespace {

class GuideTest : public AccountTest {
protected:
    GuideTest() { EnterLobby(); }

    // A map of one floor whose node has been picked, so that no guide starts by itself.
    static void ShowMap() {
        JDungeonData& run = *JDungeonData::Instance;
        run.Nodes = {MakeShared<DungeonNode>(DungeonNode{.idx = 0, .pos = {640, 200}, .depth = 0})};
        run.Selected = 0;
        run.Cleared = {};
        Scenes::Load("Stages");
        RunSeconds(1);
    }

    static void ReadOn() {
        UI_SpeechWindow::Instance->ButtonNext->OnClick();
        RunFrames(2);
    }
};

// The map's first guide ends by pointing at the nodes that may be played, from a window that leaves them in sight.
TEST_F(GuideTest, TheMapGuideShowsWhatItSpeaksOfAndIsReadToTheEnd) {
    ShowMap();
    const std::vector<Ref<SceneObject>> indicators = UI_Dungeon::Instance->indicaters;
    ASSERT_FALSE(indicators.empty());
    HelpMgr::Instance->StartHelp(1, false, {});
    RunFrames(2);
    const Ref<UI_SpeechWindow> window = UI_SpeechWindow::Instance;
    EXPECT_TRUE(window->DefBlackOut->IsActive());

    ReadOn();
    EXPECT_TRUE(indicators.at(0)->IsActive());
    EXPECT_FALSE(window->DefBlackOut->IsActive());
    EXPECT_EQ(window->WindowObj->Parent(), window->WindowPos.at(1));
    EXPECT_EQ(window->WindowObj->Rect().AnchoredPosition(), Vec2());

    ReadOn();
    EXPECT_FALSE(window);
    EXPECT_FALSE(HelpMgr::Instance->IsTalking);
    EXPECT_TRUE(Contains(JOption::Instance->Option.IsTutorialExplanList, 1));
}

// The lobby moves its finger from a button to the button's label once the lobby has settled; a screen opened before
// that has put the finger on its own control, where it stays.
TEST_F(GuideTest, AScreenOpenedBeforeTheLobbySettlesKeepsTheFinger) {
    JUser::Instance->Tutorials = {1};
    JEventData::Instance->DoneQuests = {99901, 99902, 99903};
    UI_LobbyMain& lobby = *UI_LobbyMain::Instance;
    lobby.SetTutorial();
    const Ref<SceneObject> finger = HelpMgr::Instance->TutorialFinger;
    ASSERT_EQ(finger->Parent(), Ref<SceneObject>(&lobby.ButtonShop->Object()));
    RunSeconds(0.2f);
    lobby.ButtonShop->OnClick();
    RunSeconds(1);
    ASSERT_TRUE(UI_Shop::Instance);
    EXPECT_EQ(finger->Parent(), Ref<SceneObject>(&UI_Shop::Instance->ButtonGachaBox->Object()));
    EXPECT_TRUE(finger->IsActiveSelf());
}

// Left alone, the lobby moves it on to the label.
TEST_F(GuideTest, TheLobbysFingerMovesOnToTheLabelOnceSettled) {
    JUser::Instance->Tutorials = {1};
    JEventData::Instance->DoneQuests = {99901, 99902, 99903};
    UI_LobbyMain& lobby = *UI_LobbyMain::Instance;
    lobby.SetTutorial();
    RunSeconds(1);
    EXPECT_EQ(HelpMgr::Instance->TutorialFinger->Parent(), Ref<SceneObject>(&lobby.TextShop->Object()));
}

// The map's back key, which leaves for the lobby, waits until the guide has been read.
// The main finger and the extra ones are one each; removing the extra ones leaves the main one, and either way they
// can all be hidden where they stand.
TEST_F(GuideTest, TheFingersMoveAndHideApart) {
    RunSeconds(1);
    HelpMgr& help = *HelpMgr::Instance;
    const Ref<SceneObject> first = UI_LobbyMain::Instance->ButtonShop->Object();
    const Ref<SceneObject> second = UI_LobbyMain::Instance->ButtonEquip->Object();
    help.SetTutorialFinger(first, 0.8f);
    help.SetTutorialFinger(second, 0.8f);
    help.SetTutorialFingers(2, first, 0.6f);
    EXPECT_EQ(help.TutorialFinger->Parent(), second);
    EXPECT_EQ(help.TutorialFingers.at(2)->Parent(), first);
    EXPECT_FLOAT_EQ(help.TutorialFingers.at(2)->LocalScale().X, 0.6f);

    help.InitHelper();
    EXPECT_FALSE(help.TutorialFinger->IsActiveSelf());
    EXPECT_FALSE(help.TutorialFingers.at(2)->IsActiveSelf());
    EXPECT_EQ(help.TutorialFinger->Parent(), second);

    help.SetTutorialFinger(second, 0.8f);
    help.SetTutorialFingers(2, first, 0.6f);
    help.RemoveFingers();
    EXPECT_TRUE(help.TutorialFinger->IsActiveSelf());
    EXPECT_FALSE(help.TutorialFingers.at(2)->IsActiveSelf());
    EXPECT_EQ(help.TutorialFingers.at(2)->Parent().Get(), &help.Object());
    help.RemoveFingerAll();
    EXPECT_FALSE(help.TutorialFinger->IsActiveSelf());
    EXPECT_EQ(help.TutorialFinger->Parent().Get(), &help.Object());
}

// The back key, Enter and Space each read on, as a tap does.
TEST_F(GuideTest, TheKeysReadAGuideOn) {
    ShowMap();
    for (const Key key : {Key::Escape, Key::Enter, Key::Space}) {
        JOption::Instance->Option.IsTutorialExplanList.clear();
        HelpMgr::Instance->StartHelp(1, false, {});
        RunFrames(2);
        Tap(key);
        RunFrames(2);
        ASSERT_TRUE(UI_SpeechWindow::Instance) << EnumName(key);
        EXPECT_EQ(UI_SpeechWindow::Instance->TextContents->GetText(),
                  OrvikTrans::ConvertStr(Tables::GetAsString("guide", 1002, "t_speech")));
        Tap(key);
        RunFrames(2);
        EXPECT_FALSE(UI_SpeechWindow::Instance) << EnumName(key);
        EXPECT_EQ(Scenes::CurrentName(), "Stages");
    }
}

} // namespace
