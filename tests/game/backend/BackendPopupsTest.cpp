/*
 * Tests what the player sees when calls, sign-ins, purchases and deletions succeed or go wrong:
 * which popup opens, what it says, and where its buttons lead. Scenes are built with just the UI
 * roots and the popup manager; a test triggers an answer, reads the open popups by name, presses
 * their buttons and checks which callback ran. The first fixture uses the local server, while
 * ResultCodeTest scripts the replies itself, so that it can also send malformed ones. Callbacks
 * append to Heard, which shows whether they ran, how often and in which order.
 */
#include "base/files/Settings.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Widgets.h"
#include "engine/widgets/controls/InputField.h"
#include "game/backend/BackendTest.h"
#include "game/backend/JMaintenanceData.h"
#include "game/backend/ScriptedServer.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/store/IAPPurchase.h"
#include "game/ui/UI_Root.h"
#include "game/ui/UI_RootFront.h"
#include "game/ui/popups/JPopupLogin.h"
#include "game/ui/popups/JPopupMgr.h"
#include "game/ui/popups/UI_BlockedCs.h"
#include "server/Host.h"
#include "server/core/Call.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::HasSubstr;

// Refuses with whatever code the request names, 1000 included. The data describes a window ending
// one hour from now, which the maintenance popup needs.
SERVER_FUNCTION(fixture_answer, Player) {
    throw Server::Refusal{static_cast<JNetResult>(call.Request["code"].AsInt()), "",
                          Value::Object({{"now", call.Now}, {"end_at", call.Now + 3'600'000}})};
}

namespace {

// Starts on the title scene, where failed sign-ins lead back to the choice; tests that need the
// other behaviour call Enter("Lobby").
class BackendPopupsTest : public BackendTest {
protected:
    BackendPopupsTest() { Enter("Title"); }

    // Writes a minimal scene under the given name, hiding a shipped one, so that code which asks
    // for the scene's name behaves as it would there.
    void Enter(const std::string& scene) {
        AddAsset("scenes/" + scene + ".xml", R"(<scene><canvas><UI_Root/><panel fill="0"><JPopupMgr/></panel></canvas>
                                                       <canvas><UI_RootFront/></canvas></scene>)");
        Scenes::Load(scene);
        RunFrames(2);
    }

    static std::vector<std::string> Open() { return JPopupMgr::Instance->Popups.Keys(); }
    static Ref<JPopup> Popup(const std::string& name) { return JPopupMgr::Instance->Popups.at(name); }
    static std::string TextOf(const std::string& name) { return Popup(name)->TextContents->GetText(); }
    static bool IsWaiting() { return UI_Root::Instance->IsOnNetworking; }

    // The button is given as a pointer to a member of JPopup, OK by default. Its click is called
    // directly, without input events, and the half second lets the popup close and whatever
    // follows it open.
    static void Press(const std::string& name, Ref<Button> JPopup::* button = &JPopup::ButtonOk) {
        ((*Popup(name)).*button)->OnClick();
        RunSeconds(0.5f);
    }

    // Yes of the choice signs up, No logs in.
    static void Submit(Ref<Button> JPopup::* choice, const char* email, const char* password) {
        // The first press opens the form named "create", which serves both sign-up and login; the
        // last one submits it.
        Press("select", choice);
        Popup("create").As<JPopupLogin>()->InputEmail->SetText(email);
        Popup("create").As<JPopupLogin>()->InputPass->SetText(password);
        Press("create");
    }

    // The error's reaction notes whether its call went unanswered.
    void Answer(int code) {
        Common::JNet::Send(
            "fixture_answer", Value::Object({{"code", code}}), {nullptr, [this] { Heard += "reply"; }},
            {nullptr, [this] { Heard += JCloudFunction::Instance->IsLastFailureUnanswered ? "unanswered" : "error"; }});
        // The wait must start with the call itself and be over once the answer is in, even while
        // an error popup is still open.
        EXPECT_TRUE(IsWaiting());
        Settle();
        EXPECT_FALSE(IsWaiting());
    }

