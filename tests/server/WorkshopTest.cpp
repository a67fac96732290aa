/*
 * Checks what the server does when items are promoted, awakened, converted, disassembled, reset or
 * exchanged. Each test adds the items it needs, keeps their ids, and names them in its requests.
 * Successful calls are judged by the reply, the balances and the items left, refused ones by
 * ExpectRefused. Since purse and inventory start empty, a balance after a call is exactly what was
 * given, refunded or paid out in that test.
 */
#include "base/text/Format.h"
#include "server/ServerTest.h"

#include <gmock/gmock.h>

namespace {

// The player starts with nothing but the items that each test adds.
class Workshop : public ServerTest {
protected:
    Workshop() {
        Arrange("remove_all_equipments");
        Arrange("refill_resources", R"({"zero": 1})");
    }

    // Adds items and answers their ids in the order given.
    std::vector<std::string> Add(const std::vector<std::string>& records, bool equip = false) {
        // The new ids are found by comparing the inventory before and after, so the order of the
        // answer rests on the reply listing new items in the order they were added. The equip flag
        // holds for the whole batch: worn and unworn items need two calls.
        const Value list = Value::Array();
        for (const std::string& record : records)
            list.Push(Json(record));
        const std::vector<std::string> before = Items().Keys();
        Arrange("add_item_test", Value::Object({{"equipments", list}, {"equip", int(equip)}}));
        std::vector<std::string> added;
        for (const std::string& id : Reply["equipments"].Keys())
            if (std::find(before.begin(), before.end(), id) == before.end()) added.push_back(id);
        return added;
    }

    // The braces are doubled because Format takes single ones as places for its arguments. The
    // options start empty, so any option seen later was put there by the call under test.
    static std::string Item(int eid, int grade, int lv = 0, int ac = 0) {
        return Format(R"({{"eid": {0}, "grade": {1}, "lv": {2}, "ac": {3}, "mv": 100, "ops": {{}}, "ops_m": {{}}}})",
                      eid, grade, lv, ac);
    }

    void Give(std::string_view currency, int amount) {
        Arrange("refill_resources", Value::Object({{"isallres", 0}, {"res_name", currency}, {"resnum", amount}}));
    }

    // Adding an empty list changes nothing and makes the server answer with the whole inventory.
    // It replaces Reply, so read what you need of an earlier reply before calling this.
    Value Items() {
        Arrange("add_item_test", R"({"equipments": []})");
        return Reply["equipments"];
    }

