/*
 * Checks scene changes behind a fading overlay, the stack of layers that answers the back key, and
 * the preloader of templates. NextScene covers the screen, loads the scene and uncovers it again,
 * and the tests follow this by the alpha of the "Fader" object and a callback. Back key layers are
 * pushed and popped by name, and one key press runs at most the top one. The preloader takes
 * reserved paths into named containers, loads missing ones on demand and empties containers
 * separately. Much of this hangs on static instances, which the tests reach directly.
 */
#include "engine/scene/Scenes.h"
#include "engine/frame/Time.h"
#include "engine/templates/Templates.h"
#include "engine/widgets/CanvasGroup.h"
#include "game/GameTest.h"
#include "game/battle/entities/Root_Hero.h"
#include "game/battle/entities/Root_Pet.h"
#include "game/framework/JConfig.h"
#include "game/framework/scenes/JHardwareKeyListener.h"
#include "game/framework/scenes/JPreloader.h"
#include "game/framework/scenes/JScene.h"
#include "game/ui/UI_Root.h"
#include "game/ui/widgets/UI_Gauge.h"

namespace {

class SceneSwitch : public GameTest {
protected:
    SceneSwitch() {
        // The two scenes differ in AutoFadeIn: "Next" uncovers itself once loaded, while "Slow"
        // stays covered until something else lifts the overlay.
        AddAsset("scenes/Next.xml", "<scene><object><JScene/></object></scene>");
        AddAsset("scenes/Slow.xml", "<scene><object><JScene AutoFadeIn='false'/></object></scene>");
        Add<JScene>();
    }

    // Needs the overlay to exist, so a test that expects it to be gone asks Scenes::Find instead.
    static float Cover() { return Scenes::Find("Fader")->GetComponent<CanvasGroup>()->Alpha; }
    // The callback holds the flag through a shared pointer, so the flag stays valid however long
    // the callback is kept.
    Shared<bool> WatchFadeIn() {
        const Shared<bool> done = MakeShared<bool>();
        JScene::DoneFadeInCallback = {nullptr, [done] { *done = true; }};
        return done;
    }
};

TEST_F(SceneSwitch, FadesOutOfAPausedSceneAndIntoARunningOne) {
    RunFrames();
    // With the time scale at 0 the fade can advance only in real time. The new scene must find the
    // scale back at 1.
    Time::Scale = 0;
    Add<Root_Hero>();
    Add<Root_Pet>();
    // Both roots live on across scene loads unless told otherwise. This flag marks the hero for
    // removal at the next load, which also clears the flag; the pet has none set and stays.
    Root_Hero::RemoveOnNextLoad = true;
    JHardwareKeyListener::Instance->Push(nullptr, "pause");
    JScene::Instance->NextScene("Next");
    const Shared<bool> done = WatchFadeIn();
    EXPECT_TRUE(JHardwareKeyListener::Instance->Layers.empty());

    // The cover is half opaque after 0.25 s, so the fade out lasts about 0.5 s. At 0.55 s the
    // scene has changed but the fade in is unfinished, and by 1.15 s the overlay is gone.
    RunSeconds(0.25f);
    EXPECT_NEAR(Cover(), 0.5, 0.04);
    RunSeconds(0.3f);
    EXPECT_EQ(Scenes::CurrentName(), "Next");
    EXPECT_EQ(Time::Scale, 1);
    EXPECT_FALSE(Root_Hero::Instance || Root_Hero::RemoveOnNextLoad || *done);
    EXPECT_TRUE(Root_Pet::Instance);

    RunSeconds(0.6f);
    EXPECT_TRUE(*done);
    EXPECT_FALSE(Scenes::Find("Fader"));
}

TEST_F(SceneSwitch, HastyRequestsLeaveNoOverlayBehind) {
    JScene::Instance->NextScene("Next");
    // The second request arrives while the first is still fading, and the later one decides the
    // scene.
    JScene::Instance->NextScene("Slow");
    RunSeconds(2);
    EXPECT_EQ(Scenes::CurrentName(), "Slow");
    EXPECT_EQ(Cover(), 1);

    // A fade that starts from a screen still covered must also end with its overlay removed.
    JScene::Instance->NextScene("Next");
    RunSeconds(2);
    EXPECT_FALSE(Scenes::Find("Fader"));
}

TEST_F(SceneSwitch, CanSkipTheFadeAndSwapsTheBattleInTestBuilds) {
    AddAsset("scenes/Game_test_dodge.xml", "<scene><object><JScene/></object></scene>");
    Add<JConfig>()->IsTestDodge = true;
    // Without a fade out the scene changes in frames, not seconds, yet the fade-in callback must
    // still run. The test flag turns the request for "Game3" into the dodge scene.
    JScene::Instance->DontFadeOut = true;
    JScene::Instance->NextScene("Game3");
    const Shared<bool> done = WatchFadeIn();
    RunFrames();
    EXPECT_EQ(Scenes::CurrentName(), "Game_test_dodge");
    RunFrames();
    EXPECT_TRUE(*done);
}

TEST_F(SceneSwitch, ALoadingBarShowsThePreloadersShare) {
    AddAsset("scenes/Loading.xml", "<scene><object><JScene/><image id='m_loadingGauge'><UI_Gauge/><image id='Body'/>"
                                   "</image></object></scene>");
    // One of two reserved paths is still to load.
    JPreloader::Instance->Reserve("toast");
    JPreloader::Instance->MaxReserved = 2;
    JScene::Instance->NextScene("Loading");
    // Two seconds leave time for the fades. The reserved path is not loaded meanwhile, so the
    // share stays at (2 - 1) / 2 = 0.5.
    RunSeconds(2);
    ASSERT_EQ(Scenes::CurrentName(), "Loading");
    EXPECT_EQ(Scenes::Find("m_loadingGauge")->GetComponent<UI_Gauge>()->TargetScale, 0.5f);
}

class BackKey : public GameTest {
protected:
    // Pushes a layer that writes its key to ran when it runs, then pops itself unless closes is
    // false. The order of the keys in ran is thus the order in which layers answered.
    void Push(const std::string& key, bool closes = true) {
        // The lambda takes its own copy of the shared string and reaches the listener by its
        // static instance, so it does not depend on the fixture object.
        stack->Push({nullptr,
                     [=, ran = ran] {
                         *ran += key;
                         if (closes) JHardwareKeyListener::Instance->Pop(key);
                     }},
                    key);
    }