    // Grows with each callback: a reaction that ran twice would read "errorerror".
    std::string Heard;
};

TEST_F(BackendPopupsTest, AnErrorReachesTheCallerOnceThePlayerHasSeenIt) {
    SignIn();
    // Neither code shows a popup or calls either callback, as the empty Heard further down
    // confirms.
    Answer(5003);
    Answer(-1);
    EXPECT_THAT(Open(), ElementsAre());

    Answer(1003);
    EXPECT_EQ(TextOf("net_result_error"), "Not enough gold.");
    // The caller's reaction waits for the player's OK and does not run when the popup opens.
    EXPECT_EQ(Heard, "");
    Press("net_result_error");
    EXPECT_EQ(Heard, "error");

    // A purchase that the server granted already shows nothing, and does not make the lost reply before it answered.
    Heard.clear();
    // Only the next call loses its reply, so the 1000 is never seen and a connection error shows
    // in its place. The 5003 after it arrives normally while that popup is still open.
    Local->Courier.Fail("fixture_answer");
    Answer(1000);
    Answer(5003);
    EXPECT_THAT(TextOf("net_result_error"), HasSubstr("check your connection and try again.\n(Internal;"));
    Press("net_result_error");
    EXPECT_EQ(Heard, "unanswered");
    EXPECT_FALSE(Application::IsQuitting());
}

// Two calls fail at once: the second error waits for the first to be confirmed, and each caller hears of its own.
TEST_F(BackendPopupsTest, ErrorsThatComeTogetherReachEachCallerInTurn) {
    SignIn();
    // One failure for two calls: the first goes unanswered and the second gets its 1003. The
    // question mark in heard tells which was which.
    Local->Courier.Fail("fixture_answer");
    std::string heard;
    for (const char* caller : {"a", "b"})
        Common::JNet::Send("fixture_answer", Value::Object({{"code", 1003}}), nullptr,
                           {nullptr, [&heard, caller] {
                                heard += caller;
                                heard += JCloudFunction::Instance->IsLastFailureUnanswered ? "?" : "";
                            }});
    Settle();
    EXPECT_THAT(TextOf("net_result_error"), HasSubstr("check your connection"));
    Press("net_result_error");
    EXPECT_EQ(heard, "a?");
    EXPECT_EQ(TextOf("net_result_error"), "Not enough gold.");
    Press("net_result_error");
    // The flag has to match the error being confirmed, not the call that finished last: "a" hears
    // unanswered and "b" does not, though both had finished before the first press.
    EXPECT_EQ(heard, "a?b");
    EXPECT_THAT(Open(), ElementsAre());
}

TEST_F(BackendPopupsTest, MaintenanceAndUpdatesLeadToTheirPages) {
    SignIn();
    Settings::Set("support.community_url", "https://lumentale.net/community");
    Add<JMaintenanceData>()->UrlDownloadAOS = "https://lumentale.net/store";
    // The clock starts at 12:00 and the server's window ends an hour later, so the popup names
    // 13:00. Its OK opens the community page.
    Answer(5000);
    EXPECT_THAT(TextOf("maintenance"), HasSubstr("2024/06/12 13:00"));
    Press("maintenance");
    Answer(5002);
    Press("ver");
    // The update popup is still open after its OK has led to the store, unlike the maintenance
    // popup.
    EXPECT_THAT(Open(), ElementsAre("ver"));
    EXPECT_THAT(Application::OpenedUrls(),
                ElementsAre("https://lumentale.net/community", "https://lumentale.net/store"));
    EXPECT_EQ(Heard, "");
}

class FatalResultTest : public BackendPopupsTest, public testing::WithParamInterface<int> {};

TEST_P(FatalResultTest, QuitsOnOk) {
    SignIn();
    Answer(GetParam());
    EXPECT_FALSE(Application::IsQuitting());
    // The popup's name differs between the codes, so the one that is open is taken by position.
    Press(Open().at(0));
    EXPECT_TRUE(Application::IsQuitting());
    // 1100 also tells the caller before the game quits; the other two do not.
    EXPECT_EQ(Heard, GetParam() == 1100 ? "error" : "");
}

INSTANTIATE_TEST_SUITE_P(Codes, FatalResultTest, testing::Values(1100, 5001, 6021));

TEST_F(BackendPopupsTest, TheStoresVersionsForceOrOfferAnUpdate) {
    JMaintenanceData& data = *Add<JMaintenanceData>();
    // The same version as the running one asks for nothing. A newer one offers an update that No
    // declines. A minimum above the running version demands it.
    data.AppVerAOS = Application::Version();
    data.CheckVer();
    EXPECT_THAT(Open(), ElementsAre());
    EXPECT_FALSE(data.BlockAOSCoupon);

    data.AppVerAOS = "99.1";
    data.CheckVer();
    Press("ver", &JPopup::ButtonNo);
    EXPECT_THAT(Open(), ElementsAre());

    data.AppVerMinAOS = "99";
    data.CheckVer();
    EXPECT_THAT(TextOf("ver"), HasSubstr("An update is required"));
}

TEST_F(BackendPopupsTest, OnTheTitleEveryDeadEndLeadsBackToTheChoice) {
    // Leaves an account that exists on the server but is not signed in, so that Init has to offer
    // the choice.
    KeepUser();
    Local->Backend.Auth().SignOut();
    JAuth::Instance->Init();

    // Closing the form, whether opened to sign up or to log in, must bring "select" back, or the
    // next round would find no popup to press.
    for (auto choice : {&JPopup::ButtonYes, &JPopup::ButtonNo}) {
        Press("select", choice);
        Press("create", &JPopup::ButtonClose);
    }
    Submit(&JPopup::ButtonYes, "bo@example.com", "short");
    Press("error");
    // This address already has an account, so signing up with it brings a warning instead; No
    // returns to the choice.
    Submit(&JPopup::ButtonYes, Email, Password);
    Press("warning", &JPopup::ButtonNo);
    Submit(&JPopup::ButtonNo, Email, "wrong");
    EXPECT_EQ(TextOf("error"), "Wrong password.");
    Press("error");
    // The sign-out above went to the backend directly and no login has completed since, so JAuth
    // does not count one.
    EXPECT_FALSE(JAuth::Instance->HasSignedOut());

    Submit(&JPopup::ButtonNo, Email, Password);
    EXPECT_TRUE(JAuth::Instance->IsAuthOk());
    EXPECT_FALSE(IsWaiting());
    EXPECT_THAT(Open(), ElementsAre());
}

// At a keyboard: Enter chooses to sign up, Tab leads from the address to the password, Enter there submits the form,
// and Enter confirms the notice that the account was made.
TEST_F(BackendPopupsTest, TheSignUpFormIsFilledAndSentByKeys) {
    JAuth::Instance->Init();
    RunSeconds(0.5f);
    Tap(Key::Enter);
    RunSeconds(0.5f);
    // Kept as a reference so that the check below can see it turn empty once the form is
    // destroyed.
    const Ref<JPopupLogin> form = Popup("create").As<JPopupLogin>();
    const auto type = [](const std::string& text) {
        // The text reaches whichever field has the focus, so each entry depends on the Focus or
        // Tab before it.
        Input::Push(InputEvent::Text(text));
        RunFrames();
    };
    form->InputEmail->Focus();
    type(Email);
    Tap(Key::Tab);
    type(Password);
    Tap(Key::Enter);
    RunSeconds(0.5f);
    EXPECT_TRUE(Logged("[Auth] create error = None"));
    EXPECT_FALSE(form);
    EXPECT_EQ(TextOf("error"), "Your account is ready.");
    Tap(Key::Enter);
    RunSeconds(0.5f);
    EXPECT_TRUE(JAuth::Instance->IsAuthOk());
    EXPECT_THAT(Open(), ElementsAre());
}

TEST_F(BackendPopupsTest, ANewAccountIsKeptAtAQuit) {
    JAuth::Instance->Init();
    Submit(&JPopup::ButtonYes, Email, Password);
    // The sign-up's line names its outcome, a success as any other.
    EXPECT_TRUE(Logged("[Auth] create error = None"));
    // The notice of success uses the popup named "error" as well, and the sign-in is checked only
    // after it is confirmed.
    Press("error");
    EXPECT_TRUE(JAuth::Instance->IsAuthOk());
    EXPECT_TRUE(JAuth::Instance->AuthenticatedPlatform);
    EXPECT_THAT(Open(), ElementsAre());
}

// A blocked account is told in a popup of its own, outside the manager's, with the notice to quote the id to support
// straight after the message, and the advertising id, or a stand-in before the platform has given one.
TEST_F(BackendPopupsTest, ABlockedAccountIsToldWithTheIdToQuote) {
    for (const AuthError error : {AuthError::UserDisabled, AuthError::Blocked}) {
        JAuth::Instance->OnLoginResult(error);
        // Searched for under the UI's root, because the manager does not list this popup.
        const Ref<JPopup> popup = UI_Root::Root->FindInChildren<JPopup>();
        ASSERT_TRUE(popup);
        EXPECT_EQ(popup->MyName, "error");
        EXPECT_THAT(Open(), ElementsAre());
        // Built from the Korean source texts first, to show that both parts come from the
        // translations; the check after it holds the finished English sentence.
        EXPECT_EQ(popup->TextContents->GetText(), OrvikTrans::Str("사용할 수 없는 계정입니다.") +
                                                      OrvikTrans::Str("아래의 텍스트를 복사해서 {0}으로 문의 하세요.",
                                                                      Settings::Text("support.email")));
        // The message and the notice are two sentences of one line: English keeps a blank between them.
        EXPECT_EQ(popup->TextContents->GetText(), "This account has been blocked. Copy the text below and write to " +
                                                      Settings::Text("support.email") + ".");
        EXPECT_EQ(popup->Object().FindInChildren<UI_BlockedCs>()->TextAdid->GetText(),
                  JAuth::Instance->Adid.value_or("12345678"));
        // Removed by hand, with a frame to let it happen, so that the second round cannot find the
        // first round's popup.
        Destroy(popup->Object());
        RunFrames(1);
    }
}

// The retry notice names what failed in brackets after its sentence, a blank apart in English.
TEST_F(BackendPopupsTest, TheRetryNoticeNamesTheFailureAfterItsSentence) {
    JAuth::Instance->MakeRetryPopup("InvalidCredential");
    EXPECT_EQ(TextOf("retry"), "Could not log in because of a network problem. Trying again. (InvalidCredential)");
}

TEST_F(BackendPopupsTest, AFailedLoginOrRemovalLeavesASignedInPlayerSignedIn) {
    SignIn();
    // Away from the title, a failed login does not lead back to the choice: after the error is
    // confirmed no popup is left and the session goes on.
    Enter("Lobby");
    JAuth::Instance->StartLogin();
    Submit(&JPopup::ButtonNo, Email, "wrong");
    Press("error");
    EXPECT_THAT(Open(), ElementsAre());
    EXPECT_TRUE(JAuth::Instance->IsAuthOk());

    // The server's part of the deletion fails, so the sign-in must not be touched.
    Local->Courier.Fail("remove_block_user_data");
    JAuth::Instance->DeleteAccount();
    Settle();
    Press("net_result_error");
    EXPECT_TRUE(JAuth::Instance->IsAuthOk());
}

TEST_F(BackendPopupsTest, AGuestLinksToThePhonesGameServices) {
    Local->Device.RunsOn = DevicePlatform::Android;
    JAuth::Instance->LoginGuest();
    Settle();
    const std::string guest = JAuth::Instance->Uid();
    JAuth::Instance->StartLogin(true);
    RunSeconds(0.5f);
    EXPECT_EQ(TextOf("link_result"), "Your account is linked.");
    // Linking keeps the id, and with it the guest's progress; only the account stops being
    // anonymous.
    EXPECT_EQ(JAuth::Instance->Uid(), guest);
    EXPECT_FALSE(JAuth::Instance->User->IsAnonymous);
    EXPECT_FALSE(IsWaiting());
}

TEST_F(BackendPopupsTest, ADeferredPurchaseEndsTheWait) {
    SignIn();
    Add<IAPPurchase>();
    Settle();
    Local->Courier.Fail(Operation::StorePayment);
    // The wait is raised by hand, as a screen would do before a purchase, and the payment that
    // does not complete must lower it.
    UI_Root::Instance->ShowNetBackImage(true);
    IAPPurchase::Instance->Purchase("1001");
    Settle();
    EXPECT_FALSE(IsWaiting());
    // A product that cannot be bought is refused at once with false, and the popup gives a code
    // for it.
    EXPECT_FALSE(IAPPurchase::Instance->Purchase("7"));
    EXPECT_THAT(TextOf("fail_prepare_purchase"), HasSubstr("10402"));
}

// The server's database takes no more writes, as on a read-only file system.
void LockTheDatabase(LocalServices& local) {
    local.Link.RunNow([](Server::Host& host) { host.Db().RunScript("PRAGMA query_only = 1"); });
}

// Compared in full for the sign-in and the link, so that an appended error code would fail the
// test.
constexpr const char* ReadOnlyText = "The data folder cannot be written to, so the game cannot be saved.";

// Each way to an account, and its deletion, says what the storage refused, as every call does, and not its code.
TEST_F(BackendPopupsTest, AStorageFailureIsToldAtEverySignInLinkAndDeletion) {
    Local->Device.RunsOn = DevicePlatform::Android;
    // Locked before the first sign-in, so that creating the guest is what meets the refusal.
    LockTheDatabase(*Local);
    JAuth::Instance->LoginGuest();
    Settle();
    EXPECT_EQ(TextOf("error"), ReadOnlyText);
    Local->Link.RunNow([](Server::Host& host) { host.Db().RunScript("PRAGMA query_only = 0"); });
    // Its OK signs in again.
    Press("error");
    Settle();
    ASSERT_TRUE(JAuth::Instance->IsAuthOk());

    const std::string player = JAuth::Instance->Uid();
    LockTheDatabase(*Local);
    JAuth::Instance->StartLogin(true);
    RunSeconds(0.5f);
    EXPECT_EQ(TextOf("link_result"), ReadOnlyText);
    // A link that could not be stored leaves the player on the same guest account.
    EXPECT_EQ(JAuth::Instance->Uid(), player);
    Press("link_result");

    // The server's part of a deletion is done before its account's part meets the storage.
    Local->Link.RunNow([](Server::Host& host) { host.Db().RunScript("PRAGMA query_only = 0"); });
    // Opens a gap between the two parts of the deletion. The reply is held back for one second,
    // three frames let the server do its part, and the database is locked before the reply arrives
    // within the 1.5 seconds. Locking any earlier would make the first part fail instead.
    Local->Courier.Delay("remove_block_user_data", 1);
    JAuth::Instance->DeleteAccount();
    RunFrames(3);
    LockTheDatabase(*Local);
    RunSeconds(1.5f);
    EXPECT_THAT(TextOf("error"), HasSubstr(ReadOnlyText));
    EXPECT_THAT(TextOf("error"), testing::Not(HasSubstr("Storage")));
    // The account could not be deleted, so its user is still signed in at the backend.
    EXPECT_TRUE(Local->Backend.Auth().CurrentUser());
}

// Needs the server function "remove_block_user_data".
TEST_F(BackendPopupsTest, TheDeletionIsAnnouncedOnlyOnceItHasSucceeded) {
    SignIn();
    // When deleting the account fails, just the error shows, without the farewell popup
    // "appli_end".
    Local->Courier.Fail(Operation::DeleteUser);
    JAuth::Instance->DeleteAccount();
    Settle();
    EXPECT_THAT(Open(), ElementsAre("error"));

    SignIn("bo@example.com");
    // With the deletion held back for a second, Settle must not bring the farewell yet: the only
    // popup is still the error from before. After the second the user is gone, "appli_end" is
    // open, and its OK quits.
    Local->Courier.Delay(Operation::DeleteUser, 1);
    JAuth::Instance->DeleteAccount();
    Settle();
    EXPECT_THAT(Open(), ElementsAre("error"));
    RunSeconds(1);
    EXPECT_FALSE(Local->Backend.Auth().CurrentUser());
    Press("appli_end");
    EXPECT_TRUE(Application::IsQuitting());
}

} // namespace