    // The call must be refused with that code and change nothing that the login shows.
    void ExpectRefused(std::string_view name, const Value& request, JNetResult code) {
        const std::string before = Call("login")["equipments"].ToJson() + Reply["user"].ToJson();
        EXPECT_EQ(Try(name, request), code) << name << " " << ToText(request);
        EXPECT_EQ(Call("login")["equipments"].ToJson() + Reply["user"].ToJson(), before) << name;
    }
};

TEST_F(Workshop, PromotionMergesThreeOfAKindAndRefundsTheirLevels) {
    // The item named as org_id keeps its id and rises a grade, while the two sources are used up.
    // The levels 3, 1 and 0 differ on purpose: all three items are reset, and the refund adds up
    // over them.
    const std::vector<std::string> ids = Add({Item(40101, 2, 3), Item(40101, 2, 1), Item(40101, 2)});
    Call("item_upgrade", Value::Object({{"org_id", ids[0]}, {"src_id_1", ids[1]}, {"src_id_2", ids[2]}}));
    const Value item = Reply["equipments"][ids[0]];
    EXPECT_EQ(item["grade"], 3);
    EXPECT_EQ(item["lv"], 0);
    EXPECT_EQ(item["ops"].Size(), 2); // grade 3 has room for one more
    // Levels 3 and 1 of grade 2: 2 × 200 × (1 + 2 + 3) + 2 × 200 × 1 gold, a hundredth of that in head stones.
    EXPECT_EQ(User("gold"), 2'800);
    EXPECT_EQ(User("ms_1"), 28);
    const Value left = Items();
    EXPECT_TRUE(left.Has(ids[0]));
    EXPECT_FALSE(left.Has(ids[1]) || left.Has(ids[2]));
}

TEST_F(Workshop, PromotionToMythicCostsStonesAndTakesTheChosenOption) {
    // Going from grade 6 to 7 uses up one copy instead of two, and the request names that copy in
    // both source fields. At grade 2 the same repetition is refused.
    const std::vector<std::string> ids = Add({Item(40103, 6), Item(40103, 6)});
    const Value request =
        Value::Object({{"org_id", ids[0]}, {"src_id_1", ids[1]}, {"src_id_2", ids[1]}, {"moid", 53071}});
    ExpectRefused("item_upgrade", request, JNetResult::ShortOfMythicStone);
    // Exactly the price is given, so both balances must end at 0. The stones are numbered by the
    // part, the last digit of the item's eid: mc_3 for 40103.
    Give("mts", 150);
    Give("mc_3", 350);
    Call("item_upgrade", request);
    EXPECT_EQ(Reply["equipments"][ids[0]]["grade"], 7);
    EXPECT_EQ(Reply["equipments"][ids[0]]["ops_m"], Json(R"({"53071": 100})"));
    EXPECT_EQ(User("mts"), 0);
    EXPECT_EQ(User("mc_3"), 0);
}

TEST_F(Workshop, PromotionRefusesWhatTheRulesDoNotAllow) {
    // By index: 0 and 1 are a matching pair of grade 2, 2 is another kind, 3 another grade, 4 and
    // 5 are mythic. Each request below goes wrong in one respect.
    const std::vector<std::string> ids =
        Add({Item(40101, 2), Item(40101, 2), Item(40102, 2), Item(40101, 3), Item(40101, 7), Item(40101, 7)});
    const auto upgrade = [&](int org, int src1, int src2) {
        return Value::Object({{"org_id", ids[org]}, {"src_id_1", ids[src1]}, {"src_id_2", ids[src2]}});
    };
    ExpectRefused("item_upgrade", upgrade(0, 1, 2), JNetResult::StrangeEquipment); // another kind
    ExpectRefused("item_upgrade", upgrade(0, 1, 3), JNetResult::StrangeEquipment); // another grade
    ExpectRefused("item_upgrade", upgrade(0, 1, 1), JNetResult::StrangeEquipment); // one item twice
    ExpectRefused("item_upgrade", upgrade(0, 0, 1), JNetResult::StrangeEquipment);
    // Repeating the source is the form that grade 6 accepts, so what is left to refuse here is the
    // grade of the item itself.
    ExpectRefused("item_upgrade", upgrade(4, 5, 5), JNetResult::StrangeEquipment); // mythic is the top
    // No item of the player has the id "1", which is answered differently from an item that exists
    // but does not fit.
    ExpectRefused("item_upgrade", Value::Object({{"org_id", ids[0]}, {"src_id_1", ids[1]}, {"src_id_2", "1"}}),
                  JNetResult::NoItem);
}

TEST_F(Workshop, AwakeningNeedsTheHighestLevelAndTheRightCopy) {
    // By index: 0 is a mythic at level 80, the highest before any awakening, 1 the grade-6 copy it
    // needs, 2 a mythic copy, 3 a mythic one level short, and 4 a grade-6 item of another kind.
    const std::vector<std::string> ids =
        Add({Item(40104, 7, 80), Item(40104, 6), Item(40104, 7), Item(40104, 7, 79), Item(40101, 6)});
    const auto awaken = [&](int org, int src) { return Value::Object({{"org_id", ids[org]}, {"src_id", ids[src]}}); };
    // The stones are given before the refusals, so that none of them can be due to an empty purse.
    Give("mts", 10'000);
    Give("mc_4", 10'000);
    ExpectRefused("item_awaken", awaken(3, 1), JNetResult::StrangeEquipment); // below its highest level
    ExpectRefused("item_awaken", awaken(0, 2), JNetResult::StrangeEquipment); // a mythic copy before the 4th
    ExpectRefused("item_awaken", awaken(0, 4), JNetResult::StrangeEquipment); // another kind
    Call("item_awaken", awaken(0, 1));
    EXPECT_EQ(Reply["equipments"][ids[0]]["ac"], 1);
    EXPECT_EQ(User("mts"), 10'000 - 300);
    EXPECT_EQ(User("mc_4"), 10'000 - 700);
    EXPECT_FALSE(Items().Has(ids[1]));
    // At its new highest level, 85, it still needs a grade-6 copy.
    ExpectRefused("item_awaken", awaken(0, 2), JNetResult::StrangeEquipment);
}

TEST_F(Workshop, AWornItemIsNoAwakeningMaterial) {
    // Kind, grade, level and stones are those of the awakening that succeeds in the test above.
    // The one difference is that the copy is worn.
    const std::vector<std::string> worn = Add({Item(40104, 6)}, true);
    const std::vector<std::string> target = Add({Item(40104, 7, 80)});
    Give("mts", 10'000);
    Give("mc_4", 10'000);
    ExpectRefused("item_awaken", Value::Object({{"org_id", target[0]}, {"src_id", worn[0]}}),
                  JNetResult::StrangeEquipment);
}

TEST_F(Workshop, ConversionDrawsAnotherKindOfThePartForGemsAndACount) {
    // The last two digits of the eid give the part: 40101 and 40201 are two kinds of head, 40102
    // is armour.
    const std::vector<std::string> ids = Add({Item(40101, 5, 2), Item(40201, 5), Item(40102, 5)});
    const Value request = Value::Object({{"src_id_1", ids[0]}, {"src_id_2", ids[1]}});
    ExpectRefused("item_convert", request, JNetResult::ShortOfCash);
    Give("cash", 2'000);
    ExpectRefused("item_convert", Value::Object({{"src_id_1", ids[0]}, {"src_id_2", ids[2]}}),
                  JNetResult::StrangeEquipment); // head and armour
    Call("item_convert", request);
    // A conversion at grade 5 costs 900 and takes one of the five that eust counts.
    EXPECT_EQ(User("fcash"), 2'000 - 900);
    EXPECT_EQ(User("eust"), 4);
    // The reply lists just the item made, so it can be found without knowing its id, which is new.
    ASSERT_EQ(Reply["equipments"].Size(), 1);
    const Value made = Reply["equipments"].Members()[0].Value;
    EXPECT_EQ(made["grade"], 5);
    EXPECT_EQ(made["lv"], 0);
    EXPECT_EQ(made["eid"].AsInt() % 100, 1); // a head
    EXPECT_NE(made["eid"], 40101);
    EXPECT_NE(made["eid"], 40201);
    const Value left = Items();
    EXPECT_FALSE(left.Has(ids[0]) || left.Has(ids[1]));
    // Grade 5 × 200 × (1 + 2) for the one source that had levels: 3,000 gold.
    EXPECT_EQ(User("gold"), 5 * 200 * 3); // the levels come back
}

TEST_F(Workshop, ConversionsRunOutAndComeBackADayApart) {
    // Far more than six conversions cost, so the sixth is refused because the count has run out.
    Give("cash", 100'000);
    for (int i = 0; i < 5; ++i) {
        const std::vector<std::string> ids = Add({Item(40101, 1), Item(40201, 1)});
        Call("item_convert", Value::Object({{"src_id_1", ids[0]}, {"src_id_2", ids[1]}}));
    }
    // The refused pair stays in the inventory, which lets the same request succeed a day later.
    std::vector<std::string> ids = Add({Item(40101, 1), Item(40201, 1)});
    const Value request = Value::Object({{"src_id_1", ids[0]}, {"src_id_2", ids[1]}});
    EXPECT_NE(Try("item_convert", request), JNetResult::Success);
    Wait(Day);
    Call("item_convert", request);
}

TEST_F(Workshop, DisassemblyPaysGoldAndTheStonesOfEachPart) {
    // The base pay triples with each grade: 2,000 gold and 6 stones at grade 1, 6,000 and 18 at
    // grade 2, 54,000 and 162 at grade 4. The ten levels at grade 4 add 4 × 200 × 55 = 44,000 gold
    // and a hundredth of that in stones, which makes 98,000 and 602. The rares sent are all 9 and
    // have no say: the grades on record count.
    const std::vector<std::string> ids = Add({Item(40101, 1), Item(40104, 4, 10), Item(49001, 2)});
    Call("item_disassemble",
         Value::Object({{"ids", Value::Array({ids[0], ids[1], ids[2]})}, {"rares", Value::Array({9, 9, 9})}}));
    EXPECT_EQ(User("gold"), 2'000 + 98'000 + 6'000);
    EXPECT_EQ(User("ms_1"), 6);
    EXPECT_EQ(User("ms_4"), 602);
    EXPECT_EQ(User("ms_5"), 18);
    EXPECT_TRUE(Items().Size() == 0);
}

TEST_F(Workshop, DisassemblyRefusesWornHighAndRepeatedItems) {
    const std::vector<std::string> worn = Add({Item(40101, 1)}, true);
    // ids[1] may be disassembled and stands first in the mixed lists, so these also show that one
    // bad entry stops the whole call before anything is taken.
    const std::vector<std::string> ids = Add({Item(40102, 5), Item(40103, 1)});
    const auto list = [](std::vector<std::string> names) {
        const Value ids = Value::Array();
        for (const std::string& id : names)
            ids.Push(id);
        return Value::Object({{"ids", ids}});
    };
    ExpectRefused("item_disassemble", list({ids[1], worn[0]}), JNetResult::StrangeEquipment);
    ExpectRefused("item_disassemble", list({ids[1], ids[0]}), JNetResult::StrangeEquipment);
    ExpectRefused("item_disassemble", list({ids[1], ids[1]}), JNetResult::StrangeEquipment);
    ExpectRefused("item_disassemble", list({}), JNetResult::StrangeEquipment);
    // Each of the seven would be accepted by itself, so it is their number that is refused.
    const std::vector<std::string> seven = Add({Item(40103, 1), Item(40103, 1), Item(40103, 1), Item(40103, 1),
                                                Item(40103, 1), Item(40103, 1), Item(40103, 1)});
    ExpectRefused("item_disassemble", list(seven), JNetResult::StrangeEquipment);
}

TEST_F(Workshop, LevelResetRefundsWhatTheLevelsCost) {
    // Both items are worn, which does not stand in the way of a reset as it does of disassembly.
    // At grade 7 the levels cost three times the plain formula: 7 × 200 × 55 × 3 = 231,000 gold,
    // and 2,310 stones.
    const std::vector<std::string> ids = Add({Item(40103, 7, 10), Item(40102, 1)}, true);
    Call("item_init_free", Value::Object({{"ids", Value::Array({ids[0]})}}));
    EXPECT_EQ(Reply["equipments"][ids[0]]["lv"], 0);
    EXPECT_EQ(User("gold"), 231'000);
    EXPECT_EQ(User("ms_3"), 2'310);
    EXPECT_EQ(Call("login")["equipments"][ids[0]]["owner"], 1001); // still worn
    // Nothing is left to refund: the first item is at level 0 by now, and the second had no level
    // to begin with.
    ExpectRefused("item_init_free", Value::Object({{"ids", Value::Array({ids[0]})}}), JNetResult::StrangeEquipment);
    ExpectRefused("item_init_free", Value::Object({{"ids", Value::Array({ids[1]})}}), JNetResult::StrangeEquipment);
}

TEST_F(Workshop, ARingIsExchangedFromTheServersOwnRecordOncePerTicket) {
    const std::vector<std::string> ring = Add({R"({"eid": 49001, "grade": 5, "lv": 12, "ac": 0, "mv": 120,
                 "ops": {"52471": 95, "52051": 80, "52481": 77}, "ops_m": {}})"});
    // Whatever the game says of the ring it wants, only the element counts.
    const Value request = Json(Format(R"({{"origin_id": "{0}", "target_data": {{"eid": 49003, "grade": 7, "lv": 80,
                                          "mv": 200, "ops": {{"52471": 200}}, "ops_m": {{}}}}}})",
                                      ring[0]));
    ExpectRefused("item_exchange", request, JNetResult::NoItem); // no ticket
    // The mail brings the ticket that the first try lacked. One mail pays for one exchange.
    Arrange("add_mail", R"({"expired_at": 1718766000000, "contents_en": "Exchange", "echange": 5})");
    Call("item_exchange", request);
    const Value item = Reply["equipments"][ring[0]];
    EXPECT_EQ(item["eid"], 49003);
    EXPECT_EQ(item["grade"], 5);
    EXPECT_EQ(item["lv"], 12);
    EXPECT_EQ(item["mv"], 120);
    // Options bound to the element move with it and keep their values: 52471 and 52481 each rise
    // by 70. 52051 is not bound to it and stays.
    EXPECT_EQ(item["ops"], Json(R"({"52541": 95, "52051": 80, "52551": 77})"));
    ExpectRefused("item_exchange", request, JNetResult::NoItem); // the ticket is spent

    // A second ticket must be at hand here, or the answer would be NoItem before the items are
    // looked at. The ring is a 49003 by now, so the first request asks for what it already is.
    Arrange("add_mail", R"({"expired_at": 1718766000000, "contents_en": "Exchange", "echange": 5})");
    const std::vector<std::string> necklace = Add({Item(49106, 2)});
    for (const std::string& wrong : {Format(R"({{"origin_id": "{0}", "target_data": {{"eid": 49003}}}})", ring[0]),
                                     Format(R"({{"origin_id": "{0}", "target_data": {{"eid": 49006}}}})", ring[0]),
                                     Format(R"({{"origin_id": "{0}", "target_data": {{"eid": 49002}}}})", necklace[0])})
        ExpectRefused("item_exchange", Json(wrong), JNetResult::StrangeEquipment);
}

} // namespace
