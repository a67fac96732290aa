/*
 * Tests of two ways in which the server handles purchases, and of how it carries older data over.
 * The boss shop tests buy with coins through server calls and compare each reply with the game's
 * own tables, so prices and item slots are not written out here. The refund tests write purchases
 * straight into the host's ledger, report them through the server, and then read the refunds table
 * directly. The last test turns a database back into an older form and opens it with a second
 * host. Helpers that call the server replace Reply, so a test must read what it needs from one
 * answer before it makes the next call.
 */
#include "server/ServerTest.h"

#include "base/files/Files.h"
#include "rules/tables/TableSet.h"
#include "server/core/PurchaseLedger.h"
#include "server/storage/Database.h"

#include <functional>

namespace {

class BossShop : public ServerTest {
protected:
    // A million coins covers the purchases of each test, so a refusal there comes from a limit and
    // not from the price.
    BossShop() { Coins(1'000'000); }

    // Sets the balance rather than adding to it: after the constructor's 1,000,000, Coins(29'999)
    // leaves exactly 29,999.
    void Coins(int amount) {
        Arrange("refill_resources", Value::Object({{"isallres", 0}, {"res_name", "bwp"}, {"resnum", amount}}));
    }
    // Only the result code is returned. The answer itself stays in Reply, where Reward() and the
    // tests look for it until the next call.
    JNetResult Buy(int pid) {
        return Try("buy_boss_point_item", Value::Object({{"uid", Session.User.Id}, {"pid", pid}}));
    }
    // Logs in first, so the figure is what the server has stored and not what an earlier answer
    // said. This replaces Reply, so call Reward() before it.
    int64_t CoinsHeld() {
        Call("login");
        return User("bwp");
    }
    int ItemCount() { return Call("login")["equipments"].Size(); }
    // The one line of the reward popup that the last purchase showed.
    std::pair<std::string, std::string> Reward() const {
        // A popup line is an object with one member, the reward's key and its amount or id. With
        // more members the expectation fails and the first is still returned; with none the pair
        // is two empty strings.
        const Value line = Reply["rewards"][0];
        EXPECT_EQ(line.Size(), 1) << ToText(Reply["rewards"]);
        for (const auto& [key, value] : line.Members())
            return {key, value.AsText()};
        return {};
    }
};

TEST_F(BossShop, EachChestGivesOneItemOfItsGradesAndPart) {
    struct Case {
        int pid, low, high, part; // part -1: any
    };
    // Each product appears once, which the purchase count of 1 at the end of the loop relies on.
    // Product 1704, for example, may give grade 3 or 4, while 1701 must give grade 5 and part 2.
    for (const Case c : {Case{1707, 1, 2, -1},
                         {1704, 3, 4, -1},
                         {1705, 4, 4, -1},
                         {1702, 5, 5, -1},
                         {1701, 5, 5, 2},
                         {1722, 6, 6, -1}}) {
        const int64_t before = CoinsHeld();
        ASSERT_EQ(Buy(c.pid), JNetResult::Success) << c.pid << " " << ToText(Reply);
        // For equipment the popup's value is the id of the new item, which is also its key in the
        // reply's equipments.
        const auto [key, id] = Reward();
        EXPECT_EQ(key, "equipment_g");
        ASSERT_TRUE(Reply["equipments"].Has(id)) << c.pid;
        const Value item = Reply["equipments"][id];
        EXPECT_GE(item["grade"].AsInt(), c.low) << c.pid;
        EXPECT_LE(item["grade"].AsInt(), c.high) << c.pid;
        // The item carries only its eid; the part it belongs to is looked up in the equipment
        // table.
        if (c.part >= 0) EXPECT_EQ(Host.Tables()["equipment"].Row(item["eid"].AsInt()).Int("pos_num"), c.part);
        EXPECT_EQ(User("bwp"), before - Host.Tables()["shop"].Row(c.pid).Int("price")) << c.pid;
        EXPECT_EQ(Reply["purchase"]["lpced"][ToText(c.pid)].AsInt(), 1);
    }
}

TEST_F(BossShop, LimitsHoldForTheDayTheWeekAndTheMonth) {
    // The lucky chest: three a day.
    for (int n = 0; n < 3; ++n)
        ASSERT_EQ(Buy(1703), JNetResult::Success) << n;
    // Taken after the three allowed purchases, so the refused fourth must leave the coins as they
    // are here.
    const int64_t held = CoinsHeld(), items = ItemCount();
    EXPECT_EQ(Buy(1703), JNetResult::AlreadyPurchased);
    EXPECT_EQ(CoinsHeld(), held);
    // The heroic chest: one a week. The legendary weapon chest: one a month, whatever its limit says.
    ASSERT_EQ(Buy(1705), JNetResult::Success);
    EXPECT_EQ(Buy(1705), JNetResult::AlreadyPurchased);
    ASSERT_EQ(Buy(1701), JNetResult::Success);
    EXPECT_EQ(Buy(1701), JNetResult::AlreadyPurchased);
    // Of the four attempts since the count was taken, the first of each chest succeeded and the
    // repeats were refused, hence two more items.
    EXPECT_EQ(ItemCount(), items + 2);

    // One day on, the daily limit has lapsed and the weekly one has not.
    Wait(Day);
    EXPECT_EQ(Buy(1703), JNetResult::Success);
    EXPECT_EQ(Buy(1705), JNetResult::AlreadyPurchased);
    // Eight days after the first purchases the weekly limit has lapsed too, but the monthly one
    // still holds.
    Wait(7 * Day);
    EXPECT_EQ(Buy(1705), JNetResult::Success);
    EXPECT_EQ(Buy(1701), JNetResult::AlreadyPurchased);
    // Another 31 days is at least as long as any month, so the monthly limit must have lapsed
    // whichever month the test starts in.
    Wait(31 * Day);
    EXPECT_EQ(Buy(1701), JNetResult::Success);
}

TEST_F(BossShop, TheLuckyChestTheEggAndThePotionsGiveWhatTheyShow) {
    ASSERT_EQ(Buy(1703), JNetResult::Success);
    const auto [lucky, amount] = Reward();
    EXPECT_TRUE(lucky.ends_with("_lg")) << lucky;
    EXPECT_GT(std::stoi(amount), 0);

    ASSERT_EQ(Buy(1708), JNetResult::Success);
    const auto [egg, packed] = Reward();
    EXPECT_EQ(egg, "pet_g");
    // The egg's value packs two numbers as pet × 100 + pieces: 6200105 would be 5 pieces of pet
    // 62001.
    const int pet = std::stoi(packed) / 100, pieces = std::stoi(packed) % 100;
    EXPECT_TRUE(bool(Host.Tables()["pet"].Find(pet)));
    EXPECT_GT(pieces, 0);
    // The pieces are stored as the pet's exp. Equality holds because the account had none of this
    // pet before.
    EXPECT_EQ(Reply["pets"][ToText(pet)]["exp"].AsInt(), pieces) << ToText(Reply["pets"]);

    Call("login");
    const int64_t level = User("ulv"), exp = User("uexp");
    ASSERT_EQ(Buy(1710), JNetResult::Success);
    EXPECT_EQ(Reward().first, "exp");
    EXPECT_EQ(Reward().second, "50");
    // Fifty points may complete a level, and then uexp need not read 50 more than before, so a
    // higher level is accepted as well.
    EXPECT_TRUE(User("ulv") > level || User("uexp") == exp + 50);
}

TEST_F(BossShop, ARefusedPurchaseChangesNothing) {
    // One coin less than the chest costs, to test the very edge of the price.
    Coins(29'999);
    const int items = ItemCount();
    EXPECT_NE(Buy(1701), JNetResult::Success); // 30,000 coins
    // Not sold for coins, no such product, another account's request.
    EXPECT_EQ(Buy(1101), JNetResult::NoItem);
    EXPECT_EQ(Buy(9999), JNetResult::NoItem);
    // The uid in the request differs from the account of the session that sends it.
    EXPECT_EQ(Try("buy_boss_point_item", Value::Object({{"uid", "someone"}, {"pid", 1707}})), JNetResult::NoUser);
    EXPECT_EQ(CoinsHeld(), 29'999);
    EXPECT_EQ(ItemCount(), items);
    // The counter must be absent altogether: a refusal may not leave even an entry of zero.
    EXPECT_FALSE(Call("login")["purchase"]["lpced"].Has("1701"));
}

class Refund : public ServerTest {
protected:
    // What the staff owe the player, by transaction id: the product paid for and when the game reported it.
    Value Refunds(const std::string& account = "") {
        // An empty account means the player of the session. Tests that erase or delete the account
        // pass its id explicitly.
        Server::Rows rows = Host.Db().Query("SELECT purchase, product, reported_at FROM refunds WHERE account = ?",
                                            account.empty() ? Session.User.Id : account);
        const Value owed = Value::Object();
        while (rows.Next())
            owed.Set(rows.Text(0), Value::Object({{"pid", rows.Text(1)}, {"at", rows.Int64(2)}}));
        return owed;
    }
    // The pid sent is 2001 whatever the purchase is. The tests expect other products to be owed,
    // so the server has to take the product from the recorded purchase and not from this request.
    JNetResult Report(const std::string& tid) {
        return Try("refund", Value::Object({{"pid", "2001"}, {"tid", tid}, {"receipt", "{}"}}));
    }
    // A purchase of `product` that the local store recorded at the start, having taken money for `marketId`.
    std::string Recorded(const std::string& product, const std::string& marketId) {
        // Writes to the same database that the host serves from, so the server finds the purchase
        // under the returned id.
        Server::PurchaseLedger ledger(Host.Db(), Session.User.Id);
        return ledger.Record({.Store = "local", .Product = product, .MarketId = marketId, .BoughtAt = Start}).Id;
    }
};

TEST_F(Refund, AnUngrantedPurchaseIsKeptOnceAndAGrantedOneNot) {
    Server::PurchaseLedger ledger(Host.Db(), Session.User.Id);
    const std::string open = Recorded("2001", "lumentale_2001");
    const std::string granted = Recorded("1002", "lumentale_1002");
    ledger.MarkGranted(granted);

    EXPECT_EQ(Report("nothing"), JNetResult::PurchaseVerifyError);
    EXPECT_EQ(Report(open), JNetResult::Success);
    // Time moves on between the two reports of one purchase. The time kept must still be that of
    // the first, Start, so a repeat may not overwrite the row.
    Wait(Hour);
    EXPECT_EQ(Report(open), JNetResult::Success);
    // Reporting a granted purchase succeeds as well, yet adds nothing to the refunds; the size of
    // 1 below shows it.
    EXPECT_EQ(Report(granted), JNetResult::Success);
    const Value refunds = Refunds();
    EXPECT_EQ(refunds.Size(), 1) << ToText(refunds);
    EXPECT_EQ(refunds[open]["pid"].AsText(), "2001");
    EXPECT_EQ(refunds[open]["at"].AsInt64(), Start);
}

// A purchase is either granted or paid back: once reported, no grant takes it, and it is kept under the product that
// the store took money for, whatever the record names.
TEST_F(Refund, AReportedPurchaseIsNeverGrantedAndIsOwedWhatWasPaid) {
    const std::string gems = Recorded("1002", "lumentale_1002");
    // The record names 1006 while the store took money for lumentale_1001, so 1001 is what must be
    // owed.
    const std::string forged = Recorded("1006", "lumentale_1001");
    EXPECT_EQ(Report(gems), JNetResult::Success);
    EXPECT_EQ(Report(forged), JNetResult::Success);
    const Value before = Call("login");
    const Value grant = Value::Object({{"pid", 1002}, {"price", 5900}, {"transaction_id", gems}, {"receipt", "{}"}});
    EXPECT_EQ(Try("buy_cash", grant), JNetResult::PurchaseVerifyError);
    // The whole user section is compared, so the refused grant may not change any currency or
    // counter in it.
    EXPECT_EQ(Call("login")["user"], before["user"]);
    const Value refunds = Refunds();
    EXPECT_EQ(refunds.Size(), 2) << ToText(refunds);
    EXPECT_EQ(refunds[gems]["pid"].AsText(), "1002");
    EXPECT_EQ(refunds[forged]["pid"].AsText(), "1001");
}

// What the staff owe is kept apart from the profile: removing it, or progress that replaces it, or the account's own
// deletion, leaves the purchase owed, and no grant takes it, whichever function asks.
TEST_F(Refund, WhatIsOwedOutlivesTheProfileAndNoGrantTakesIt) {
    const std::string me = Session.User.Id;
    // One purchase for each function that grants: buy_cash, buy_package and lumenpass_buy.
    const std::string gems = Recorded("1005", "lumentale_1005");
    const std::string package = Recorded("2001", "lumentale_2001"), pass = Recorded("2999", "lumentale_2999");
    for (const std::string& owed : {gems, package, pass})
        ASSERT_EQ(Report(owed), JNetResult::Success);
    // Tries to have the owed gems granted and checks that no paid gems arrived. The result is kept
    // in a variable because the login after it replaces Reply.
    const auto grants = [&] {
        const Value claim = Value::Object({{"pid", 1005}, {"price", 59000}, {"transaction_id", gems}});
        const JNetResult result = Try("buy_cash", claim);
        EXPECT_EQ(Call("login")["user"]["pcash"].Or(0).AsInt(), 0);
        return result;
    };
    const Server::Session guest = Host.Accounts().SignInAsGuest();
    Host.Call(guest.Token, "login", Value::Object());
    // These run in order on the same account, so the debt has to survive all of them in a row and
    // not just one. The operator's two cases sign in a new guest each time, as the source of the
    // progress.
    const std::pair<const char*, std::function<void()>> erasures[] = {
        {"the player removes its data", [&] { Call("remove_block_user_data", Value::Object({{"uid", me}})); }},
        {"a guest's progress replaces it",
         [&] {
             Call("transfer_guest_user_data",
                  Value::Object({{"old_uid", guest.User.Id}, {"old_session", guest.Token}, {"uid", me}}));
         }},
        {"an operator copies another's progress over it",
         [&] {
             const Server::Session other = Host.Accounts().SignInAsGuest();
             Host.Call(other.Token, "login", Value::Object());
             Arrange("transfer_user_data", Value::Object({{"old_uid", other.User.Id}, {"uid", me}}));
         }},
        {"an operator moves another's progress onto it",
         [&] {
             const Server::Session other = Host.Accounts().SignInAsGuest();
             Host.Call(other.Token, "login", Value::Object());
             Arrange("transfer_user_data", Value::Object({{"old_uid", other.User.Id}, {"uid", me}, {"to_dev", 1}}));
         }},
    };
    for (const auto& [erasure, erase] : erasures) {
        SCOPED_TRACE(erasure);
        erase();
        Call("login");
        EXPECT_EQ(grants(), JNetResult::PurchaseVerifyError);
        EXPECT_EQ(Refunds(me)[gems]["pid"], "1005");
        // The debt may not find its way back into the profile, where the next erasure would take
        // it along.
        EXPECT_FALSE(Stored(me).Has("refunds"));
    }
    // Every function that grants a store purchase refuses an owed one.
    EXPECT_EQ(Try("buy_package", Value::Object({{"pid", 2001}, {"transaction_id", package}})),
              JNetResult::PurchaseVerifyError);
    // The season is read from the server, so that the refusal below is not owed to a wrong season.
    const Value season = Call("login")["lumen_data"]["ss"];
    EXPECT_EQ(Try("lumenpass_buy", Value::Object({{"pid", 2999}, {"season", season}, {"transaction_id", pass}})),
              JNetResult::PurchaseVerifyError);
    // Deleting the account must leave the row in place, though it names an account that is gone.
    Host.Accounts().Delete(me);
    EXPECT_EQ(Refunds(me)[gems]["pid"], "1005");
}

// A database of an older server kept what the staff owe in each profile's section "refunds", and the coupons redeemed
// in its section "coupons"; its first opening moves them to their tables, and a damaged profile beside them stops
// nothing.
TEST(OlderDatabase, MovesWhatTheProfilesKeptForTheAccountToItsTables) {
    const std::string folder = Files::MakeTemporaryFolder();
    Server::Options options = LocalOptions::InMemory().Server;
    // The database is a file because two hosts open it one after the other, and memory would not
    // outlast the first.
    options.DatabasePath = Files::Join(folder, "server.db");
    Server::Session player;
    std::string tid;
    {
        // The block ends this host before the next one opens the file.
        Server::Host older(options);
        player = older.Accounts().SignInAsGuest();
        older.Call(player.Token, "login", Value::Object());
        tid = Server::PurchaseLedger(older.Db(), player.User.Id)
                  .Record({.Store = "local", .Product = "1005", .MarketId = "lumentale_1005"})
                  .Id;
        // Reading inside a lambda ends the query before the profile is updated below. Without a
        // row the state would be an empty object.
        const Value state = [&] {
            Server::Rows row = older.Db().Query("SELECT state FROM profiles WHERE account = ?", player.User.Id);
            return row.Next() ? row.Record(0) : Value::Object();
        }();
        // The time 77 is easy to recognise: finding it in the table afterwards proves that the old
        // entry was moved and not made anew.
        state.Set("refunds", Value::Object({{tid, Value::Object({{"pid", "1005"}, {"at", 77}})}}));
        state.Set("coupons", Value::Parse(R"({"codes": ["SNOW-GOLD"], "groups": ["winter"]})"));
        older.Db().Execute("INSERT INTO service (name, record) VALUES ('coupons', ?)",
                           Value::Parse(R"({"SNOW-GOLD": {"group": "winter", "limit": 0, "used": 1,
                                                          "exat": 9000000000000, "rewards": {"gold": 1}},
                                            "SNOW-MORE": {"group": "winter", "limit": 0, "used": 0,
                                                          "exat": 9000000000000, "rewards": {"gold": 1}}})")
                               .ToJson());
        older.Db().Execute("UPDATE profiles SET state = ? WHERE account = ?", state.ToJson(), player.User.Id);
        older.Db().Execute("INSERT INTO accounts (id, is_guest, created_at) VALUES ('damaged', 1, 0)");
        // The state is JSON cut off in the middle, so it cannot be parsed when the profiles are
        // gone through.
        older.Db().Execute("INSERT INTO profiles (account, state) VALUES ('damaged', '{\"refunds\": {')");
        // The schema as it stood before the table of refunds, its fifth step.
        older.Db().Execute("DROP TABLE refunds");
        older.Db().Execute("DROP INDEX nodes_by_parent");
        older.Db().Execute("DROP TABLE redemptions");
        // Version 4 makes the next opening run the steps from the fifth on, which is why the
        // tables and the index above are dropped first.
        older.Db().SetVersion(4);
    }
    // Opening the file is what moves the data; the test calls nothing else for it.
    Server::Host host(options);
    const Value grant = Value::Object({{"pid", 1005}, {"price", 59000}, {"transaction_id", tid}});
    EXPECT_EQ(host.Call(player.Token, "buy_cash", grant)["fc_result"], int(JNetResult::PurchaseVerifyError));
    Server::Rows owed = host.Db().Query("SELECT account, product, reported_at FROM refunds WHERE purchase = ?", tid);
    ASSERT_TRUE(owed.Next());
    EXPECT_EQ(owed.Text(0), player.User.Id);
    EXPECT_EQ(owed.Text(1), "1005");
    EXPECT_EQ(owed.Int64(2), 77);
    Server::Rows state = host.Db().Query("SELECT state FROM profiles WHERE account = ?", player.User.Id);
    ASSERT_TRUE(state.Next());
    EXPECT_FALSE(state.Record(0).Has("refunds"));
    EXPECT_FALSE(state.Record(0).Has("coupons"));
    // SNOW-GOLD is among the profile's redeemed codes. SNOW-MORE is not, but it belongs to the
    // group winter, which the profile lists, so both the codes and the groups must have been
    // moved.
    for (const char* code : {"SNOW-GOLD", "SNOW-MORE"})
        EXPECT_NE(host.Call(player.Token, "use_coupon", Value::Object({{"coupon_id", code}}))["fc_result"],
                  int(JNetResult::Success))
            << code;
    // The rest of the profile has to come through: only the two moved sections are gone.
    EXPECT_GT(state.Record(0)["user"]["nick"].AsText().size(), 0u);
    Files::Remove(folder);
}

} // namespace
