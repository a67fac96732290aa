/*
 * Takes a test from a fresh account through the real start-up scenes to the lobby. The constructor
 * only loads the first scene; FinishTitle runs frames until the title waits for a touch, and
 * EnterLobby needs that title still there.
 */
#include "game/AccountTest.h"

#include "base/text/Format.h"
#include "engine/frame/FrameLoop.h"
#include "engine/scene/Scenes.h"
#include "game/player/events/JEventData.h"
#include "game/player/profile/JUser.h"
#include "game/startup/SceneIntro.h"
#include "game/startup/SceneTitle2.h"
#include "rules/JNetResult.h"
#include "services/local/LocalServices.h"

StartupTest::StartupTest() {
    // The start-up scenes bring managers of their own.
    FrameLoop::Reset();
    Local->Backend.Auth().CreateUser("aria@example.com", "feathers", {});
    Scenes::Load("Logo");
}

Ref<SceneTitle2> StartupTest::Title() {
    return Scenes::FindComponent<SceneTitle2>();
}

void StartupTest::FinishTitle() {
    constexpr int Patience = 600;
    // Until the title scene has loaded, Title() is null, so it is tested before its touch object
    // is read.
    for (int frame = 0; !Title() || !Title()->ObjTouch->IsActive(); ++frame) {
        if (frame == Patience) Fail("the title never finished");
        RunFrames();
    }
}

void StartupTest::EnterLobby() {
    // The server's reply is applied to the game's own data too, so both agree before StartGame
    // runs.
    JUser::Instance->ApplyData(Call("done_tutorial", Value::Object({{"idx", SceneIntro::Tutorial}}))["user"]);
    JEventData& events = *JEventData::Instance;
    const Value collected = Value::Object({{"av_2", events.AttendanceValue_1}, {"nu_2", events.NewUserValue_1}});
    events.ApplyData(Call("set_attendance", collected)["events"]);
    Title()->StartGame();
    RunSeconds(1.5f);
}

Value StartupTest::Call(const std::string& function, const Value& request) {
    const Value reply = Local->Backend.CallAsOperator(function, request);
    // A refusal comes back as a code inside the reply, so it is turned into a failure here.
    const auto code = static_cast<JNetResult>(reply["fc_result"].AsInt());
    if (code != JNetResult::Success) Fail("{0} answered {1}", function, code);
    return reply;
}