namespace {

// One row of the table below: a server answer and the reaction it must cause. The label becomes
// part of the test's name, so it may hold only letters, digits and underscores.
struct ResultCase {
    std::string Label;
    FunctionResult Result;
    std::string Popup; // empty: none shows
    std::string Text;  // a part of its contents
    std::string Heard; // once OK has been pressed
    bool Quits = false;
};

// GoogleTest finds this by its name and prints the label in messages, where it would otherwise
// print the struct's bytes.
void PrintTo(const ResultCase& c, std::ostream* out) {
    *out << c.Label;
}

// Takes a Value and not an int, so that a code can also come as text, such as "1000" or "soon".
FunctionResult Code(const Value& code) {
    return {.Data = Value::Object({{"fc_result", code}})};
}

FunctionResult Failure(std::vector<FunctionError> errors) {
    return {.Failed = true, .Errors = std::move(errors)};
}

// The server's stand-in answers as the case says, and the player presses OK on whatever shows.
class ResultCodeTest : public BackendPopupsTest,
                       protected ScriptedServer,
                       public testing::WithParamInterface<ResultCase> {
protected:
    ResultCodeTest() {
        // The sign-in goes to the local server, so it has to come before the scripted one takes
        // over.
        SignIn();
        Add<JMaintenanceData>()->UrlDownloadAOS = "https://lumentale.net/store";
        TakeOver(*Local);
    }

    // Sends one call, answers it with the given result, and returns the name of the first open
    // popup, or an empty text if there is none.
    std::string Run(const FunctionResult& result) {
        Common::JNet::Send("anything", Value::Object(), {nullptr, [this] { Heard += "reply"; }},
                           {nullptr, [this] { Heard += "error"; }});
        EXPECT_TRUE(IsWaiting());
        Complete(result);
        RunFrames(2);
        EXPECT_FALSE(IsWaiting());
        const std::vector<std::string> open = Open();
        return open.empty() ? "" : open.at(0);
    }
};

TEST_P(ResultCodeTest, HasItsReaction) {
    const ResultCase& c = GetParam();
    // An assertion, because the lines below look the popup up by this name.
    ASSERT_EQ(Run(c.Result), c.Popup);
    if (!c.Popup.empty()) {
        EXPECT_THAT(TextOf(c.Popup), HasSubstr(c.Text));
        // Only a failed call has details to add, and a storage failure's stay in the log.
        if (!c.Result.Failed || c.Text.starts_with("The "))
            EXPECT_THAT(TextOf(c.Popup), testing::Not(HasSubstr("\n(")));
        // The storage's own messages contain this word, so finding it would mean that they reached
        // the player.
        EXPECT_THAT(TextOf(c.Popup), testing::Not(HasSubstr("database")));
        EXPECT_EQ(Heard, "");
        Press(c.Popup);
    }
    // Without a popup nothing is pressed: a success has been heard as "reply" by now, and silent
    // codes leave Heard empty.
    EXPECT_EQ(Heard, c.Heard);
    EXPECT_EQ(Application::IsQuitting(), c.Quits);
}

const Value Window = Value::Object({{"fc_result", 5000}, {"now", 1'718'200'000'000}, {"end_at", 1'718'200'000'000}});

// An empty Text matches whatever the popup says. The codes 5003 and -7 show nothing and call
// nobody. A reply with no code, with a code that is no number, or that is not a map counts as an
// unknown error and still reaches the caller. Failed calls list their codes first and then their
// messages: NotFound with "a" and Cancelled with "b" give "(NotFound;Cancelled;a;b;)".
INSTANTIATE_TEST_SUITE_P(
    Codes, ResultCodeTest,
    testing::Values(
        ResultCase{"Success", Code(1000), "", "", "reply"}, ResultCase{"SuccessAsText", Code("1000"), "", "", "reply"},
        ResultCase{"ShortOfGold", Code(1003), "net_result_error", "Not enough gold.", "error"},
        ResultCase{"RetryText", Code(1010), "net_result_error", "ShortOfEventEnergy). Please restart", "error"},
        ResultCase{"ContactText", Code(1017), "net_result_error", "NotMatchAttr). Please contact", "error"},
        ResultCase{"BetweenMembers", Code(1021), "net_result_error", "1021). Please contact", "error"},
        ResultCase{"UnknownError", Code(2000), "net_result_error", "UnknownError", "error"},
        ResultCase{"AlreadyDone", Code(1100), "net_result_error", "", "error", true},
        ResultCase{"Maintenance", {.Data = Window}, "maintenance", "\n\n", ""},
        ResultCase{"NeedToRestart", Code(5001), "maintenance", "", "", true},
        ResultCase{"NeedToUpdate", Code(5002), "ver", "An update is required", ""},
        ResultCase{"AlreadyPurchased", Code(5003), "", "", ""},
        ResultCase{"SessionError", Code(6021), "maintenance", "", "", true},
        ResultCase{"InternalNetworkError", Code(99999), "net_result_error", "check your connection", "error"},
        ResultCase{"Negative", Code(-7), "", "", ""},
        ResultCase{"NoCode",
                   {.Data = Value::Object({{"user", Value::Object()}})},
                   "net_result_error",
                   "UnknownError). Please contact support.",
                   "error"},
        ResultCase{"CodeThatIsNoNumber", Code("soon"), "net_result_error", "UnknownError", "error"},
        ResultCase{"ReplyThatIsNoMap", {.Data = Value::Array({1000})}, "net_result_error", "UnknownError", "error"},
        ResultCase{"InternalFailure", Failure({{"Internal", "boom"}}), "net_result_error",
                   "check your connection and try again.\n(Internal;boom;)", "error"},
        ResultCase{"TwoFailures", Failure({{"NotFound", "a"}, {"Cancelled", "b"}}), "net_result_error",
                   "UnknownError). Please contact support.\n(NotFound;Cancelled;a;b;)", "error"},
        // A failure of the server's storage, met by any call, says what failed in the game's words, and leaves the
        // storage's own to the log; only the storage's own code names count.
        ResultCase{"FullDisk", Failure({{"ResourceExhausted", "database or disk is full"}}), "net_result_error",
                   "The disk is full, so the game cannot be saved.", "error"},
        ResultCase{"ReadOnlyDatabase", Failure({{"PermissionDenied", "attempt to write a readonly database"}}),
                   "net_result_error", "The data folder cannot be written to, so the game cannot be saved.", "error"},
        ResultCase{"DamagedDatabase", Failure({{"DataLoss", "a stored record is damaged"}}), "net_result_error",
                   "The saved game data cannot be opened.", "error"},
        ResultCase{"LockedDatabase", Failure({{"Unavailable", "database is locked"}}), "net_result_error",
                   "The saved game data cannot be opened.", "error"},
        ResultCase{"CodeThatOnlyHoldsTheWord", Failure({{"ServiceUnavailableForNow", "later"}}), "net_result_error",
                   "UnknownError). Please contact support.\n(ServiceUnavailableForNow;later;)", "error"}),
    [](const testing::TestParamInfo<ResultCase>& info) { return info.param.Label; });

// A reply's handler that meets a missing, mistyped or oversized value stops there; the call road logs it and the game
// goes on with the next reply.
using MalformedReplyTest = ResultCodeTest;

// A plain test on a parameterised fixture, which works as long as nothing in it calls GetParam.
TEST_F(MalformedReplyTest, IsLoggedAndTheGameGoesOn) {
    // Only the first reply is good. The others hold gold as text, gold of 2 to the power 40, which
    // is more than 32 bits can hold, and no user at all.
    const Value replies[] = {
        Value::Object({{"fc_result", 1000}, {"user", Value::Object({{"gold", 7}})}}),
        Value::Object({{"fc_result", 1000}, {"user", Value::Object({{"gold", "plenty"}})}}),
        Value::Object({{"fc_result", 1000}, {"user", Value::Object({{"gold", int64_t{1} << 40}})}}),
        Value::Object({{"fc_result", 1000}}),
    };
    for (const Value& reply : replies) {
        // A value that no reply contains, so that gold left alone can be told from gold that was
        // applied.
        JUser::Instance->Gold = -1;
        bool appliedAll = false;
        const auto apply = [&](const Value& data) {
            JUser::Instance->ApplyData(data.At("user"));
            // Reached only if ApplyData did not throw, so it stays false when the handler stops
            // halfway.
            appliedAll = true;
        };
        Common::JNet::Send("anything", Value::Object(), {nullptr, apply}, nullptr);
        // The loop runs by reference, so comparing addresses picks out the one good reply, for
        // which no error may be logged.
        if (&reply != &replies[0]) ExpectError("[CloudFunction] Error!");
        Complete({.Data = reply});
        RunFrames(2);
        EXPECT_EQ(appliedAll, &reply == &replies[0]);
        EXPECT_EQ(JUser::Instance->Gold, &reply == &replies[0] ? 7 : -1);
        EXPECT_THAT(Open(), ElementsAre());
        // The wait must end even when the handler threw, or the screen would stay blocked for the
        // next reply.
        EXPECT_FALSE(IsWaiting());
    }
    EXPECT_THAT(Local->CrashLog.Lines.Recent(), testing::Contains(HasSubstr("[CloudFunction] Error! ")));
}

} // namespace
