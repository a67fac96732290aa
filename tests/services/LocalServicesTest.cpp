/*
 * Checks the local accounts, function calls, databases and stored files from the client's side,
 * mostly through a LocalRig that waits for its answers. Tests in memory look at which requests are
 * refused and with which error. Tests on disk share one server database while each rig names its
 * device folder, so a second rig acts as a restart or as another copy. For states that ordinary
 * requests would not bring about, tests reach past the client: into the host with RunNow, into the
 * database with SQL, or into the files with raw bytes and simulated disk failures.
 */
#include "base/FullDisk.h"
#include "base/files/Files.h"
#include "base/time/Clock.h"
#include "rules/JNetResult.h"
#include "server/core/RealtimeTree.h"
#include "server/storage/Database.h"
#include "services/LocalRig.h"

#include <cstdlib>
#include <functional>
#include <memory>

namespace {

// The credential takes the secret before the email, the reverse of the parameters here.
AuthCredential Password(const std::string& email, const std::string& password) {
    return {AuthCredential::EmailProvider, password, email};
}

class LocalServicesOnDisk : public testing::Test {
protected:
    // Runs after the test body has ended and its rigs and databases are gone, so no file in the
    // folder is still held by them when it is removed.
    ~LocalServicesOnDisk() override { Files::Remove(folder); }

    // The database path is the same for every device and only the device folder differs. Rigs with
    // the same name therefore share a kept session, while rigs with different names share nothing
    // but the server's records.
    LocalOptions Options(const std::string& device) const {
        LocalOptions options = LocalOptions::InMemory();
        options.Server.DatabasePath = database;
        // Keeps the wait short in the test that holds the database locked and expects a call to
        // give up.
        options.Server.LockTimeoutMs = 200;
        options.DeviceFolder = Files::Join(folder, device);
        options.Threaded = true;
        return options;
    }

