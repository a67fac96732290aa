#include "rules/KoreaTime.h"
#include "server/ServerTest.h"

#include <functional>

namespace {

// A finish claims the loot that its run banked, and no run banks more of one kind than its floors can drop: at most a
// thousand drops a floor, each of the richest enemy's gold (300) times the multiplier of the mode's table.
class FinishClaims : public ServerTest {
protected:
    FinishClaims() { Arrange("set_chapter", R"({"c1": 19, "c2": 3})"); }

    void MakeMap(int chapter, int skip = 0) {
        Call("make_dungeon", Json(R"({"diff": 1, "hp": 1000, "lv": 1})")
                                 .Set("nodes", ChapterNodes())
                                 .Set("chapter", chapter)
                                 .Set("skip_stage", skip));
    }

    static Value Repeated(int id, int count) {
        const Value list = Value::Array();
        for (int i = 0; i < count; ++i)
            list.Push(id);
        return list;
    }
};

struct Claim {
    const char* Start;
    const char* StartRequest;
    const char* Finish;
    const char* FinishRequest;
    int Chapter; // of the map made first, or 0
    const char* Key;
    int64_t Amount;
    const char* Held; // the wallet's key
    bool IsBankable;
};

constexpr int64_t Most = INT32_MAX;

constexpr Claim Claims[] = {
    // A chapter's node, one floor: of chapter 1 on normal at 1x, of chapter 19 at 6.4x.
    {"start_game", R"({"selected": 0})", "finish_game", R"({"selected": 0, "clear": 1})", 1, "gold", 300'000, "gold",
     true},
    {"start_game", R"({"selected": 0})", "finish_game", R"({"selected": 0, "clear": 1})", 1, "gold", 300'001, "gold",
     false},
    {"start_game", R"({"selected": 0})", "finish_game", R"({"selected": 0, "clear": 1})", 1, "sstone", Most, "ss",
     false},
    {"start_game", R"({"selected": 0})", "finish_game", R"({"selected": 0, "clear": 1})", 19, "gold", 1'920'000, "gold",
     true},
    {"start_game", R"({"selected": 0})", "finish_game", R"({"selected": 0, "clear": 0})", 19, "mts", 1'920'001, "mts",
     false},
    // Without node selection the finish stands for the start.
    {nullptr, nullptr, "finish_game", R"({"selected": 0, "clear": 1, "skip_stage": 1})", 1, "gold", Most, "gold",
     false},
    // The abyss's first stage, one floor at 1x.
    {"abyss_start", R"({"energy": 0})", "abyss_finish", R"({"stage": 1, "clear": 1})", 0, "gold", 300'000, "gold",
     true},
    {"abyss_start", R"({"energy": 0})", "abyss_finish", R"({"stage": 1, "clear": 1})", 0, "stone_1", 300'001, "ms_1",
     false},
    // Four waves of the tower, at its multiplier of the fourth, 10.88x.
    {"start_infinite_game", "{}", "finish_infinite_game", R"({"wave": 4, "is_proceed": 1})", 0, "gold", 13'055'000,
     "gold", true},
    {"start_infinite_game", "{}", "finish_infinite_game", R"({"wave": 4, "is_proceed": 1})", 0, "sstone", 13'057'000,
     "ss", false},
    {"start_infinite_game", R"({"is_arcade": 1})", "finish_infinite_game", R"({"wave": 0, "is_proceed": 0})", 0, "el",
     Most, "el", false},
    // Two minutes of the dimension, at the table's highest chapter multiplier, 25.6x.
    {"start_dimension", "{}", "finish_dimension", R"({"score": 3, "record": 95000})", 0, "gold", 15'360'000, "gold",
     true},
    {"start_dimension", "{}", "finish_dimension", R"({"score": 3, "record": 95000})", 0, "mps", 15'360'001, "mps",
     false},
};

// A claim beyond what the run can bank is refused whole, as a negative one is, and leaves the run open for the true
// finish; a claim within it is paid.
TEST_F(FinishClaims, AreHeldToWhatTheRunCanBank) {
    for (const Claim& claim : Claims) {
        SCOPED_TRACE(Format("{0} {1} {2}", claim.Finish, claim.Key, claim.Amount));
        if (claim.Chapter > 0) MakeMap(claim.Chapter);
        if (claim.Start) Call(claim.Start, claim.StartRequest);
        Wait(95'000); // the battle is played
        const int64_t held = Call("login")["user"][claim.Held].AsInt64();
        const Value finish = Json(claim.FinishRequest);
        if (claim.IsBankable) {
            Call(claim.Finish, finish.Clone().Set(claim.Key, claim.Amount));
            EXPECT_GT(User(claim.Held), held);
            continue;
        }
        EXPECT_EQ(Try(claim.Finish, finish.Clone().Set(claim.Key, claim.Amount)), JNetResult::UnknownError);
        EXPECT_EQ(Call("login")["user"][claim.Held].AsInt64(), held);
        EXPECT_EQ(Try(claim.Finish, finish.Clone().Set(claim.Key, -1)), JNetResult::UnknownError);
        Call(claim.Finish, finish.Clone().Set(claim.Key, 7));
        EXPECT_GE(User(claim.Held), held + 7) << "the run was still open";
    }
}

// Each node of the map screen claims its own floor's loot, and a run without it the loot of the floors that it played
// since it last claimed any, so that a run is paid no more than its chapter's floors drop: 20 floors of chapter 1 at
// 300,000 gold each.
TEST_F(FinishClaims, ARunIsPaidNoMoreThanItsChaptersFloorsDrop) {
    const auto finish = [&](int node, int clear, int64_t gold, int skip = 0) {
        return Json(R"({"mcnt": 30})")
            .Set("selected", node)
            .Set("clear", clear)
            .Set("gold", gold)
            .Set("skip_stage", skip);
    };
    MakeMap(1);
    const int64_t gold = User("gold");
    for (int node = 0; node < 20; node += node == 0 ? 2 : 1) {
        Call("start_game", Value::Object({{"selected", node}}));
        EXPECT_EQ(Try("finish_game", finish(node, 1, 300'001)), JNetResult::UnknownError);
        Call("finish_game", finish(node, 1, 300'000));
    }
    EXPECT_EQ(User("gold"), gold + 19 * 300'000);
    Call("start_game", R"({"selected": 20})");
    EXPECT_EQ(Try("finish_game", finish(20, 1, 0).Set("equipments", Repeated(0, 1'001))), JNetResult::UnknownError);
    Call("finish_game", finish(20, 0, 300'000));

    // Without the map screen the run banks its loot and claims it at its end; a node that claims some on the way
    // leaves the end the rest.
    for (const int64_t banked : {6'000'000, 6'000'001}) {
        SCOPED_TRACE(banked);
        MakeMap(1, 1);
        const int64_t held = User("gold");
        for (int node = 0; node < 20; node += node == 0 ? 2 : 1)
            Call("finish_game", finish(node, 1, 0, 1));
        const bool isPaid = banked == 6'000'000;
        EXPECT_EQ(Try("finish_game", finish(20, 2, banked, 1)),
                  isPaid ? JNetResult::Success : JNetResult::UnknownError);
        if (!isPaid) Call("finish_game", finish(20, 2, 0, 1));
        EXPECT_EQ(User("gold") - held, isPaid ? banked : 0) << "the chapter was cleared before";
    }
    MakeMap(1, 1);
    Call("finish_game", finish(0, 1, 300'000, 1));
    EXPECT_EQ(Try("finish_game", finish(2, 1, 300'001, 1)), JNetResult::UnknownError);
    Call("finish_game", finish(2, 1, 300'000, 1));
}

// However many foes a floor's summoners call up, its record keeps nine items at most, and empties them for each node:
// a run of nodes that each claim the most stores no more than its chapter's floors keep, 20 floors of 9 items, and a
// run without the map screen no more at its end. A profile comes back whole at every login.
TEST_F(FinishClaims, ARunStoresNoMoreItemsThanItsChaptersFloorsKeep) {
    const auto items = [](int count) {
        const Value list = Value::Array();
        for (int i = 0; i < count; ++i)
            list.Push(Json(R"({"eid": 40101, "grade": 2, "lv": 0, "mv": 104})"));
        return list;
    };
    const auto finish = [&](int node, int clear, int count, int skip = 0) {
        return Value::Object(
            {{"selected", node}, {"clear", clear}, {"skip_stage", skip}, {"equipments", items(count)}});
    };
    const int held = Call("login")["equipments"].Size();
    MakeMap(1);
    for (int node = 0; node <= 20; node += node == 0 ? 2 : 1) {
        Call("start_game", Value::Object({{"selected", node}}));
        EXPECT_EQ(Try("finish_game", finish(node, node == 20 ? 2 : 1, 10)), JNetResult::UnknownError) << node;
        Call("finish_game", finish(node, node == 20 ? 2 : 1, 9));
    }
    EXPECT_EQ(Call("login")["equipments"].Size(), held + 20 * 9);

    MakeMap(1, 1);
    for (int node = 0; node < 20; node += node == 0 ? 2 : 1)
        Call("finish_game", finish(node, 1, 0, 1));
    EXPECT_EQ(Try("finish_game", finish(20, 2, 20 * 9 + 1, 1)), JNetResult::UnknownError);
    Call("finish_game", finish(20, 2, 20 * 9, 1));
    EXPECT_EQ(Call("login")["equipments"].Size(), held + 2 * 20 * 9);
}

// A record stops taking drops once it is full, and what it took is what the finish claims: a chapter's node keeps 9
// items, or 50 pet pieces, or 4 items beside them; the tower's and the dimension's record 8 items, or 80 pieces, for
// the whole run, however many waves or minutes it lasts, ten pieces of each pet; the abyss's 9 drops of either kind, a
// boss battle's none. A claim of one item or piece more is refused and leaves the run open; the fullest record is
// stored whole.
TEST_F(FinishClaims, EachModeStoresNoMoreItemsAndPetPiecesThanItsRecordKeeps) {
    // Ten pieces of each pet from 62001 on.
    const auto pieces = [](int count) {
        const Value list = Value::Array();
        for (int i = 0; i < count; ++i)
            list.Push(62001 + i / 10);
        return list;
    };
    struct Mode {
        const char* Start;
        const char* StartRequest;
        const char* Finish;
        const char* FinishRequest;
        const char* ItemsKey; // or null where the mode drops none
        int Items, Pieces, Together;
    };
    const Mode modes[] = {
        {"start_game", R"({"selected": 0})", "finish_game", R"({"selected": 0, "clear": 0})", "equipments", 9, 50, 54},
        {"start_infinite_game", "{}", "finish_infinite_game", R"({"wave": 170, "is_proceed": 1})", "equipments", 8, 80,
         80},
        {"start_dimension", "{}", "finish_dimension", R"({"score": 3, "record": 1200000})", "equipments", 8, 80, 80},
        {"abyss_start", R"({"energy": 0})", "abyss_finish", R"({"stage": 1, "clear": 0})", "dropped_results", 9, 9, 9},
        {"boss_start", R"({"mode": 0})", "boss_finish",
         R"({"kill_count": 13, "damage": 5, "boss_ids": ["2019901"], "record": 95000})", nullptr, 0, 0, 0},
        {"boss_world_start", "{}", "boss_world_finish", R"({"boss_lv": 3, "damage": 5000, "record": 95000})", nullptr,
         0, 0, 0},
    };
    const auto claim = [&](const Mode& mode, int items, int count) {
        const Value request = Json(mode.FinishRequest).Set("dropped_pets", pieces(count));
        if (!mode.ItemsKey) return request;
        const Value list = Value::Array();
        for (int i = 0; i < items; ++i)
            list.Push(Json(R"({"eid": 40101, "grade": 2, "lv": 0, "mv": 104})"));
        return request.Set(mode.ItemsKey, list);
    };
    Arrange("refill_resources");
    // A node's record keeps 50 pieces without an item, and 10 of one pet, as the tower's and the dimension's do.
    const Value alone[] = {pieces(51), Repeated(62001, 11)};
    MakeMap(1);
    Call("start_game", R"({"selected": 0})");
    for (const Value& claimed : alone)
        EXPECT_EQ(Try("finish_game", Json(R"({"selected": 0, "clear": 0})").Set("dropped_pets", claimed)),
                  JNetResult::UnknownError)
            << ToText(claimed);
    for (const char* mode : {"infinite_game", "dimension"}) {
        Arrange("refill_energy");
        Call(Format("start_{0}", mode));
        Wait(1'200'000);
        EXPECT_EQ(
            Try(Format("finish_{0}", mode), Json(R"({"wave": 170, "is_proceed": 1, "score": 3, "record": 1200000})")
                                                .Set("dropped_pets", Repeated(62001, 11))),
            JNetResult::UnknownError)
            << mode;
    }
    for (const Mode& mode : modes) {
        SCOPED_TRACE(mode.Finish);
        const int withPieces = mode.Together - mode.Pieces;
        struct Fill {
            int Items, Pieces;
        };
        std::vector<Fill> full = {{withPieces, mode.Pieces}};
        if (mode.ItemsKey) full.push_back({mode.Items, 0});
        for (const Fill& fill : full) {
            if (mode.Start == std::string_view("start_game")) MakeMap(1);
            Call(mode.Start, mode.StartRequest);
            Wait(1'200'000);
            std::vector<Fill> over;
            if (mode.ItemsKey) over.push_back({fill.Items + 1, fill.Pieces});
            if (fill.Pieces > 0 || !mode.ItemsKey) over.push_back({fill.Items, fill.Pieces + 1});
            for (const Fill& more : over)
                EXPECT_EQ(Try(mode.Finish, claim(mode, more.Items, more.Pieces)), JNetResult::UnknownError)
                    << more.Items << " items, " << more.Pieces << " pieces";
            const int64_t held = Call("login")["equipments"].Size();
            EXPECT_EQ(Call(mode.Finish, claim(mode, fill.Items, fill.Pieces))["dropped_pets"].Size(), fill.Pieces);
            EXPECT_EQ(Call("login")["equipments"].Size(), held + fill.Items);
            Wait(12 * Hour);
        }
    }
}

// A record takes an item or a new pet only while it has room for one beside the items and pets it holds, and more
// pieces of a pet it holds up to ten: a node's record ends with five pets at most, and nine items and pets together;
// the tower's and the dimension's with eight items and pets together. A claim of one record is held to that in
// whatever order its drops came, and one of several records, a run's end without the map screen, to their sum.
TEST_F(FinishClaims, ARecordKeepsNoMoreItemsAndPetsThanItTakes) {
    struct Case {
        const char* Finish;
        int Items, Pets, PiecesEach;
        bool IsKept;
    };
    const Case cases[] = {
        {"finish_game", 9, 1, 1, false},          {"finish_game", 8, 1, 10, true},
        {"finish_game", 4, 5, 10, true},          {"finish_game", 3, 6, 1, false},
        {"finish_game", 0, 6, 1, false},          {"finish_infinite_game", 8, 1, 2, false},
        {"finish_infinite_game", 7, 1, 10, true}, {"finish_infinite_game", 0, 8, 10, true},
        {"finish_infinite_game", 0, 9, 2, false}, {"finish_dimension", 8, 1, 1, false},
        {"finish_dimension", 6, 2, 10, true},     {"finish_dimension", 1, 8, 1, false},
    };
    const auto claim = [](const char* request, int items, int pets, int piecesEach) {
        const Value list = Value::Array(), pieces = Value::Array();
        for (int i = 0; i < items; ++i)
            list.Push(Json(R"({"eid": 40101, "grade": 2, "lv": 0, "mv": 104})"));
        for (int pet = 0; pet < pets; ++pet)
            for (int i = 0; i < piecesEach; ++i)
                pieces.Push(62001 + pet);
        return Json(request).Set("equipments", list).Set("dropped_pets", pieces);
    };
    Arrange("refill_resources");
    for (const Case& c : cases) {
        SCOPED_TRACE(Format("{0}: {1} items, {2} pets of {3} pieces", c.Finish, c.Items, c.Pets, c.PiecesEach));
        const std::string_view finish = c.Finish;
        const char* request = R"({"score": 3, "record": 1200000})";
        Arrange("refill_energy");
        if (finish == "finish_game") {
            MakeMap(1);
            Call("start_game", R"({"selected": 0})");
            request = R"({"selected": 0, "clear": 1})";
        } else if (finish == "finish_infinite_game") {
            Call("start_infinite_game");
            request = R"({"wave": 170, "is_proceed": 1})";
        } else {
            Call("start_dimension");
        }
        Wait(1'200'000);
        const int64_t held = Call("login")["equipments"].Size();
        if (!c.IsKept) {
            EXPECT_EQ(Try(c.Finish, claim(request, c.Items, c.Pets, c.PiecesEach)), JNetResult::UnknownError);
            EXPECT_EQ(Call("login")["equipments"].Size(), held);
            // The run is still open for the true claim.
            EXPECT_EQ(Call(c.Finish, claim(request, 0, 1, 1))["dropped_pets"].Size(), 1);
        } else {
            EXPECT_EQ(Call(c.Finish, claim(request, c.Items, c.Pets, c.PiecesEach))["dropped_pets"].Size(),
                      c.Pets * c.PiecesEach);
            EXPECT_EQ(Call("login")["equipments"].Size(), held + c.Items);
        }
    }

    // Two nodes without the map screen: one may have kept nine items, the other a pet, and ten pets are two nodes'
    // five; eleven are more than they keep.
    for (const int pets : {1, 10, 11}) {
        SCOPED_TRACE(pets);
        MakeMap(1, 1);
        Call("finish_game", R"({"selected": 0, "clear": 1, "skip_stage": 1})");
        const char* request = R"({"selected": 2, "clear": 1, "skip_stage": 1})";
        const int items = pets == 1 ? 9 : 0;
        if (pets > 10) {
            EXPECT_EQ(Try("finish_game", claim(request, items, pets, 1)), JNetResult::UnknownError);
            continue;
        }
        EXPECT_EQ(Call("finish_game", claim(request, items, pets, 1))["dropped_pets"].Size(), pets);
    }
}

// The quests count no more kills and skills than the run's floors hold (a thousand a floor), the account no more
// experience than that many kills of the richest enemy, strengthened, give (2 x 1000 each), and the run drops no more
// costume materials than it has kills, nor pet pieces than its record keeps.
TEST_F(FinishClaims, CountersAndExperienceAreHeldToTheRunsKills) {
    MakeMap(1);
    Call("start_game", R"({"selected": 0})");
    Call("finish_game", Json(R"({"selected": 0, "clear": 1})").Set("mcnt", Most).Set("gss", Most));
    const Value quests = Stored()["events"]["quests"];
    EXPECT_EQ(quests["mcnt"].AsInt64(), 1'000);
    EXPECT_EQ(quests["gss"].AsInt64(), 1'000);
    // The chapter's end pays 1 + 1x for each of its 20 floors cleared, and the kills' experience by hundreds: those of
    // every floor, since the first node claimed no loot.
    Arrange("set_dungeon_node");
    Call("start_game", R"({"selected": 20})");
    const Value end = Call("finish_game", Json(R"({"selected": 20, "clear": 2})").Set("uexp", Most));
    EXPECT_EQ(end["clear_data"]["got_exp"].AsInt64(), 40 + 20'000 * 2'000 / 100);

    Call("abyss_start", R"({"energy": 0})");
    EXPECT_EQ(Try("abyss_finish", Json(R"({"stage": 1, "clear": 0})").Set("dropped_pets", Repeated(62001, 1001))),
              JNetResult::UnknownError);
    Call("abyss_finish", R"({"stage": 1, "clear": 0})");
}

// The bosses of a boss battle drop nothing as they fall, so it banks no currency nor item but the essences that an
// elite battle of the danger area or a double one ends with, all of one kind: as many as the battle's level gives,
// (level / 7)^1.6. An elite's level is one more than its kills, a double's one more than half of them.
TEST_F(FinishClaims, ABossBattleBanksNoCurrencyButTheEssencesOfItsLevel) {
    struct Bank {
        const char* Start;
        const char* Finish;
        const char* Request;
        const char* Key;
        int64_t Most; // of the key, which one more exceeds
        const char* Held;
    };
    constexpr const char* Elite = R"({"kill_count": 13, "damage": 5, "boss_ids": ["2019901"], "record": 95000})";
    constexpr const char* Double = R"({"kill_count": 26, "damage": 5, "record": 95000})";
    constexpr const char* World = R"({"boss_lv": 3, "damage": 5000, "record": 95000})";
    const Bank banks[] = {
        {"boss_start", "boss_finish", Elite, "gold", 0, "gold"},
        {"boss_start", "boss_finish", Elite, "sstone", 0, "ss"},
        {"boss_start", "boss_finish", Elite, "stone_3", 0, "ms_3"},
        {"boss_start", "boss_finish", R"({"kill_count": 13, "damage": 5, "is_dangerous": 1})", "mc_2", 3, "mc_2"},
        {"boss_start", "boss_finish", Double, "mps", 0, "mps"},
        {"boss_start", "boss_finish", Double, "mc_5", 3, "mc_5"},
        {"boss_world_start", "boss_world_finish", World, "gold", 0, "gold"},
        {"boss_world_start", "boss_world_finish", World, "stone_1", 0, "ms_1"},
    };
    Arrange("set_chapter", R"({"c3": 1})");
    Arrange("refill_resources");
    for (const Bank& bank : banks) {
        SCOPED_TRACE(Format("{0} {1} {2}", bank.Request, bank.Key, bank.Most));
        const Value request = Json(bank.Request);
        const bool isElite = request.Has("boss_ids") || request.Has("is_dangerous");
        Call(bank.Start, bank.Finish == std::string_view("boss_finish") ? Value::Object({{"mode", isElite ? 0 : 1}})
                                                                        : Value::Object());
        if (request.Has("is_dangerous")) request.Set("boss_ids", Value::Array({EliteBoss()}));
        Wait(95'000);
        const int64_t held = Call("login")["user"][bank.Held].AsInt64();
        EXPECT_EQ(Try(bank.Finish, request.Clone().Set(bank.Key, bank.Most + 1)), JNetResult::UnknownError);
        EXPECT_EQ(Call("login")["user"][bank.Held].AsInt64(), held);
        Call(bank.Finish, request.Clone().Set(bank.Key, bank.Most));
        EXPECT_GE(User(bank.Held), held + bank.Most);
        Wait(12 * Hour);
    }
    // The essences are of one kind: the level's three are the most of all kinds together.
    Call("boss_start", R"({"mode": 1})");
    EXPECT_EQ(Try("boss_finish", Json(Double).Set("mc_1", 2).Set("mc_4", 2)), JNetResult::UnknownError);
    Call("boss_finish", Json(Double).Set("mc_1", 2).Set("mc_4", 1));

    // Nor does a boss battle drop items or pet pieces.
    const Value item = Json(R"([{"eid": 40703, "grade": 1, "lv": 0, "mv": 100, "ops": {}}])");
    for (const char* key : {"equipments", "dropped_pets"}) {
        SCOPED_TRACE(key);
        const Value dropped = key == std::string_view("equipments") ? item : Json("[62001]");
        Call("boss_start", R"({"mode": 0})");
        EXPECT_EQ(Try("boss_finish", Json(Elite).Set(key, dropped)), JNetResult::UnknownError);
        Call("boss_finish", Elite);
        Call("boss_world_start");
        EXPECT_EQ(Try("boss_world_finish", Json(World).Set(key, dropped)), JNetResult::UnknownError);
        Call("boss_world_finish", World);
        Wait(12 * Hour);
    }
}

// Whether an elite battle is fought in the danger area, whether a double battle's essences have opened and whether a
// seasonal boss took a battle over is the server's to know, by the danger area that the player's seed draws and the
// bosses that gave their essences today, the hell chapters cleared and the events that ran at the start. The finish's
// flags are the game's view of the same: where they claim more, the essences are not banked, and a seasonal boss's
// doubled loot is more than a battle of another boss drops. A battle goes by its start's seed and events however late
// it ends.
TEST_F(FinishClaims, ABossBattlesFlagsAreTheServersOwn) {
    Arrange("refill_resources");
    const auto essences = [&](int mode, const Value& finish, int64_t claimed = 3) {
        const int64_t before = Call("login")["user"]["mc_2"].AsInt64();
        // Level 14 in either mode, three essences.
        const Value request = finish.Clone().Set("kill_count", mode == 0 ? 13 : 26).Set("damage", 5);
        Call("boss_finish", request.Set("record", 95'000).Set("mc_2", claimed));
        return User("mc_2") - before;
    };
    const auto fight = [&](int mode, const std::function<Value()>& finish, int64_t claimed = 3) {
        Call("boss_start", Value::Object({{"mode", mode}}));
        const Value request = finish();
        Wait(95'000);
        return essences(mode, request, claimed);
    };
    const auto elite = [&](const std::string& boss) {
        return Json(R"({"is_dangerous": 1})").Set("boss_ids", Value::Array({boss}));
    };
    const auto inArea = [&] { return elite(EliteBoss()); };
    const auto outside = [&] { return elite(EliteBoss(false)); };
    const auto doubled = [] { return Json(R"({"boss_ids": ["2019902", "2019903"], "is_double_reward": 1})"); };

    EXPECT_EQ(fight(0, outside), 0) << "a boss outside the danger area";
    EXPECT_EQ(fight(0, inArea), 0) << "before the first hell chapter";
    EXPECT_EQ(fight(1, doubled), 0) << "a double battle before the first hell chapter";
    Arrange("set_chapter", R"({"c3": 1})");
    EXPECT_EQ(fight(0, outside), 0);
    EXPECT_EQ(fight(0, inArea), 3);
    EXPECT_EQ(fight(0, inArea), 0) << "a danger boss gives its essences once a day";
    EXPECT_EQ(Call("login")["user"]["dbids"], Value::Array({EliteBoss()}));
    // Twice the loot of a boss that is no seasonal guest is more than its battle drops.
    Call("boss_start", R"({"mode": 1})");
    Wait(95'000);
    EXPECT_EQ(Try("boss_finish", doubled().Set("kill_count", 26).Set("damage", 5).Set("mc_2", 6)),
              JNetResult::UnknownError);
    EXPECT_EQ(essences(1, doubled()), 3);

    // The day's new seed draws a new danger area, which a battle begun the day before does not go by.
    Host.SetNow(Start + Day + 12 * Hour - 60'000);
    Call("boss_start", R"({"mode": 0})");
    const Value lateBattle = inArea();
    Wait(95'000);
    EXPECT_EQ(essences(0, lateBattle), 3);

    // A seasonal guest's battle pays twice, and so does one that began in the last minute of its event.
    Host.SetNow(Start + 130 * Day);
    const Value halloween = Call("login")["limited_event_data"]["halloween"];
    const auto guest = [&] { return Json(R"({"boss_ids": ["34005"]})").Set("reward_boss_id", EliteBoss()); };
    EXPECT_EQ(fight(0, guest, 6), 6);
    EXPECT_EQ(Call("login")["user"]["dbids"], Value::Array({EliteBoss()}));
    Host.SetNow(halloween[1].AsInt64() - 60'000);
    EXPECT_EQ(fight(1, [] { return Json(R"({"boss_ids": ["34005", "2019902"]})"); }, 6), 6);
}

// The game reports whether a tower run climbed past the floor that it began on, which the server cannot see: the game
// chooses the first floor. No run begins below the first floor, so a climb that ends there is no climb.
TEST_F(FinishClaims, ATowerRunClimbsOnlyPastTheFirstFloor) {
    const auto floorsPaid = [&](int wave, int isProceed) {
        Arrange("refill_resources");
        Call("start_infinite_game");
        const Value reply = Call("finish_infinite_game",
                                 Value::Object({{"wave", wave}, {"record", 60'000}, {"is_proceed", isProceed}}));
        return reply["base_reward"]["gold"].AsInt() / 500;
    };
    EXPECT_EQ(floorsPaid(1, 1), 0);
    EXPECT_EQ(floorsPaid(0, 1), 0);
    EXPECT_EQ(floorsPaid(2, 1), 2);
    EXPECT_EQ(floorsPaid(40, 0), 0);
    EXPECT_EQ(floorsPaid(40, 1), 40);
}

// An elite or a double battle drops its coins on its timer, every 15 seconds of the fight, one for each ten levels of
// its first boss or part of them, each of 100 boss points at most; and costume materials as its bosses fall, two at
// most, as many times as a level's tens and once more, and at its end one of each boss's first ones for each 10
// seconds played and one of its last. The time played is what has passed since the start, two minutes at most.
TEST_F(FinishClaims, ABossBattlesCoinsAndMaterialsComeOfItsTimeAndLevels) {
    struct Drop {
        const char* Request;
        int64_t Waited;
        const char* Key;
        int64_t Most;
    };
    const Drop drops[] = {
        // Level 10 at most: 8 drops of one coin.
        {R"({"mode": 0, "kill_count": 9, "record": 120000})", 120'000, "drop_bwp", 8 * 100},
        // Level 11: two coins a drop, of 5 drops in the 75 seconds that have passed, which the record does not exceed.
        {R"({"mode": 0, "kill_count": 10, "record": 120000})", 75'000, "drop_bwp", 5 * 2 * 100},
        {R"({"mode": 1, "kill_count": 10, "record": 600000})", 600'000, "drop_bwp", 8 * 2 * 100},
        // Falls at levels 1 to 10, 2 x (9 + 2), and 12 + 1 at the end of each boss.
        {R"({"mode": 0, "kill_count": 10, "record": 120000})", 120'000, "dropped_resources", 22 + 13},
        {R"({"mode": 1, "kill_count": 10, "record": 120000})", 120'000, "dropped_resources", 22 + 2 * 13},
        {R"({"mode": 1, "kill_count": 0, "record": 5000})", 5'000, "dropped_resources", 2 * 2},
    };
    Arrange("refill_resources");
    for (const Drop& drop : drops) {
        SCOPED_TRACE(Format("{0} {1} {2}", drop.Request, drop.Key, drop.Most));
        const Value request = Json(drop.Request).Set("damage", 5);
        Call("boss_start", Value::Object({{"mode", request["mode"]}}));
        if (request["mode"] == 0) request.Set("boss_ids", Json(R"(["2019901"])"));
        Wait(drop.Waited);
        const auto claim = [&](int64_t amount) {
            return request.Clone().Set(
                drop.Key, drop.Key == std::string_view("drop_bwp") ? Value(amount) : Repeated(50001, int(amount)));
        };
        EXPECT_EQ(Try("boss_finish", claim(drop.Most + 1)), JNetResult::UnknownError);
        const int64_t points = Call("login")["user"]["bwp"].AsInt64();
        Call("boss_finish", claim(drop.Most));
        if (drop.Key == std::string_view("drop_bwp")) EXPECT_GE(User("bwp"), points + drop.Most);
        Wait(12 * Hour);
    }
}

// A battle drops the costume materials that bosses drop, coins, medals and special scrolls; never a mythic scroll,
// which only ten special ones make.
TEST_F(FinishClaims, ABattleDropsOnlyTheMaterialsThatBossesDrop) {
    const char* finish = R"({"kill_count": 2, "damage": 5, "score": 3, "record": 95000})";
    for (const char* start : {"boss_start", "start_dimension"}) {
        SCOPED_TRACE(start);
        Call(start, R"({"mode": 1})");
        const std::string end = start == std::string_view("boss_start") ? "boss_finish" : "finish_dimension";
        const Value held = Call("login")["costumes"]["res"].Clone();
        EXPECT_EQ(Try(end, Json(finish).Set("dropped_resources", Json("[51001, 51011]"))), JNetResult::NoItem);
        EXPECT_EQ(Call("login")["costumes"]["res"], held);
        Call(end, Json(finish).Set("dropped_resources", Json("[51001, 50000]")));
        EXPECT_EQ(Reply["costumes"]["res"]["51001"].AsInt(), held["51001"].Or(0).AsInt() + 1);
        EXPECT_FALSE(Reply["costumes"]["res"].Has("51011"));
    }
}

// A dimension's points are its kills' (a thousand a minute begun), none worth more than a boss at the hardest
// difficulty, 100 x 5.
TEST_F(FinishClaims, TheDimensionScoresNoMoreThanItsKillsCan) {
    Call("start_dimension");
    Wait(95'000);
    EXPECT_EQ(Try("finish_dimension", R"({"score": 1000001, "record": 95000})"), JNetResult::UnknownError);
    Call("finish_dimension", R"({"score": 1000000, "record": 95000})");
    EXPECT_EQ(User("dmmwr") / 100'000, 1'000'000);
}

// A dimension run lasts no longer than the time since its start, which a repeated start keeps: a longer time is held
// to it, so that the run banks what those minutes begun can drop, and scores what their kills can.
TEST_F(FinishClaims, TheDimensionLastsNoLongerThanSinceItsStart) {
    constexpr int64_t ThirtyOneYears = 31 * 365 * Day;
    Call("start_dimension");
    Wait(100'000);
    Call("start_dimension"); // its reply was lost
    Wait(50'000);
    // 2.5 minutes: three floors of a thousand drops of 300 gold at 25.6x, and of a thousand kills of 500 points.
    const Value finish = Json(R"({"score": 5})").Set("record", ThirtyOneYears);
    EXPECT_EQ(Try("finish_dimension", finish.Clone().Set("gold", 23'040'001)), JNetResult::UnknownError);
    EXPECT_EQ(Try("finish_dimension", finish.Clone().Set("score", 1'500'001)), JNetResult::UnknownError);
    const int64_t gold = Call("login")["user"]["gold"].AsInt64();
    Call("finish_dimension", finish.Clone().Set("gold", 23'040'000));
    EXPECT_EQ(User("gold"), gold + 23'040'000);
    // The score keeps what the time left of the unit, 100,000 seconds; the experience is 2 x progress (chapter 19's
    // 6.4x) a minute.
    EXPECT_EQ(User("dmmwr"), 5 * 100'000 + 100'000 - 150);
    EXPECT_EQ(Reply["clear_data"]["got_exp"].AsInt64(), 32);
}

// A clock set back during a run takes none of its time away: the run lasts the time that passed on the machine's steady
// clock, or on the wall clock where the machine was restarted since. Where neither can tell, its score's unit holds it.
TEST_F(FinishClaims, ARunOverAClockSetBackLastsTheTimeThatPassed) {
    Arrange("refill_resources");
    // 110 seconds of an elite battle at level 10, 20 of them set back: seven coin drops.
    Call("boss_start", R"({"mode": 0})");
    Wait(90'000);
    Wait(-20'000);
    Wait(20'000);
    const int64_t points = Call("login")["user"]["bwp"].AsInt64();
    Call("boss_finish", Json(R"({"mode": 0, "kill_count": 9, "record": 110000, "damage": 5, "drop_bwp": 700})")
                            .Set("boss_ids", Json(R"(["2019901"])")));
    EXPECT_GE(User("bwp"), points + 700);

    // Ten minutes of the dimension over a clock set back by eight, and then by an hour: ten minutes' experience at
    // 2 x chapter 19's 6.4x, and the score's time.
    Call("start_dimension");
    Wait(2 * 60'000);
    Wait(-8 * 60'000);
    Wait(8 * 60'000);
    Wait(-Hour);
    Call("finish_dimension", Json(R"({"score": 5})").Set("record", 600'000));
    EXPECT_EQ(Reply["clear_data"]["got_exp"].AsInt64(), 128);
    EXPECT_EQ(User("dmmwr"), 5 * 100'000 + 100'000 - 600);

    // Set back by an hour, on a machine restarted since the start: the unit's 100,000 seconds hold the time.
    Call("start_dimension");
    Host.SetNow(Host.Now() - Hour, 0);
    Call("finish_dimension", Json(R"({"score": 6})").Set("record", 31 * 365 * Day));
    EXPECT_EQ(User("dmmwr"), 6 * 100'000 + 100'000 - 100'000);
}

// A boss battle pays for the levels that it beat: the world boss keeps its level through the season, so a level beaten
// in one battle is not paid again in the next, and the miracle boss reached its level by beating those below it. The
// world boss pays 30 boss points and 2 a level, and the miracle boss pays as an elite battle of as many kills.
TEST_F(FinishClaims, ABossBattleIsPaidForTheLevelsThatItBeat) {
    Arrange("refill_resources");
    const auto pointsOfWorldBoss = [&](const char* request) {
        const int64_t before = Call("login")["user"]["bwp"].AsInt64();
        Call("boss_world_start");
        Call("boss_world_finish", request);
        return User("bwp") - before;
    };
    EXPECT_EQ(pointsOfWorldBoss(R"({"boss_lv": 3, "boss_hp": 77, "damage": 1091923})"), 30 + 2 * 2);
    EXPECT_EQ(pointsOfWorldBoss(R"({"boss_lv": 3, "boss_hp": 7, "damage": 70})"), 30);
    EXPECT_EQ(pointsOfWorldBoss(R"({"boss_lv": 4, "boss_hp": 7, "damage": 518400})"), 30 + 2);

    const auto goldOf = [&](const Value& reply) {
        for (const Value& reward : reply["rewards"].Items())
            if (reward.Has("gold")) return reward["gold"].AsInt64();
        return int64_t(0);
    };
    const Value miracle = Call("login")["limited_event_data"]["miracle_dungeon"];
    Host.SetNow(miracle[0].AsInt64() + 8 * KoreaTime::Week);
    // The game reports the miracle boss's level once it has come back, and 0 before.
    const struct {
        int Kills, Reached;
    } miracles[] = {{0, 0}, {0, 1}, {2, 3}};
    for (const auto& [kills, reached] : miracles) {
        SCOPED_TRACE(reached);
        Call("boss_start", R"({"mode": 0})");
        const Value elite = Call(
            "boss_finish", Value::Object({{"kill_count", kills}, {"damage", 5}, {"boss_ids", Json(R"(["2019901"])")}}));
        Call("event_dungeon_start", R"({"event_name": "miracle_dungeon"})");
        EXPECT_EQ(goldOf(Call("event_dungeon_finish", Value::Object({{"boss_lv", reached}}))), goldOf(elite));
    }
}

// The merchant's wait for its next legendary item runs from the purchase, at most 191 hours.
TEST_F(FinishClaims, TheMerchantsWaitIsNoLongerThanItSets) {
    MakeMap(1);
    Call("start_game", R"({"selected": 0})");
    Call("finish_game", Json(R"({"selected": 0, "clear": 1})").Set("lpat", INT64_MAX));
    EXPECT_EQ(User("lpat"), Start + 191 * Hour);
}

// The season's world boss has the table's 20,000 health times 15 at its first level, 300,000, and a fifth more at each
// next: 360,000, then 432,000. The boss keeps its level and wounds from one battle to the next; a battle's damage
// counts for the board no more than the health that the boss lost in it, and no battle brings the boss lower than it
// found it, nor heals it, nor takes it past the level whose health the game can hold.
TEST_F(FinishClaims, TheWorldBossLosesNoMoreHealthThanItHas) {
    struct Battle {
        const char* Request;
        int64_t Points; // the season's, after the battle
        int Level;
        int64_t Left;
    };
    const Battle battles[] = {
        {R"({"boss_lv": 1, "boss_hp": 295000})", 5, 1, 295'000},
        // Above its level's health, the boss is untouched at that level.
        {R"({"boss_lv": 3, "boss_hp": 432001})", 5 + 655, 3, 432'000},
        {R"({"boss_lv": 2, "boss_hp": 1})", 5 + 655 + 431, 3, 1},
        {R"({"boss_lv": 3, "boss_hp": 500})", 5 + 655 + 431, 3, 1},
        {R"({"boss_lv": 100000, "boss_hp": 1})", -1, 171, 1},
    };
    Arrange("refill_resources");
    for (const Battle& battle : battles) {
        SCOPED_TRACE(battle.Request);
        Call("boss_world_start");
        const Value bosses = Call("boss_world_finish", Json(battle.Request).Set("damage", INT64_MAX / 2))["bosses"];
        if (battle.Points >= 0) EXPECT_EQ(bosses["world"], battle.Points);
        EXPECT_EQ(bosses["boss_lv"], battle.Level);
        EXPECT_EQ(bosses["boss_hp"], battle.Left);
        Wait(12 * Hour);
    }
}

} // namespace
