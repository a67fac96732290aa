#include "server/ServerTest.h"

namespace {

class Chapter : public ServerTest {
protected:
    // The chapters of these tests have 20 floors, and the map's last node is 20 (`ChapterNodes`).
    static constexpr int Last = 20;

    static Value Map(int chapter = 1, int diff = 1, int skip = 0) {
        return Json(R"({"drs": 7, "hp": 1000, "lv": 1})")
            .Set("nodes", ChapterNodes())
            .Set("chapter", chapter)
            .Set("diff", diff)
            .Set("skip_stage", skip);
    }

    // Clears a way up to the floor before the last.
    void ToLast() { Arrange("set_dungeon_node"); }

    static Value Result(int node, int clear) {
        return Json(R"({"gold": 100, "stone_2": 4, "mcnt": 9, "hp": 640, "lv": 3, "score": 500, "skill": ["7701"],
            "dropped_pets": [62001, 62001], "equipments": [{"eid": 40101, "grade": 2, "lv": 0, "mv": 104}],
            "equipment_first_clear": [{"eid": 40103, "grade": 3, "lv": 0, "mv": 101}]})")
            .Set("selected", node)
            .Set("clear", clear);
    }

    // The request with the keys of `lists` set as well.
    static Value With(Value request, const Value& lists) {
        for (const auto& [key, list] : lists.Members())
            request.Set(key, list);
        return request;
    }

    Value Play(int node, int clear) {
        Call("start_game", Value::Object({{"selected", node}}));
        return Call("finish_game", Result(node, clear));
    }
};

TEST_F(Chapter, ANodePaysOnceAndTheRunSurvivesALogin) {
    Call("make_dungeon", Map());
    const Value first = Play(0, 1);
    EXPECT_EQ(User("st"), 148);
    EXPECT_EQ(User("ms_2"), 4);
    EXPECT_EQ(User("fplay"), 0);
    EXPECT_EQ(first["events"]["quests"]["br"], 101);
    EXPECT_EQ(first["pets"]["62001"]["exp"], 2);
    EXPECT_EQ(first["drop_results"].Keys(), first["equipments"].Keys());
    EXPECT_EQ(Call("finish_game", Result(0, 1)), first) << "a repeated finish gets the same answer";
    EXPECT_EQ(Try("start_game", R"({"selected": 0})"), JNetResult::SyncError);

    const Value dungeon = Call("login")["dungeon"];
    EXPECT_EQ(User("gold"), 1100);
    EXPECT_EQ(Reply["equipments"].Size(), 1);
    EXPECT_EQ(dungeon["cleared"], Json("[0]"));
    EXPECT_EQ(dungeon["hp"], 640);
    EXPECT_EQ(dungeon["nodes"].Size(), Last + 1);

    EXPECT_TRUE(Call("finish_game", Result(2, 1))["equipments"].IsEmpty()) << "never started";
    EXPECT_EQ(User("gold"), 1100);
}

TEST_F(Chapter, AStartRepeatedAfterALostReplyCostsNothingMore) {
    Call("make_dungeon", Map());
    Call("start_game", R"({"selected": 0})");
    Call("start_game", R"({"selected": 0})");
    EXPECT_EQ(User("st"), 148);
    Call("finish_game", Result(0, 1));
    Call("finish_game", Result(0, 1));
    EXPECT_EQ(User("gold"), 1100);
    Call("start_game", R"({"selected": 2})");
    EXPECT_EQ(User("st"), 146) << "the next node is paid for";
}

// The start's reply was lost, and the player picked another node of the map: the paid, unplayed run moves to it.
TEST_F(Chapter, AStartOfAnotherNodeAfterALostReplyCostsNothingMore) {
    Call("make_dungeon", Map());
    Call("start_game", R"({"selected": 0})");
    Call("start_game", R"({"selected": 1})");
    EXPECT_EQ(User("st"), 148);
    Call("finish_game", Result(1, 1));
    EXPECT_EQ(User("gold"), 1100);
    EXPECT_EQ(Call("login")["dungeon"]["cleared"], Json("[1]"));
    Call("start_game", R"({"selected": 2})");
    EXPECT_EQ(User("st"), 146) << "a node after a paid finish is paid for";
}

