#include "server/ServerTest.h"

#include "rules/tables/TableSet.h"
#include "server/core/PurchaseLedger.h"
#include "server/storage/Database.h"

namespace {

class BossShop : public ServerTest {
protected:
    BossShop() { Coins(1'000'000); }

    void Coins(int amount) {
        Arrange("refill_resources", Value::Object({{"isallres", 0}, {"res_name", "bwp"}, {"resnum", amount}}));
    }
    JNetResult Buy(int pid) {
        return Try("buy_boss_point_item", Value::Object({{"uid", Session.User.Id}, {"pid", pid}}));
    }
    int64_t CoinsHeld() {
        Call("login");
        return User("bwp");
    }
    int ItemCount() { return Call("login")["equipments"].Size(); }
    // The one line of the reward popup that the last purchase showed.
    std::pair<std::string, std::string> Reward() const {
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
    for (const Case c : {Case{1707, 1, 2, -1},
                         {1704, 3, 4, -1},
                         {1705, 4, 4, -1},
                         {1702, 5, 5, -1},
                         {1701, 5, 5, 2},
                         {1722, 6, 6, -1}}) {
        const int64_t before = CoinsHeld();
        ASSERT_EQ(Buy(c.pid), JNetResult::Success) << c.pid << " " << ToText(Reply);
        const auto [key, id] = Reward();
        EXPECT_EQ(key, "equipment_g");
        ASSERT_TRUE(Reply["equipments"].Has(id)) << c.pid;
        const Value item = Reply["equipments"][id];
        EXPECT_GE(item["grade"].AsInt(), c.low) << c.pid;
        EXPECT_LE(item["grade"].AsInt(), c.high) << c.pid;
        if (c.part >= 0) EXPECT_EQ(Host.Tables()["equipment"].Row(item["eid"].AsInt()).Int("pos_num"), c.part);
        EXPECT_EQ(User("bwp"), before - Host.Tables()["shop"].Row(c.pid).Int("price")) << c.pid;
        EXPECT_EQ(Reply["purchase"]["lpced"][ToText(c.pid)].AsInt(), 1);
    }
}

TEST_F(BossShop, LimitsHoldForTheDayTheWeekAndTheMonth) {
    // The lucky chest: three a day.
    for (int n = 0; n < 3; ++n)
        ASSERT_EQ(Buy(1703), JNetResult::Success) << n;
    const int64_t held = CoinsHeld(), items = ItemCount();
    EXPECT_EQ(Buy(1703), JNetResult::AlreadyPurchased);
    EXPECT_EQ(CoinsHeld(), held);
    // The heroic chest: one a week. The legendary weapon chest: one a month, whatever its limit says.
    ASSERT_EQ(Buy(1705), JNetResult::Success);
    EXPECT_EQ(Buy(1705), JNetResult::AlreadyPurchased);
    ASSERT_EQ(Buy(1701), JNetResult::Success);
    EXPECT_EQ(Buy(1701), JNetResult::AlreadyPurchased);
    EXPECT_EQ(ItemCount(), items + 2);

    Wait(Day);
    EXPECT_EQ(Buy(1703), JNetResult::Success);
    EXPECT_EQ(Buy(1705), JNetResult::AlreadyPurchased);
    Wait(7 * Day);
    EXPECT_EQ(Buy(1705), JNetResult::Success);
    EXPECT_EQ(Buy(1701), JNetResult::AlreadyPurchased);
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
    const int pet = std::stoi(packed) / 100, pieces = std::stoi(packed) % 100;
    EXPECT_TRUE(bool(Host.Tables()["pet"].Find(pet)));
    EXPECT_GT(pieces, 0);
    EXPECT_EQ(Reply["pets"][ToText(pet)]["exp"].AsInt(), pieces) << ToText(Reply["pets"]);

    Call("login");
    const int64_t level = User("ulv"), exp = User("uexp");
    ASSERT_EQ(Buy(1710), JNetResult::Success);
    EXPECT_EQ(Reward().first, "exp");
    EXPECT_EQ(Reward().second, "50");
    EXPECT_TRUE(User("ulv") > level || User("uexp") == exp + 50);
}

TEST_F(BossShop, ARefusedPurchaseChangesNothing) {
    Coins(29'999);
    const int items = ItemCount();
    EXPECT_NE(Buy(1701), JNetResult::Success); // 30,000 coins
    // Not sold for coins, no such product, another account's request.
    EXPECT_EQ(Buy(1101), JNetResult::NoItem);
    EXPECT_EQ(Buy(9999), JNetResult::NoItem);
    EXPECT_EQ(Try("buy_boss_point_item", Value::Object({{"uid", "someone"}, {"pid", 1707}})), JNetResult::NoUser);
    EXPECT_EQ(CoinsHeld(), 29'999);
    EXPECT_EQ(ItemCount(), items);
    EXPECT_FALSE(Call("login")["purchase"]["lpced"].Has("1701"));
}

class Refund : public ServerTest {
protected:
    Value Refunds() { return Stored()["refunds"]; }
    JNetResult Report(const std::string& tid) {
        return Try("refund", Value::Object({{"pid", "2001"}, {"tid", tid}, {"receipt", "{}"}}));
    }
    // A purchase of `product` that the local store recorded at the start, having taken money for `marketId`.
    std::string Recorded(const std::string& product, const std::string& marketId) {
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
    Wait(Hour);
    EXPECT_EQ(Report(open), JNetResult::Success);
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
    const std::string forged = Recorded("1006", "lumentale_1001");
    EXPECT_EQ(Report(gems), JNetResult::Success);
    EXPECT_EQ(Report(forged), JNetResult::Success);
    const Value before = Call("login");
    const Value grant = Value::Object({{"pid", 1002}, {"price", 5900}, {"transaction_id", gems}, {"receipt", "{}"}});
    EXPECT_EQ(Try("buy_cash", grant), JNetResult::PurchaseVerifyError);
    EXPECT_EQ(Call("login")["user"], before["user"]);
    const Value refunds = Refunds();
    EXPECT_EQ(refunds.Size(), 2) << ToText(refunds);
    EXPECT_EQ(refunds[gems]["pid"].AsText(), "1002");
    EXPECT_EQ(refunds[forged]["pid"].AsText(), "1001");
}

} // namespace
