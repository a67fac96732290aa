#include "base/FullDisk.h"
#include "base/files/Files.h"
#include "rules/JNetResult.h"
#include "server/core/RealtimeTree.h"
#include "server/storage/Database.h"
#include "services/LocalRig.h"

#include <cstdlib>
#include <functional>
#include <memory>

namespace {

AuthCredential Password(const std::string& email, const std::string& password) {
    return {AuthCredential::EmailProvider, password, email};
}

class LocalServicesOnDisk : public testing::Test {
protected:
    ~LocalServicesOnDisk() override { Files::Remove(folder); }

    LocalOptions Options(const std::string& device) const {
        LocalOptions options = LocalOptions::InMemory();
        options.Server.DatabasePath = database;
        options.Server.LockTimeoutMs = 200;
        options.DeviceFolder = Files::Join(folder, device);
        options.Threaded = true;
        return options;
    }

    const std::string folder = Files::MakeTemporaryFolder();
    const std::string database = Files::Join(folder, "server.db");
};

TEST(LocalAuth, NamesWhatIsWrongWithASignUpOrASignIn) {
    LocalRig rig;
    const std::string id = rig.SignUp("Aria@Example.com").User.UserId;

    EXPECT_EQ(rig.SignUp(" aria@example.com").Error, AuthError::EmailAlreadyInUse);
    EXPECT_EQ(rig.SignUp("aria").Error, AuthError::InvalidEmail);
    EXPECT_EQ(rig.SignUp("bo@example.com", "12345").Error, AuthError::WeakPassword);
    EXPECT_EQ(rig.SignIn(Password("bo@example.com", "12345")).Error, AuthError::UserNotFound);
    EXPECT_EQ(rig.SignIn(Password("aria@example.com", "Feathers")).Error, AuthError::WrongPassword);
    EXPECT_EQ(rig.SignIn({AuthCredential::GameServicesProvider, ""}).Error, AuthError::InvalidCredential);
    EXPECT_EQ(rig.Auth().CurrentUser()->UserId, id);
    EXPECT_EQ(rig.SignIn(Password("aria@example.com", "feathers")).User.UserId, id);

    rig.Local.Link.RunNow([&](Server::Host& host) { host.Accounts().SetDisabled(id, true); });
    EXPECT_EQ(rig.SignIn(Password("aria@example.com", "feathers")).Error, AuthError::UserDisabled);
    EXPECT_EQ(rig.Call("anything").Errors.at(0).Code, "Unauthenticated");
}

TEST(LocalAuth, ALinkedGuestKeepsItsIdAndADeletedAccountIsGone) {
    LocalRig rig;
    const AuthUser guest = rig.SignInAsGuest().User;
    const AuthCredential platform{AuthCredential::GameServicesProvider, "code"};
    const auto link = [&] { return rig.Await<AuthResult>([&](auto done) { rig.Auth().Link(platform, done); }); };

    EXPECT_TRUE(guest.IsAnonymous);
    EXPECT_FALSE(link().User.IsAnonymous);
    EXPECT_EQ(link().Error, AuthError::CredentialAlreadyInUse);
    EXPECT_EQ(rig.SignIn(platform).User.UserId, guest.UserId);

    EXPECT_TRUE(rig.Await<AuthResult>([&](auto done) { rig.Auth().DeleteUser(done); }).Succeeded());
    EXPECT_FALSE(rig.Auth().CurrentUser());
    EXPECT_NE(rig.SignIn(platform).User.UserId, guest.UserId);
}

TEST(Courier, FailsAsOftenAsToldAndAnswersLate) {
    LocalRig rig;
    rig.SignUp();
    rig.Local.Courier.Fail("ping", 2);
    EXPECT_EQ(rig.Call("ping").Errors.at(0).Code, "Internal");
    EXPECT_TRUE(rig.Call("zdev_ping").Failed);
    EXPECT_FALSE(rig.Call("ping").Failed);

    std::string order;
    rig.Local.Courier.Delay("slow", 2);
    for (std::string name : {"slow", "quick"}) {
        rig.Local.Backend.Call(name, Value::Object(), [&order, name](const FunctionResult&) { order += name + " "; });
    }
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
        return rig.Await<std::string>([&](auto done) { chat.Push(path, message, done); }).empty();
    };
    EXPECT_FALSE(push("messages/en", "", "before signing in"));