    const std::string folder = Files::MakeTemporaryFolder();
    // Built from folder, so it has to stay declared after it.
    const std::string database = Files::Join(folder, "server.db");
};

TEST(LocalAuth, NamesWhatIsWrongWithASignUpOrASignIn) {
    LocalRig rig;
    // Signed up with capitals, then tried again in small letters with a leading space: both must
    // count as the same address, or the next line would make a second account.
    const std::string id = rig.SignUp("Aria@Example.com").User.UserId;

    EXPECT_EQ(rig.SignUp(" aria@example.com").Error, AuthError::EmailAlreadyInUse);
    EXPECT_EQ(rig.SignUp("aria").Error, AuthError::InvalidEmail);
    EXPECT_EQ(rig.SignUp("bo@example.com", "12345").Error, AuthError::WeakPassword);
    // Also shows that the sign-up refused for its weak password left no account behind.
    EXPECT_EQ(rig.SignIn(Password("bo@example.com", "12345")).Error, AuthError::UserNotFound);
    EXPECT_EQ(rig.SignIn(Password("aria@example.com", "Feathers")).Error, AuthError::WrongPassword);
    EXPECT_EQ(rig.SignIn({AuthCredential::GameServicesProvider, ""}).Error, AuthError::InvalidCredential);
    // The failed attempts above must not have replaced or signed out the user of the first
    // sign-up.
    EXPECT_EQ(rig.Auth().CurrentUser()->UserId, id);
    EXPECT_EQ(rig.SignIn(Password("aria@example.com", "feathers")).User.UserId, id);

    // Disabled directly on the host, while the client is still signed in. The new sign-in is
    // refused with its own error, and a call made afterwards fails as Unauthenticated, although
    // the user had signed in before the change.
    rig.Local.Link.RunNow([&](Server::Host& host) { host.Accounts().SetDisabled(id, true); });
    EXPECT_EQ(rig.SignIn(Password("aria@example.com", "feathers")).Error, AuthError::UserDisabled);
    EXPECT_EQ(rig.Call("anything").Errors.at(0).Code, "Unauthenticated");
}

TEST(LocalAuth, ALinkedGuestKeepsItsIdAndADeletedAccountIsGone) {
    LocalRig rig;
    const AuthUser guest = rig.SignInAsGuest().User;
    const AuthCredential platform{AuthCredential::GameServicesProvider, "code"};
    // Called twice with the same credential. The first call turns the guest into a full user, the
    // second finds the credential taken, even though it is this very user that holds it.
    const auto link = [&] { return rig.Await<AuthResult>([&](auto done) { rig.Auth().Link(platform, done); }); };

    EXPECT_TRUE(guest.IsAnonymous);
    EXPECT_FALSE(link().User.IsAnonymous);
    EXPECT_EQ(link().Error, AuthError::CredentialAlreadyInUse);
    // Signing in with the linked credential leads back to the guest's id, so linking changed the
    // account in place and did not make another one.
    EXPECT_EQ(rig.SignIn(platform).User.UserId, guest.UserId);

    EXPECT_TRUE(rig.Await<AuthResult>([&](auto done) { rig.Auth().DeleteUser(done); }).Succeeded());
    EXPECT_FALSE(rig.Auth().CurrentUser());
    // After the deletion the same credential must not lead to the old id any more.
    EXPECT_NE(rig.SignIn(platform).User.UserId, guest.UserId);
}

TEST(Courier, FailsAsOftenAsToldAndAnswersLate) {
    LocalRig rig;
    rig.SignUp();
    // Two failures are ordered. The call to ping uses the first and the call to zdev_ping the
    // second, so the prefix does not make it a different function here; the third call goes
    // through.
    rig.Local.Courier.Fail("ping", 2);
    EXPECT_EQ(rig.Call("ping").Errors.at(0).Code, "Internal");
    EXPECT_TRUE(rig.Call("zdev_ping").Failed);
    EXPECT_FALSE(rig.Call("ping").Failed);

    std::string order;
    rig.Local.Courier.Delay("slow", 2);
    for (std::string name : {"slow", "quick"}) {
        // The name is copied into the callback because the loop variable is gone by the time the
        // answer comes. The order string is captured by reference and must outlive the steps
        // below.
        rig.Local.Backend.Call(name, Value::Object(), [&order, name](const FunctionResult&) { order += name + " "; });
    }
    // Three steps of 0.5 make 1.5 seconds, short of the delay of 2, so only the quick call has
    // answered. The fourth step reaches 2.0 and brings the slow one.
    rig.Step(3, 0.5);
    EXPECT_EQ(order, "quick ");
    rig.Step(1, 0.5);
    EXPECT_EQ(order, "quick slow ");
}

TEST(LocalDatabase, TakesChatOnlyInTheWritersOwnName) {
    LocalRig rig;
    RealtimeDatabase& chat = rig.Local.Backend.Database("chat");
    const auto push = [&](const std::string& path, const std::string& uid, const std::string& text,
                          const std::string& nick = "Aria") {
        const Value message = Value::Object({{"uid", uid}, {"nick", nick}, {"text", text}});
        // Push answers with an error text, so an empty string means that the line was taken.
        return rig.Await<std::string>([&](auto done) { chat.Push(path, message, done); }).empty();
    };
    EXPECT_FALSE(push("messages/en", "", "before signing in"));

    const std::string me = rig.SignUp().User.UserId;
    const std::string system = Server::RealtimeTree::SystemSenderId;
    EXPECT_FALSE(push("messages/en", me, "before playing, without a nickname"));
    rig.Call("login");
    ASSERT_EQ(rig.Call("change_nickname", Value::Object({{"nick", "Aria"}})).Data["fc_result"], 1000);
    // Gives the writer the item that the announcements below speak of: 40803 with an ac of 2,
    // which is what the ending 40803/2 claims.
    rig.Local.Backend.CallAsOperator("add_item_test", Value::Parse(R"({"equipments": [{"eid": 40803, "grade": 7,
                                                                                    "ac": 2, "lv": 1}]})"));
    EXPECT_TRUE(push("messages/en", me, "hello"));
    EXPECT_FALSE(push("messages/gossip", me, "a channel that the server does not offer"));
    // An announcement is a line from the system sender in the system channel, with the writer's id
    // as the second part of its text. The refusals below break one of these at a time: another
    // uid, the system sender in an ordinary channel, the writer's own uid in the system channel,
    // another player's id, a missing nickname.
    EXPECT_TRUE(push("messages/system", system, "awake/" + me + "/Aria/40803/2", "시스템"));
    EXPECT_FALSE(push("messages/en", "other", "hello"));
    // Extra slashes in the path do not change which channel it means, nor the check of the writer.
    EXPECT_FALSE(push("/messages//en/", "other", "hello"));
    EXPECT_FALSE(push("messages/en", system, "awake/" + me + "/Aria"));
    EXPECT_FALSE(push("messages/system", me, "awake/" + me + "/Aria"));
    EXPECT_FALSE(push("messages/system", system, "awake/other/Aria"));
    EXPECT_FALSE(push("messages/system", system, "awake/" + me));
    EXPECT_FALSE(push("messages/en", me, std::string(5000, 'a')));
    // Chat lines can only be pushed. Setting a path would let a client choose the key of a line,
    // so even an empty object must come back with an error.
    EXPECT_NE(rig.Await<std::string>([&](auto done) { chat.Set("messages/en/forged", Value::Object(), done); }), "");

    // A line or an announcement that names another player is kept under the writer's own nickname.
    EXPECT_TRUE(push("messages/en", me, "it was Bo", "Bo"));
    EXPECT_TRUE(push("messages/system", system, "awake/" + me + "/Bo/40803/2", "Bo"));
    const auto newest = [&](const std::string& path) {
        const Value children = rig.Await<DatabaseSnapshot>([&](auto done) { chat.Get(path, done); }).Children;
        Value last;
        for (const Value::Member& child : children.Members())
            last = child.Value;
        return last;
    };
    EXPECT_EQ(newest("messages/en")["nick"], "Aria");
    EXPECT_EQ(newest("messages/en")["text"], "it was Bo");
    // The nickname Bo appears twice in the announcement and is replaced in two ways: as the
    // sender's name it becomes the system's, inside the text it becomes the writer's own.
    EXPECT_EQ(newest("messages/system")["nick"], "시스템");
    EXPECT_EQ(newest("messages/system")["text"], "awake/" + me + "/Aria/40803/2");
}

