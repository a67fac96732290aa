#include "server/ServerTest.h"

#include "base/files/Files.h"
#include "base/text/Strings.h"

#include "rules/items/ShopIds.h"
#include "server/core/PurchaseLedger.h"

#include <algorithm>
#include <filesystem>

namespace {

class Shop : public ServerTest {
protected:
    explicit Shop(Server::Options options = LocalOptions::InMemory().Server) : ServerTest(std::move(options)) {}

    // A purchase that the local store has recorded for the player, as its receipt reaches the server. The store took
    // money for the product `paidFor`, which is the product itself unless the record was forged.
    std::string Bought(const std::string& product, const std::string& paidFor = "", int64_t at = Start) {
        const std::string paid = paidFor.empty() ? product : paidFor;
        const std::string marketId = Host.Tables()[ShopIds::TableOf(std::stoi(paid))].Row(paid)["market_pid"];
        Server::PurchaseLedger ledger(Host.Db(), Session.User.Id);
        return ledger.Record({.Store = "local", .Product = product, .MarketId = marketId, .BoughtAt = at}).Id;
    }

    Value Grant(std::string_view function, int pid, const std::string& transaction, Value more = Value::Object()) {
        more.Set("pid", pid).Set("price", 999999).Set("transaction_id", transaction).Set("receipt", "{}");
        Try(function, more);
        return Reply;
    }

    void Gems(int amount) {
        Arrange("refill_resources", Value::Object({{"isallres", 0}, {"res_name", "cash"}, {"resnum", amount}}));
    }
    int64_t Gems() {
        Call("login");
        return User("fcash") + User("pcash");
    }

    static Value Item(int eid, int grade) { return Value::Object({{"eid", eid}, {"grade", grade}, {"lv", 0}}); }
    static Value Items(int count, int eid, int grade) {
        const Value items = Value::Array();
        for (int n = 0; n < count; ++n)
            items.Push(Item(eid, grade));
        return items;
    }
    // The pieces that the game chooses for the apprentice's bundle 2001 and sends with its grant.
    static Value ApprenticeChoice() {
        return Value::Object(
            {{"equipments", Value::Array({Item(40101, 3), Item(40102, 3), Item(40103, 4), Item(40104, 3)})}});
    }

