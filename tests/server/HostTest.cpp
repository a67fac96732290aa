/*
 * Registers small server functions, one or more for each role a function can ask for, and calls
 * them through a LocalRig to check who may call what and what a refusal leaves behind. The rig
 * calls as the account last signed in, while CallAsOperator takes the operator's way whoever that
 * is. Outcomes are read from the result code in the reply and, where stored state matters,
 * straight from the database.
 */
#include "server/core/Call.h"
#include "services/LocalRig.h"

// Signs in one guest before it reads the amount, and then as many more as asked, at most 2. A call
// refused at the amount or at "poor" has therefore already written something that must be undone.
SERVER_FUNCTION(fixture_add_guests, Player) {
    call.Accounts.SignInAsGuest();
    for (int64_t more = call.Amount("more", 2); more > 0; --more)
        call.Accounts.SignInAsGuest();
    // This refusal comes last on purpose: by now every guest is in, so an account count of 1
    // afterwards proves that the writes were rolled back.
    Server::Require(!call.Request.Has("poor"), JNetResult::ShortOfGold);
    call.Reply.Set("caller", call.Caller.Id);
}

// Runs the two account checks alone and changes nothing, so the test can try one case after
// another on the same accounts.
SERVER_FUNCTION(fixture_take_over, Player) {
    call.RequireOwnUid();
    call.RequireHeldGuest("old_uid", "old_session");
}

SERVER_FUNCTION(fixture_for_operators, Operator) {
    Server::Require(!call.Request.Has("refuse"), JNetResult::NoUser, "told to refuse");
}

SERVER_FUNCTION(fixture_for_developers, Developer) {}

