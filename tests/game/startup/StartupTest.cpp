/*
 * Runs the game's start from the title to the lobby and checks what failures on the way leave
 * behind. Failures are set on the local services' courier, or the test takes the server's place
 * and answers each call by hand, reading the latest one from Function and Request. A failed call
 * goes on only after its popup is confirmed, so the tests alternate between running frames and
 * pressing OK. The guest id in the options decides whether a transfer comes before the login, and
 * several tests check when that id is cleared.
 */
#include "base/files/Files.h"
#include "engine/platform/Application.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Widgets.h"
#include "game/AccountTest.h"
#include "game/backend/ScriptedServer.h"
#include "game/player/PlayerTest.h"
#include "game/player/events/LumenPassData.h"
#include "game/player/events/Quests.h"
#include "game/player/options/JOption.h"
#include "game/startup/SceneTitle2.h"
#include "game/ui/popups/JPopup.h"
#include "game/ui/popups/JPopupMgr.h"
#include "server/Host.h"
#include "services/local/LocalServices.h"

namespace {

// Presses OK for the player. The popup has to be open already, because GetPopup gives null for one
// that is not.
void Confirm(const std::string& popup) {
    JPopupMgr::Instance->GetPopup(popup)->ButtonOk->OnClick();
}

// The test answers the title's calls itself.
class ScriptedTitleTest : protected ScriptedServer, public StartupTest {
protected:
    // The delayed store start holds the title back, so TakeOver at 1.5 seconds comes before the
    // first server call. The tests then run 2 more seconds to get past the delay and find that
    // call waiting.
    ScriptedTitleTest() {
        RunFrames();
        Local->Courier.Delay(Operation::StoreInit, 2);
        RunSeconds(1.5f);
        TakeOver(*Local);
    }

