/*
 * Exercises the console functions that staff use on the game server: coupons, mail, versions,
 * boards, grants and account transfers. A test builds a request, sends it either as the current
 * player or, with a third argument of true, as an operator, and then checks the result code and
 * what a later login or lookup shows. The tests share Session, which decides whose account a call
 * acts for, and Reply, which holds the latest answer, so a check on Reply has to come before the
 * next call. Tests with several accounts swap Session and keep copies of the ones that they return
 * to.
 */
#include "server/ServerTest.h"

#include "server/core/PurchaseLedger.h"

#include <algorithm>
#include <functional>

namespace {

// Adds to the server fixture the request builders and the account switching that the tests share.
// The builders give valid requests by default, so a test of a refusal changes one value and leaves
// the rest acceptable.
class Operator : public ServerTest {
protected:
    // Counted from the fixture's starting instant. The coupon test waits 11 days to pass it, so a
    // change here has to stay below that wait.
    static constexpr int64_t Expiry = Start + 10 * Day;

    // One batch of coupons granting gold; "codes" is the list of given codes, or empty for drawn ones.
    static Value Coupons(const std::string& group, const std::vector<std::string>& codes, bool forAll, int limit,
                         int count = 1, int gold = 500) {
        // The two flags choose one of three kinds of batch. Codes given with forAll set
        // use_for_all alone; codes given without it set use_ids alone; no codes and no forAll
        // leave both at 0, and the server draws as many codes as count says. Gold is the one
        // reward that is not zero, so a gold of 0 makes a batch that grants nothing.
        const Value request = Value::Object({{"expired_at", Expiry},
                                             {"group", group},
                                             {"limit", limit},
                                             {"count", count},
                                             {"cash", 0},
                                             {"gold", gold},
                                             {"ss", 0},
                                             {"st", 0},
                                             {"ms_1", 0},
                                             {"ms_2", 0},
                                             {"ms_3", 0},
                                             {"ms_4", 0},
                                             {"ms_5", 0},
                                             {"mps", 0},
                                             {"use_ids", int(!forAll && !codes.empty())},
                                             {"use_for_all", int(forAll)},
                                             {"coupon_ids", Value::Array()}});
        // The const on request fixes the variable and not the contents of the value, so the list
        // inside it can still grow here.
        for (const std::string& code : codes)
            request["coupon_ids"].Push(code);
        return request;
    }

    // Returns the code alone and does not fail the test on a refusal. The rest of the answer, such
    // as the gold added, stays in Reply until the next call.
    JNetResult Redeem(const std::string& code) { return Try("use_coupon", Value::Object({{"coupon_id", code}})); }

    // Plays the rest as another guest, who has logged in.
    void SwitchPlayer() {
        // Overwrites the session of the player so far. A test that needs that player again has to
        // copy Session before this call.
        Session = Host.Accounts().SignInAsGuest();
        Call("login");
    }

    // A store purchase of the current player's that the game closed without a grant, which the staff now owe.
    std::string Owe(const std::string& pid) {
        // The purchase is written straight into the ledger of the current account, without going
        // through the store. The refund call then names it by the id that the ledger gave, and
        // that is what puts it among the debts that Owed reads.
        Server::PurchaseLedger ledger(Host.Db(), Session.User.Id);
        const std::string tid =
            ledger.Record({.Store = "local", .Product = pid, .MarketId = "lumentale_" + pid, .BoughtAt = Start}).Id;
        Call("refund", Value::Object({{"tid", tid}}));
        return tid;
    }
    std::vector<std::string> Owed(const std::string& account) {
        std::vector<std::string> tids;
        // Reads the table itself, because the question is which account a debt is filed under. The
        // fixed order lets the result be compared with a sorted list.
        Server::Rows rows =
            Host.Db().Query("SELECT purchase FROM refunds WHERE account = ? ORDER BY purchase", account);
        while (rows.Next())
            tids.push_back(rows.Text(0));
        return tids;
    }