    // A grant of a product through its function, with what the game sends beside the purchase.
    struct GrantCase {
        const char* Function;
        int Pid;
        Value More;
    };
};

TEST_F(Shop, GemsAreGrantedOnceForAPurchaseOfThatProduct) {
    const std::string id = Bought("1002");
    EXPECT_EQ(JNetResult(Grant("buy_cash", 1003, id)["fc_result"].AsInt()), JNetResult::PurchaseVerifyError);
    EXPECT_EQ(JNetResult(Grant("buy_cash", 1002, "nothing")["fc_result"].AsInt()), JNetResult::PurchaseVerifyError);
    const int64_t before = Call("login")["user"]["pcash"].AsInt64();
    Grant("buy_cash", 1002, id);
    EXPECT_EQ(User("pcash"), before + 420);
    EXPECT_EQ(Reply["purchase"]["lpced"]["1002"].AsInt(), 1);
}

// A purchase recorded under a dearer product than the one that the store took money for grants nothing, at any grant.
TEST_F(Shop, APurchaseGrantsOnlyTheProductThatTheStoreWasPaidFor) {
    const GrantCase cases[] = {{"buy_cash", 1006, Value::Object()},
                               {"buy_package", 2004, Value::Object()},
                               {"buy_package", 2001, ApprenticeChoice()},
                               {"buy_subscribe", 2102, Value::Object()}};
    const Value before = Call("login");
    for (const auto& [function, pid, more] : cases) {
        const std::string forged = Bought(ToText(pid), "1001");
        EXPECT_EQ(JNetResult(Grant(function, pid, forged, more.Clone())["fc_result"].AsInt()),
                  JNetResult::PurchaseVerifyError)
            << function << " " << pid;
    }
    const Value after = Call("login");
    EXPECT_EQ(after["user"], before["user"]);
    EXPECT_EQ(after["purchase"], before["purchase"]);
}

// The store delivers a purchase again until the game confirms it, as after a kill that came between the grant and its
// reply: the server answers it so that the game can confirm it, and grants nothing again, even where the limit of the
// product is reached by now.
TEST_F(Shop, APurchaseDeliveredAgainAfterItsGrantIsAnsweredAndGrantsNothing) {
    const GrantCase cases[] = {{"buy_cash", 1002, Value::Object()},
                               {"buy_package", 2001, ApprenticeChoice()},
                               {"buy_subscribe", 2102, Value::Object()}};
    for (const auto& [function, pid, more] : cases) {
        const std::string id = Bought(ToText(pid));
        ASSERT_EQ(JNetResult(Grant(function, pid, id, more.Clone())["fc_result"].AsInt()), JNetResult::Success)
            << function << " " << ToText(Reply);
        EXPECT_FALSE(Reply.Has("granted_before"));
        const Value held = Call("login");
        const Value again = Grant(function, pid, id, more.Clone());
        EXPECT_EQ(JNetResult(again["fc_result"].AsInt()), JNetResult::Success) << function;
        EXPECT_TRUE(again["granted_before"].Or(false).AsBool()) << function;
        EXPECT_EQ(again["purchase"], held["purchase"]) << function;
        const Value now = Call("login");
        EXPECT_EQ(now["user"], held["user"]) << function;
        EXPECT_EQ(now["purchase"], held["purchase"]) << function;
    }
    // A new purchase of a product that is sold out is still refused.
    EXPECT_EQ(JNetResult(Grant("buy_package", 2001, Bought("2001"), ApprenticeChoice())["fc_result"].AsInt()),
              JNetResult::AlreadyPurchased);
}

// The shop's tables with the gems 1002 and the monthly gem box 2004 on sale until midnight after the test's noon.
Server::Options TablesWithSaleEnds() {
    Server::Options options = LocalOptions::InMemory().Server;
    const std::string folder = Files::MakeTemporaryFolder();
    for (const std::string& path : Files::List(options.TablesFolder, ".csv")) {
        std::vector<std::string> lines = Split(Files::Read(path), '\n');
        const std::vector<std::string> header = Split(lines[0], ',');
        const size_t endAt = std::find(header.begin(), header.end(), "end_at") - header.begin();
        for (std::string& line : lines) {
            if (endAt == header.size() || (!line.starts_with("1002,") && !line.starts_with("2004,"))) continue;
            std::vector<std::string> fields = Split(line, ',');
            fields.at(endAt) = "2024-06-13 00:00:00";
            line = Join(",", fields);
        }
        Files::Write(Files::Join(folder, std::filesystem::path(path).filename().string()), Join("\n", lines));
    }
    options.TablesFolder = folder;
    return options;
}

class SaleEnd : public Shop {
protected:
    SaleEnd() : Shop(TablesWithSaleEnds()) {}
};

// The store took the money while the product was on sale, and the grant comes after its end, as when the reply of the
// first grant was lost: the player gets what was paid for. A purchase paid after the end is still refused.
TEST_F(SaleEnd, APurchasePaidBeforeTheEndIsGrantedAfterIt) {
    const std::string gems = Bought("1002"), box = Bought("2004");
    Wait(Day);
    const int64_t before = Call("login")["user"]["pcash"].AsInt64();
    ASSERT_EQ(JNetResult(Grant("buy_cash", 1002, gems)["fc_result"].AsInt()), JNetResult::Success) << ToText(Reply);
    ASSERT_EQ(JNetResult(Grant("buy_package", 2004, box)["fc_result"].AsInt()), JNetResult::Success) << ToText(Reply);
    EXPECT_EQ(Reply["dia_adder"].AsInt(), 4000);
    EXPECT_EQ(User("pcash"), before + 420 + 4000);

    EXPECT_EQ(JNetResult(Grant("buy_cash", 1002, Bought("1002", "", Host.Now()))["fc_result"].AsInt()),
              JNetResult::AlreadyPurchased);
}

TEST_F(Shop, APackageGrantsItsLinesAndChecksTheGamesItems) {
    // Apprentice's bundle: a grade 4 weapon, three grade 3 pieces of armour or wings, 500 gems and 50,000 gold.
    const std::string id = Bought("2001");
    const Value wrong = Value::Array({Item(40103, 4), Item(40101, 3), Item(40102, 3), Item(40102, 3), Item(40104, 3)});
    EXPECT_EQ(JNetResult(Grant("buy_package", 2001, id, Value::Object({{"equipments", wrong}}))["fc_result"].AsInt()),
              JNetResult::StrangeEquipment);
    Grant("buy_package", 2001, id, ApprenticeChoice());
    ASSERT_EQ(JNetResult(Reply["fc_result"].AsInt()), JNetResult::Success) << ToText(Reply);
    EXPECT_EQ(Reply["dia_adder"].AsInt(), 500);
    EXPECT_EQ(Reply["gold_adder"].AsInt(), 50000);
    EXPECT_EQ(Reply["equipments"].Size(), 4);
    // Its limit is one.
    EXPECT_EQ(JNetResult(Grant("buy_package", 2001, Bought("2001"), ApprenticeChoice())["fc_result"].AsInt()),
              JNetResult::AlreadyPurchased);
}

TEST_F(Shop, WeeklyPackagesSellAgainNextWeekAndStonesAreShared) {
    for (int n = 0; n < 2; ++n)
        ASSERT_EQ(JNetResult(Grant("buy_package", 2051, Bought("2051"))["fc_result"].AsInt()), JNetResult::Success);
    EXPECT_EQ(Reply["ms3_adder"].AsInt(), 160); // 800 stones, a fifth of each kind
    EXPECT_EQ(JNetResult(Grant("buy_package", 2051, Bought("2051"))["fc_result"].AsInt()),
              JNetResult::AlreadyPurchased);
    Wait(7 * Day);
    EXPECT_EQ(JNetResult(Grant("buy_package", 2051, Bought("2051"))["fc_result"].AsInt()), JNetResult::Success);
    EXPECT_EQ(Reply["purchase"]["hsw"].Size(), 1);
}

TEST_F(Shop, ChapterPackagesWaitForTheirChapterAndClosedOnesAreNotSold) {
    EXPECT_EQ(JNetResult(Grant("buy_package", 2905, Bought("2905"))["fc_result"].AsInt()), JNetResult::UnknownError);
    Arrange("set_chapter", R"({"c1": 5})");
    EXPECT_EQ(JNetResult(Grant("buy_package", 2905, Bought("2905"))["fc_result"].AsInt()), JNetResult::Success);
    // The festival gift is free, and its window has closed.
    EXPECT_EQ(JNetResult(Grant("buy_package", 2401, "free")["fc_result"].AsInt()), JNetResult::AlreadyPurchased);
}

TEST_F(Shop, ThePremiumSubscriptionPaysTodayAndThenByMail) {
    Grant("buy_subscribe", 2102, Bought("2102"));
    ASSERT_EQ(JNetResult(Reply["fc_result"].AsInt()), JNetResult::Success) << ToText(Reply);
    EXPECT_EQ(Reply["dia_adder"].AsInt(), 200);
    EXPECT_EQ(Reply["ss_adder"].AsInt(), 200);
    EXPECT_EQ(Reply["purchase"]["sub_end_at_p"].AsInt64(), Start + 30 * Day);
    EXPECT_EQ(JNetResult(Grant("buy_subscribe", 2102, Bought("2102"))["fc_result"].AsInt()),
              JNetResult::AlreadyPurchased);
    EXPECT_EQ(JNetResult(Grant("buy_subscribe", 2101, Bought("2101"))["fc_result"].AsInt()), JNetResult::NoItem);
    const int mails = Call("login")["mails"].Size();
    Wait(Day);
    EXPECT_EQ(Call("login")["mails"].Size(), mails + 1);
    EXPECT_EQ(Call("login")["mails"].Size(), mails + 1);
}

TEST_F(Shop, GoldAndWingsCostTheirGems) {
    Gems(1000);
    Call("buy_gold", R"({"pid": 1101})");
    EXPECT_EQ(Gems(), 940);
    const int64_t gold = User("gold");
    Call("buy_gold", R"({"pid": 1101})");
    EXPECT_EQ(User("gold") - gold, 10 * 20 * 100);

    const int64_t wings = User("st");
    Call("buy_energy", R"({"pid": 1302, "is_free": 0, "pass_ad": 1})");
    EXPECT_EQ(User("st"), wings + 30);
    EXPECT_EQ(Gems(), 830);
    // The free refill: twice a day, whatever the request says of gems.
    Call("buy_energy", R"({"pid": 1301, "is_free": 1, "pass_ad": 0})");
    Call("buy_energy", R"({"pid": 1301, "is_free": 1, "pass_ad": 0})");
    EXPECT_EQ(Try("buy_energy", Json(R"({"pid": 1301, "is_free": 1, "pass_ad": 0})")), JNetResult::OnCooltime);
    EXPECT_EQ(Gems(), 830);
    Gems(10);
    EXPECT_EQ(Try("buy_gold", Json(R"({"pid": 1101})")), JNetResult::ShortOfCash);
}

TEST_F(Shop, AFreeChestWaitsForItsCooldown) {
    Gems(0);
    const Value one = Value::Object({{"equipments", Items(1, 40101, 1)}, {"is_free", 1}, {"pass_ad", 0}});
    Call("gacha_normal_new", one);
    EXPECT_EQ(User("bnat"), Start);
    EXPECT_EQ(Try("gacha_normal_new", one), JNetResult::NotFreeGachaBoxTime);
    Wait(8 * KoreaTime::Hour);
    Call("gacha_normal_new", one);
    // Paid: ten cost ten times one, and the items must be a normal chest's.
    Gems(600);
    Call("gacha_normal_new", Value::Object({{"equipments", Items(10, 40101, 2)}, {"is_free", 0}, {"pass_ad", 1}}));
    EXPECT_EQ(Gems(), 0);
    Gems(600);
    EXPECT_EQ(Try("gacha_normal_new", Value::Object({{"equipments", Items(1, 40101, 5)}, {"is_free", 0}})),
              JNetResult::StrangeEquipment);
    EXPECT_EQ(Gems(), 600);
}

// A player who sets the clock back two days finds the free chest, the research, the intensive research and the ad's
// revival, and the welcome draws waiting their own periods from the set-back clock, and not two days more: what began
// by the later clock counts as begun now.
TEST_F(Shop, CooldownsBegunBeforeAClockSetBackRunFromTheSetBack) {
    const Value free = Value::Object({{"equipments", Items(1, 40101, 1)}, {"is_free", 1}, {"pass_ad", 0}});
    const Value research = Json(R"({"is_free": 1, "pass_ad": 0})");
    const Value revival = Json(R"({"reward": "resurrection"})");
    Wait(4 * Hour);
    Call("gacha_normal_new", free);
    Call("auto_reward_new");
    Call("auto_ad_reward", research);
    Call("ad_reward", revival);
    Call("welcome_gacha");

    Host.SetNow(Host.Now() - 2 * Day);
    Call("login");
    for (const char* instant : {"bnat", "arat", "aradat", "adstuat"})
        EXPECT_EQ(User(instant), Host.Now()) << instant;
    EXPECT_EQ(Try("auto_reward_new", "{}"), JNetResult::OnCooltime);
    Wait(4 * Hour);
    Call("auto_reward_new");
    Call("ad_reward", revival);
    Call("welcome_gacha");
    Wait(4 * Hour);
    Call("gacha_normal_new", free);
    Call("auto_ad_reward", research);
}

TEST_F(Shop, SpecialChestsCountAndTheTenPlusOneNeedsTwoHeroes) {
    Gems(10000);
    Call("gacha_special", Value::Object({{"equipments", Items(1, 40103, 5)}, {"is_free", 0}, {"again", 0}}));
    EXPECT_EQ(Gems(), 9700);
    EXPECT_EQ(User("ssgc"), 1);
    Call("gacha_special", Value::Object({{"equipments", Items(1, 40103, 3)}, {"is_free", 0}, {"again", 1}}));
    EXPECT_EQ(Gems(), 9425);
    EXPECT_EQ(Try("gacha_special", Value::Object({{"equipments", Items(11, 40101, 3)}})), JNetResult::StrangeEquipment);
    const Value eleven = Items(11, 40101, 3);
    eleven.SetAt(3, Item(40103, 5));
    eleven.SetAt(7, Item(40102, 4));
    const Value drawn = Call("gacha_special", Value::Object({{"equipments", eleven}}));
    EXPECT_EQ(drawn["equipments"][drawn["special_one"].AsText()]["grade"].AsInt(), 5);
    EXPECT_EQ(Gems(), 6425);
    EXPECT_EQ(User("smgc"), 1);
}

// The repeat price is the offer of a result on the player's screen: a special chest's or a special egg's single draw,
// or a repeat of it, until another chest or egg is drawn. A ten-plus-one of the same kind leaves the offer, since the
// game keeps the single's result open when the ten-plus-one's reply is lost. A repeat that no result offers is refused
// and takes nothing.
TEST_F(Shop, TheRepeatPriceFollowsOnlyADrawWhoseResultOffersIt) {
    const Value chest = Value::Object({{"equipments", Items(1, 40103, 3)}, {"is_free", 0}, {"again", 0}});
    const Value chestAgain = chest.Clone().Set("again", 1);
    const Value chestFree = chest.Clone().Set("is_free", 1).Set("pass_ad", 0);
    const Value elevenItems = Items(11, 40101, 3);
    elevenItems.SetAt(3, Item(40103, 5));
    elevenItems.SetAt(7, Item(40102, 4));
    const Value chestEleven = Value::Object({{"equipments", elevenItems}});
    const Value normalChest = Value::Object({{"equipments", Items(1, 40101, 1)}, {"is_free", 0}, {"pass_ad", 1}});
    const Value egg = Value::Object({{"cnt", 1}, {"is_free", 0}, {"pass_ad", 1}, {"again", 0}});
    const Value eggAgain = egg.Clone().Set("again", 1);
    const Value eggEleven = egg.Clone().Set("cnt", 11);
    const Value luckyChest = Json(R"({"count": 1, "is_free": 0, "pass_ad": 1})");
    struct Step {
        const char* Function;
        Value Request;
        int Price; // -1: refused
    };
    const std::vector<std::vector<Step>> chains = {
        // Nothing drawn yet.
        {{"gacha_special", chestAgain, -1}},
        {{"pet_gacha_special", eggAgain, -1}},
        // Honest chains keep the repeat price, from a paid or a free single.
        {{"gacha_special", chest, 300}, {"gacha_special", chestAgain, 275}, {"gacha_special", chestAgain, 275}},
        {{"gacha_special", chestFree, 0}, {"gacha_special", chestAgain, 275}},
        {{"pet_gacha_special", egg, 300}, {"pet_gacha_special", eggAgain, 275}, {"pet_gacha_special", eggAgain, 275}},
        {{"gacha_special", chest, 300}, {"gacha_special", chestEleven, 3000}, {"gacha_special", chestAgain, 275}},
        {{"pet_gacha_special", egg, 300}, {"pet_gacha_special", eggEleven, 3000}, {"pet_gacha_special", eggAgain, 275}},
        // Another chest or egg in between, or a ten-plus-one alone, offers no repeat.
        {{"gacha_special", chest, 300}, {"gacha_normal_new", normalChest, 60}, {"gacha_special", chestAgain, -1}},
        {{"gacha_special", chest, 300}, {"pet_gacha_special", egg, 300}, {"gacha_special", chestAgain, -1}},
        {{"pet_gacha_special", egg, 300}, {"gacha_special", chest, 300}, {"pet_gacha_special", eggAgain, -1}},
        {{"pet_gacha_special", egg, 300}, {"gacha_luckybox", luckyChest, 300}, {"pet_gacha_special", eggAgain, -1}},
        {{"pet_gacha_special", egg, 300}, {"pet_gacha_normal", egg, 60}, {"pet_gacha_special", eggAgain, -1}},
        {{"gacha_special", chestEleven, 3000}, {"gacha_special", chestAgain, -1}},
        {{"pet_gacha_special", eggEleven, 3000}, {"pet_gacha_special", eggAgain, -1}},
    };
    for (const std::vector<Step>& chain : chains) {
        Session = Host.Accounts().SignInAsGuest();
        Gems(10'000);
        int64_t gems = 10'000;
        for (const Step& step : chain) {
            const JNetResult result = Try(step.Function, step.Request);
            EXPECT_EQ(result, step.Price < 0 ? JNetResult::SyncError : JNetResult::Success)
                << step.Function << " " << ToText(step.Request);
            gems -= std::max(step.Price, 0);
            EXPECT_EQ(Gems(), gems) << step.Function << " " << ToText(step.Request);
        }
    }
}

// A ten-plus-one chest's grades follow one of its patterns: nine or eight magic items, and the rest heroic and at most
// one legendary.
TEST_F(Shop, TheTenPlusOnesGradesFollowItsPatterns) {
    Gems(10000);
    const auto eleven = [](std::vector<int> grades) {
        const Value items = Value::Array();
        for (int grade : grades)
            items.Push(Item(40101, grade));
        return Value::Object({{"equipments", items}});
    };
    for (const std::vector<int>& grades : {std::vector<int>(11, 5),
                                           {3, 3, 3, 3, 3, 3, 3, 3, 3, 5, 5},
                                           {3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 5},
                                           {3, 3, 3, 3, 3, 3, 3, 4, 4, 4, 4}}) {
        EXPECT_EQ(Try("gacha_special", eleven(grades)), JNetResult::StrangeEquipment);
        EXPECT_EQ(Gems(), 10000);
        EXPECT_EQ(Reply["equipments"].Size(), 0);
    }
    Call("gacha_special", eleven({4, 3, 3, 5, 3, 3, 3, 4, 3, 3, 3}));
    EXPECT_EQ(Gems(), 7000);
}

TEST_F(Shop, TheServerDrawsLuckyChests) {
    Gems(10000);
    EXPECT_EQ(Call("gacha_luckybox", R"({"count": 10, "is_free": 0, "pass_ad": 1})")["gacha_result"].Size(), 10);
    EXPECT_EQ(Gems(), 7000);
}

} // namespace