// A line keeps the server's time of its writing, whatever time it gave, and nothing else that it said; an
// announcement is kept only when the writer's records hold what it claims: the item, the pet, the costume, the rank.
TEST(LocalDatabase, StampsTheTimeOfALineAndKeepsOnlyTrueAnnouncements) {
    LocalRig rig;
    RealtimeDatabase& chat = rig.Local.Backend.Database("chat");
    const std::string me = rig.SignUp().User.UserId;
    rig.Call("login");
    rig.Call("change_nickname", Value::Object({{"nick", "Aria"}}));
    const auto arrange = [&](const std::string& name, const std::string& json) {
        rig.Local.Backend.CallAsOperator(name, Value::Parse(json));
    };
    // These records decide the claims below. The 40803 is of grade 7 with an ac of 20, the 40302
    // of grade 4 and the 40101 of grade 1, so each claim can be held against an item that fits it
    // or just misses it.
    arrange("add_item_test", R"({"equipments": [{"eid": 40803, "grade": 7, "ac": 20, "lv": 180},
        {"eid": 40302, "grade": 4}, {"eid": 40101, "grade": 1}]})");
    arrange("add_pet", R"({"puids": [65001, 61001], "exp": 10})");
    arrange("add_costume", R"({"cids": [80101], "lv": 4})");
    // First on the world boss's board and on the infinite dungeon's, with 120 floors, beside the rivals.
    arrange("redis_test", "{}");
    // The season is taken from the rows that are already on each board, so the rivals have to be
    // there first: over an empty selection MAX gives NULL, and the score would belong to no
    // season. The dungeon's score is 1'209'000'000, in which 120 floors count ten million each and
    // the remaining nine million stay below one more floor.
    rig.Local.Link.RunNow([&](Server::Host& host) {
        for (const auto& [board, score] : {std::pair<const char*, int64_t>{"world_boss", 1'000'000'000'000'000},
                                           {"hardcore", 120 * 10'000'000LL + 9'000'000}})
            host.Db().Execute("INSERT INTO scores (board, season, account, score) "
                              "SELECT board, MAX(season), ?, ? FROM scores WHERE board = ?",
                              me, score, board);
    });
    const auto push = [&](const std::string& path, const Value& message) {
        return rig.Await<std::string>([&](auto done) { chat.Push(path, message, done); }).empty();
    };
    const auto newest = [&](const std::string& path) {
        Value last;
        for (const Value::Member& child :
             rig.Await<DatabaseSnapshot>([&](auto done) { chat.Get(path, done); }).Children.Members())
            last = child.Value;
        return last;
    };

    // The clock is read on both sides of the push, so the stamped time must fall between the two
    // readings. The far later time that the line gives would fail the upper bound.
    const int64_t before = Clock::NowMs();
    ASSERT_TRUE(push("messages/en", Value::Object({{"uid", me},
                                                   {"nick", "Aria"},
                                                   {"text", "from the future"},
                                                   {"send_time", 4'000'000'000'000'000'000},
                                                   {"colour", "gold"}})));
    const int64_t after = Clock::NowMs();
    const Value line = newest("messages/en");
    EXPECT_GE(line["send_time"].AsInt64(), before);
    EXPECT_LE(line["send_time"].AsInt64(), after);
    // The exact list shows that the unknown colour was dropped and that no other key was added.
    EXPECT_EQ(line.Keys(), (std::vector<std::string>{"uid", "nick", "text", "send_time"}));
    EXPECT_FALSE(push("messages/en", Value::Object({{"uid", me}, {"text", Value::Array()}})));

    // Each claim leaves out the writer's id and nickname, which the loop below puts in; the flag
    // says whether the server should keep it. Most refusals differ from a kept claim in one part.
    // For example awake/40803/20 matches the stored ac of 20 while 21 does not, and 40804 is an
    // item that the writer does not hold.
    const std::pair<const char*, bool> claims[] = {
        // A promotion to mythic and a mythic's awakening, of a held item.
        {"upgradell/40803/7", true},
        {"upgradell/40803/6", false},
        {"upgradell/40804/7", false},
        {"upgradell/40803/7/and more", false},
        {"upgradell/40101/1", false},
        {"awake/40803/20", true},
        {"awake/40803/21", false},
        {"awake/40101/0", false},
        // A legendary drop of a chapter.
        {"get_equip/챕터/40302/4", true},
        {"get_equip/챕터/40803/7", false},
        {"get_equip/챕터/40101/1", false},
        {"get_equip/<size=90>anywhere</size>/30402/4", false},
        // A pet of the top rarity: from a battle, or five pieces of it or more from a shop or the pass.
        {"get_pet/챕터/65001/5", true},
        {"get_pet/차원의 문/65001/5", true},
        {"get_pet/상점/65001/5", false},
        {"get_pet/챕터/65001/4", false},
        {"get_pet/챕터/65002/5", false},
        {"get_pet/챕터/61001/1", false},
        {"get_pet/챕터/65001/5/10", false},
        {"get_pet_10/루멘 패스/65001/5/10", true},
        {"get_pet_10/보스전 상점/65001/5/5", true},
        {"get_pet_10/루멘 패스/65001/5/11", false},
        {"get_pet_10/루멘 패스/65001/5/4", false},
        {"get_pet_10/챕터/65001/5/10", false},
        {"get_pet_10/상점/61001/1/10", false},
        {"get_pet_10/상점/65001/5", false},
        // A costume made to its last level.
        {"make_costume/80101/4", true},
        {"make_costume/80101/3", false},
        {"make_costume/80102/4", false},
        {"wboss_ranking/성역/1", true},
        {"wboss_ranking/성역/2", false},
        {"dimension_ranking/차원의 문/1", false},
        {"infinite_ranking/무한던전/1/120", true},
        {"infinite_ranking/무한던전/1/121", false},
        {"infinite_ranking/무한던전/11/120", false},
        // Numbers as the game writes them.
        {"upgradell/040803/7", false},
        {"upgradell/+40803/7", false},
        {"upgradell/40803/ 7", false},
        {"awake/40803/020", false},
        {"make_costume/80101/+4", false},
        {"wboss_ranking/성역/01", false},
        {"infinite_ranking/무한던전/1/120 ", false},
        {"ranking/무한던전/1", false},
        {"none/1/2", false},
    };
    for (const auto& [claim, holds] : claims) {
        const std::string code = claim;
        // Puts the id and nickname after the first part: upgradell/40803/7 becomes upgradell, the
        // writer's id, Aria, 40803 and 7, joined by slashes. The search for the first slash needs
        // every claim to contain one.
        const std::string text = code.substr(0, code.find('/')) + "/" + me + "/Aria" + code.substr(code.find('/'));
        const Value announcement = Value::Object({{"uid", Server::RealtimeTree::SystemSenderId},
                                                  {"nick", "시스템"},
                                                  {"text", text},
                                                  {"send_time", 4'000'000'000'000'000'000}});
        EXPECT_EQ(push("messages/system", announcement), holds) << claim;
        // Read only after a kept claim, because after a refused one the newest line would still be
        // an earlier announcement.
        if (holds) EXPECT_LE(newest("messages/system")["send_time"].AsInt64(), Clock::NowMs()) << claim;
    }
}

