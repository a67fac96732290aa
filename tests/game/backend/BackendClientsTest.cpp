/*
 * Tests the game's clients of the backend against the in-memory services: calls to server
 * functions, sign-in, chest timers, maintenance notices and privacy consent. A test typically
 * starts an operation, lets Settle deliver the answers, and then reads the client's state.
 * Failures are injected through Local->Courier, and time is moved through Clock. One group swaps
 * the authentication service for one that answers inside the call, to cover the order of events
 * that the usual delayed answers never produce.
 */
#include "base/files/Files.h"
#include "base/time/Clock.h"
#include "engine/templates/Templates.h"
#include "engine/widgets/Text.h"
#include "game/backend/BackendTest.h"
#include "game/backend/JMaintenanceData.h"
#include "game/backend/JRealTimeDB.h"
#include "game/backend/OvUmpManager.h"
#include "game/framework/data/JData.h"
#include "game/framework/text/JSimpleMessage.h"
#include "server/core/Call.h"

#include <gmock/gmock.h>

#include <functional>
#include <tuple>

using Common::JData;
using testing::ElementsAre;
using testing::HasSubstr;

// Sends the request back as the server received it, so a test can see what the client added on the
// way.
SERVER_FUNCTION(fixture_echo, Player) {
    call.Reply.Set("request", call.Request);
}