    const std::string me = rig.SignUp().User.UserId;
    const std::string system = Server::RealtimeTree::SystemSenderId;
    EXPECT_FALSE(push("messages/en", me, "before playing, without a nickname"));
    rig.Call("login");
    ASSERT_EQ(rig.Call("change_nickname", Value::Object({{"nick", "Aria"}})).Data["fc_result"], 1000);
    EXPECT_TRUE(push("messages/en", me, "hello"));
    EXPECT_FALSE(push("messages/gossip", me, "a channel that the server does not offer"));
    EXPECT_TRUE(push("messages/system", system, "awake/" + me + "/Aria/1/2", "시스템"));
    EXPECT_FALSE(push("messages/en", "other", "hello"));
    EXPECT_FALSE(push("/messages//en/", "other", "hello"));
    EXPECT_FALSE(push("messages/en", system, "awake/" + me + "/Aria"));
    EXPECT_FALSE(push("messages/system", me, "awake/" + me + "/Aria"));
    EXPECT_FALSE(push("messages/system", system, "awake/other/Aria"));
    EXPECT_FALSE(push("messages/system", system, "awake/" + me));
    EXPECT_FALSE(push("messages/en", me, std::string(5000, 'a')));
    EXPECT_NE(rig.Await<std::string>([&](auto done) { chat.Set("messages/en/forged", Value::Object(), done); }), "");

    // A line or an announcement that names another player is kept under the writer's own nickname.
    EXPECT_TRUE(push("messages/en", me, "it was Bo", "Bo"));
    EXPECT_TRUE(push("messages/system", system, "awake/" + me + "/Bo/1/2", "Bo"));
    const auto newest = [&](const std::string& path) {
        const Value children = rig.Await<DatabaseSnapshot>([&](auto done) { chat.Get(path, done); }).Children;
        Value last;
        for (const Value::Member& child : children.Members())
            last = child.Value;
        return last;
    };
    EXPECT_EQ(newest("messages/en")["nick"], "Aria");
    EXPECT_EQ(newest("messages/en")["text"], "it was Bo");
    EXPECT_EQ(newest("messages/system")["nick"], "시스템");
    EXPECT_EQ(newest("messages/system")["text"], "awake/" + me + "/Aria/1/2");
}

// The device that played as a guest keeps the guest's session when it signs out or another account signs in, and so
// can carry the guest's progress over; another copy that only knows the guest's id cannot.
TEST_F(LocalServicesOnDisk, OnlyTheDeviceThatPlayedAGuestCanCarryItOver) {
    std::string guest, me;
    {
        LocalRig rig(Options("one"));
        guest = rig.SignInAsGuest().User.UserId;
        EXPECT_EQ(rig.Auth().GuestSession(guest), rig.Local.Backend.Auth().Token());
        rig.Auth().SignOut();
        me = rig.SignUp().User.UserId;
    }
    const auto transfer = [&](LocalRig& rig) {
        const Value request =
            Value::Object({{"old_uid", guest}, {"old_session", rig.Auth().GuestSession(guest)}, {"uid", me}});
        return rig.Call("transfer_guest_user_data", request).Data["fc_result"].AsInt();
    };
    LocalRig other(Options("two"));
    other.SignIn(Password("aria@example.com", "feathers"));
    EXPECT_EQ(other.Auth().GuestSession(guest), "");
    EXPECT_EQ(transfer(other), int(JNetResult::NoUser));

    LocalRig played(Options("one"));
    EXPECT_EQ(played.Auth().CurrentUser().value().UserId, me);
    EXPECT_EQ(transfer(played), int(JNetResult::Success));
}