// The device that played as a guest keeps the guest's session when it signs out or another account signs in, and so
// can carry the guest's progress over; another copy that only knows the guest's id cannot.
TEST_F(LocalServicesOnDisk, OnlyTheDeviceThatPlayedAGuestCanCarryItOver) {
    std::string guest, me;
    {
        // The rig lives in a block of its own so that it is closed before the same device folder
        // is opened again below. What the later rig knows must then come from the disk.
        LocalRig rig(Options("one"));
        guest = rig.SignInAsGuest().User.UserId;
        // While the guest is signed in, the session kept for it is the current token. The sign-out
        // that follows must not remove that copy.
        EXPECT_EQ(rig.Auth().GuestSession(guest), rig.Local.Backend.Auth().Token());
        rig.Auth().SignOut();
        me = rig.SignUp().User.UserId;
    }
    // The guest's id and the target account are the same for both devices. Only the session
    // differs, since it is read from the device of the rig that asks.
    const auto transfer = [&](LocalRig& rig) {
        const Value request =
            Value::Object({{"old_uid", guest}, {"old_session", rig.Auth().GuestSession(guest)}, {"uid", me}});
        return rig.Call("transfer_guest_user_data", request).Data["fc_result"].AsInt();
    };
    LocalRig other(Options("two"));
    other.SignIn(Password("aria@example.com", "feathers"));
    EXPECT_EQ(other.Auth().GuestSession(guest), "");
    // This copy is signed in to the target account and knows the guest's id, yet has only an empty
    // session to show. The refused attempt comes first, so the success below also shows that it
    // did no harm to the guest's records.
    EXPECT_EQ(transfer(other), int(JNetResult::NoUser));

    LocalRig played(Options("one"));
    EXPECT_EQ(played.Auth().CurrentUser().value().UserId, me);
    EXPECT_EQ(transfer(played), int(JNetResult::Success));
}