namespace {

using JCloudFunctionTest = BackendTest;
using JAuthTest = BackendTest;
using JRealTimeDBTest = BackendTest;
using JMaintenanceDataTest = BackendTest;
using OvUmpManagerTest = BackendTest;

void Echo(const ReplyCallback& callback) {
    Common::JNet::Send("fixture_echo", Value::Object({{"own", 1}}), callback, nullptr);
}

TEST_F(JCloudFunctionTest, DropsCallsUntilSignedInAndThenAddsTheEnvelope) {
    Value sent;
    const ReplyCallback keep{nullptr, [&](const Value& reply) { sent = reply["request"]; }};
    Echo(keep);
    // The call made before the sign-in is dropped, not queued: signing in does not bring its
    // reply, and sent stays null.
    SignIn();
    EXPECT_TRUE(sent.IsNull());

    Echo(keep);
    Settle();
    // Comparing the whole object also catches a key that should not be there, such as is_dev
    // outside development mode.
    EXPECT_EQ(sent, Value::Object({{"own", 1}, {"skey", JCloudFunction::Instance->SessionKey}}));

    JConfig::Instance->IsDev = true;
    // The version arrives as the text "7" and is sent on as the number 7.
    Add<JMaintenanceData>()->ApplyVerData(Value::Object({{"system_ver", "7"}}));
    Echo(keep);
    Settle();
    EXPECT_THAT(sent.Keys(), ElementsAre("own", "skey", "is_dev", "sver"));
    EXPECT_EQ(sent["sver"], 7);
    // In development mode the log names the function with a prefix, yet the call still reaches
    // fixture_echo, as the reply above shows.
    EXPECT_THAT(Local->CrashLog.Lines.Recent(), testing::Contains("[functions] call zdev_fixture_echo"));
}

TEST_F(JCloudFunctionTest, AHandlerThatThrowsIsLoggedAndTheNextStillRunsEvenWithoutItsScreen) {
    SignIn();
    bool ran = false;
    const Ref<SceneObject> screen = SceneObject::Create("screen");
    // Reading a missing value as a number throws inside the handler, which the call code has to
    // catch and log.
    Echo([](const Value& reply) { reply["missing"].AsInt(); });
    Echo({screen, [&] { ran = true; }});
    // The second handler's owner is gone before the reply arrives, and its handler must run all
    // the same.
    DestroyNow(screen);
    // Announced before Settle, because the error is logged while the replies are being delivered.
    ExpectError("[CloudFunction] Error!");
    Settle();
    EXPECT_TRUE(ran);
}

TEST_F(JCloudFunctionTest, ExplainsResultCodes) {
    using Common::JNet::GetErrorMessage;
    // Covers each kind of text: 1003 has a sentence of its own, 1010 and 1017 show a name with
    // different advice, 1021 has no name and shows its number, 99998 ends with the text of 99999,
    // and 5000 has no text here.
    EXPECT_EQ(GetErrorMessage(1003), "Not enough gold.");
    EXPECT_THAT(GetErrorMessage(1010), HasSubstr("ShortOfEventEnergy). Please restart"));
    EXPECT_THAT(GetErrorMessage(1017), HasSubstr("NotMatchAttr). Please contact"));
    EXPECT_THAT(GetErrorMessage(1021), HasSubstr("1021). Please contact"));
    EXPECT_THAT(GetErrorMessage(99998), testing::EndsWith(". " + GetErrorMessage(99999)));
    EXPECT_EQ(GetErrorMessage(5000), "");
}

// Only a sign-out that ends a completed sign-in leaves the player signed out, whoever signed in: a guest too, whether
// it signed in afresh or went on with the session that the device kept from an earlier run.
TEST_F(JAuthTest, OnlyASignOutLeavesThePlayerSignedOut) {
    JAuth& auth = *JAuth::Instance;
    // Never having signed in does not count as having signed out.
    EXPECT_FALSE(auth.HasSignedOut());
    const std::tuple<const char*, bool, std::function<void()>> signIns[] = {
        {"account", false, [&] { SignIn(); }},
        {"guest going on", true,
         [&] {
             // Signs in at the backend directly, behind JAuth's back, so that Init finds a session
             // that is already there.
             Local->Backend.Auth().SignInAnonymously({});
             Settle();
             auth.Init();
             Settle();
         }},
        {"new guest", true,
         [&] {
             auth.LoginGuest();
             Settle();
         }},
    };
    // The order matters: each round starts from the signed-out state that the previous round's
    // Logout left, so HasSignedOut must turn back to false with every new sign-in.
    for (const auto& [who, isGuest, signIn] : signIns) {
        signIn();
        ASSERT_TRUE(auth.IsAuthOk()) << who;
        EXPECT_EQ(auth.User->IsAnonymous, isGuest) << who;
        EXPECT_FALSE(auth.HasSignedOut()) << who;
        auth.Logout(true);
        EXPECT_EQ(auth.Uid(), "") << who;
        EXPECT_TRUE(auth.HasSignedOut()) << who;
    }
}

TEST_F(JAuthTest, SignsInAsAGuestOrThroughThePhonesGameServices) {
    // Without the forced login, Init makes a guest. With it, on Android, Init goes through the
    // phone's game services, even though the guest is still signed in.
    JAuth::ForcedLoginWithStart = false;
    JAuth::Instance->Init();
    Settle();
    ASSERT_TRUE(JAuth::Instance->IsAuthOk());
    EXPECT_TRUE(JAuth::Instance->User->IsAnonymous);
    EXPECT_EQ(JOption::Instance->Option.LoginType, "guest");

    JAuth::ForcedLoginWithStart = true;
    Local->Device.RunsOn = DevicePlatform::Android;
    JAuth::Instance->Init();
    Settle();
    ASSERT_TRUE(JAuth::Instance->IsAuthOk());
    EXPECT_EQ(JAuth::Instance->User->ProviderId, AuthCredential::GameServicesProvider);
}

// An authentication service whose sign-ins complete inside the call that starts them.
class ImmediateAuth : private BackendService, private BackendApp, private AuthService {
protected:
    // Installs a service set in which only the backend is replaced; the other services stay the
    // fixture's own. The original app is remembered first, because functions and databases are
    // still answered by it.
    void TakeOver(LocalServices& local) {
        others = &local.Backend.DefaultApp();
        services.emplace(ServiceSet{*this, local.PlatformSignIn, local.Store, local.SecondStore, local.Ads,
                                    local.Consent, local.Review, local.Notifications, local.Analytics, local.CrashLog,
                                    local.Device, local.Web});
        Services::Install(&*services);
    }

private:
    // Every app name leads to this one object, so there is a single signed-in user whichever app
    // is asked.
    BackendApp* CreateApp(const std::string&, const BackendOptions&) override { return this; }
    BackendApp& DefaultApp() override { return *this; }
    AuthService& Auth() override { return *this; }
    FunctionService& Functions(const std::string& region) override { return others->Functions(region); }
    RealtimeDatabase& Database(const std::string& address) override { return others->Database(address); }

    std::optional<AuthUser> CurrentUser() const override { return user; }
    std::string GuestSession(const std::string&) const override { return {}; }
    void CreateUser(const std::string& email, const std::string&, Done done) override {
        SignedIn({.UserId = "made", .Email = email}, done);
    }
    void SignIn(const AuthCredential& credential, Done done) override {
        SignedIn({.UserId = "known", .Email = credential.Email, .ProviderId = credential.ProviderId}, done);
    }
    void SignInAnonymously(Done done) override { SignedIn({.UserId = "guest", .IsAnonymous = true}, done); }
    void SignOut() override { user.reset(); }
    void Link(const AuthCredential&, Done done) override { done({.User = *user}); }
    void Unlink(const std::string&, Done done) override { done({}); }
    void DeleteUser(Done done) override {
        user.reset();
        done({});
    }

