/*
 * Checks on a test server how equipment is enchanted, re-rolled and promoted, and that a refused
 * request neither charges nor changes anything. The fixture begins without items or gold; tests
 * add items, set currencies to the price computed by EquipmentRules, send the request and look at
 * Reply or log in again for the stored state. An ordinary re-roll takes two requests, one that
 * pays and stores the proposal and one that decides, while a mythic exchange is done in one. The
 * fixture remembers the ids it has handed out, because new items are recognised by being unknown.
 */
#include "rules/items/EquipmentRules.h"
#include "server/ServerTest.h"

namespace {

using namespace EquipmentRules;

// Helmets of the kind 40101 (rarity 1): sub options from "ops_1" 52061;52031;52101, "ops_2" 50001;52111;52121,
// "ops_3" 52131;52141;52151, "ops_4" 52161;52171;52181 and mythic options 53001;53011;53021.
class Equipment : public ServerTest {
protected:
    // With no items and no gold at the start, item counts and remaining gold can be compared with
    // exact numbers.
    Equipment() {
        Arrange("remove_all_equipments");
        Arrange("refill_resources", R"({"isallres": 0, "res_name": "gold", "resnum": 0})");
    }

    // Adds items and returns their ids in order.
    std::vector<std::string> Add(const std::string& items) {
        Arrange("add_item_test", Json(R"({"equipments": )" + items + "}"));
        std::vector<std::string> ids;
        // The entry "reset_option" among the equipments is a waiting re-roll and no item, and
        // known ids come from earlier calls. What is left is taken in the reply's order, on which
        // tests rely when they use ids[0] for the first item of the request.
        for (const std::string& id : Reply["equipments"].Keys())
            if (id != "reset_option" && !Contains(known, id)) ids.push_back(id);
        known.insert(known.end(), ids.begin(), ids.end());
        return ids;
    }
    // Needs a new id in the reply, since front() of an empty list is undefined.
    std::string AddOne(const std::string& item) { return Add("[" + item + "]").front(); }

    // Sets the amount, whatever was there before. The name may differ from the one read back: what
    // is given as "cash" is checked as "fcash".
    void Have(std::string_view currency, int amount) {
        Arrange("refill_resources",
                Value::Object({{"isallres", 0}, {"res_name", std::string(currency)}, {"resnum", amount}}));
    }

    // Logs in, so the answer is the stored item, and checks that follow can read the rest of that
    // login from Reply.
    Value Item(const std::string& id) {
        Call("login");
        return Reply["equipments"][id];
    }

    static bool Contains(const std::vector<std::string>& list, const std::string& id) {
        return std::find(list.begin(), list.end(), id) != list.end();
    }