    static Value Versions(const std::string& latest, const std::string& lowest, const std::string& link) {
        const Value request = Value::Object();
        // The loop variable is a std::string and not a const char*, because a literal can be
        // joined with the former by + but not with the latter.
        for (const std::string store : {"aos", "aoso", "ios"})
            request.Set("app_ver_" + store, latest).Set("app_ver_min_" + store, lowest);
        for (const std::string store : {"aos", "aoso", "ios"})
            request.Set("download_url_" + store, link);
        // Set returns the value, so a caller can chain another Set onto the result to replace one
        // field, as the case with a system_ver of -1 does.
        return request.Set("system_ver", 3);
    }
};

// Every function of the console refuses a player, says why, and leaves everything as it was.
TEST_F(Operator, FunctionsRefuseAPlayerAndChangeNothing) {
    Call("login");
    // A clone, so that the state from before the calls stands apart from Reply while the refused
    // calls replace it.
    const Value before = Reply["user"].Clone();
    // Reading functions are listed beside the writing ones, since a player may not even look. A
    // new console function belongs in this list too.
    const std::pair<const char*, Value> calls[] = {
        {"get_notice", Json("{}")},
        {"get_ver", Json("{}")},
        {"zz_add_notice", Json(R"({"start_at": 1, "end_at": 2, "cont_ko": "점검"})")},
        {"zz_update_ver", Versions("9.0", "9.0", "https://example.com")},
        {"zz_add_coupon", Coupons("spring", {"FREE-GOLD"}, true, 0)},
        {"get_user_info", Value::Object({{"uid", Session.User.Id}})},
        {"zz_add_mail", Json(R"({"is_trigger": 1, "expired_at": 1818161200000, "key": "all_gold", "gold": 9})")},
        {"redis_get_user_info", Value::Object({{"uid", Session.User.Id}})},
        {"redis_del_infinite_rank", Json(R"({"uid": "rival-0", "is_arcade": 0, "last_season": 0})")},
        {"redis_del_dimension_rank", Json(R"({"uid": "rival-0", "last_season": 0})")},
        {"redis_del_world_boss_rank", Json(R"({"uid": "rival-0", "last_season": 0})")},
        {"redis_test", Json("{}")},
        {"transfer_user_data", Value::Object({{"old_uid", Session.User.Id}, {"uid", "x"}, {"to_dev", 1}})},
        {"zz_add_equipment",
         Value::Object({{"uid", Session.User.Id}, {"equipment", Json(R"({"eid": 40101, "grade": 1})")}})},
        {"zz_add_costume", Value::Object({{"uid", Session.User.Id}, {"cids", 80101}, {"lv", 1}})},
        {"zz_set_subscribing", Value::Object({{"uid", Session.User.Id}})},
    };
    for (const auto& [name, request] : calls) {
        EXPECT_EQ(Try(name, request), JNetResult::UnknownError) << name;
        // An operator who is refused does get a reason, as the test of the grants checks.
        EXPECT_FALSE(Reply.Has("reason")) << name << ": a player hears the code alone";
    }
    EXPECT_EQ(Call("console_access")["operator"], 0);

    // The same code pays when an operator issues it, so this answer shows that the refused batch
    // was not stored.
    EXPECT_EQ(Redeem("FREE-GOLD"), JNetResult::NoCoupon);
    Call("login");
    EXPECT_EQ(Reply["user"], before);
    EXPECT_TRUE(Reply["tmails"].IsEmpty());
    EXPECT_TRUE(Reply["notice"].IsEmpty());
    EXPECT_EQ(Reply["ver"]["app_ver_aos"], Call("get_ver", "{}", true)["ver"]["app_ver_aos"]);
    EXPECT_EQ(Call("redis_test", "{}", true)["hardcore"], 150);
    EXPECT_EQ(Call("console_access", "{}", true)["operator"], 1);
}

TEST_F(Operator, ACodeForEverybodyPaysEachPlayerOnceAndOneCodeOfAGroup) {
    // The limit of 7 is given on purpose: a code for everybody ignores it, and the lookup at the
    // end shows a dash in place of a limit.
    Arrange("zz_add_coupon", Coupons("spring", {"Free-Gold"}, true, 7));
    Arrange("zz_add_coupon", Coupons("spring", {"MORE-GOLD"}, true, 0));
    Call("login");
    const int64_t gold = User("gold");

    // Codes are told apart without regard to case.
    EXPECT_EQ(Redeem("free-gold"), JNetResult::Success);
    EXPECT_EQ(Reply["added"]["gold"], 500);
    EXPECT_EQ(User("gold"), gold + 500);
    EXPECT_EQ(Redeem("FREE-GOLD"), JNetResult::UsedCoupon);
    // The group is what blocks this one: the player has never used MORE-GOLD, but both batches are
    // in the group spring.
    EXPECT_EQ(Redeem("MORE-GOLD"), JNetResult::SameGroupCouponUsed);
    EXPECT_EQ(Redeem("NO-SUCH-CODE"), JNetResult::NoCoupon);
    // A code with a space in it gets the same answer as a well-formed code that nobody issued.
    EXPECT_EQ(Redeem("a b"), JNetResult::NoCoupon);
    Call("login");
    EXPECT_EQ(User("gold"), gold + 500);

    SwitchPlayer();
    EXPECT_EQ(Redeem("FREE-GOLD"), JNetResult::Success);
    // One day past Expiry. The player is then switched again, because one who had already redeemed
    // the code could be refused for that instead of for its age.
    Wait(11 * Day);
    SwitchPlayer();
    EXPECT_EQ(Redeem("FREE-GOLD"), JNetResult::ExpiredCoupon);

    // The lookup names each code of the group with its redemptions.
    const Value lines = Call("get_user_info", R"({"uid": "spring"})", true)["ret"];
    ASSERT_EQ(lines.Size(), 2);
    // The first 24 characters are the code (9), the group (6), two separators of 3 and the count
    // (3). The 2 counts the first two players; the repeated, the refused and the expired attempts
    // add nothing. The code was issued as Free-Gold and is listed in capitals.
    EXPECT_EQ(lines[0].AsText().substr(0, 24), "FREE-GOLD / spring / 2/-");
}

TEST_F(Operator, ACodeWithALimitServesThatManyPlayers) {
    // No codes are given, so three are drawn, and the limit of 1 applies to each code by itself
    // and not to the batch.
    const Value issued = Call("zz_add_coupon", Coupons("launch", {}, false, 1, 3), true)["coupon_ids"];
    ASSERT_EQ(issued.Size(), 3);
    EXPECT_NE(issued[0], issued[1]);
    EXPECT_EQ(issued[0].AsText().size(), 12u);
    const std::string code = issued[0].AsText();

    EXPECT_EQ(Redeem(code), JNetResult::Success);
    const std::string first = Session.User.Id;
    SwitchPlayer();
    EXPECT_EQ(Redeem(code), JNetResult::LimitedCoupon);
    // The refusal just before did not use up this player's one code of the group, so another code
    // of the same batch still pays.
    EXPECT_EQ(Redeem(issued[1].AsText()), JNetResult::Success);

    const Value lines = Call("get_user_info", Value::Object({{"uid", code}}), true)["ret"];
    // One line for the code, then one indented line for each account that redeemed it. The refused
    // second player is not among them.
    ASSERT_EQ(lines.Size(), 2);
    EXPECT_EQ(lines[1], "  " + first);
    EXPECT_EQ(Call("get_user_info", Value::Object({{"uid", Session.User.Id}}), true)["ret"].Size(), 1);
}

// The account keeps what it redeemed where its progress cannot take it away: a removal of the progress, or the progress
// of a guest or of another account put in its place, leaves its codes and groups redeemed, and the progress that
// comes in brings the codes that it was paid by.
TEST_F(Operator, ACodeIsRedeemedOnceWhateverBecomesOfTheProgress) {
    // A limit of 5 leaves room after one redemption, so the refusals below come from what the
    // account has redeemed and not from a code that ran out.
    const Value issued = Call("zz_add_coupon", Coupons("summer", {}, false, 5, 2), true)["coupon_ids"];
    Arrange("zz_add_coupon", Coupons("winter", {"SNOW-GOLD"}, true, 0));
    const std::string code = issued[0].AsText(), other = issued[1].AsText();
    ASSERT_EQ(Redeem(code), JNetResult::Success);
    const std::string me = Session.User.Id;
    // Kept because two of the replacements switch to another player and have to come back to this
    // one.
    const Server::Session mine = Session;
    // Each entry has to end with Session back on this account, since the loop redeems for whoever
    // is current.
    const std::pair<const char*, std::function<void()>> replacements[] = {
        {"the player removes its data", [&] { Call("remove_block_user_data", Value::Object({{"uid", me}})); }},
        {"a guest's progress replaces it",
         [&] {
             SwitchPlayer();
             // The exchange does two things at once: it hands out the guest's session, whose id
             // and token the transfer needs, and makes this account the current one again, as the
             // receiver that sends the request.
             const Server::Session guest = std::exchange(Session, mine);
             Call("transfer_guest_user_data",
                  Value::Object({{"old_uid", guest.User.Id}, {"old_session", guest.Token}, {"uid", me}}));
         }},
        {"an operator copies another's progress over it",
         [&] {
             SwitchPlayer();
             const std::string from = std::exchange(Session, mine).User.Id;
             Arrange("transfer_user_data", Value::Object({{"old_uid", from}, {"uid", me}}));
         }},
    };
    // The replacements run one after another on the same account, so the redemption has to survive
    // all of them in a row and not just one.
    for (const auto& [replacement, replace] : replacements) {
        SCOPED_TRACE(replacement);
        replace();
        Call("login");
        EXPECT_EQ(Redeem(code), JNetResult::UsedCoupon);
        // The second code was never used. Its refusal shows that the group is remembered along
        // with the code.
        EXPECT_EQ(Redeem(other), JNetResult::SameGroupCouponUsed);
    }
    const Value lines = Call("get_user_info", Value::Object({{"uid", code}}), true)["ret"];
    // The 15 characters after the code are " / summer / 1/5": one redemption out of five, even
    // after three replacements and the repeated attempts.
    EXPECT_EQ(lines[0].AsText().substr(code.size(), 15), " / summer / 1/5") << ToText(lines);
    EXPECT_EQ(lines.Size(), 2) << ToText(lines);
    EXPECT_EQ(Call("get_user_info", Value::Object({{"uid", me}}), true)["ret"].Size(), 1);

    // A guest that redeemed a code brings it along: the progress that it paid cannot be paid again.
    SwitchPlayer();
    // This account has not used the winter code itself, so the refusal at the end can only come
    // from what the guest brought along.
    ASSERT_EQ(Redeem("SNOW-GOLD"), JNetResult::Success);
    const Server::Session guest = std::exchange(Session, mine);
    Call("transfer_guest_user_data",
         Value::Object({{"old_uid", guest.User.Id}, {"old_session", guest.Token}, {"uid", me}}));
    EXPECT_EQ(Redeem("SNOW-GOLD"), JNetResult::UsedCoupon);
}

// A refused batch stores none of its codes.
TEST_F(Operator, ABatchThatCannotBeIssuedWhollyIsRefused) {
    // Issued in another group than the batches below, so the clash shows that a code has to be
    // unique across groups.
    Arrange("zz_add_coupon", Coupons("spring", {"TAKEN"}, true, 0));
    // Each case spoils one thing: a code already issued, a code repeated within the batch, a code
    // with a space, the group name, a reward of nothing, a reward of one above a million, a count
    // of zero with no codes given, and an expiry that is not later than the present moment.
    const std::pair<Value, JNetResult> cases[] = {
        {Coupons("summer", {"NEW-ONE", "TAKEN"}, false, 1), JNetResult::DuplicatedCoupon},
        {Coupons("summer", {"NEW-ONE", "NEW-ONE"}, false, 1), JNetResult::DuplicatedCoupon},
        {Coupons("summer", {"NEW-ONE", "BAD CODE"}, false, 1), JNetResult::NoCoupon},
        {Coupons("sum", {"NEW-ONE"}, false, 1), JNetResult::UnknownError},
        {Coupons("summer", {"NEW-ONE"}, false, 1, 1, 0), JNetResult::UnknownError},
        {Coupons("summer", {"NEW-ONE"}, false, 1, 1, 1'000'001), JNetResult::UnknownError},
        {Coupons("summer", {}, false, 1, 0), JNetResult::UnknownError},
        {Coupons("summer", {"NEW-ONE"}, false, 1).Set("expired_at", Start), JNetResult::UnknownError},
    };
    for (const auto& [request, code] : cases)
        EXPECT_EQ(Try("zz_add_coupon", request, true), code) << ToText(request);
    // NEW-ONE comes first in the batches with two codes, so storing codes one by one until the bad
    // one turned up would have left it redeemable.
    EXPECT_EQ(Redeem("NEW-ONE"), JNetResult::NoCoupon);
}

TEST_F(Operator, AnOperatorsMailKeepsToTheCapsAndNamesAKnownPet) {
    // The reward is a piece of JSON text put in as it stands, so one helper can make mail with one
    // reward or several. The doubled braces come out of Format as single ones and enclose the
    // object.
    const auto mail = [&](const char* reward) {
        return Json(Format(R"({{"is_trigger": 0, "expired_at": {0}, "contents_en": "Gift", "uids": ["{1}"], {2}}})",
                           Expiry, Session.User.Id, reward));
    };
    EXPECT_EQ(Try("zz_add_mail", mail(R"("gold": 1000001)"), true), JNetResult::UnknownError);
    EXPECT_EQ(Try("zz_add_mail", mail(R"("echange": 2)"), true), JNetResult::UnknownError);
    EXPECT_EQ(Try("zz_add_mail", mail(R"("pet": 9999905)"), true), JNetResult::UnknownError);
    // Differs from the pet accepted below in its last digit alone, so resembling a known pet is
    // not enough.
    EXPECT_EQ(Try("zz_add_mail", mail(R"("pet": 6100100)"), true), JNetResult::UnknownError);
    EXPECT_TRUE(Call("login")["mails"].IsEmpty());
    // Exactly a million gold passes where one more was refused above, which fixes the cap as
    // inclusive.
    Arrange("zz_add_mail", mail(R"("gold": 1000000, "pet": 6100105)"));
    EXPECT_EQ(Call("login")["mails"].Size(), 1);
}

TEST_F(Operator, VersionsReachEveryLoginUnlessTheyLockTheGameOut) {
    // Versions travel as text: read as a number, 1.10 would turn into 1.1.
    Arrange("zz_update_ver", Versions("1.10", "1.0", "https://example.com/game"));
    Call("login");
    EXPECT_EQ(Reply["ver"]["app_ver_ios"], "1.10");
    EXPECT_EQ(Reply["ver"]["download_url_aoso"], "https://example.com/game");
    EXPECT_EQ(Reply["ver"]["system_ver"], 3);

    // The first case is the lockout: with a latest version of 1.0 and a lowest of 1.2, even an
    // up-to-date game would be too old to play. The others are a part that is not a number, an
    // empty version, a link that is not a web address, a link with a space, and a negative
    // system_ver.
    const Value refused[] = {Versions("1.0", "1.2", "https://example.com"),
                             Versions("1.x", "1.0", "https://a.b"),
                             Versions("", "1.0", "https://a.b"),
                             Versions("1.0", "1.0", "javascript:alert(1)"),
                             Versions("1.0", "1.0", "https://a.b/two words"),
                             Versions("1.0", "1.0", "https://a.b").Set("system_ver", -1)};
    for (const Value& request : refused)
        EXPECT_EQ(Try("zz_update_ver", request, true), JNetResult::UnknownError) << ToText(request);
    // The version from the start of the test is still in force, so no refused request replaced it
    // even in part.
    EXPECT_EQ(Call("get_ver", "{}", true)["ver"]["app_ver_ios"], "1.10");
}

TEST_F(Operator, ARemovedEntryLeavesTheBoardAndALookupWritesTheRecordAsTheBoardsDo) {
    // A range from 0 to 0 asks for the top place alone. The ranking list begins with that entry's
    // id.
    const Value first = Call("infinite_ranking", R"({"is_arcade": 0, "min": 0, "max": 0, "include_top": 0})");
    const std::string rival = first["ranking"][0].AsText();
    Arrange("redis_del_infinite_rank", Value::Object({{"uid", rival}, {"is_arcade", 0}, {"last_season", 0}}));
    const Value after = Call("infinite_ranking", R"({"is_arcade": 0, "min": 0, "max": 0, "include_top": 0})");
    EXPECT_NE(after["ranking"][0], rival);
    // The entry is already gone, so removing it again finds nobody instead of succeeding quietly.
    EXPECT_EQ(Try("redis_del_infinite_rank", Value::Object({{"uid", rival}, {"is_arcade", 0}}), true),
              JNetResult::NoUser);
    EXPECT_EQ(Try("redis_del_dimension_rank", R"({"uid": "nobody"})", true), JNetResult::NoUser);

    Call("login");
    // The expected text is put together from the login's own level and nickname, so it holds
    // whatever name the guest was given.
    const std::string record = Format("{0}|{1}", User("ulv"), ToText(Reply["user"]["nick"]));
    EXPECT_EQ(Call("redis_get_user_info", Value::Object({{"uid", Session.User.Id}}), true)["info"], record);
    EXPECT_EQ(Call("redis_get_user_dimension_info", Value::Object({{"uid", Session.User.Id}}), true)["info"],
              record + "|0");
}

TEST_F(Operator, GrantsReachTheNamedPlayer) {
    const std::string uid = Session.User.Id;
    const Value item = Json(R"({"eid": 40101, "grade": 3, "lv": 5, "mv": 120, "owner": 0,
                                "ops": {"52061": 100, "50001": 90}, "ops_m": {}})");
    // The id in the answer is the key under which the item appears in the player's equipment at
    // login.
    const std::string id =
        Call("zz_add_equipment", Value::Object({{"uid", uid}, {"equipment", item}}), true)["_id"].AsText();
    Arrange("zz_add_costume", Value::Object({{"uid", uid}, {"cids", 80101}, {"lv", 2}}));
    Arrange("zz_set_subscribing", Value::Object({{"uid", uid}}));
    EXPECT_EQ(Try("zz_add_costume", Value::Object({{"uid", uid}, {"cids", 80101}, {"lv", 9}}), true),
              JNetResult::UnknownError);
    EXPECT_EQ(Try("zz_add_equipment", Value::Object({{"uid", "nobody"}, {"equipment", item}}), true),
              JNetResult::NoUser);
    // Belongs to the call just above and has to be read before another call replaces Reply.
    EXPECT_EQ(Reply["reason"], "no such account");