// The free chests' timers lie below each player's id, where nobody else may write.
TEST(LocalDatabase, TakesOtherRecordsOnlyBelowTheWritersOwnId) {
    LocalRig rig;
    const std::string other = rig.SignUp("bo@example.com").User.UserId;
    // Signed up last, so this is the current user in everything below, and the other account is
    // the stranger.
    const std::string me = rig.SignUp().User.UserId;
    RealtimeDatabase& timers = rig.Local.Backend.Database("timers");
    // Always sends 1234, which lets the checks below tell the server's time from the value that
    // was sent.
    const auto set = [&](const std::string& path) {
        return rig.Await<std::string>([&](auto done) { timers.Set(path, 1234, done); }).empty();
    };
    const auto push = [&](const std::string& path) {
        return rig.Await<std::string>([&](auto done) { timers.Push(path, 1234, done); }).empty();
    };
    const int64_t before = Clock::NowMs();
    EXPECT_TRUE(set(me + "/bnat"));
    const int64_t after = Clock::NowMs();
    const auto read = [&](const std::string& path) {
        return rig.Await<DatabaseSnapshot>([&](auto done) { timers.Get(path, done); }).Children;
    };
    // What the game sets is the time at which a chest was opened, which is the server's to say.
    const int64_t openedAt = read(me)["bnat"].AsInt64();
    EXPECT_GE(openedAt, before);
    EXPECT_LE(openedAt, after);
    // The timers are set, not added to.
    EXPECT_FALSE(push("/" + me + "/log/"));
    // Names and paths are kept within bounds, as values are.
    EXPECT_TRUE(set(me + "/" + std::string(128, 'k')));
    // A name of 128 bytes is the longest that is taken, and one byte more is refused.
    EXPECT_FALSE(set(me + "/" + std::string(129, 'k')));
    EXPECT_FALSE(set(me + "/" + std::string(1 << 20, 'k')));
    // These two bytes never occur in valid UTF-8.
    EXPECT_FALSE(set(me + "/\xff\xfe"));
    // The loop adds seven parts to the id, which makes eight levels counting the id itself. That
    // is the deepest path taken; the ninth level is refused, and so must be the path of a hundred
    // thousand levels further down.
    std::string deep = me;
    for (int depth = 2; depth <= 8; ++depth)
        deep += "/d";
    EXPECT_TRUE(set(deep));
    EXPECT_FALSE(push(deep));
    EXPECT_FALSE(set(deep + "/d"));
    std::string deepest = me;
    for (int depth = 0; depth < 100'000; ++depth)
        deepest += "/d";
    EXPECT_FALSE(set(deepest));
    // A player keeps a bounded number of records below its id.
    rig.Local.Link.RunNow([&](Server::Host& host) {
        Server::RealtimeTree tree = host.Tree("timers", me);
        // The loop and the count run in one transaction, so the count sees exactly what the loop
        // wrote.
        host.Transact([&] {
            int added = 0;
            try {
                // The counter goes up before the write is tried, so it includes the refused one.
                // Three records exist already: bnat, the name of 128 letters and the deep path.
                // The loop therefore ends two short of the maximum, while the table holds exactly
                // the maximum. The condition only stops the loop if no refusal comes.
                while (added <= Server::RealtimeTree::MaxOwnNodes)
                    tree.Set(me + "/k/" + std::to_string(added++), 1);
            } catch (const Server::PermissionDenied&) {
            }
            EXPECT_LT(added, Server::RealtimeTree::MaxOwnNodes);
            Server::Rows held =
                host.Db().Query("SELECT COUNT(*) FROM nodes WHERE tree = 'timers' AND parent LIKE ?", me + "%");
            ASSERT_TRUE(held.Next());
            EXPECT_EQ(held.Int64(0), Server::RealtimeTree::MaxOwnNodes);
        });
    });
    // With the bound reached, a record that exists can still be set again since the number stays
    // the same, but a new name is refused.
    EXPECT_TRUE(set(me + "/bnat"));
    EXPECT_FALSE(set(me + "/one more"));
    EXPECT_FALSE(push(me + "/log"));
    EXPECT_FALSE(set(other + "/bnat"));
    // The stranger's id is recognised behind extra slashes too, and a path that does not begin
    // with an id is nobody's to write.
    EXPECT_FALSE(set("/" + other + "//bnat"));
    EXPECT_FALSE(set("bnat"));
    EXPECT_FALSE(push(other + "/log"));
    EXPECT_TRUE(read(me)["bnat"].IsInteger());
    // Nothing that was tried below the stranger's id has left a record.
    EXPECT_TRUE(read(other).IsEmpty());
}

// A player's records count together in every database, and only the databases that the game opens take any: the
// timers below the player's own id, the chat its lines.
TEST(LocalDatabase, BoundsAPlayersRecordsTogetherAndOpensOnlyTheGamesDatabases) {
    LocalRig rig;
    const std::string me = rig.SignUp().User.UserId;
    rig.Call("login");
    const std::string large = std::string(4000, 'x');
    const auto set = [&](const std::string& database, const std::string& path, const Value& value = 1234) {
        RealtimeDatabase& tree = rig.Local.Backend.Database(database);
        return rig.Await<std::string>([&](auto done) { tree.Set(path, value, done); }).empty();
    };
    const auto push = [&](const std::string& database, const std::string& path) {
        RealtimeDatabase& tree = rig.Local.Backend.Database(database);
        return rig.Await<std::string>([&](auto done) { tree.Push(path, large, done); }).empty();
    };
    const auto read = [&](const std::string& database, const std::string& path) {
        RealtimeDatabase& tree = rig.Local.Backend.Database(database);
        return rig.Await<DatabaseSnapshot>([&](auto done) { tree.Get(path, done); }).Error.empty();
    };
    // With a database that the game does not open, reading fails as well as writing, and a small
    // value fares no better than a large one.
    for (const char* other : {"timers2", "x", ""}) {
        SCOPED_TRACE(other);
        EXPECT_FALSE(set(other, me + "/bnat"));
        EXPECT_FALSE(set(other, me + "/bnat", large));
        EXPECT_FALSE(push(other, me + "/log"));
        EXPECT_FALSE(read(other, me));
    }
    // The chat keeps lines alone.
    EXPECT_FALSE(set("chat", me + "/bnat"));
    // The path is the player's own and would be taken with a number, so it is the long text that
    // is refused.
    EXPECT_FALSE(set("timers", me + "/bnat", large));
    EXPECT_FALSE(push("chat", me + "/log"));
    // The first record that is kept. It lies in timers-dev, and the loop below counts on it.
    EXPECT_TRUE(set("timers-dev", me + "/bnat"));

    rig.Local.Link.RunNow([&](Server::Host& host) {
        Server::RealtimeTree tree = host.Tree("timers", me);
        host.Transact([&] {
            // Starting at 1 writes one record fewer than the maximum, which together with the one
            // in timers-dev makes exactly the maximum. Each database alone would still have room,
            // so the refusals below can only come from a count over both.
            for (int n = 1; n < Server::RealtimeTree::MaxOwnNodes; ++n)
                tree.Set(me + "/k/" + std::to_string(n), 1);
        });
    });
    EXPECT_FALSE(set("timers", me + "/one more"));
    EXPECT_FALSE(set("timers-dev", me + "/psat"));
    // Setting an existing record again adds nothing to the count and is still taken at the bound.
    EXPECT_TRUE(set("timers-dev", me + "/bnat"));
    rig.Local.Link.RunNow([&](Server::Host& host) {
        // The query names no tree, so it counts the player's records across the databases.
        Server::Rows held = host.Db().Query("SELECT COUNT(*) FROM nodes WHERE parent LIKE ?", me + "%");
        ASSERT_TRUE(held.Next());
        EXPECT_EQ(held.Int64(0), Server::RealtimeTree::MaxOwnNodes);
    });
}

TEST_F(LocalServicesOnDisk, TwoCopiesHearEachOthersChat) {
    LocalRig speaker(Options("one")), hearer(Options("two"));
    const std::string uid = speaker.SignUp().User.UserId;
    speaker.Call("login");
    hearer.SignInAsGuest();
    speaker.Call("change_nickname", Value::Object({{"nick", "Aria"}}));
    // Taken before the line is written and used as the lower bound of the listening. The message
    // claims a time of 1, far below that bound, so it is heard only because the server stamped it
    // with its own time.
    const int64_t listening = Clock::NowMs();
    const Value message = Value::Object({{"uid", uid}, {"text", "hello"}, {"send_time", 1}});
    speaker.Await<std::string>(
        [&](auto done) { speaker.Local.Backend.Database("chat").Push("messages/en", message, done); });
    // Listening starts after the line was pushed, so what arrives is a line that the other copy
    // had already stored. The nickname checked below was not in the message either and comes from
    // the server.
    const auto heard = hearer.Await<DatabaseChild>([&](auto done) {
        hearer.Local.Backend.Database("chat").Listen({"messages/en", "send_time", listening}, done);
    });
    EXPECT_EQ(heard.Data["text"], "hello");
    EXPECT_EQ(heard.Data["nick"], "Aria");
}

TEST_F(LocalServicesOnDisk, KeepsTheUserUntilASignOutAndNoSecretInTheDatabase) {
    // The rig is a temporary and is gone at the end of this statement, so the next one has to find
    // the user in the device folder.
    const std::string id = LocalRig(Options("one")).SignUp().User.UserId;
    {
        LocalRig rig(Options("one"));
        EXPECT_EQ(rig.Auth().CurrentUser().value().UserId, id);
        const std::string stored = Files::Read(database);
        // Finding the email shows that the account really is in the bytes that were read. Without
        // that, the absence of the password and of the token would prove nothing.
        EXPECT_NE(stored.find("aria@example.com"), std::string::npos);
        EXPECT_EQ(stored.find("feathers"), std::string::npos);
        EXPECT_EQ(stored.find(rig.Local.Backend.Auth().Token()), std::string::npos);
        rig.Auth().SignOut();
    }
    EXPECT_FALSE(LocalRig(Options("one")).Auth().CurrentUser());
}

TEST_F(LocalServicesOnDisk, ADamagedLockedOrNewerDatabaseIsAnErrorAndStaysAsItIs) {
    EXPECT_EQ(LocalRig(Options("one")).SignUp().Error, AuthError::None);
    const std::string noise(8192, 'x');
    Files::Write(database, noise);
    // The same rig is used for the rest of the test. It starts on a damaged file, and its later
    // requests must follow what the file has become, without a restart.
    LocalRig rig(Options("one"));
    // The kept session cannot resume, and says why.
    EXPECT_FALSE(rig.Auth().CurrentUser());
    EXPECT_EQ(rig.Auth().ResumeError(), AuthError::StorageUnavailable);
    EXPECT_EQ(rig.SignUp().Error, AuthError::StorageUnavailable);
    EXPECT_EQ(Files::Read(database), noise);

    Files::Remove(database);
    // Opens a fresh database in place of the damaged one. The version of 1000 then makes it one
    // that a newer program would have written, which must be refused without its version being
    // changed.
    Server::Database other(database, 0);
    other.SetVersion(1000);
    EXPECT_EQ(rig.SignUp().Error, AuthError::StorageUnavailable);
    EXPECT_EQ(other.Version(), 1000);

    // Back at version 0 the database counts as new, so the sign-up can set it up. The email is
    // free because the earlier account went with the removed file.
    other.SetVersion(0);
    EXPECT_TRUE(rig.SignUp().Succeeded());
    // Holds the database from a second connection until the end of the test. The call waits for
    // the lock timeout of the options and then answers Unavailable.
    const Server::Transaction lock(other);
    EXPECT_EQ(rig.Call("anything").Errors.at(0).Code, "Unavailable");
}

// SQLite would take a file shorter than its header for an empty database and write a new one over it.
TEST_F(LocalServicesOnDisk, ADatabaseCutShortIsDamagedAndOnlyAnEmptyFileIsANewOne) {
    // The contents are 1, 13 and 15 bytes long, all shorter than the 16 bytes with which an SQLite
    // file begins. The last one is built with a length because a literal would end at its first
    // zero byte.
    for (const std::string& damaged : {std::string("S"), std::string("SQLite format"), std::string(15, '\0')}) {
        Files::Write(database, damaged);
        LocalRig rig(Options("one"));
        EXPECT_EQ(rig.SignUp().Error, AuthError::StorageUnavailable) << damaged.size() << " bytes";
        EXPECT_EQ(Files::Read(database), damaged);
    }
    Files::Write(database, "");
    EXPECT_TRUE(LocalRig(Options("one")).SignUp().Succeeded());
}

// A profile record that no longer parses, after one byte of the file flipped, is a damaged database.
TEST_F(LocalServicesOnDisk, ADamagedProfileRecordIsADamagedDatabase) {
    LocalRig rig(Options("one"));
    rig.SignUp();
    ASSERT_FALSE(rig.Call("login").Failed);
    // The first change cuts off the opening brace, so the text is no longer JSON. The second
    // leaves valid JSON that is a list where an object is expected. Each works on what the last
    // one left, since the second replaces the whole text.
    const std::function<void(Server::Database&)> damages[] = {
        [](Server::Database& db) { db.Execute("UPDATE profiles SET state = substr(state, 2)"); },
        [](Server::Database& db) { db.Execute("UPDATE profiles SET state = '[]'"); }};
    for (const auto& damage : damages) {
        // The database is made on the heap because a temporary cannot be passed as a non-const
        // reference. It is destroyed at the end of the statement, so the connection is closed
        // before the login reads the profile.
        damage(*std::make_unique<Server::Database>(database, 1000));
        const FunctionResult result = rig.Call("login");
        ASSERT_TRUE(result.Failed) << ToText(result.Data);
        EXPECT_EQ(result.Errors.at(0).Code, "DataLoss");
    }
}

// An item that still parses but holds what the server never stores, after one bit of the file flipped (an option's
// id that is no longer a number, an equipment without a row, a roll past the highest, options in a list), is a damaged
// database too: the game could not take it in.
TEST_F(LocalServicesOnDisk, ADamagedItemRecordIsADamagedDatabase) {
    LocalRig rig(Options("one"));
    rig.SignUp();
    ASSERT_FALSE(rig.Call("login").Failed);
    // Leaves each account with this one item. The connection closes on return, so the login that
    // follows is not held up by it.
    const auto store = [&](const std::string& record) {
        Server::Database db(database, 1000);
        db.Execute("DELETE FROM items");
        db.Execute("INSERT INTO items (account, record) SELECT account, ? FROM profiles", record);
    };
    // The sound record goes first. It shows that the item is acceptable as written, so that the
    // failures below are due to what was changed in it.
    store(R"({"eid":40703,"grade":1,"ac":0,"lv":0,"mv":110,"ops":{"50001":83},"ops_m":{}})");
    ASSERT_FALSE(rig.Call("login").Failed);
    // In the first three a single character is one bit away from the sound record: the digit 0
    // (0x30) becomes p (0x70) or 8 (0x38), and the digit 1 (0x31) becomes 9 (0x39). All four still
    // parse as JSON, so a check of the syntax alone would let them through.
    for (const std::string damaged : {R"({"eid":40703,"grade":1,"ac":0,"lv":0,"mv":110,"ops":{"5p001":83},"ops_m":{}})",
                                      R"({"eid":48703,"grade":1,"ac":0,"lv":0,"mv":110,"ops":{"50001":83},"ops_m":{}})",
                                      R"({"eid":40703,"grade":1,"ac":0,"lv":0,"mv":910,"ops":{"50001":83},"ops_m":{}})",
                                      R"({"eid":40703,"grade":1,"ac":0,"lv":0,"mv":110,"ops":[83],"ops_m":{}})"}) {
        store(damaged);
        const FunctionResult result = rig.Call("login");
        ASSERT_TRUE(result.Failed) << damaged;
        EXPECT_EQ(result.Errors.at(0).Code, "DataLoss") << damaged;
    }
}

// So is a profile that parses but lost what the game reads in it, after one bit flipped: a pet, a costume or a bought
// product whose id is no longer a number, the day the account was made, a hero that the tables do not have, a seed
// past the 32 bits in which the game reads it.
TEST_F(LocalServicesOnDisk, AProfileThatLostWhatTheGameReadsIsADamagedDatabase) {
    LocalRig rig(Options("one"));
    rig.SignUp();
    ASSERT_FALSE(rig.Call("login").Failed);
    using Change = std::function<void(Server::Database&)>;
    // Writes the sound values anew before each change, so a damage never adds to the one before
    // it. The inner json calls make the values objects; without them json_set would store them as
    // strings. It also writes its result without spaces, which the search patterns below rely on.
    const auto store = [&](const Change& change) {
        Server::Database db(database, 1000);
        db.Execute("UPDATE profiles SET state = json_set(state, '$.pets', json('{\"61001\":{\"puid\":61001}}'), "
                   "'$.costumes', json('{\"80101\":{\"lv\":1},\"res\":{}}'), '$.purchase.lpced', json('{\"1001\":1}'), "
                   "'$.user.cdate', json('{\"_seconds\":1772593200}'), "
                   "'$.user.lh', 1001, '$.user.ssrs', 2092841536)");
        change(db);
    };
    // With no change applied the profile must load, or the failures below would say nothing about
    // the damages.
    store([](Server::Database&) {});
    ASSERT_FALSE(rig.Call("login").Failed);
    const Change damages[] = {
        [](Server::Database& db) {
            // The pattern includes the quotes and the opening brace, so only the key is changed.
            // The number in puid stays as it was, and the profile is still valid JSON.
            db.Execute("UPDATE profiles SET state = replace(state, '\"61001\":{', '\"610p1\":{')");
        },
        [](Server::Database& db) {
            db.Execute("UPDATE profiles SET state = replace(state, '\"80101\":{', '\"80!01\":{')");
        },
        [](Server::Database& db) {
            db.Execute("UPDATE profiles SET state = replace(state, '\"1001\":1', '\":001\":1')");
        },
        [](Server::Database& db) {
            db.Execute("UPDATE profiles SET state = replace(state, '\"_seconds\"', '\"_secmnds\"')");
        },
        [](Server::Database& db) { db.Execute("UPDATE profiles SET state = json_set(state, '$.user.lh', 1401)"); },
        [](Server::Database& db) {
            // The sound seed 2092841536 is below the highest signed 32-bit number, 2147483647, and
            // this one lies above it. A single digit differs.
            db.Execute("UPDATE profiles SET state = json_set(state, '$.user.ssrs', 2292841536)");
        }};
    for (size_t i = 0; i < std::size(damages); ++i) {
        store(damages[i]);
        const FunctionResult result = rig.Call("login");
        ASSERT_TRUE(result.Failed) << "damage " << i;
        EXPECT_EQ(result.Errors.at(0).Code, "DataLoss") << "damage " << i;
    }
}

// So is a profile whose amounts the server never writes, which the game would show as they stand: a currency or pool
// below nothing or past the 32 bits of the game, a chapter or abyss stage past the last, an account level 0, a
// nickname that no player can choose. The highest that the server writes is sound.
TEST_F(LocalServicesOnDisk, AProfileWithAmountsThatTheServerNeverWritesIsADamagedDatabase) {
    LocalRig rig(Options("one"));
    rig.SignUp();
    ASSERT_FALSE(rig.Call("login").Failed);
    // Sets one value by its path. The text goes through json, so a number stays a number and
    // quoted text becomes a string.
    const auto store = [&](const std::string& path, const std::string& json) {
        Server::Database db(database, 1000);
        db.Execute("UPDATE profiles SET state = json_set(state, ?, json(?))", path, json);
    };
    // Each value is the last one allowed, and the damages below step just past several of them:
    // 2147483648, 253 and 1000. The nickname is stored percent-encoded: its three escapes form one
    // character in UTF-8, so it counts 12 characters although 20 are stored.
    const std::pair<const char*, std::string> highest[] = {
        {"$.user.gold", "2147483647"}, {"$.user.mstg", "19"},    {"$.user.lcp_i", "19"},
        {"$.user.ulv", "999"},         {"$.user.adepth", "252"}, {"$.user.nick", R"("%EA%B0%80Hero1234567")"}};
    for (const auto& [path, json] : highest) {
        store(path, json);
        EXPECT_FALSE(rig.Call("login").Failed) << path << " " << json;
    }
    // Besides amounts out of range, some values have the wrong type, such as a text for gold or a
    // number for the nickname. The nicknames fail for being too short, for an encoded space, or
    // for their length.
    const std::pair<const char*, std::string> damages[] = {
        {"$.user.gold", "-5"},     {"$.user.fcash", "2147483648"},
        {"$.user.pcash", "-1"},    {"$.user.ms_3", "-1"},
        {"$.user.dmst", "-2"},     {"$.user.mstg", "99"},
        {"$.user.mstg_h", "20"},   {"$.user.lcp", "0"},
        {"$.user.adepth", "253"},  {"$.user.ulv", "0"},
        {"$.user.ulv", "1000"},    {"$.user.uexp", "-1"},
        {"$.user.ldf", "4"},       {"$.user.gold", R"("lots")"},
        {"$.user.nick", R"("H")"}, {"$.user.nick", R"("Hero%20One")"},
        {"$.user.nick", "7"},      {"$.user.nick", '"' + std::string(1000, 'a') + '"'}};
    for (const auto& [path, json] : damages) {
        store(path, json);
        const FunctionResult result = rig.Call("login");
        ASSERT_TRUE(result.Failed) << path << " " << json;
        EXPECT_EQ(result.Errors.at(0).Code, "DataLoss") << path << " " << json;
        // Repairs the profile before the next damage. The value 1 is sound for the numeric paths
        // but not for the nickname, so the nickname is written back afterwards in every round.
        store(path, "1");
        store("$.user.nick", R"("Aria")");
    }
    // The last login proves that the repairs hold, so each failure above came from its own damage.
    EXPECT_FALSE(rig.Call("login").Failed);
}

TEST_F(LocalServicesOnDisk, AFullDiskSaysSo) {
    LocalRig rig(Options("one"));
    rig.SignUp();
    ASSERT_FALSE(rig.Call("login").Failed);
    // Made only after the first login, so the account and profile exist already and the refusals
    // come from the disk alone. It lasts until the end of the test. A function call and a sign-up
    // report the same condition in their own kinds of error.
    const FullDisk full;
    EXPECT_EQ(rig.Call("login").Errors.at(0).Code, "ResourceExhausted");
    EXPECT_EQ(rig.SignUp("bo@example.com").Error, AuthError::StorageFull);
}

// The driver's full disk and read-only folder reach the database as real ones do, call after call, and change nothing.
TEST_F(LocalServicesOnDisk, ASimulatedFullOrReadOnlyDiskRefusesEveryWriteOfTheDatabase) {
    {
        // Closed at the end of the block, so that the contents taken as the reference below are
        // those of a database that nobody has open.
        LocalRig rig(Options("one"));
        rig.SignUp();
        ASSERT_FALSE(rig.Call("login").Failed);
    }
    // SQLite may keep recent writes in a second file ending in -wal, so both are compared; a write
    // that reached only that one would otherwise go unseen. The file may be missing, which counts
    // as empty.
    const auto kept = [&] { return Files::Read(database) + Files::TryRead(database + "-wal").value_or(""); };
    const std::string before = kept();
    for (const bool readOnly : {false, true}) {
        readOnly ? Files::SimulateReadOnly(folder) : Files::SimulateFullDisk(folder);
        LocalRig rig(Options("one"));
        // Repeated on one rig, because the first refusal must not turn into a different error or a
        // false success on later calls.
        for (int call = 0; call < 3; ++call) {
            const FunctionResult login = rig.Call("login");
            ASSERT_TRUE(login.Failed) << readOnly << " " << call;
            EXPECT_EQ(login.Errors.at(0).Code, readOnly ? "PermissionDenied" : "ResourceExhausted");
        }
        EXPECT_EQ(rig.SignUp("bo@example.com").Error, readOnly ? AuthError::StorageReadOnly : AuthError::StorageFull);
        // An empty folder name ends the simulation. It has to be ended in each round, or the next
        // round and the rest of the test would run under it.
        readOnly ? Files::SimulateReadOnly("") : Files::SimulateFullDisk("");
        EXPECT_EQ(kept(), before);
    }
    // A folder made read-only under an open database refuses its writes too.
    LocalRig rig(Options("one"));
    ASSERT_FALSE(rig.Call("login").Failed);
    Files::SimulateReadOnly(folder);
    EXPECT_EQ(rig.Call("login").Errors.at(0).Code, "PermissionDenied");
    Files::SimulateReadOnly("");
    // The same rig works again once the folder is writable, without being opened anew.
    EXPECT_FALSE(rig.Call("login").Failed);
}

// A session that the device's disk refuses still signs in, for this run, and says why it will not be kept.
TEST_F(LocalServicesOnDisk, ASessionThatTheDeviceCannotKeepSaysWhy) {
    const std::string device = Files::Join(folder, "one");
    LocalRig rig(Options("one"));
    // Only the device folder is full. The server's database lies beside it, so the sign-up itself
    // goes through and just the keeping of the session fails.
    Files::SimulateFullDisk(device);
    EXPECT_TRUE(rig.SignUp().Succeeded());
    EXPECT_EQ(rig.Auth().KeepError(), AuthError::StorageFull);
    Files::SimulateFullDisk("");
    Files::SimulateReadOnly(device);
    // Each sign-in tries to keep the session again, and KeepError follows the latest attempt:
    // first read-only instead of full, then None once the folder takes writes.
    EXPECT_TRUE(rig.SignIn(Password("aria@example.com", "feathers")).Succeeded());
    EXPECT_EQ(rig.Auth().KeepError(), AuthError::StorageReadOnly);
    Files::SimulateReadOnly("");
    EXPECT_TRUE(rig.SignIn(Password("aria@example.com", "feathers")).Succeeded());
    EXPECT_EQ(rig.Auth().KeepError(), AuthError::None);
    // A new rig on the same device finds the user, so the last session really reached the disk.
    EXPECT_TRUE(LocalRig(Options("one")).Auth().CurrentUser());
}

// A device folder whose permissions cannot be set, as a read-only one, is read all the same.
TEST_F(LocalServicesOnDisk, TheDeviceKeepsItsSessionInAFolderItCannotChange) {
    const std::string device = Files::Join(folder, "one");
    // The session has to be stored before the folder is made unchangeable, since nothing can be
    // created in it afterwards.
    const std::string id = LocalRig(Options("one")).SignUp().User.UserId;
    // Unchangeable even for the superuser, where the file system allows it, until the end of the test.
    if (std::system(("chattr +i " + device + " 2>/dev/null").c_str()) != 0) GTEST_SKIP() << "no chattr here";
    // Clears the attribute when the test ends, even if an assertion leaves it early; otherwise the
    // fixture could not remove the folder. A shared_ptr runs its deleter for a null pointer too,
    // which a unique_ptr would not do.
    const std::shared_ptr<void> changeable(nullptr, [&](void*) { std::system(("chattr -i " + device).c_str()); });
    {
        LocalRig rig(Options("one"));
        ASSERT_TRUE(rig.Auth().CurrentUser());
        EXPECT_EQ(rig.Auth().CurrentUser()->UserId, id);
    }
    // Cleared here as well, so the last rig opens an ordinary folder and shows that the session is
    // still there. Clearing it a second time at the end changes nothing.
    std::system(("chattr -i " + device).c_str());
    // Falls back to an empty user, so a lost session fails the comparison instead of throwing.
    EXPECT_EQ(LocalRig(Options("one")).Auth().CurrentUser().value_or(AuthUser{}).UserId, id);
}

} // namespace