    // Ids that tests already have. An item added without Add must be entered by hand, or a later
    // Add may answer it as new.
    std::vector<std::string> known;
};

TEST_F(Equipment, EnchantingPaysEachLevelWithGoldAndThePartsStones) {
    Arrange("add_item_test", R"({"equip": 1, "equipments": [{"eid": 40101, "grade": 2, "lv": 3}]})");
    const std::string helmet = Reply["equipments"].Keys().front();
    // The helmet came through a direct request because it must be worn. Were it missing here,
    // AddOne could return the helmet in place of the necklace.
    known.push_back(helmet);
    const std::string necklace = AddOne(R"({"eid": 49001, "grade": 2})");
    // A step is priced by the level it starts from: 3 to 4 and 4 to 5, both at grade 2.
    const int gold = EnchantGold(3, 2) + EnchantGold(4, 2), stones = EnchantStone(3, 2) + EnchantStone(4, 2);
    Have("gold", gold + 5);
    Have("ms_1", stones);
    // The request claims "rare" 6 for an item of grade 2, yet the charge is that of grade 2: the
    // price follows the stored item. The 5 extra gold show that no more was taken.
    Call("item_levelup", Value::Object({{"_id", helmet}, {"inc", 2}, {"rare", 6}, {"pos_num", 3}}));
    EXPECT_EQ(Reply["equipments"][helmet]["lv"].AsInt(), 5);
    // What the game wears is its own to say, so a reply leaves it alone.
    EXPECT_FALSE(Reply["equipments"][helmet].Has("owner"));
    EXPECT_EQ(User("gold"), 5);
    EXPECT_EQ(User("ms_1"), 0);
    // The counter counts levels and not requests: one request with "inc" 2 gives 2.
    EXPECT_EQ(Reply["events"]["quests"]["ee"].AsInt(), 2);

    // Rings (and necklaces) spend the fifth stones, whatever the request says of the part.
    Have("ms_5", EnchantStone(0, 2));
    Have("gold", EnchantGold(0, 2));
    Call("item_levelup", Value::Object({{"_id", necklace}, {"inc", 1}, {"pos_num", 0}}));
    EXPECT_EQ(User("ms_5"), 0);
    EXPECT_EQ(Item(necklace)["lv"].AsInt(), 1);
}

TEST_F(Equipment, EnchantingRefusesWhatCannotBePaidOrReached) {
    const std::string helmet = AddOne(R"({"eid": 40101, "grade": 2, "lv": 18})");
    // Gold for two levels but stones for one: the request for two is refused whole, and the helmet
    // is not raised by the one level that could be paid.
    Have("gold", EnchantGold(18, 2) + EnchantGold(19, 2));
    Have("ms_1", EnchantStone(18, 2));
    EXPECT_EQ(Try("item_levelup", Value::Object({{"_id", helmet}, {"inc", 2}})), JNetResult::ShortOfStone);
    // 18 + 3 passes level 20, which the request for two levels was allowed to aim at. The stones
    // fall short here too, yet the answer is UnknownError, so the reach is checked before the
    // price.
    EXPECT_EQ(Try("item_levelup", Value::Object({{"_id", helmet}, {"inc", 3}})), JNetResult::UnknownError);
    EXPECT_EQ(Try("item_levelup", Value::Object({{"_id", helmet}, {"inc", 0}})), JNetResult::UnknownError);
    EXPECT_EQ(Try("item_levelup", Value::Object({{"_id", "100000000999"}, {"inc", 1}})), JNetResult::NoItem);
    EXPECT_EQ(Item(helmet)["lv"].AsInt(), 18);
    // Reads the login that Item made in the line above.
    EXPECT_EQ(Reply["user"]["gold"].AsInt(), EnchantGold(18, 2) + EnchantGold(19, 2));
}

TEST_F(Equipment, TheTutorialEnchantIsFreeOnlyWhileItsQuestIsOpen) {
    const std::string helmet = AddOne(R"({"eid": 40101, "grade": 1})");
    const Value once = Value::Object({{"_id", helmet}, {"inc", 1}, {"is_tutorial", 1}});
    // The flag alone frees nothing: the tutorial has not come to this quest, so the usual price is
    // asked and there is no gold.
    EXPECT_EQ(Try("item_levelup", once), JNetResult::ShortOfGold);

    // Sets the counters directly instead of playing, before the quests that lead up to the
    // enchanting are handed in one after another.
    for (const auto& [counter, value] : {std::pair{"br", 104}, {"pge", 1}, {"box", 1}})
        Arrange("change_quest_value", Value::Object({{"quest_name", counter}, {"quest_value", value}}));
    Call("done_quest", R"({"qid": 99901, "equipment": {"eid": 40703, "grade": 1}})");
    for (int qid : {99902, 99903, 99904})
        Call("done_quest", Value::Object({{"qid", qid}}));
    // Clears whatever gold the quests may have paid, so that the success below can only be a free
    // enchant.
    Have("gold", 0);
    Call("item_levelup", once);
    EXPECT_EQ(Reply["equipments"][helmet]["lv"].AsInt(), 1);
    EXPECT_EQ(Try("item_levelup", once), JNetResult::ShortOfGold); // the quest's counter is reached
}

TEST_F(Equipment, AReRollWaitsUntilThePlayerDecides) {
    const std::string helmet =
        AddOne(R"({"eid": 40101, "grade": 5, "lv": 4, "mv": 100, "ops": {"52061": 80, "50001": 90, "52131": 70}})");
    // Exactly one re-roll's price. Both amounts are 0 straight after the request, so it is the
    // re-roll that is paid for, not the decision.
    Have("cash", OptionChangeDia());
    Have("ms_1", OptionChangeStone());
    // The game proposes the rolled item as a whole: a copy of the stored one with other options,
    // which the server then checks. The change is made on a clone, so the item in the reply stays
    // as it was.
    Value copy = Item(helmet).Clone();
    copy.Set("ops", Json(R"({"52031": 99, "52121": 70, "52151": 100})"));
    Call("equipment_reset_option", Value::Object({{"equipment_id", helmet}, {"equipment", copy}, {"is_mythic", 0}}));
    EXPECT_EQ(User("fcash"), 0);
    EXPECT_EQ(User("ms_1"), 0);
    EXPECT_EQ(Reply["equipments"]["reset_option"]["org_id"].AsText(), helmet);

    // It outlives the session, and the item keeps its old options meanwhile.
    Call("login");
    EXPECT_EQ(Reply["equipments"]["reset_option"]["ops"].Keys(), (std::vector<std::string>{"52031", "52121", "52151"}));
    EXPECT_TRUE(Reply["equipments"][helmet]["ops"].Has("52061"));

    // Index 1 takes the new options and 0 keeps the old ones. Only the options move over; the
    // level stays 4.
    Call("equipment_decide_option", R"({"idx": 1})");
    EXPECT_EQ(Reply["equipments"][helmet]["ops"].Keys(), (std::vector<std::string>{"52031", "52121", "52151"}));
    EXPECT_EQ(Reply["equipments"][helmet]["lv"].AsInt(), 4);
    Call("login");
    EXPECT_FALSE(Reply["equipments"].Has("reset_option"));
    // A decision uses up the waiting re-roll, so a second one finds nothing.
    EXPECT_EQ(Try("equipment_decide_option", R"({"idx": 1})"), JNetResult::NoItem);
}

TEST_F(Equipment, KeepingTheOldOptionsForgetsTheReRoll) {
    const std::string helmet = AddOne(R"({"eid": 40101, "grade": 6, "ops": {"52061": 80, "50001": 90}})");
    Have("cash", OptionChangeDia());
    Have("ms_1", OptionChangeStone());
    // Two options, as many as the item has, and each from the list of its own place: 52101 from
    // "ops_1" and 52111 from "ops_2".
    const Value copy = Item(helmet).Clone().Set("ops", Json(R"({"52101": 75, "52111": 76})"));
    Call("equipment_reset_option", Value::Object({{"equipment_id", helmet}, {"equipment", copy}}));
    Call("equipment_decide_option", R"({"idx": 0})");
    EXPECT_EQ(Item(helmet)["ops"].Keys(), (std::vector<std::string>{"52061", "50001"}));
    EXPECT_FALSE(Reply["equipments"].Has("reset_option"));
}

TEST_F(Equipment, AReRollMustBeOneThatTheItemCanRoll) {
    const std::string helmet = AddOne(R"({"eid": 40101, "grade": 5, "ops": {"52061": 80, "50001": 90, "52131": 70}})");
    const std::string low = AddOne(R"({"eid": 40101, "grade": 4, "ops": {"52061": 80, "50001": 90}})");
    // Money for ten re-rolls rules out a refusal for want of it, and the full amount at the end
    // shows that no refused try was charged.
    Have("cash", 10 * OptionChangeDia());
    Have("ms_1", 10 * OptionChangeStone());
    const Value stored = Item(helmet);
    const auto reroll = [&](const std::string& id, const Value& copy) {
        return Try("equipment_reset_option", Value::Object({{"equipment_id", id}, {"equipment", copy}}));
    };
    // Each set breaks one rule that 52031: 99, 52121: 70, 52151: 100 keeps. The number of options
    // must match, the first must come from "ops_1", the second from "ops_2" and so on, and values
    // run from 70 to 100 with both ends allowed, so 69 and 101 are just outside.
    const struct {
        const char* ops;
        const char* why;
    } wrong[] = {
        {R"({"52031": 99, "52121": 70})", "too few"},
        {R"({"52121": 70, "52031": 99, "52151": 100})", "out of place"},
        {R"({"52031": 101, "52121": 70, "52151": 100})", "rolled too high"},
        {R"({"52031": 69, "52121": 70, "52151": 100})", "rolled too low"},
    };
    for (const auto& [ops, why] : wrong)
        EXPECT_EQ(reroll(helmet, stored.Clone().Set("ops", Json(ops))), JNetResult::StrangeEquipment) << why;
    // The options are valid this time, but the copy also changes "mv", which a re-roll may not
    // touch.
    EXPECT_EQ(
        reroll(helmet, stored.Clone().Set("ops", Json(R"({"52031": 99, "52121": 70, "52151": 100})")).Set("mv", 120)),
        JNetResult::StrangeEquipment);
    // Both options could be rolled, but the item is of grade 4; the re-rolls accepted in these
    // tests are of grades 5 and 6.
    EXPECT_EQ(reroll(low, Item(low).Clone().Set("ops", Json(R"({"52031": 99, "52121": 70})"))),
              JNetResult::StrangeEquipment);
    Call("login");
    EXPECT_EQ(User("fcash"), 10 * OptionChangeDia());
    EXPECT_FALSE(Reply["equipments"].Has("reset_option"));
}

TEST_F(Equipment, AMythicOptionIsExchangedAtOnceForOneTheItemLacks) {
    const std::string helmet =
        AddOne(R"({"eid": 40101, "grade": 7, "ops": {"52061": 80, "50001": 90}, "ops_m": {"53001": 100}})");
    Have("mts", OptionChangeMythicStone());
    Have("mc_1", OptionChangeEssence());
    const Value stored = Item(helmet);
    // Each copy starts from the helmet as it was first stored, so the tries differ in the mythic
    // option alone.
    const auto exchange = [&](const char* mythic) {
        const Value copy = stored.Clone().Set("ops_m", Json(mythic));
        return Try("equipment_reset_option",
                   Value::Object({{"equipment_id", helmet}, {"equipment", copy}, {"is_mythic", 1}}));
    };
    // Refused in turn: the option that the helmet has already, one that its kind does not list,
    // and a listed one at 90 where 100 is required. None of them costs anything, as the next
    // exchange still finds its exact price.
    EXPECT_EQ(exchange(R"({"53001": 100})"), JNetResult::StrangeEquipment);
    EXPECT_EQ(exchange(R"({"53031": 100})"), JNetResult::StrangeEquipment);
    EXPECT_EQ(exchange(R"({"53011": 90})"), JNetResult::StrangeEquipment);
    EXPECT_EQ(exchange(R"({"53011": 100})"), JNetResult::Success);
    EXPECT_EQ(Reply["equipments"][helmet]["ops_m"].Keys(), std::vector<std::string>{"53011"});
    EXPECT_EQ(User("mts"), 0);
    EXPECT_EQ(User("mc_1"), 0);
    EXPECT_EQ(exchange(R"({"53021": 100})"), JNetResult::ShortOfMythicStone);
}

TEST_F(Equipment, GroupsOfThreeArePromotedAndTheirLevelsPaidBack) {
    const std::vector<std::string> ids = Add(R"([{"eid": 40101, "grade": 2, "lv": 5, "ops": {"52061": 80}},
        {"eid": 40101, "grade": 2, "lv": 2}, {"eid": 40101, "grade": 2},
        {"eid": 40101, "grade": 4, "ops": {"52061": 80, "50001": 90}}, {"eid": 40101, "grade": 4},
        {"eid": 40101, "grade": 4}])");
    Have("ms_1", 0);
    // The lists are read across: the entries at one index form a group. Items 0, 1 and 2 are the
    // first and 3, 4 and 5 the second, and the item in "org_id" is the one that remains.
    const Value request = Value::Object({{"org_id", Value::Array({ids[0], ids[3]})},
                                         {"src_id_1", Value::Array({ids[1], ids[4]})},
                                         {"src_id_2", Value::Array({ids[2], ids[5]})}});
    Call("item_upgrade_all", request);
    // The gold was 0, so this is the refund alone: levels 5 and 2 of the first group, from the
    // kept item as well as the used one. The items of the second group had no levels.
    EXPECT_EQ(User("gold"), InitGold(5, 2) + InitGold(2, 2));
    EXPECT_EQ(User("ms_1"), InitStone(5, 2) + InitStone(2, 2));
    EXPECT_EQ(Reply["events"]["quests"]["eu"].AsInt(), 2);
    Call("login");
    const Value items = Reply["equipments"];
    EXPECT_EQ(items.Size(), 2);
    EXPECT_EQ(items[ids[0]]["grade"].AsInt(), 3);
    // Its levels were paid back, so the promoted item starts again at 0.
    EXPECT_EQ(items[ids[0]]["lv"].AsInt(), 0);
    // Options are filled up to the number of the new grade, and the one it had stays.
    EXPECT_EQ(items[ids[0]]["ops"].Size(), GetSubOptionCount(3));
    EXPECT_TRUE(items[ids[0]]["ops"].Has("52061"));
    EXPECT_EQ(items[ids[3]]["grade"].AsInt(), 5);
    EXPECT_EQ(items[ids[3]]["ops"].Size(), GetSubOptionCount(5));
}