    Call("login");
    EXPECT_EQ(Reply["equipments"][id]["lv"], 5);
    EXPECT_EQ(Reply["equipments"][id]["ops"]["50001"], 90);
    // Still 2: the refused grant at level 9 did not raise the costume.
    EXPECT_EQ(Reply["costumes"]["80101"]["lv"], 2);
    EXPECT_EQ(Reply["purchase"]["sub_end_at_p"], Start + 30 * Day);
}

// A copy gives the items new ids and dresses the hero in the copies; a move leaves the old account empty.
TEST_F(Operator, ATransferCopiesOrMovesTheWholeAccount) {
    const std::string old = Session.User.Id;
    const Value item = Json(R"({"eid": 40101, "grade": 1, "lv": 1, "mv": 100, "ops": {"52061": 100}})");
    const std::string id =
        Call("zz_add_equipment", Value::Object({{"uid", old}, {"equipment", item}}), true)["_id"].AsText();
    Call("login");
    // Worked out before the mail is read. Both transfers below have to bring this sum, which shows
    // that they take the account as it is now, with the reward from the mail in it.
    const int64_t gold = User("gold") + 777;
    Arrange("zz_add_mail", Value::Object({{"is_trigger", 0},
                                          {"expired_at", Expiry},
                                          {"uids", Value::Array({old})},
                                          {"contents_en", "Gold"},
                                          {"gold", 777}}));
    const std::string mail = Call("login")["mails"].Keys().front();
    Call("read_mail", Value::Object({{"is_trigger", 0}, {"has_reward", 1}, {"mail_id", mail}, {"mail_key", ""}}));

    SwitchPlayer();
    const std::string copy = Session.User.Id;
    // A to_dev of 0 copies and leaves the old account as it was, which the move further down
    // relies on; a to_dev of 1 moves.
    Arrange("transfer_user_data", Value::Object({{"old_uid", old}, {"uid", copy}, {"to_dev", 0}}));
    Call("login");
    EXPECT_EQ(User("gold"), gold);
    ASSERT_EQ(Reply["equipments"].Size(), Call("login")["equipments"].Size());
    EXPECT_FALSE(Reply["equipments"].Has(id));

    SwitchPlayer();
    Arrange("transfer_user_data", Value::Object({{"old_uid", old}, {"uid", Session.User.Id}, {"to_dev", 1}}));
    Call("login");
    EXPECT_EQ(User("gold"), gold);
    // A move can keep the item's id, since the old account no longer holds it. A copy cannot, as
    // both accounts would then have an item with the same id.
    EXPECT_TRUE(Reply["equipments"].Has(id));
    // The old account has nothing left to give after the move, so it is answered like one that
    // does not exist.
    EXPECT_EQ(Try("transfer_user_data", Value::Object({{"old_uid", old}, {"uid", copy}, {"to_dev", 1}}), true),
              JNetResult::NoUser);
    EXPECT_EQ(Try("transfer_user_data", Value::Object({{"old_uid", copy}, {"uid", copy}}), true),
              JNetResult::UnknownError);
}