    // The error callback runs once the player confirms the popup of the failed call.
    void ConfirmTheError() {
        // Cleared first, so that whatever Function holds afterwards was called after the
        // confirmation. The first Settle brings up the popup, the second lets its callback send
        // the next call.
        Function.clear();
        Settle();
        Confirm("net_result_error");
        Settle();
    }
};

TEST_F(AccountTest, TheLoginFillsThePlayersRecords) {
    EXPECT_EQ(JUser::Instance->Level, 1);
    EXPECT_TRUE(JUser::Instance->IsFirstLoginToday);
    // The first item is the first beginner quest's reward.
    EXPECT_TRUE(JEquipmentData::Instance->Equipments.empty());
    EXPECT_GT(LumenPassData::Instance->EndAt(), StartMs);
    EXPECT_EQ(Quests::GetCurrentNewbieQid(false), 99901);
}

TEST_F(AccountTest, TheLobbyRewritesDamagedPresets) {
    JOption::Instance->Option.equippedPresetIdx = 2;
    // Written before EnterLobby, which is where the damage is noticed: the file goes and the
    // choice falls back from preset 2 to preset 0.
    Files::Write(JEquipmentData::GetSaveFilePath(2), "nonsense");
    EnterLobby();
    EXPECT_EQ(Scenes::CurrentName(), "Lobby");
    EXPECT_EQ(JOption::Instance->Option.equippedPresetIdx, 0);
    EXPECT_FALSE(Files::Exists(JEquipmentData::GetSaveFilePath(2)));
    EXPECT_TRUE(JEquipmentData::Instance->LoadPresetIdList(0));
}

TEST_F(StartupTest, AFailureConfirmedLateIsNotRetried) {
    Local->Courier.Fail("login");
    // The popup stays unanswered for 12 seconds, by which time the title has stopped waiting for
    // this login. Confirming it then leads to the retry popup, not straight to another login.
    RunSeconds(12);
    Confirm("net_result_error");
    Settle();
    EXPECT_EQ(Title()->State.GetState(), TitleState::retry_popup);
    Confirm("warning");
    FinishTitle();
}

// A service that fails to start, and what the log says of it; the title goes on without it.
struct LostService {
    // Also the suffix of the test's name, so it may hold only letters, digits and underscores.
    std::string Name;
    std::string Failed; // the operation, as the courier names it
    std::string Logged;
};

// GoogleTest finds this by argument-dependent lookup, so it stays in the struct's namespace.
// Without it a failure would print the struct as raw bytes.
void PrintTo(const LostService& service, std::ostream* out) {
    *out << service.Name;
}

class TheTitleGoesOn : public StartupTest, public testing::WithParamInterface<LostService> {};

TEST_P(TheTitleGoesOn, WithoutAServiceThatFailsToStart) {
    // The failure and the expected log line are both set up before FinishTitle, as the service
    // starts during that run.
    Local->Courier.Fail(GetParam().Failed);
    ExpectError(GetParam().Logged);
    FinishTitle();
}

INSTANTIATE_TEST_SUITE_P(Services, TheTitleGoesOn,
                         testing::Values(LostService{"TheStore", Operation::StoreInit, "Init IAPPurchase Fail"},
                                         LostService{"Ads", Operation::AdsInit, "the initialisation failed"}),
                         [](const testing::TestParamInfo<LostService>& info) { return info.param.Name; });

TEST_F(ScriptedTitleTest, AReplyThatCannotBeAppliedOffersToQuit) {
    RunSeconds(2);
    ASSERT_EQ(Function, "login");
    ExpectError("[CloudFunction] Error!");
    // The reply reports success, but its "now" is a word where a time belongs, so the failure
    // comes while the data is applied and not from the call.
    Answer(JNetResult::Success, R"({"key": "k", "now": "soon"})"_json);
    Function.clear();
    Settle();
    EXPECT_EQ(Title()->State.GetState(), TitleState::sync_data);
    Confirm("sync_error");
    Settle();
    EXPECT_TRUE(Application::IsQuitting());
    EXPECT_EQ(Function, "") << "logged in again over the half-applied data";
}

TEST_F(ScriptedTitleTest, AGuestIsCarriedOverBeforeTheLogin) {
    // This device played as a guest before the account signed in.
    LocalAuth& auth = Local->Backend.Auth();
    std::string guest;
    // The callback fills the local by reference, so the id can be read only after Settle.
    auth.SignInAnonymously([&](const AuthResult& result) { guest = result.User.UserId; });
    Settle();
    JOption::Instance->Option.GuestUID = guest;
    auth.CreateUser("bo@example.com", "feathers", {});
    Settle();
    RunSeconds(2);
    ASSERT_EQ(Function, "transfer_guest_user_data");
    EXPECT_EQ(Request["old_uid"], Value(guest));
    // Checked by itself, because two empty sessions would also pass the comparison below.
    EXPECT_NE(auth.GuestSession(guest), "");
    EXPECT_EQ(Request["old_session"], Value(auth.GuestSession(guest))) << "the proof that this device played the guest";
    Answer();
    Settle();
    EXPECT_EQ(Function, "login");
    EXPECT_EQ(JOption::Instance->Option.GuestUID, "");
}

TEST_F(ScriptedTitleTest, OnlyAGuestTransferWithoutAnAnswerIsSentAgain) {
    JOption::Instance->Option.GuestUID = "guest-1";
    RunSeconds(2);
    ASSERT_EQ(Function, "transfer_guest_user_data");
    // No answer arrived, so the transfer may or may not have happened. The id is kept and the same
    // call goes out again.
    Complete({.Failed = true, .Errors = {{"Unavailable", "the server could not be reached"}}});
    ConfirmTheError();
    EXPECT_EQ(Function, "transfer_guest_user_data") << "the lost reply may hide a transfer done";
    EXPECT_EQ(JOption::Instance->Option.GuestUID, "guest-1");

    // This is an answer, if a refusal: the title drops the guest and goes on to the login.
    Answer(JNetResult::NoUser);
    ConfirmTheError();
    EXPECT_EQ(Function, "login") << "a refusal comes again at every start";
    // Loading again replaces the options in memory with the saved ones, so the check covers the
    // file too.
    JOption::Instance->Load();
    EXPECT_EQ(JOption::Instance->Option.GuestUID, "") << "the options file still names the guest";
}

// The embedded server refuses the guest that the options name.
class RefusedGuestTest : public StartupTest, public testing::WithParamInterface<std::string> {
protected:
    std::string Guest() {
        if (GetParam() == "unknown") return "nobody-ever-played-this";
        // The guest's progress went to another account already, which ended its sessions.
        std::string guest;
        // RunNow has run the lambda by the time it returns, so the id is ready below. The ASSERT
        // inside leaves only the lambda, and the id would then stay empty.
        Local->Link.RunNow([&](Server::Host& host) {
            const Server::Session played = host.Accounts().SignInAsGuest();
            const Server::Session other = host.Accounts().SignUp("bo@example.com", "feathers");
            // The new account makes the call with its own token, while the guest's token goes
            // along as the old session.
            const Value move =
                Value::Object({{"old_uid", played.User.Id}, {"old_session", played.Token}, {"uid", other.User.Id}});
            ASSERT_EQ(host.Call(other.Token, "transfer_guest_user_data", move)["fc_result"],
                      Value(int(JNetResult::Success)));
            guest = played.User.Id;
        });
        return guest;
    }
};

TEST_P(RefusedGuestTest, TheTitleStartsOnTheAccount) {
    // The options appear only after some frames, and the guest has to be in them before the title
    // looks for one to transfer.
    while (!JOption::Instance)
        RunFrames();
    JOption::Instance->Option.GuestUID = Guest();
    while (!JPopupMgr::Instance || !JPopupMgr::Instance->GetPopup("net_result_error"))
        RunFrames();
    Confirm("net_result_error");
    FinishTitle();
    // With the id gone, the next start asks for no transfer and meets no second refusal.
    EXPECT_EQ(JOption::Instance->Option.GuestUID, "");
    EnterLobby();
    EXPECT_EQ(Scenes::CurrentName(), "Lobby");
}

// Each value serves as both the case that Guest picks and the test's name; "moved" takes the
// branch after the "unknown" check.
INSTANTIATE_TEST_SUITE_P(Startup, RefusedGuestTest, testing::Values("unknown", "moved"),
                         [](const auto& info) { return info.param; });

} // namespace
