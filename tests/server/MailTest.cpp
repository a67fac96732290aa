/*
 * Tests both kinds of mail: one addressed to listed accounts, and a trigger mail that is offered
 * to everybody under a key. Mails are added by an arranged call, found in the lists of the login
 * reply, and claimed by id with read_mail. The tests follow what a claim pays, that it pays once,
 * and what a refused claim leaves as it was.
 */
#include "server/ServerTest.h"

namespace {

class Mail : public ServerTest {
protected:
    static constexpr int64_t Expiry = Start + 10 * Day;

    // A mail to the given accounts, or to everybody under a key.
    Value MailTo(const std::vector<std::string>& uids, const Value& rewards, const std::string& key = "") {
        // A key makes it a trigger mail. Without one, it goes to the accounts in uids.
        const Value request = Value::Object({{"is_trigger", int(!key.empty())},
                                             {"created_at", Start + Hour},
                                             {"expired_at", Expiry},
                                             {"login_at", 0},
                                             {"contents_ko", "선물"},
                                             {"contents_en", "A gift"},
                                             {"key", key},
                                             {"uids", Value::Array()}});
        for (const std::string& uid : uids)
            request["uids"].Push(uid);
        // The rewards lie beside the mail's own fields, each under the name of its currency, and
        // would replace a field of the same name.
        Merge(request, rewards);
        return request;
    }

    static void Merge(const Value& into, const Value& from) {
        for (const auto& [key, value] : from.Members())
            into.Set(key, value);
    }

    // The one mail of the login reply's list.
    std::pair<std::string, Value> OnlyMail(std::string_view list) {
        // Logs in again each time, so the list shows what the server has stored and not an earlier
        // reply.
        Call("login");
        const Value mails = Reply[list];
        EXPECT_EQ(mails.Size(), 1) << ToText(mails);
        const std::string id = mails.Keys().front();
        return {id, mails[id]};
    }