// A chapter run buys one revival. The game sends it again when the reply was lost; the node's next start sells anew.
TEST_F(Chapter, ARevivalSentAgainAfterALostReplyCostsNothingMore) {
    Arrange("refill_resources");
    Call("make_dungeon", Map());
    Call("start_game", R"({"selected": 0})");
    const int64_t gems = User("fcash") + User("pcash"), adRevives = User("adst");
    const char* gemRevival = R"({"cash": 50, "category": "resurrection"})";
    const char* adRevival = R"({"reward": "resurrection"})";
    EXPECT_EQ(Call("use_cash", gemRevival)["event"]["dquests"]["rc"], 1);
    EXPECT_EQ(Call("use_cash", gemRevival)["event"]["dquests"]["rc"], 1);
    Call("ad_reward", adRevival);
    EXPECT_EQ(User("fcash") + User("pcash"), gems - 50);
    EXPECT_EQ(User("adst"), adRevives);

    Call("start_game", R"({"selected": 0})");
    Call("ad_reward", adRevival);
    Call("ad_reward", adRevival);
    EXPECT_EQ(User("adst"), adRevives - 1);
    EXPECT_EQ(User("adstused"), 1);
    EXPECT_EQ(User("fcash") + User("pcash"), gems - 50);
}

// Without node selection no run is open inside a node, and a revival sent again is still paid once; the next node's
// revival, and the next map's, are paid anew.
TEST_F(Chapter, ARevivalWithoutNodeSelectionSentAgainCostsNothingMore) {
    Arrange("refill_resources");
    const auto gemsOfTwoRevivals = [&] {
        const int64_t gems = Call("login")["user"]["fcash"].AsInt64() + User("pcash");
        Call("use_cash", R"({"cash": 50, "category": "resurrection"})");
        Call("use_cash", R"({"cash": 50, "category": "resurrection"})");
        return gems - User("fcash") - User("pcash");
    };
    for (int map = 0; map < 2; ++map) {
        Call("make_dungeon", Map(1, 1, 1));
        EXPECT_EQ(gemsOfTwoRevivals(), 50);
        Call("finish_game", Result(0, 1).Set("skip_stage", 1));
        EXPECT_EQ(gemsOfTwoRevivals(), 50);
        Call("finish_game", Result(2, 1).Set("skip_stage", 1));
    }
}

// The game gives up an ad revival whose every reply was lost and offers it for gems, which the player may decline: the
// node's finish reports no revival, and the ad that the server took comes back. One that the hero took stays spent.
TEST_F(Chapter, AnAdRevivalThatTheFinishReportsUntakenIsGivenBack) {
    struct Case {
        const char* name;
        int skip, revivals;
        int64_t adsLeft, adsUsed;
    };
    for (const Case& c :
         {Case{"with node selection, not taken", 0, 0, 0, 0}, Case{"with node selection, taken", 0, 1, -1, 1},
          Case{"without node selection, not taken", 1, 0, 0, 0}, Case{"without node selection, taken", 1, 1, -1, 1}}) {
        SCOPED_TRACE(c.name);
        Wait(25 * 60 * 60 * 1000LL); // a new day, whose ads are all left
        Call("login");
        Arrange("refill_resources");
        const int64_t adRevives = User("adst");
        Call("make_dungeon", Map(1, 1, c.skip));
        if (!c.skip) Call("start_game", R"({"selected": 0})");
        for (int claim = 0; claim < 3; ++claim)
            Call("ad_reward", R"({"reward": "resurrection"})");
        Call("finish_game", Result(0, 0).Set("skip_stage", c.skip).Set("rc", c.revivals));
        Call("finish_game", Result(0, 0).Set("skip_stage", c.skip).Set("rc", c.revivals));
        EXPECT_EQ(User("adst"), adRevives + c.adsLeft);
        EXPECT_EQ(User("adstused"), c.adsUsed);
    }
}