namespace {

JNetResult CodeOf(const FunctionResult& result) {
    return static_cast<JNetResult>(result.Data["fc_result"].AsInt());
}

// The answer comes back through a captured local, so the query must have run by the time RunNow
// returns.
bool HasProfile(LocalRig& rig, const std::string& id) {
    bool has = false;
    rig.Local.Link.RunNow(
        [&](Server::Host& host) { has = host.Db().Exists("SELECT 1 FROM profiles WHERE account = ?", id); });
    return has;
}

// Counts guests and signed-up players alike, since both are rows of the same table.
int CountAccounts(LocalRig& rig) {
    int count = 0;
    rig.Local.Link.RunNow([&](Server::Host& host) {
        for (Server::Rows rows = host.Db().Query("SELECT id FROM accounts"); rows.Next();)
            ++count;
    });
    return count;
}

TEST(Host, ARefusedCallChangesNothing) {
    LocalRig rig;
    const std::string id = rig.SignUp().User.UserId;
    // The first case has a good amount and fails at "poor". The others have an amount that is
    // below zero, over the limit of 2, not a number, far too large or absent.
    const std::pair<const char*, JNetResult> refused[] = {
        {R"({"more": 1, "poor": 1})", JNetResult::ShortOfGold},
        {R"({"more": -1})", JNetResult::UnknownError},
        {R"({"more": 3})", JNetResult::UnknownError},
        {R"({"more": "x"})", JNetResult::UnknownError},
        {R"({"more": 1e30})", JNetResult::UnknownError},
        {"{}", JNetResult::UnknownError},
        {"[]", JNetResult::UnknownError},
    };
    for (const auto& [request, code] : refused) {
        EXPECT_EQ(CodeOf(rig.Call("fixture_add_guests", Value::Parse(request))), code) << request;
    }
    EXPECT_EQ(CodeOf(rig.Call("no_such_function")), JNetResult::UnknownError);
    // Only the account of the sign-up is left, after all the refusals above.
    EXPECT_EQ(CountAccounts(rig), 1);

    // One guest always and one more asked for make two, and with the player's own account three.
    // The caller stays the signed-up player although the function signs guests in on the way.
    const FunctionResult done = rig.Call("zdev_fixture_add_guests", Value::Object({{"more", 1}}));
    EXPECT_EQ(done.Data, Value::Object({{"caller", id}, {"fc_result", 1000}}));
    EXPECT_EQ(CountAccounts(rig), 3);
}

TEST(Host, OperatorFunctionsNeedTheRole) {
    LocalOptions options = LocalOptions::InMemory();
    // The address is listed with a capital and signed up without one, so the match must ignore
    // case. The empty entry must not turn the guest below into an operator.
    options.Server.Operators = {"Staff@example.com", ""};
    LocalRig rig(options);

    rig.SignInAsGuest();
    const FunctionResult refused = rig.Call("fixture_for_operators");
    EXPECT_EQ(CodeOf(refused), JNetResult::UnknownError);
    EXPECT_FALSE(refused.Data.Has("reason")) << "a player hears the code alone";
    // The account signed in is still the guest who was just refused: this way in does not depend
    // on it.
    EXPECT_EQ(rig.Local.Backend.CallAsOperator("fixture_for_operators", Value::Object())["fc_result"], 1000);
    rig.SignUp("staff@example.com");
    EXPECT_EQ(CodeOf(rig.Call("fixture_for_operators")), JNetResult::Success);
    // An operator's reply carries the text given to Require, which the guest's reply above must
    // lack.
    EXPECT_EQ(rig.Call("fixture_for_operators", Value::Object({{"refuse", 1}})).Data["reason"], "told to refuse");
}

// A development build's own server lets its developers set their test accounts up; nothing else opens to them.
TEST(Host, DeveloperFunctionsOpenOnlyToDevelopmentNamesOnADevelopmentServer) {
    // The same calls run on both kinds of server, and only those by a development name to a
    // developer function may change their answer. The plain name stays closed to a player, and the
    // prefix opens no operator function.
    for (const bool development : {false, true}) {
        LocalOptions options = LocalOptions::InMemory();
        options.Server.Development = development;
        LocalRig rig(options);
        rig.SignInAsGuest();
        const JNetResult byDevelopmentName = development ? JNetResult::Success : JNetResult::UnknownError;
        EXPECT_EQ(CodeOf(rig.Call("zdev_fixture_for_developers")), byDevelopmentName) << development;
        EXPECT_EQ(CodeOf(rig.Call("zdev_set_chapter", Value::Parse(R"({"c1": 3})"))), byDevelopmentName);
        EXPECT_EQ(CodeOf(rig.Call("fixture_for_developers")), JNetResult::UnknownError);
        EXPECT_EQ(CodeOf(rig.Call("zdev_fixture_for_operators")), JNetResult::UnknownError);
        EXPECT_EQ(rig.Local.Backend.CallAsOperator("fixture_for_developers", Value::Object())["fc_result"], 1000);
    }
}

// A guest's id is public, in every chat line: only its session, which lies on the device that played it, proves that
// the caller may take the guest over.
// A development copy may share the database of a release copy: there a player sets up its own account alone.
TEST(Host, ADevelopmentServerLetsAPlayerSetUpOnlyItsOwnAccount) {
    LocalOptions options = LocalOptions::InMemory();
    options.Server.Development = true;
    LocalRig rig(options);
    // The other account is signed up first, so that the calls below are made as the second one.
    const std::string other = rig.SignUp("bo@example.com").User.UserId;
    const std::string me = rig.SignUp().User.UserId;
    const auto setChapter = [&](const Value& uid) {
        const Value request = Value::Object({{"c1", 3}});
        // A null uid is left out of the request altogether, which tests the call that names no
        // account and so means the caller's own.
        if (!uid.IsNull()) request.Set("uid", uid);
        return CodeOf(rig.Call("zdev_set_chapter", request));
    };
    EXPECT_EQ(setChapter(other), JNetResult::NoUser);
    // A sign-up alone makes no profile, so its absence shows that the refused call wrote nothing.
    // The operator's call below then makes it.
    EXPECT_FALSE(HasProfile(rig, other));
    EXPECT_EQ(setChapter(me), JNetResult::Success);
    EXPECT_EQ(setChapter(Value()), JNetResult::Success);

    const Value byOperator = Value::Object({{"uid", other}, {"c1", 3}});
    EXPECT_EQ(rig.Local.Backend.CallAsOperator("set_chapter", byOperator)["fc_result"], 1000);
    EXPECT_TRUE(HasProfile(rig, other));
}

TEST(Host, ARequestCannotActForAnotherAccount) {
    LocalRig rig;
    const auto signedIn = [&](const AuthResult& result) {
        // The token is that of the current sign-in, so it must be read before the next account
        // signs in.
        return std::pair(result.User.UserId, rig.Local.Backend.Auth().Token());
    };
    const auto [guest, guestSession] = signedIn(rig.SignInAsGuest());
    const auto [otherGuest, otherGuestSession] = signedIn(rig.SignInAsGuest());
    const auto [other, otherSession] = signedIn(rig.SignUp("bo@example.com"));
    // Signed in last, this account is the caller of every take-over below.
    const std::string me = rig.SignUp().User.UserId;
    const auto takeOver = [&](const std::string& from, const std::string& session, const std::string& to) {
        const Value request = Value::Object({{"old_uid", from}, {"old_session", session}, {"uid", to}});
        return CodeOf(rig.Call("fixture_take_over", request));
    };
    // Each refused case spoils one thing: the target is not the caller, the old account is no
    // guest though its session is real, or the session is empty, the guest's own id or another
    // guest's. The last case has everything right, which shows that the refusals come from the
    // spoiled part.
    const std::tuple<std::string, std::string, std::string, JNetResult> cases[] = {
        {guest, guestSession, other, JNetResult::NoUser},
        {other, otherSession, me, JNetResult::NoUser},
        {guest, "", me, JNetResult::NoUser},
        {guest, guest, me, JNetResult::NoUser},
        {guest, otherGuestSession, me, JNetResult::NoUser},
        {otherGuest, guestSession, me, JNetResult::NoUser},
        {guest, guestSession, me, JNetResult::Success},
    };
    for (const auto& [from, session, to, code] : cases)
        EXPECT_EQ(takeOver(from, session, to), code) << from << " " << session << " " << to;
    // A session left out is refused just as an empty one is.
    EXPECT_EQ(CodeOf(rig.Call("fixture_take_over", Value::Object({{"old_uid", guest}, {"uid", me}}))),
              JNetResult::NoUser);
}

} // namespace