    // Only builds the request, for the caller to send. The key is left empty even for a trigger
    // mail: the server finds the mail by its id.
    Value Read(const std::string& id, bool isTrigger, const Value& more = Value::Object()) {
        const Value request =
            Value::Object({{"is_trigger", int(isTrigger)}, {"has_reward", 1}, {"mail_id", id}, {"mail_key", ""}});
        Merge(request, more);
        return request;
    }
};

TEST_F(Mail, AMailToAPlayerComesWithTheLoginAndPaysOnce) {
    Call("login");
    EXPECT_TRUE(Reply["mails"].IsEmpty());
    const int64_t gold = User("gold");
    Arrange("zz_add_mail", MailTo({Session.User.Id}, Json(R"({"gold": 500, "cash": 0, "mc_2": 3})")));

    const auto [id, mail] = OnlyMail("mails");
    EXPECT_EQ(mail["cont_en"], "A gift");
    EXPECT_EQ(mail["exat"], Expiry);
    EXPECT_EQ(mail["read"], 0);
    // An amount of 0 is left out, or the game would count the mail as paying it.
    EXPECT_FALSE(mail.Has("cash"));

    Call("read_mail", Read(id, false));
    EXPECT_EQ(User("gold"), gold + 500);
    EXPECT_EQ(User("mc_2"), 3);
    EXPECT_EQ(Try("read_mail", Read(id, false)), JNetResult::AlreadyDone);
    // A claimed mail stays in the list, marked as read, until it expires.
    EXPECT_EQ(OnlyMail("mails").second["read"], 1);
    EXPECT_EQ(User("gold"), gold + 500);

    // Once it has expired it is gone, and cannot be read.
    Wait(11 * Day);
    // Eleven days after the start is a day past the expiry. The mail was read before, yet the
    // answer is now NoItem and no longer AlreadyDone.
    Call("login");
    EXPECT_TRUE(Reply["mails"].IsEmpty());
    EXPECT_EQ(Try("read_mail", Read(id, false)), JNetResult::NoItem);
}

TEST_F(Mail, ATriggerMailIsOfferedToEverybodyAndPaysEachOnce) {
    Arrange("zz_add_mail", MailTo({}, Json(R"({"ss": 7})"), "spring_2026"));
    // A key can be used for one mail only, since it is what marks the mail as claimed in a
    // player's record.
    EXPECT_EQ(Try("zz_add_mail", MailTo({}, Json(R"({"ss": 7})"), "spring_2026"), true), JNetResult::AlreadyDone);
    // Each player who reads it keeps its key.
    EXPECT_EQ(Try("zz_add_mail", MailTo({}, Json(R"({"ss": 7})"), std::string(65, 'k')), true),
              JNetResult::UnknownError);

    const auto [id, mail] = OnlyMail("tmails");
    EXPECT_EQ(mail["key"], "spring_2026");
    EXPECT_EQ(mail["cat"], Start + Hour);
    Call("read_mail", Read(id, true));
    EXPECT_EQ(User("ss"), 7);
    // The player's record keeps the key and not the mail's id, although the request did not send
    // the key.
    EXPECT_EQ(Reply["user"]["rtmails"], Json(R"(["spring_2026"])"));
    EXPECT_EQ(Try("read_mail", Read(id, true)), JNetResult::AlreadyDone);

    // Another player still has it to claim, but not one who came after the mail's day.
    Session = Host.Accounts().SignInAsGuest();
    // This guest signs in before the clock moves, so the account is older than the mail, which is
    // dated an hour after the start. The guest below comes two hours later and is refused.
    EXPECT_EQ(OnlyMail("tmails").first, id);
    Call("read_mail", Read(id, true));
    // A new account begins with none, so 7 is the whole of the mail's reward, paid a second time
    // to a second player.
    EXPECT_EQ(User("ss"), 7);
    Wait(2 * Hour);
    Session = Host.Accounts().SignInAsGuest();
    Call("login");
    EXPECT_EQ(Try("read_mail", Read(id, true)), JNetResult::NoItem);
}

TEST_F(Mail, RefusedClaimsLeaveTheMailUnread) {
    Arrange("add_mail", R"({"expired_at": 1718766000000, "contents_en": "Wings", "st": 400})");
    const std::string wings = OnlyMail("mails").first;
    // Over the stack of wings.
    EXPECT_EQ(Try("read_mail", Read(wings, false)), JNetResult::SyncError);
    // The refused claim must not mark the mail, or the player would lose a reward that was never
    // paid.
    EXPECT_EQ(OnlyMail("mails").second["read"], 0);

    Arrange("add_mail", R"({"expired_at": 1718766000000, "contents_en": "Choose", "eselect": 3})");
    Call("login");
    std::string ticket;
    // The refused wings are still in the list, so the ticket is picked out by its reward.
    for (const std::string& id : Reply["mails"].Keys())
        if (Reply["mails"][id].Has("eselect")) ticket = id;
    // The ticket's item is made here: of the player's record only the kind counts.
    const Value boosted = Json(R"({"added_equipment": {"eid": 40101, "grade": 7, "lv": 80, "mv": 200, "owner": 0,
                                                       "ops": {"1": 200}, "ops_m": {}}})");
    // An unknown kind is refused, and the ticket is not used up: the next claim with it goes
    // through.
    EXPECT_EQ(Try("read_mail", Read(ticket, false, Json(R"({"added_equipment": {"eid": 1}})"))),
              JNetResult::StrangeEquipment);
    Call("read_mail", Read(ticket, false, boosted));
    ASSERT_EQ(Reply["equipments"].Size(), 1);
    // The request asked for grade 7, level 80 and an mv of 200. The item has the ticket's grade 3,
    // level 0, an mv of 111 at most and two options of the server's choice, without the option 1
    // that was sent.
    const Value item = Reply["equipments"].Members()[0].Value;
    EXPECT_EQ(item["eid"], 40101);
    EXPECT_EQ(item["grade"], 3);
    EXPECT_EQ(item["lv"], 0);
    EXPECT_LE(item["mv"].AsInt(), 111);
    EXPECT_EQ(item["ops"].Size(), 2);
    EXPECT_FALSE(item["ops"].Has("1"));

    EXPECT_EQ(Try("read_mail", Read("no such mail", false)), JNetResult::NoItem);
    // A player may not send mail, not even to their own account.
    EXPECT_NE(Try("zz_add_mail", MailTo({Session.User.Id}, Json(R"({"gold": 1})"))), JNetResult::Success);
    // An account that does not exist is refused by name, so that no mail is stored for nobody.
    EXPECT_EQ(Try("zz_add_mail", MailTo({"nobody"}, Json(R"({"gold": 1})")), true), JNetResult::NoUser);
}

} // namespace