// What the staff owe for store purchases stays owed to the account that paid: a copy neither takes the receiving
// account's debts away nor lists the old account's twice, and a move adds the old account's to the receiver's, with
// the purchases themselves, so that neither account is granted one that the staff owe.
TEST_F(Operator, ATransferLeavesWhatTheStaffOweWithWhomTheyOweIt) {
    // Needed at the end, when the emptied account itself tries to claim its old purchase.
    const Server::Session oldSession = Session;
    const std::string old = Session.User.Id, oldOwed = Owe("1001");
    SwitchPlayer();
    const std::string copy = Session.User.Id, copyOwed = Owe("1002");
    Arrange("transfer_user_data", Value::Object({{"old_uid", old}, {"uid", copy}, {"to_dev", 0}}));
    // The receiver still has its own debt and did not gain the old account's, which stays where
    // the next line finds it.
    EXPECT_EQ(Owed(copy), std::vector{copyOwed});
    EXPECT_EQ(Owed(old), std::vector{oldOwed});

    SwitchPlayer();
    const std::string moved = Session.User.Id, movedOwed = Owe("1003");
    Arrange("transfer_user_data", Value::Object({{"old_uid", old}, {"uid", moved}, {"to_dev", 1}}));
    std::vector<std::string> both = {oldOwed, movedOwed};
    // Purchase ids need not sort in the order in which they were made, while Owed returns them
    // sorted.
    std::ranges::sort(both);
    EXPECT_EQ(Owed(moved), both);

    // Names the old account's purchase by its real product and id. The same request is tried from
    // both sides of the move, so that a debt to be settled by the staff cannot also be granted by
    // the game.
    const Value grant = Value::Object({{"pid", 1001}, {"transaction_id", oldOwed}, {"receipt", "{}"}});
    EXPECT_EQ(Try("buy_cash", grant), JNetResult::PurchaseVerifyError) << "owed to the receiver";
    Session = oldSession;
    Call("login");
    EXPECT_EQ(Try("buy_cash", grant), JNetResult::PurchaseVerifyError) << "left with the emptied account";
}

} // namespace