TEST_F(Equipment, APromotionGroupThatIsNotThreeOfAKindChangesNothing) {
    // Items 0 to 2 would make a valid group, and so would 5 to 7 but for their grade. The wrong
    // groups below swap in a single unfitting item or repeat one.
    const std::vector<std::string> ids = Add(R"([{"eid": 40101, "grade": 2}, {"eid": 40101, "grade": 2},
        {"eid": 40101, "grade": 2}, {"eid": 40101, "grade": 3}, {"eid": 40102, "grade": 2},
        {"eid": 40101, "grade": 6}, {"eid": 40101, "grade": 6}, {"eid": 40101, "grade": 6}])");
    const auto group = [](const std::string& a, const std::string& b, const std::string& c) {
        return Value::Object(
            {{"org_id", Value::Array({a})}, {"src_id_1", Value::Array({b})}, {"src_id_2", Value::Array({c})}});
    };
    const struct {
        Value request;
        const char* why;
    } wrong[] = {
        {group(ids[0], ids[1], ids[3]), "another grade"},
        {group(ids[0], ids[1], ids[4]), "another kind"},
        {group(ids[0], ids[1], ids[1]), "one item twice"},
        {group(ids[0], ids[1], "100000000999"), "not owned"},
        {group(ids[5], ids[6], ids[7]), "ancient items choose their mythic option"},
        {Value::Object({{"org_id", Value::Array({ids[0], ids[0]})},
                        {"src_id_1", Value::Array({ids[1]})},
                        {"src_id_2", Value::Array({ids[2]})}}),
         "lists of different lengths"},
    };
    for (const auto& [request, why] : wrong)
        EXPECT_NE(Try("item_upgrade_all", request), JNetResult::Success) << why;
    Call("login");
    // All eight items are still there, so no group was partly used up before its fault was found.
    EXPECT_EQ(Reply["equipments"].Size(), 8);
    EXPECT_EQ(Reply["equipments"][ids[0]]["grade"].AsInt(), 2);
}

} // namespace
