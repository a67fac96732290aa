// A hook that no file above has filled in says so in the log, naming the file that fills it in, and the caller goes
// on without it.
#include "game/AccountTest.h"
#include "game/battle/hud/results/UI_AbyssResult.h"
#include "game/battle/hud/results/UI_ChapterResult.h"
#include "game/framework/scenes/JScene.h"
#include "game/framework/sound/JSoundMgr.h"

#include <functional>
#include <utility>

namespace {

class EmptyHooksTest : public AccountTest {
protected:
    EmptyHooksTest() { EnterLobby(); }
};

// Empties a hook while the step that asks it runs.
template <class Function>
std::function<void()> Without(Function*& hook, std::function<void()> step) {
    return [&hook, step] {
        Function* const filled = std::exchange(hook, nullptr);
        step();
        hook = filled;
    };
}

TEST_F(EmptyHooksTest, AnEmptyHookSaysWhatHappensInsteadAndWhoFillsItIn) {
    const std::pair<std::function<void()>, const char*> cases[] = {
        {Without(JScene::IsSignedIn, [] { JScene::Instance->NextSceneWithEnableAccount("Lobby"); }),
         "the scene stays, as for a player not signed in: JScene::IsSignedIn is empty, which JAuth.cpp fills in"},
        {Without(JSoundMgr::ReadLevels, [] { JSoundMgr::Instance()->Refresh(); }),
         "the sound plays at full levels: JSoundMgr::ReadLevels is empty, which JOption.cpp fills in"},
        {Without(UI_ChapterResult::ShowOpenedChapter, [] { Add<UI_ChapterResult>()->MakeNewChapterOpen(); }),
         "the lobby opens without the new chapter: UI_ChapterResult::ShowOpenedChapter is empty, which UI_Chapter.cpp "
         "fills in"},
        {Without(UI_AbyssResult::ShowOpenedAbyss, [] { Add<UI_AbyssResult>()->MakeNewChapterOpen(); }),
         "the lobby opens without the new floor: UI_AbyssResult::ShowOpenedAbyss is empty, which UI_Abyss.cpp fills "
         "in"},
    };
    for (const auto& [step, line] : cases) {
        step();
        EXPECT_TRUE(Logged(line)) << line;
    }
}

// The line comes once a run, however often the hook is asked.
TEST_F(EmptyHooksTest, AnEmptyHookIsToldOnce) {
    const auto refresh = Without(JSoundMgr::ReadLevels, [] { JSoundMgr::Instance()->Refresh(); });
    refresh();
    refresh();
    EXPECT_EQ(TimesLogged("JSoundMgr::ReadLevels is empty"), 1);
}

} // namespace