    const Ref<JHardwareKeyListener> stack = JHardwareKeyListener::Instance;
    const Shared<std::string> ran = MakeShared<std::string>();
};

TEST_F(BackKey, RunsTheNewestLayerUnlessTheGameIsBusy) {
    const Ref<UI_Root> root = Spawn("<canvas/>")->AddComponent<UI_Root>();
    // Pushing "a" again neither adds a second layer nor moves the first to the top. With "b"
    // popped, "a" and "c" remain, so three presses give "ca" and the last finds nothing.
    for (const char* key : {"a", "b", "c", "a"})
        Push(key);
    stack->Pop("b");
    for (bool* busy : {&stack->IsLocked, &root->IsOnNetworking}) {
        *busy = true;
        Tap(Key::Escape);
        *busy = false;
    }
    // A press made while the game was busy is dropped, not held back until the flag clears.
    RunFrames();
    EXPECT_EQ(*ran, "");
    for (int press = 0; press < 3; ++press)
        Tap(Key::Escape);
    EXPECT_EQ(*ran, "ca");
}

TEST_F(BackKey, ALayerThatPassesTheLockTakesItOnlyWhileOnTop) {
    const Ref<UI_Root> root = Spawn("<canvas/>")->AddComponent<UI_Root>();
    Push("screen");
    Push("guide");
    stack->PassLock("guide");
    stack->IsLocked = true;
    Tap(Key::Escape);
    // The first press ran "guide", which popped itself. Now "screen" is on top without a pass, so
    // the lock holds it back.
    Tap(Key::Escape);
    EXPECT_EQ(*ran, "guide");
    EXPECT_TRUE(stack->IsLocked);
    // Once popped, a layer of the same name is locked out again.
    Push("guide");
    Tap(Key::Escape);
    EXPECT_EQ(*ran, "guide");
}

TEST_F(BackKey, UnwindingStopsAtTheLobbyOrAtALayerThatStays) {
    Push("lobby");
    Push("a");
    Push("b", false);
    Push("c");
    // Runs "c", which closes, then "b", which stays on top and so ends the unwinding. After "b" is
    // popped by hand, the second call runs "a" and stops at "lobby" without running it.
    stack->AllPopLobby();
    stack->Pop("b");
    stack->AllPopLobby();
    EXPECT_EQ(*ran, "cba");
}

using Preloader = GameTest;
using enum PreloadContainer;

TEST_F(Preloader, LoadsOnePathAFrameAndReportsProgress) {
    JPreloader& preloader = *JPreloader::Instance;
    preloader.StartPreload();
    // With nothing reserved the share is 1, not a division by zero.
    EXPECT_EQ(preloader.GetPercentage(), 1);

    for (const char* path : {"toast", "toast", "fader", "nowhere"})
        preloader.Reserve(path);
    preloader.StartPreloadCommon();
    // Four reservations count, the duplicate included, and the first path is loaded at the start,
    // before any frame runs: 1 / 4.
    EXPECT_EQ(preloader.GetPercentage(), 0.25f);
    RunFrames(4);
    EXPECT_TRUE(preloader.IsDone());
    EXPECT_TRUE(Logged("exist preloaded res = toast in common"));
    EXPECT_TRUE(preloader.Get("fader", common));
    // A path without a template does not hold up the preload; the failure shows when someone asks
    // for an instance.
    EXPECT_ANY_THROW(preloader.Instantiate("nowhere", common));
}

// The title's and the battle's hooks reserve nothing, so both preloads end at once and every template waits for its
// first demand.
TEST_F(Preloader, TheTitlesAndTheBattlesHooksReserveNothing) {
    JPreloader& preloader = *JPreloader::Instance;
    preloader.ReserveCommonRes();
    preloader.ReserveInGameRes();
    EXPECT_TRUE(preloader.IsDone());
    preloader.StartPreload();
    EXPECT_EQ(preloader.MaxReserved, 0);
    EXPECT_EQ(preloader.GetPercentage(), 1);
}

TEST_F(Preloader, LoadsOnDemandAndEmptiesOneContainerAtATime) {
    JPreloader& preloader = *JPreloader::Instance;
    for (PreloadContainer container : {common, ingame, temp})
        EXPECT_TRUE(preloader.Instantiate("fader", container));
    EXPECT_TRUE(Logged("## warning! fader do not preloaded!"));
    // Clear(false) empties the in-game container but leaves the temporary one, which needs its own
    // call. The common one outlasts both.
    preloader.Clear(false);
    EXPECT_FALSE(preloader.Get("fader", ingame));
    EXPECT_TRUE(preloader.Get("fader", temp));
    preloader.ClearTempReserved();
    EXPECT_FALSE(preloader.Get("fader", temp));
    EXPECT_TRUE(preloader.Get<CanvasGroup>("fader", common));

    preloader.AtlasPopup = SpriteAtlas::Load("ui/glyph");
    // Only the part after the last slash names the sprite.
    EXPECT_EQ(preloader.GetPopupIcon("any/folder/close").Name(), "close");
}

// A currency key outside the icon table shows the gold icon, also the keys that other lists give the magic stones.
TEST_F(Preloader, ACurrencyKeyOutsideTheTableShowsTheGoldIcon) {
    JPreloader& preloader = *JPreloader::Instance;
    const std::pair<const char*, const char*> cases[] = {
        {"gold", "icon_gold"},
        {"dia", "icon_diamond"},
        {"ss", "icon_magicstone"},
        {"mps", "ui_summon_jam"},
        {"mts", "icon_mythstone"},
        {"ms_1", "icon_crystal_helmet"},
        {"ms_5", "icon_crystal_ring"},
        {"mc_3", "icon_mythstone_wepon"},
        {"mc_5", "icon_mythstone_ring"},
        {"sstone", "icon_gold"},
        {"el", "icon_gold"},
        {"stone_1", "icon_gold"},
        {"stone_5", "icon_gold"},
        {"cash", "icon_gold"},
        {"", "icon_gold"},
    };
    for (const auto& [key, icon] : cases)
        EXPECT_EQ(preloader.GetCurrencyImage(key).Name(), icon) << key;
}

TEST_F(Preloader, TheTemporaryTemplatesLeaveMemoryWithTheSceneThatUsedThem) {
    AddAsset("scenes/Next.xml", "<scene/>");
    AddAsset("templates/Test/temporary.xml", "<object/>");
    JPreloader& preloader = *JPreloader::Instance;
    const auto visitNext = [&](bool asksAgain) {
        preloader.Instantiate("Test/temporary", temp);
        // The edited name marks the copy in memory: reading "edited" later means that copy
        // survived, while "temporary" means the template was loaded anew.
        Templates::Load("Test/temporary")->Name = "edited";
        Scenes::Load("Next");
        preloader.ClearTempReserved();
        RunFrames();
        // Clearing the container does not free the template at once. A request in this gap, after
        // one run of frames, still finds the old copy and keeps it in memory.
        if (asksAgain) preloader.Instantiate("Test/temporary", temp);
        RunFrames();
        return Templates::Load("Test/temporary")->Name;
    };
    EXPECT_EQ(visitNext(false), "temporary");
    EXPECT_EQ(visitNext(true), "edited");
}

TEST_F(Preloader, PreparesAnEnemysTemplatesAndReservesOnlySome) {
    SetTable("enemy", "eid,res,missile_res_1,missile_res_2,missile_res_3,missile_res_4,death_res,moving_missile_res\n"
                      "1,toast,x,0,preloader,x,fader,0");
    JPreloader& preloader = *JPreloader::Instance;
    // Enemy 2 has no row and is passed over. The death_res template is in the enemy container at
    // once, before any preload starts, while just two paths are left reserved.
    preloader.PreLoadEnemy({1, 2});
    EXPECT_TRUE(preloader.Get("fader", enemy));
    preloader.StartPreload();
    EXPECT_EQ(preloader.MaxReserved, 2);
}

} // namespace