// The free chests' timers lie below each player's id, where nobody else may write.
TEST(LocalDatabase, TakesOtherRecordsOnlyBelowTheWritersOwnId) {
    LocalRig rig;
    const std::string other = rig.SignUp("bo@example.com").User.UserId;
    const std::string me = rig.SignUp().User.UserId;
    RealtimeDatabase& timers = rig.Local.Backend.Database("timers");
    const auto set = [&](const std::string& path) {
        return rig.Await<std::string>([&](auto done) { timers.Set(path, 1234, done); }).empty();
    };
    const auto push = [&](const std::string& path) {
        return rig.Await<std::string>([&](auto done) { timers.Push(path, 1234, done); }).empty();
    };
    EXPECT_TRUE(set(me + "/bnat"));
    EXPECT_TRUE(push("/" + me + "/log/"));
    // Names and paths are kept within bounds, as values are.
    EXPECT_TRUE(set(me + "/" + std::string(128, 'k')));
    EXPECT_FALSE(set(me + "/" + std::string(129, 'k')));
    EXPECT_FALSE(set(me + "/" + std::string(1 << 20, 'k')));
    EXPECT_FALSE(set(me + "/\xff\xfe"));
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
        Server::RealtimeTree tree(host.Db(), "timers", me, host.ChatChannels());
        host.Transact([&] {
            int added = 0;
            try {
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
    EXPECT_TRUE(set(me + "/bnat"));
    EXPECT_FALSE(set(me + "/one more"));
    EXPECT_FALSE(push(me + "/log"));
    EXPECT_FALSE(set(other + "/bnat"));
    EXPECT_FALSE(set("/" + other + "//bnat"));
    EXPECT_FALSE(set("bnat"));
    EXPECT_FALSE(push(other + "/log"));
    const auto read = [&](const std::string& path) {
        return rig.Await<DatabaseSnapshot>([&](auto done) { timers.Get(path, done); }).Children;
    };
    EXPECT_EQ(read(me)["bnat"], 1234);
    EXPECT_TRUE(read(other).IsEmpty());
}

TEST_F(LocalServicesOnDisk, TwoCopiesHearEachOthersChat) {
    LocalRig speaker(Options("one")), hearer(Options("two"));
    const std::string uid = speaker.SignUp().User.UserId;
    speaker.Call("login");
    hearer.SignInAsGuest();
    for (int sentAt : {99, 100}) {
        const Value message = Value::Object({{"uid", uid}, {"send_time", sentAt}});
        speaker.Await<std::string>(
            [&](auto done) { speaker.Local.Backend.Database("chat").Push("messages/en", message, done); });
    }
    const auto heard = hearer.Await<DatabaseChild>(
        [&](auto done) { hearer.Local.Backend.Database("chat").Listen({"messages/en", "send_time", 100}, done); });
    EXPECT_EQ(heard.Data["send_time"], 100);
}

TEST_F(LocalServicesOnDisk, KeepsTheUserUntilASignOutAndNoSecretInTheDatabase) {
    const std::string id = LocalRig(Options("one")).SignUp().User.UserId;
    {
        LocalRig rig(Options("one"));
        EXPECT_EQ(rig.Auth().CurrentUser().value().UserId, id);
        const std::string stored = Files::Read(database);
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
    LocalRig rig(Options("one"));
    // The kept session cannot resume, and says why.
    EXPECT_FALSE(rig.Auth().CurrentUser());
    EXPECT_EQ(rig.Auth().ResumeError(), AuthError::StorageUnavailable);
    EXPECT_EQ(rig.SignUp().Error, AuthError::StorageUnavailable);
    EXPECT_EQ(Files::Read(database), noise);

    Files::Remove(database);
    Server::Database other(database, 0);
    other.SetVersion(1000);
    EXPECT_EQ(rig.SignUp().Error, AuthError::StorageUnavailable);
    EXPECT_EQ(other.Version(), 1000);

    other.SetVersion(0);
    EXPECT_TRUE(rig.SignUp().Succeeded());
    const Server::Transaction lock(other);
    EXPECT_EQ(rig.Call("anything").Errors.at(0).Code, "Unavailable");
}

// SQLite would take a file shorter than its header for an empty database and write a new one over it.
TEST_F(LocalServicesOnDisk, ADatabaseCutShortIsDamagedAndOnlyAnEmptyFileIsANewOne) {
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
    const std::function<void(Server::Database&)> damages[] = {
        [](Server::Database& db) { db.Execute("UPDATE profiles SET state = substr(state, 2)"); },
        [](Server::Database& db) { db.Execute("UPDATE profiles SET state = '[]'"); }};
    for (const auto& damage : damages) {
        damage(*std::make_unique<Server::Database>(database, 1000));
        const FunctionResult result = rig.Call("login");
        ASSERT_TRUE(result.Failed) << ToText(result.Data);
        EXPECT_EQ(result.Errors.at(0).Code, "DataLoss");
    }
}

TEST_F(LocalServicesOnDisk, AFullDiskSaysSo) {
    LocalRig rig(Options("one"));
    rig.SignUp();
    ASSERT_FALSE(rig.Call("login").Failed);
    const FullDisk full;
    EXPECT_EQ(rig.Call("login").Errors.at(0).Code, "ResourceExhausted");
    EXPECT_EQ(rig.SignUp("bo@example.com").Error, AuthError::StorageFull);
}

// The driver's full disk and read-only folder reach the database as real ones do, call after call, and change nothing.
TEST_F(LocalServicesOnDisk, ASimulatedFullOrReadOnlyDiskRefusesEveryWriteOfTheDatabase) {
    {
        LocalRig rig(Options("one"));
        rig.SignUp();
        ASSERT_FALSE(rig.Call("login").Failed);
    }
    const auto kept = [&] { return Files::Read(database) + Files::TryRead(database + "-wal").value_or(""); };
    const std::string before = kept();
    for (const bool readOnly : {false, true}) {
        readOnly ? Files::SimulateReadOnly(folder) : Files::SimulateFullDisk(folder);
        LocalRig rig(Options("one"));
        for (int call = 0; call < 3; ++call) {
            const FunctionResult login = rig.Call("login");
            ASSERT_TRUE(login.Failed) << readOnly << " " << call;
            EXPECT_EQ(login.Errors.at(0).Code, readOnly ? "PermissionDenied" : "ResourceExhausted");
        }
        EXPECT_EQ(rig.SignUp("bo@example.com").Error, readOnly ? AuthError::StorageReadOnly : AuthError::StorageFull);
        readOnly ? Files::SimulateReadOnly("") : Files::SimulateFullDisk("");
        EXPECT_EQ(kept(), before);
    }
    // A folder made read-only under an open database refuses its writes too.
    LocalRig rig(Options("one"));
    ASSERT_FALSE(rig.Call("login").Failed);
    Files::SimulateReadOnly(folder);
    EXPECT_EQ(rig.Call("login").Errors.at(0).Code, "PermissionDenied");
    Files::SimulateReadOnly("");
    EXPECT_FALSE(rig.Call("login").Failed);
}

// A device folder whose permissions cannot be set, as a read-only one, is read all the same.
TEST_F(LocalServicesOnDisk, TheDeviceKeepsItsSessionInAFolderItCannotChange) {
    const std::string device = Files::Join(folder, "one");
    const std::string id = LocalRig(Options("one")).SignUp().User.UserId;
    // Unchangeable even for the superuser, where the file system allows it, until the end of the test.
    if (std::system(("chattr +i " + device + " 2>/dev/null").c_str()) != 0) GTEST_SKIP() << "no chattr here";
    const std::shared_ptr<void> changeable(nullptr, [&](void*) { std::system(("chattr -i " + device).c_str()); });
    {
        LocalRig rig(Options("one"));
        ASSERT_TRUE(rig.Auth().CurrentUser());
        EXPECT_EQ(rig.Auth().CurrentUser()->UserId, id);
    }
    std::system(("chattr -i " + device).c_str());
    EXPECT_EQ(LocalRig(Options("one")).Auth().CurrentUser().value_or(AuthUser{}).UserId, id);
}

} // namespace