    // Stores the user before calling done, so that a callback which asks CurrentUser already finds
    // the new one. The callback runs before the sign-in call returns, which is the point of this
    // class.
    void SignedIn(const AuthUser& signedIn, const Done& done) {
        user = signedIn;
        done({.User = signedIn});
    }

    BackendApp* others = nullptr;
    std::optional<ServiceSet> services;
    std::optional<AuthUser> user;
};

// The wait for a sign-in is asked for before it starts, so that a quick completion is not overwritten.
// The service is a base so that it outlives the managers.
class ImmediateAuthTest : protected ImmediateAuth, public BackendTest {
protected:
    // Runs after both bases are built, so Local already exists and can be handed over.
    ImmediateAuthTest() { TakeOver(*Local); }
};

TEST_F(ImmediateAuthTest, ASignInThatCompletesAtOnceIsNotOverwrittenByTheWait) {
    JAuth& auth = *JAuth::Instance;

    JAuth::ForcedLoginWithStart = false;
    auth.Init();
    Settle();
    EXPECT_TRUE(auth.IsAuthOk());
    EXPECT_EQ(auth.Uid(), "guest");

    // Repeats the check for the second way in: signed out first, then through the game services
    // instead of as a guest.
    auth.Logout(true);
    JAuth::ForcedLoginWithStart = true;
    Local->Device.RunsOn = DevicePlatform::Android;
    auth.Init();
    Settle();
    EXPECT_TRUE(auth.IsAuthOk());
    EXPECT_EQ(auth.User->ProviderId, AuthCredential::GameServicesProvider);
}

TEST_F(JAuthTest, OnlyAnotherAccountWipesTheLocalFiles) {
    const std::string preset = JData::PathOf("/eq0"), options = JData::PathOf("/option");
    Files::Write(preset, "preset");
    Files::Write(options, "options");
    SignIn();
    // The checks for the same account run with no save file written by the test, then over an
    // unreadable one, then once more. None of them may take the preset away.
    JAuth::Instance->CheckLocalUserData();
    Files::Write(JAuth::GetSaveFilePath(), "noise");
    JAuth::Instance->CheckLocalUserData();
    JAuth::Instance->CheckLocalUserData();
    EXPECT_TRUE(Files::Exists(preset));

    SignIn("bo@example.com");
    JAuth::Instance->CheckLocalUserData();
    // After the change of account the preset is gone, while the options, which belong to the
    // device, and the account's own save file remain.
    EXPECT_THAT(Files::List(Files::Folder(preset)), ElementsAre(options, JAuth::GetSaveFilePath()));
}

TEST_F(JRealTimeDBTest, AChestIsFreeOnlyAfterItsCooldownAndEarlierInstantsAreIgnored) {
    SignIn();
    JRealTimeDB& timers = *Add<JRealTimeDB>();
    EXPECT_TRUE(timers.IsGachaNormalFree());
    timers.WriteNormalGachaBoxAt();
    // An opening at instant 1 is older than the one just written and must be ignored. If it were
    // taken, the chest would count as long since cooled down and be free at the first check below.
    timers.ApplyNormalOpenAt(1);
    // Exactly eight hours later the chest is still closed, and a hundredth of a second more opens
    // it: the limit itself does not count as elapsed. The pet chest has its own timer and stays
    // free throughout.
    Clock::Advance(8 * 3600);
    EXPECT_FALSE(timers.IsGachaNormalFree());
    EXPECT_TRUE(timers.IsGachaNormalPetFree());
    Clock::Advance(0.01);
    EXPECT_TRUE(timers.IsGachaNormalFree());
}

TEST_F(JRealTimeDBTest, AnOpeningComesBackFromTheFileOrElseFromTheDatabase) {
    SignIn();
    // As the title names the timers' node on a desktop: a player writes only below its own id.
    JUser::Instance->Adid = JAuth::Instance->Uid();
    // No frame runs between this line and the next, so the opening is recorded with the same
    // millisecond.
    const int64_t openedAt = Clock::NowMs();
    Add<JRealTimeDB>()->WriteLuckyboxGachaBoxAt();
    // Imitates a new run of the game: the old manager is destroyed at once, so that the new one
    // has to get its values from outside memory.
    const auto restart = [] {
        DestroyNow(JRealTimeDB::Instance->Object());
        Add<JRealTimeDB>();
        Settle();
    };
    restart();
    EXPECT_EQ(JRealTimeDB::Instance->GachaLuckyboxOpenAt, openedAt);

    // An unreadable file gives 0, not an error, and the value stays 0 until GetDatas asks the
    // database.
    Files::Write(JRealTimeDB::GetSaveFilePath(), "noise");
    restart();
    EXPECT_EQ(JRealTimeDB::Instance->GachaLuckyboxOpenAt, 0);
    // Text where an instant is expected must not spoil the rest: the normal chest stays at 0 while
    // the lucky box's instant is still read.
    Local->Backend.Database("timers").Set(JUser::Instance->Adid + "/bnat", "soon");
    JRealTimeDB::Instance->GetDatas();
    Settle();
    EXPECT_EQ(JRealTimeDB::Instance->GachaLuckyboxOpenAt, openedAt);
    EXPECT_EQ(JRealTimeDB::Instance->GachaNormalOpenAt, 0);
}

TEST_F(JMaintenanceDataTest, WarnsFromHalfAnHourBeforeTheWindowToItsEnd) {
    JMaintenanceData& data = *Add<JMaintenanceData>();
    // The toast has to exist first, since the check shows its warning through
    // JSimpleMessage::Instance.
    Instantiate(Templates::Load("toast"));
    Settle();
    const auto toastFor = [&](int64_t startsIn) {
        const int64_t start = JServerTime::Instance->Now() + startsIn;
        data.ApplyNoticeData(Value::Object({{"start_at", start}, {"end_at", start + JServerTime::ONE_HOUR}}));
        // Emptied before each check, so that an empty result means no warning was shown and not
        // that an old one was left.
        JSimpleMessage::Instance->TextMessage->SetText("");
        data.CheckMaintenance();
        return JSimpleMessage::Instance->TextMessage->GetText();
    };
    // The warning begins at exactly 30 minutes, or 1,800,000 ms; one millisecond earlier there is
    // none. With the clock just past 12:00 the window reads 12:30 to 13:30. At the start itself it
    // is still "coming up", one millisecond later it is "under way", and at the end, one hour
    // after the start, the warning is gone.
    EXPECT_EQ(toastFor(1'800'001), "");
    EXPECT_EQ(toastFor(1'800'000), "Maintenance is coming up.\n2024-06-12 12:30 ~ 2024-06-12 13:30");
    EXPECT_THAT(toastFor(0), HasSubstr("coming up"));
    EXPECT_THAT(toastFor(-1), HasSubstr("under way"));
    EXPECT_EQ(toastFor(-JServerTime::ONE_HOUR), "");
}

TEST_F(OvUmpManagerTest, AsksOnlyWhereItMustAndOnlyUntilThePlayerAgrees) {
    OvUmpManager& consent = *Add<OvUmpManager>();
    // Collects the answers in a list, so that a callback which came twice or not at all would
    // show.
    const auto ask = [&] {
        std::vector<bool> answers;
        consent.ShowPrivacyOptions({nullptr, [&](bool answer) { answers.push_back(answer); }});
        Settle();
        return answers;
    };
    Player->SaysYes = false;
    // Outside the regulated region the answer is yes although the player would say no: the form is
    // not shown.
    EXPECT_THAT(ask(), ElementsAre(true));
    EXPECT_FALSE(consent.IsEU);
    // The failure is used up by the next consent update, which then answers no; the update after
    // it works again.
    Local->Courier.Fail(Operation::ConsentUpdate);
    EXPECT_THAT(ask(), ElementsAre(false));

    Local->Consent.IsRegulatedRegion = true;
    EXPECT_THAT(ask(), ElementsAre(false));
    EXPECT_TRUE(consent.IsEU);

    // A form that fails to show leaves the consent open, so the next Show asks again and gets the
    // yes.
    Local->Courier.Fail(Operation::ConsentForm);
    consent.Show();
    Settle();
    Player->SaysYes = true;
    consent.Show();
    Settle();
    // The player would refuse now, but the yes already given stands and no new question is put.
    Player->SaysYes = false;
    EXPECT_THAT(ask(), ElementsAre(true));
}

} // namespace
