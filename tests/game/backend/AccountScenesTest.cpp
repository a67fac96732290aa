/*
 * Checks that a scene change which needs an account has no effect before the sign-in and goes
 * through after it, with two seconds allowed for either outcome.
 */
#include "engine/scene/Scenes.h"
#include "game/backend/BackendTest.h"
#include "game/framework/scenes/JScene.h"

namespace {

using AccountScenes = BackendTest;

TEST_F(AccountScenes, OpenOnlyOnceThePlayerIsSignedIn) {
    AddAsset("scenes/Next.xml", "<scene><object><JScene/></object></scene>");
    Add<JScene>();
    JScene::Instance->NextSceneWithEnableAccount("Next");
    RunSeconds(2);
    EXPECT_NE(Scenes::CurrentName(), "Next");

    SignIn();
    JScene::Instance->NextSceneWithEnableAccount("Next");
    RunSeconds(2);
    EXPECT_EQ(Scenes::CurrentName(), "Next");
}

} // namespace
