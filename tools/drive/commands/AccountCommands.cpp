// Commands that take a player through the start of the game.

#include "base/data/Lists.h"
#include "base/files/Files.h"
#include "base/text/Format.h"
#include "drive/Command.h"
#include "drive/ServerCalls.h"
#include "drive/Targets.h"
#include "engine/platform/Application.h"
#include "engine/scene/Scenes.h"
#include "game/backend/JAuth.h"
#include "game/framework/JConfig.h"
#include "game/framework/data/Tables.h"
#include "game/player/events/JEventData.h"
#include "game/player/events/LimitedEventData.h"
#include "game/player/options/JOption.h"
#include "game/player/profile/JUser.h"
#include "game/startup/SceneTitle2.h"
#include "services/BackendService.h"
#include "services/local/LocalServices.h"

#include <memory>
#include <optional>

namespace {

// In the tables of stories and of guides, a row's key is its tutorial times this, plus its line.
constexpr int RowsPerTutorial = 1000;

void Await(Driver& driver, const char* what, const std::function<bool()>& condition) {
    if (!driver.RunUntil(condition)) Fail("gave up waiting for {0}. {1}", what, Targets::DescribeScreen());
}

bool IsTitleReady() {
    const Ref<SceneTitle2> title = Scenes::FindComponent<SceneTitle2>();
    return title && title->ObjTouch->IsActive();
}

bool IsInLobby() {
    return Scenes::CurrentName() == "Lobby" && !Scenes::Find("Fader");
}

constexpr const char* Email = "player@example.com";
constexpr const char* Password = "feathers";

// The title then finds the account as if it had been kept from an earlier run. The server may hold it already while
// the device does not, after `sign-out` or a kill between the sign-up and the keeping of its session: the player then
// logs in to it.
void SignUp(Driver& driver) {
    AuthService& auth = JConfig::Instance->DefaultApp().Auth();
    if (auth.CurrentUser()) return;
    const auto refusal = std::make_shared<std::optional<AuthError>>();
    auth.CreateUser(Email, Password, [refusal](const AuthResult& result) { *refusal = result.Error; });
    Await(driver, "the sign-up", [&] { return refusal->has_value() || auth.CurrentUser().has_value(); });
    if (*refusal == AuthError::EmailAlreadyInUse) auth.SignIn({AuthCredential::EmailProvider, Password, Email}, {});
    Await(driver, "the account", [&] { return auth.CurrentUser().has_value(); });
}

void Finish(int tutorial) {
    const Value request = Value::Object({{"idx", tutorial}});
    JUser::Instance->ApplyData(CallAsOperator("done_tutorial", request)["user"]);
    if (!Contains(JUser::Instance->Tutorials, tutorial)) Fail("the server did not record tutorial {0}", tutorial);
}

std::vector<int> TutorialsIn(std::string_view table) {
    std::vector<int> tutorials;
    for (const TableRow& row : Tables::Get(table))
        if (const int tutorial = row.Id() / RowsPerTutorial; !Contains(tutorials, tutorial))
            tutorials.push_back(tutorial);
    return tutorials;
}

void SkipTutorials() {
    for (int story : TutorialsIn("tutorial"))
        Finish(story);
    JOption::Instance->Option.IsTutorialExplanList = TutorialsIn("guide");
    JOption::Instance->Save();
}

// The days of attendance that the login opened count as collected, though they gave nothing, so that the lobby does
// not offer them: those of the daily and the beginner's attendance, and those of the attendance event while it runs.
void SkipAttendance() {
    JEventData& events = *JEventData::Instance;
    const Value request = Value::Object({{"av_2", events.AttendanceValue_1}, {"nu_2", events.NewUserValue_1}});
    LimitedEventData& limited = *LimitedEventData::Instance;
    if (const std::vector<std::string>* keys = limited.ValueKeys.TryGet(LimitedEvent::attendance);
        keys && !keys->empty())
        request.Set("at_taken", limited.GetValueAsInt(keys->front()));
    const Value reply = CallAsOperator("set_attendance", request);
    events.ApplyData(reply["events"]);
    limited.ApplyValues(reply["limited_event_value"]);
}

void Account(Driver& driver, const ScriptLine& line) {
    bool keepsTutorials = false, keepsAttendance = false;
    for (int i = 0; i < line.Count(); ++i) {
        bool& keeps = line.Text(i) == "with-tutorials" ? keepsTutorials : keepsAttendance;
        if (keeps || (&keeps == &keepsAttendance && line.Text(i) != "with-attendance"))
            Fail("only \"with-tutorials\" and \"with-attendance\" may follow, once each");
        keeps = true;
    }
    if (!JAuth::Instance) Fail("the game must have begun with the logo or the title");

    SignUp(driver);
    Await(driver, "the title", IsTitleReady);
    keepsTutorials ? Finish(0) : SkipTutorials();
    if (!keepsAttendance) SkipAttendance();
    Scenes::FindComponent<SceneTitle2>()->StartGame();
    Await(driver, "the lobby", IsInLobby);
}

void SignOut(Driver& driver, const ScriptLine&) {
    JAuth::Instance->Logout(true);
    driver.RunFrames();
}

// The run ends with this line, and main.cpp begins the next, in a window of the size given.
void Restart(Driver&, const ScriptLine&) {}

} // namespace

DRIVER_COMMAND("account", "[with-tutorials] [with-attendance]", 0, 2, Account);
DRIVER_COMMAND("sign-out", "", 0, 0, SignOut);
DRIVER_COMMAND("restart", "[WxH]", 0, 1, Restart);