// The stored map and run come back with every login, so what they keep is bounded: a map is one that the game's maker
// makes of the chapter, a few nodes on each of its floors, each leading to a node or two of the next.
TEST_F(Chapter, AMapIsOneThatTheGamesMakerMakes) {
    const auto mapWith = [](auto change) {
        const Value map = Map();
        change(map["nodes"]);
        return map;
    };
    const auto line = [](int nodes) {
        const Value list = Value::Array();
        for (int idx = 0; idx < nodes; ++idx)
            list.Push(Value::Object({{"idx", idx},
                                     {"pos", Value::Array({0, idx})},
                                     {"depth", idx},
                                     {"type", "normal"},
                                     {"neighbor", Value::Array({idx + 1})},
                                     {"path_idxes", Value::Array({0})}}));
        return list;
    };
    const Value manyLinks = Value::Array();
    for (int idx = 3; idx < 300; ++idx)
        manyLinks.Push(idx);
    const std::pair<const char*, Value> faults[] = {
        {"5,000 nodes", Map().Set("nodes", line(5'000))},
        {"a node on floor 99", mapWith([](const Value& nodes) { nodes[5].Set("depth", 99); })},
        {"a node of 300 links", mapWith([&](const Value& nodes) { nodes[2].Set("neighbor", manyLinks); })},
        {"three links of one node", mapWith([](const Value& nodes) { nodes[0].Set("neighbor", Json("[2, 2, 2]")); })},
        {"a path to the floor after next", mapWith([](const Value& nodes) { nodes[3].Set("neighbor", Json("[5]")); })},
        {"more pictures than paths",
         mapWith([](const Value& nodes) { nodes[4].Set("path_idxes", Json("[0, 0, 0]")); })},
        {"a picture that the maker has not", mapWith([](const Value& nodes) { nodes[4].Set("path_idxes", "[7]"); })},
        {"a node that leads nowhere before the last floor", mapWith([](const Value& nodes) {
             nodes[6].Set("neighbor", Value::Array()).Set("path_idxes", Value::Array());
         })},
        {"two nodes, on the first and the last floor", Map().Set("nodes", Json(R"([
            {"idx": 0, "pos": [0.5, 1], "depth": 0, "type": "normal", "neighbor": [1], "path_idxes": [2]},
            {"idx": 1, "pos": [3, 1], "depth": 19, "type": "boss", "neighbor": [], "path_idxes": []}])"))},
        {"one node", Map().Set("nodes", Json(R"([{"idx": 0, "pos": [3, 1], "depth": 19, "type": "boss"}])"))},
        {"nodes out of their order", mapWith([](const Value& nodes) { nodes[0].Set("idx", 1); })},
        {"a skill that is no id", Map().Set("skill", Value::Array({std::string(65, '7')}))},
    };
    for (const auto& [name, map] : faults) {
        EXPECT_EQ(Try("make_dungeon", map), JNetResult::UnknownError) << name;
        EXPECT_FALSE(Stored()["dungeon"].Has("nodes")) << name;
    }
    Call("make_dungeon", Map().Set("skill", Value::Array({"7701"})));
    EXPECT_EQ(Call("login")["dungeon"]["skill"], Json(R"(["7701"])"));
    EXPECT_EQ(Reply["dungeon"]["nodes"].Size(), Last + 1);
    // Chapter 7 has 15 floors.
    Arrange("set_chapter", R"({"c1": 6})");
    EXPECT_EQ(Try("make_dungeon", Map(7)), JNetResult::UnknownError);
    Call("make_dungeon", Map(7).Set("nodes", ChapterNodes(15)));
}

// A run clears a node a floor from the first up, with the map screen or without it, so that only the last floor's node
// clears the chapter, and only once every floor below it was played: its first clear pays nothing sooner.
// The hero's lists come back at every login. The fullest that a run of the first chapter keeps: the last four skill
// cards, its two pool bosses met and a boss node's or an event's on each of its 20 floors, and every wave list once.
TEST_F(Chapter, TheHerosListsAreThoseThatTheGameKeeps) {
    std::vector<int> bosses = {2019902, 2019903};
    bosses.resize(2 + Last, 2019901);
    bosses.back() = 0;
    const Value fullest = Value::Object({
        {"lskill", Json("[1, 0, 0, 0]")},
        {"lboss", bosses},
        {"leboss", Json("[2019903, 2019902]")},
        {"enwavei",
         Json("[10, 20, 21, 22, 23, 30, 31, 40, 41, 42, 43, 50, 51, 60, 61, 62, 63, 70, 71, 80, 81, 82, 83]")},
        {"eewavei", Json("[10, 11, 12, 20, 21, 22, 30, 31, 32]")},
    });
    std::vector<int> tooManyBosses = bosses;
    tooManyBosses.push_back(2019902);
    const Value unwritten[] = {
        Value::Object({{"lskill", Json("[1, 0, 0, 0, 0]")}}),
        Value::Object({{"lskill", Json("[2]")}}),
        Value::Object({{"lboss", tooManyBosses}}),
        Value::Object({{"leboss", Json("[7701]")}}),
        Value::Object({{"enwavei", Json("[11]")}}),
        Value::Object({{"enwavei", Json("[90]")}}),
        Value::Object({{"enwavei", std::vector<int>(24, 20)}}),
        Value::Object({{"eewavei", Json("[13]")}}),
    };

    EXPECT_EQ(Try("make_dungeon", With(Map(), unwritten[0])), JNetResult::UnknownError);
    Call("make_dungeon", With(Map(), fullest));
    Call("start_game", R"({"selected": 0})");
    for (const Value& lists : unwritten)
        EXPECT_EQ(Try("finish_game", With(Result(0, 1), lists)), JNetResult::UnknownError) << ToText(lists);
    Call("finish_game", With(Result(0, 1), fullest));
    const Value dungeon = Call("login")["dungeon"];
    for (const auto& [key, list] : fullest.Members())
        EXPECT_EQ(dungeon[key], list) << key;
}

TEST_F(Chapter, AChapterIsClearedOnlyByPlayingItsFloors) {
    Call("make_dungeon", Map());
    for (const int early : {Last, 3, 2})
        EXPECT_EQ(Try("start_game", Value::Object({{"selected", early}})), JNetResult::SyncError) << early;
    Play(1, 1);
    for (const int cleared : {0, 1, Last})
        EXPECT_EQ(Try("start_game", Value::Object({{"selected", cleared}})), JNetResult::SyncError) << cleared;
    Call("start_game", R"({"selected": 2})");

    Call("make_dungeon", Map(1, 1, 1));
    const int64_t gems = User("fcash");
    Call("finish_game", Result(0, 1).Set("skip_stage", 1));
    Call("finish_game", Result(Last, 2).Set("skip_stage", 1));
    EXPECT_EQ(User("fcash"), gems);
    EXPECT_EQ(User("mstg"), 0);
    EXPECT_EQ(Call("login")["dungeon"]["cleared"], Json("[0]"));
    for (int node = 2; node < Last; ++node)
        Call("finish_game", Result(node, 1).Set("skip_stage", 1));
    EXPECT_EQ(Call("finish_game", Result(Last, 2).Set("skip_stage", 1))["clear_data"]["is_success"], 1);
    EXPECT_EQ(User("mstg"), 1);
}

TEST_F(Chapter, OnlyTheFirstClearPaysTheTablesRewards) {
    const TableRow row = Host.Tables().FindChapter(1, 1);
    EXPECT_EQ(Try("make_dungeon", Map(2)), JNetResult::UnknownError);
    Call("make_dungeon", Map());
    ToLast();
    const Value clear = Play(Last, 2);
    EXPECT_EQ(clear["clear_data"]["has_chapter_reward"], 1);
    EXPECT_EQ(clear["clear_data"]["total"], 151);
    // The experience of the 20 floors brings levels, of 50 gems each.
    const auto levelGems = [&] { return 50 * (User("ulv") - 1); };
    EXPECT_EQ(User("fcash"), row.Int("1stclear_reward_value_1") + levelGems());
    EXPECT_EQ(User("gold"), 1100 + row.Int("1stclear_reward_value_2"));
    EXPECT_EQ(clear["equipments"][clear["chapter_clear_equipment_rewards"][0].AsText()]["eid"], 40103);
    EXPECT_FALSE(Call("login")["dungeon"].Has("nodes"));

    Call("make_dungeon", Map());
    ToLast();
    EXPECT_EQ(Play(Last, 2)["equipments"].Size(), 1);
    EXPECT_EQ(User("fcash"), row.Int("1stclear_reward_value_1") + levelGems());
    Call("make_dungeon", Map(2));
    EXPECT_EQ(Try("make_dungeon", Map(1, 2)), JNetResult::UnknownError);
}

TEST_F(Chapter, WithoutNodeSelectionTheWingsArePaidAtOnce) {
    Call("make_dungeon", Map(1, 1, 1));
    Call("finish_game", Result(0, 1).Set("skip_stage", 1));
    Call("finish_game", Result(0, 1).Set("skip_stage", 1));
    ToLast();
    Call("finish_game", Result(Last, 2).Set("skip_stage", 1));
    Call("finish_game", Result(Last, 2).Set("skip_stage", 1));
    EXPECT_EQ(User("st"), 125);
    EXPECT_EQ(User("ms_2"), 8);
    EXPECT_EQ(User("mstg"), 1);
}

// A map of node selection that the player goes on without it pays each node at its finish, which stands for its start;
// without the wings for it the node is not played.
TEST_F(Chapter, ANodeFinishedWithoutNodeSelectionPaysItsWings) {
    for (int run = 0; run < 6; ++run) {
        Call("make_dungeon", Map(1, 1, 1));
        Call("finish_game", Result(0, 1).Set("skip_stage", 1));
    }
    Call("make_dungeon", Map());
    Wait(3 * 60'000); // a wing
    const int64_t gold = Call("login")["user"]["gold"].AsInt64();
    EXPECT_EQ(User("st"), 1);
    EXPECT_EQ(Try("finish_game", Result(0, 1).Set("skip_stage", 1)), JNetResult::ShortOfEnergy);
    EXPECT_EQ(Call("login")["user"]["gold"].AsInt64(), gold);
    EXPECT_EQ(User("st"), 1);
    EXPECT_EQ(Reply["dungeon"]["cleared"].Size(), 0);
    Wait(3 * 60'000);
    Call("finish_game", Result(0, 1).Set("skip_stage", 1));
    EXPECT_EQ(User("st"), 0);
    EXPECT_EQ(User("gold"), gold + 100);
}

// The game goes back to the lobby when the reply to its map was lost, and the player starts again.
TEST_F(Chapter, APrepaidChapterMadeAgainBeforeAnyClearCostsNothingMore) {
    const Value map = Map(1, 1, 1).Set("efs", Json(R"(["sue_count"])")).Set("evs", Json("[25]"));
    Call("make_dungeon", map);
    Call("make_dungeon", map);
    EXPECT_EQ(User("st"), 125);
    EXPECT_EQ(Reply["limited_event_value"]["sue_count"].AsInt(), 25);

    Call("finish_game", Result(0, 1).Set("skip_stage", 1));
    Call("make_dungeon", map);
    EXPECT_EQ(User("st"), 100) << "a chapter that was played is paid for";
    Call("make_dungeon", Map());
    Call("make_dungeon", map);
    EXPECT_EQ(User("st"), 75) << "after a map that paid by the node";
}

TEST_F(Chapter, AMalformedFinishChangesNothingAndLeavesTheRunOpen) {
    Call("make_dungeon", Map());
    Call("start_game", R"({"selected": 0})");
    const Value::Member faults[] = {
        {"gold", -1},
        {"gold", 1LL << 40},
        {"clear", 2},
        {"dropped_pets", Json("[5]")},
        {"equipments", Json(R"([{"eid": 40101, "grade": 8}])")},
        {"equipments", Json(R"([{"eid": 40101, "grade": 1, "lv": 999}])")},
    };
    for (const auto& [key, value] : faults)
        EXPECT_NE(Try("finish_game", Result(0, 1).Set(key, value)), JNetResult::Success) << key;

    Call("finish_game", Result(0, 1).Set("used_gold", 300).Set("used_cash", 70));
    EXPECT_EQ(User("gold"), 800);
    EXPECT_EQ(User("fcash"), 0);
}

TEST_F(Chapter, TheAdTriplesWhatTheNodePaid) {
    Call("make_dungeon", Map());
    Play(0, 1);
    Call("finish_game_bonus", R"({"gold": 9999, "stone_2": 4})");
    EXPECT_EQ(User("gold"), 1300);
    EXPECT_EQ(User("ms_2"), 12);
    EXPECT_EQ(User("adbst"), 1);
    Call("finish_game_bonus", R"({"gold": 9999, "stone_2": 4})");
    EXPECT_EQ(User("gold"), 1300) << "the game asks again when the reply was lost";
    EXPECT_EQ(User("adbst"), 1);
    Call("start_game", R"({"selected": 2})");
    EXPECT_EQ(Try("finish_game_bonus", R"({"gold": 100})"), JNetResult::AlreadyDone)
        << "the next node paid nothing yet";
}

// Without node selection the ad of a node's treasure box is counted once, though the game asked again after a lost
// reply; the next node's box counts anew, and so does the first box of the next map.
TEST_F(Chapter, AnAdForABoxWithoutNodeSelectionCountsOnceANode) {
    const Value onlyCount = Json(R"({"skip_stage": 1, "gold": 100})");
    for (int map = 0; map < 2; ++map) {
        Call("make_dungeon", Map(1, 1, 1));
        Call("finish_game_bonus", onlyCount);
        Call("finish_game_bonus", onlyCount);
        EXPECT_EQ(User("adbst"), 2 * map + 1);
        Call("finish_game", Result(0, 1).Set("skip_stage", 1));
        Call("finish_game_bonus", onlyCount);
        Call("finish_game_bonus", onlyCount);
        EXPECT_EQ(User("adbst"), 2 * map + 2);
        Call("finish_game", Result(2, 1).Set("skip_stage", 1));
    }
}

TEST_F(Chapter, GivingUpPaysTheExperienceOfTheFloorsCleared) {
    Call("make_dungeon", Map());
    Play(0, 1);
    EXPECT_EQ(Call("clear", R"({"chapter_bonus_state": 4})")["clear_data"]["got_exp"], 2);
    EXPECT_EQ(User("cbs"), 4);
    EXPECT_EQ(Call("clear")["clear_data"]["got_exp"], 0);
}

// The map shows the wings of a give-up while no node is cleared, and asks again when the reply was lost.
TEST_F(Chapter, GivingUpFromTheMapBeforeAnyClearCostsTwoWingsOnce) {
    Call("make_dungeon", Map());
    Call("clear");
    Call("clear");
    EXPECT_EQ(User("st"), 148);
    EXPECT_FALSE(Call("login")["dungeon"].Has("nodes"));

    Call("make_dungeon", Map());
    Call("start_game", R"({"selected": 0})");
    Call("clear");
    EXPECT_EQ(User("st"), 144) << "a node left unfinished was started and paid for";

    Call("make_dungeon", Map());
    Play(0, 1);
    Call("clear");
    EXPECT_EQ(User("st"), 142) << "only the cleared node's start";

    Arrange("refill_resources", R"({"isallres": 0, "res_name": "st", "resnum": 1})");
    Call("make_dungeon", Map());
    EXPECT_EQ(Call("clear")["clear_data"]["is_success"], 0);
    EXPECT_EQ(User("st"), 0) << "the game asked for what another device may have spent";
}

TEST_F(Chapter, AStartRecordsOnlyWhatThePlayerOwnsAsWorn) {
    Arrange("add_item_test", R"({"equipments": [{"eid": 40701, "grade": 1}]})");
    const std::string id = Reply["equipments"].Keys().at(0);
    Call("make_dungeon", Map());
    Call("start_game",
         Json(R"({"selected": 0, "pets": [62001], "costumes": [0]})").Set("equipped", Value::Array({"5", id})));
    EXPECT_EQ(Reply["events"]["quests"]["pge"], 1);
    EXPECT_EQ(Call("login")["equipments"][id]["owner"], 1001);
    EXPECT_TRUE(Reply["pets"]["equipped"].IsEmpty());
}

TEST_F(Chapter, AnOperatorCanMoveARunToItsLastNode) {
    Call("make_dungeon", Map());
    Arrange("set_dungeon_node", R"({"skills": ["7604"]})");
    EXPECT_EQ(Call("login")["dungeon"]["cleared"].Size(), Last - 1);
    EXPECT_EQ(Play(Last, 2)["clear_data"]["is_success"], 1);
}

// The beginners' lantern event counts the best normal floor, as chapter × 100 + floor, and no other difficulty's.
TEST_F(Chapter, TheLanternEventCountsTheBestNormalFloor) {
    const auto best = [&] { return Reply["limited_event_value"]["scc_best"].AsInt(); };
    Call("make_dungeon", Map());
    Play(0, 1);
    EXPECT_EQ(best(), 101);
    ToLast();
    Play(Last, 2);
    EXPECT_EQ(best(), 120);
    Call("make_dungeon", Map());
    Play(0, 1);
    EXPECT_EQ(best(), 120) << "a lower floor";

    Arrange("set_chapter", R"({"c1": 7})");
    Call("make_dungeon", Map(1, 2));
    Play(0, 1);
    ToLast();
    Play(Last, 2);
    EXPECT_EQ(Reply["events"]["quests"]["hbr"], 120);
    EXPECT_EQ(best(), 120) << "a hard floor";
    Call("event_mileage_reward", R"({"event_name": "start_chapter_clear"})");
    Call("event_mileage_reward", R"({"event_name": "start_chapter_clear"})");
    Call("event_mileage_reward", R"({"event_name": "start_chapter_clear"})");
    EXPECT_EQ(Try("event_mileage_reward", R"({"event_name": "start_chapter_clear"})"), JNetResult::SyncError);
}

TEST_F(Chapter, WingsRunOutAndComeBack) {
    for (int run = 0; run < 6; ++run) {
        Call("make_dungeon", Map(1, 1, 1));
        Call("finish_game", Result(0, 1).Set("skip_stage", 1));
    }
    EXPECT_EQ(Try("start_game", R"({"selected": 2})"), JNetResult::ShortOfEnergy);
    Wait(7 * 60'000);
    Call("start_game", R"({"selected": 2})");
    EXPECT_EQ(User("stuat"), Start + 6 * 60'000);
}

} // namespace
