/*
 * Drives the battle request functions for chapters, the endless modes, the abyss and the bosses,
 * and checks the body that each would send. A test sets up the player's mode objects and running
 * events, calls a request function, then reads Function and Request, which describe the latest
 * request only, so each check has to follow its own call. ExpectSent compares chosen members by
 * value, while the checks on Request.Keys() pin the full set of members and their order. Most
 * callbacks are left empty because no answer matters except in the loadout test, which does answer
 * its requests.
 */
#include "base/math/Numeric.h"
#include "game/backend/requests/battle/AbyssRequests.h"
#include "game/backend/requests/battle/BossRequests.h"
#include "game/backend/requests/battle/ChapterRequests.h"
#include "game/backend/requests/battle/DimensionRequests.h"
#include "game/backend/requests/battle/InfiniteRequests.h"
#include "game/backend/requests/items/ItemParams.h"
#include "game/battle/flow/run/JGamePlay.h"
#include "game/framework/data/JData.h"
#include "game/player/modes/ModesTest.h"

#include <gmock/gmock.h>

using namespace Common::JNet;
using enum LimitedEvent;

namespace {

// Adds to the modes fixture a partial comparison of the last request and a way to leave an unsent
// loadout change behind.
class BattleRequestsTest : public ModesTest {
protected:
    // The last request has these members; null stands for one that must be absent.
    void ExpectSent(std::string_view function, const Value& members) {
        // The function name is checked first, so that a call which sent nothing shows up as a
        // stale or empty name rather than as a list of wrong members.
        EXPECT_EQ(Function, function);
        // Only the members named by the test are compared; others in the request are ignored.
        // Comparing the JSON text keeps types apart, so the string "0" does not pass for the
        // number 0, and nested lists and objects must match whole and in order. A mismatch does
        // not stop the loop, so one run reports each wrong member by its key.
        for (const auto& [key, value] : members.Members())
            EXPECT_EQ(Request[key].ToJson(), value.ToJson()) << function << ": " << key;
    }

    // Changes the pets and saves pets, costumes and worn items, so that the next start has all
    // three to report. The saved state is what a start picks up: without these calls the pets,
    // costumes and equipped members are not sent.
    static void ChangeLoadout() {
        Pets().Equipped = {61001};
        Pets().SaveEquipmentState(-1);
        Costumes().SaveEquipmentState();
        Items().SaveEquipmentState(-1);
    }
};

} // namespace

// Each way into battle is started twice for one loadout change. The first request gets no answer,
// and the second must still carry the change, which shows that sending alone does not use it up.
// After the second is answered, the saved pets and costumes are gone and the worn items remain.
TEST_F(BattleRequestsTest, ALoadoutChangeIsKeptUntilAStartSucceeds) {
    // The start functions differ in their parameters. Lambdas without captures convert to plain
    // function pointers of one shape, so a single loop can run the same steps on them all. A new
    // mode that sends the loadout belongs in this list.
    void (*const starts[])(const ReplyCallback&) = {
        [](const ReplyCallback& done) { StartGame(2, 0, done, {}); },
        [](const ReplyCallback& done) { StartInfiniteGame(1, 1, 0, done, {}); },
        [](const ReplyCallback& done) { StartAbyss(0, done, {}); },
        [](const ReplyCallback& done) { StartBossBattle(10, 0, done, {}); },
        [](const ReplyCallback& done) { StartWorldBoss(done, {}); },
        [](const ReplyCallback& done) { StartMiracleEventBoss("miracle_dungeon", done, {}); },
        [](const ReplyCallback& done) { StartDimension(done, {}); },
    };
    Own("a", Sword, 1, 0, Hero);
    for (const auto start : starts) {
        // Has to be repeated on each pass, because the success at the end of the previous one
        // removed the saved pets and costumes.
        ChangeLoadout();
        start({}); // never answered
        // Shared with the callback, which fills it later. The files are looked up inside the
        // success callback, so the test sees what a caller sees on being told of success, not
        // merely the state some frames afterwards.
        const auto seen = MakeShared<Numbers>();
        start({nullptr, [seen] {
                   for (const char* file : {"/pet", "/co", "/eq"})
                       seen->push_back(Common::JData::IsExistsFile(Common::JData::PathOf(file)));
               }});
        // Passing Function as the expected name leaves the name open: the modes are held to one
        // common body here. No events run, hence the three empty lists at the end.
        ExpectSent(Function, R"({"pets": [61001], "costumes": [0, 0, 0, 0], "equipped": ["a"], "equipped_hid": 1001,
                                 "efs": [], "evs": [], "limited_events": []})"_json);
        Answer();
        RunFrames();
        // The entries stand for /pet, /co and /eq in that order. Had the callback not run, the
        // list would be empty and the comparison would fail too.
        EXPECT_EQ(*seen, (Numbers{false, false, true})) << Function;
    }
}

// Energy is counted in one of two places. Paid by the node, make_dungeon reports no event values
// and each start_game reports its own 2. Paid at once, make_dungeon reports 25. With both energy
// events running, the same amount appears once for each of them.
TEST_F(BattleRequestsTest, AChapterIsPaidForByTheNodeOrAtOnce) {
    RunEvents({use_energy, start_use_energy});
    BeginRun({DungeonType::bonus_pet, DungeonType::boss_rush});
    MakeDungeon(false, {}, {});
    ExpectSent("make_dungeon", R"({"skip_stage": 0, "evs": []})"_json);
    EXPECT_EQ(Request["nodes"].Size(), 2);
    MakeDungeon(true, {}, {});
    ExpectSent("make_dungeon", R"({"skip_stage": 1, "efs": ["use_energy_0", "start_use_energy_0"], "evs": [25, 25],
                                   "limited_events": ["use_energy", "start_use_energy"]})"_json);

    Own("a", Sword, 1, 0, Hero);
    // The run has two nodes, so 0 and 1 give the kinds 2 and 4 of bonus_pet and boss_rush, while
    // node 7 lies outside it and must send no dtype. The first pair is spelled out because it
    // fixes the element type for the others.
    for (auto [node, kind] : {std::pair{0, Value(2)}, {1, 4}, {7, nullptr}}) {
        StartGame(2, node, {}, {});
        ExpectSent("start_game", Value::Object({{"dtype", kind}, {"use_weapon", 0}, {"evs", Numbers{2, 2}}}));
    }
}

// Gives each source of loot a different number, so that a value sent under the wrong key cannot go
// unnoticed.
TEST_F(BattleRequestsTest, ReportsANode) {
    // The order here differs on purpose from the order expected below: the request lists events in
    // its own fixed order, not in the order in which they were switched on.
    RunEvents({bingo_dungeon, xmas_drop, exchange_pet_ice});
    BeginRun({DungeonType::christmas});
    Chapter().SaveWithStart(0, 1000, false);
    Chapter().DropEquipment(Loot());
    Chapter().Dropped[0]->ops = {{50001, 73}};
    Chapter().DropPetPiece(Piece(9));
    Chapter().MagicStone_4 = 4;
    Chapter().EventXmasSock = 6;
    Chapter().EventBingoCoin = 7;

    FinishGame(1, 0, 1, 2, 300, 12, {}, {});
    // The event values line up one to one with efs: 6 socks land in xmas_drop_1 and 7 coins in
    // bingo_dungeon_0. An event may fill several places, as xmas_drop does, and bingo_dungeon is
    // counted without being named in limited_events. The item's option pair {50001, 73} becomes an
    // object keyed by the option's id.
    ExpectSent("finish_game", R"({"clear": 1, "gold": 300, "uexp": 12, "stone_4": 4, "stype": "christmas", "lpat": 0,
        "is_bonus_stage": 1, "nodes": null, "equipment_first_clear": null, "dropped_pets": [9],
        "equipments": [{"eid": 40103, "grade": 1, "lv": 0, "mv": 0, "owner": 0, "ops": {"50001": 73}, "ops_m": {}}],
        "efs": ["exchange_pet_ice_0", "xmas_drop_0", "xmas_drop_1", "xmas_drop_2", "bingo_dungeon_0"],
        "evs": [1, 0, 6, 0, 7], "limited_events": ["exchange_pet_ice", "xmas_drop"]})"_json);

    // With 2 instead of 1 as the first argument, the request also carries the nodes and the first
    // clear equipment, both absent above. The full list of keys is therefore taken from this call.
    FinishGame(2, 0, 1, 2, 300, 12, {}, {});
    EXPECT_TRUE(Request.Has("nodes"));
    EXPECT_EQ(Request["equipment_first_clear"][0]["grade"].AsInt(), 3);
    EXPECT_THAT(Request.Keys(),
                testing::ElementsAre("clear", "is_giveup", "sid", "wave", "gold", "sstone", "mps", "stone_1", "stone_2",
                                     "stone_3", "stone_4", "stone_5", "mts", "el", "uexp", "hid", "is_bonus_stage",
                                     "stype", "lpat", "used_equipments", "gold_multi", "is_subscribing", "equipments",
                                     "dropped_equipments", "dropped_pets", "selected", "cleared", "chapter", "diff",
                                     "hp", "lv", "exp", "ss", "rc", "pr", "rs", "uex", "uex2", "dmc", "skill", "lskill",
                                     "lboss", "leboss", "enwavei", "eewavei", "nodes", "used_cash", "used_gold",
                                     "score", "mcnt", "bcnt", "gsps", "gss", "ues", "equipment_first_clear", "efs",
                                     "evs", "limited_events", "chapter_bonus_state", "skey"));
}

// When the map screen is skipped, a node's takings are added to a running total, and each finish
// reports the total rather than the node. Gold goes 0, then 100, then 140 as the nodes bring 100
// and 40.
TEST_F(BattleRequestsTest, WithoutTheMapScreenLootIsBankedOnceAndReportedAtTheEnd) {
    JGamePlay::Instance->IsSkipStageSelect = true;
    RunEvents({magic_drop});
    BeginRun({DungeonType::normal, DungeonType::elite});
    // Begins a node as the game would: the previous node's loot is cleared and the mark for added
    // loot taken back before new loot drops. The order matters, since clearing afterwards would
    // lose the drops. What was banked from earlier nodes survives the clearing.
    const auto play = [](int node, int eid) {
        Chapter().ClearVolatileData();
        Chapter().IsAddDropData = false;
        Chapter().SaveWithStart(node, 1000, JGamePlay::SkipsStageSelect());
        Chapter().DropEquipment(Loot(eid));
        Chapter().EventJewelRuby = 2;
    };

    play(0, Sword);
    // The node's 100 gold, its sword and its 2 rubies are not in this request; they show up in
    // later ones.
    FinishGameForSkipStage(1, 0, 1, 3, 100, 5, {}, {});
    ExpectSent("finish_game", R"({"skip_stage": 1, "gold": 0, "equipments": [], "evs": [0, 0, 0], "lpat": null})"_json);

    play(1, Ring);
    // A first argument of 0 reports what was banked before, 100 gold and the sword, and leaves out
    // this node's own 40 gold and ring.
    FinishGameForSkipStage(0, 0, 2, 1, 40, 5, {}, {});
    ExpectSent("finish_game", R"({"gold": 100, "dropped_equipments": [40103], "dtype": 1})"_json);
    // Sent twice without playing again, as a retry would be. Both requests must show the same
    // totals: gold 100 + 40, uexp 5 + 5, rubies 2 + 2. A second banking of the last node would
    // give 180 gold.
    for (int attempt = 0; attempt < 2; ++attempt) {
        FinishGameForSkipStage(2, 0, 2, 3, 40, 5, {}, {});
        ExpectSent("finish_game",
                   R"({"gold": 140, "uexp": 10, "dropped_equipments": [40103, 40105], "evs": [0, 0, 4]})"_json);
        EXPECT_EQ(Request["equipments"].Size(), 2);
    }
    // This form differs from the plain finish_game: it opens with skip_stage, and the gold, stones
    // and loot come after equipment_first_clear instead of near the front.
    EXPECT_THAT(Request.Keys(),
                testing::ElementsAre("skip_stage", "clear", "is_giveup", "sid", "wave", "hid", "is_bonus_stage",
                                     "stype", "used_equipments", "gold_multi", "is_subscribing", "selected", "cleared",
                                     "chapter", "diff", "hp", "lv", "exp", "ss", "rc", "pr", "rs", "uex", "uex2", "dmc",
                                     "skill", "lskill", "lboss", "leboss", "enwavei", "eewavei", "nodes", "used_cash",
                                     "used_gold", "score", "mcnt", "bcnt", "gsps", "gss", "ues", "dtype",
                                     "equipment_first_clear", "gold", "sstone", "mps", "stone_1", "stone_2", "stone_3",
                                     "stone_4", "stone_5", "mts", "el", "uexp", "equipments", "dropped_equipments",
                                     "dropped_pets", "efs", "evs", "limited_events", "chapter_bonus_state", "skey"));
}

// Three events run throughout, yet each request reports only those that concern it: the tower
// sends a single value for the 3 balls, the dimension sends three.
TEST_F(BattleRequestsTest, ReportsTheEndlessModes) {
    RunEvents({dimension_defeat, newyear, drop_gball});
    Modes().StartInfinite();
    Tower().Wave = 40;
    Tower().EventBall = 3;
    // The result's short names change on the way out: pt is sent as record and ms_3 as stone_3.
    // The hero's values are not nested but lie beside the others.
    FinishInfiniteGame({.isClear = 1, .wave = 40, .ms_3 = 8, .pt = 61000, .hero = {.maxhp = 900, .pow = 7}}, {}, {});
    ExpectSent("finish_infinite_game", R"({"is_proceed": 1, "record": 61000, "stone_3": 8, "maxhp": 900, "pow": 7,
        "is_arcade": 1, "is_event": 0, "skill": [], "evs": [3], "used_equipments": [0,0,0,0,0,0,0,0,0,0]})"_json);
    EXPECT_FLOAT_EQ(Request["gold_multi"].AsFloat(), 10.2f);

    // The score is 2^32 + 1, one that does not fit in 32 bits; cut down to them it would arrive as
    // 1.
    FinishDimension({.score = (int64_t(1) << 32) + 1}, {}, {});
    ExpectSent("finish_dimension", R"({"score": 4294967297, "mcnt": 0, "bcnt": null, "evs": [1, 0, 1],
                                       "limited_events": ["dimension_defeat", "drop_gball", "newyear"]})"_json);
}

// Clearing automatically costs 10 energy a time in the event value, so 12 clears give 120 and 3
// give 30. The value for exchange_pet follows the pet pieces, not the clears: it is 12 in the
// first request and 0 in the second, which drops none.
TEST_F(BattleRequestsTest, TheAbyssRollsItsOwnLoot) {
    RunEvents({use_energy, exchange_pet, drop_gball, bingo_dungeon});
    User().MaxStage_Normal = AbyssData::UnlockAbyssNormalChapter;
    AbyssAutoClear(4, 12, {}, {});
    ExpectSent("abyss_auto_clear", R"({"equipments": [], "evs": [120, 12, 12, 12],
        "limited_events": ["use_energy", "drop_gball", "exchange_pet", "bingo_dungeon"]})"_json);
    EXPECT_EQ(Request["dropped_pets"].Size(), 12);
    EXPECT_EQ(Count(Abyss().DroppedPet), 9);
    AbyssAutoClear(5, 3, {}, {});
    ExpectSent("abyss_auto_clear", R"({"dropped_pets": [], "evs": [30, 3, 0, 3]})"_json);

    Abyss().CurStage = 1;
    Abyss().MagicStone_2 = 6;
    // The flag doubles as the expected number of items: none for a failed stage, one for a cleared
    // one. The three dropped results are sent in both cases. Stones go out under st_ keys here, so
    // stone_2 must stay absent.
    for (int isClear : {0, 1}) {
        FinishAbyss(5000, isClear, 1, 1, 100, 10, 1, {}, {});
        ExpectSent("abyss_finish", R"({"st_2": 6, "stone_2": null, "el": null})"_json);
        EXPECT_EQ(Request["equipments"].Size(), isClear);
        EXPECT_EQ(Request["dropped_results"].Size(), 3);
    }
}

// The same finish is sent before and after the seasonal boss is set, with equal arguments, so the
// two ids alone account for the difference. Running events are not enough: the first request has
// an empty efs although both events are on.
TEST_F(BattleRequestsTest, ASeasonalBossDoublesAllButTheGold) {
    RunEvents({halloween, fight_boss});
    Bosses().DroppedItems = {{"cres", {1, 2}}, {"other", {3}}};
    const auto finish = [] { FinishBossBattle({.gold = 100}, {.ss = 7, .mc_5 = 1}, {}, {}); };
    finish();
    ExpectSent("boss_finish", R"({"sstone": 7, "reward_boss_id": "0", "is_boss": 1, "efs": []})"_json);

    Bosses().EventBossId = "34005";
    Bosses().ReplaceBossIds = "2019901";
    finish();
    // Stones go from 7 to 14 and mc_5 from 1 to 2, while gold stays at 100. Each list of resources
    // is repeated whole before the next one begins: {1, 2} gives 1, 2, 1, 2 and {3} gives 3, 3.
    ExpectSent("boss_finish", R"({"gold": 100, "sstone": 14, "mc_5": 2, "is_double_reward": 1, "evs": [1],
                                  "reward_boss_id": "2019901", "dropped_resources": [1, 2, 1, 2, 3, 3]})"_json);
}

TEST_F(BattleRequestsTest, ReportsTheWorldAndMiracleBosses) {
    RunEvents({miracle_drop, hottime_wboss});
    Bosses().WorldAttr = 3;
    Bosses().CurWorldBossBonusOptions.optionIDs = {"57001"};
    FinishWorldBoss({.damage = 9}, 4, 77, {}, {});
    ExpectSent("boss_world_finish", R"({"damage": 9, "boss_lv": 4, "boss_hp": 77, "mode": 3, "used_ops": ["57001"],
                                        "is_hottime_event": 1})"_json);

    // The teeth are set before the first finish, so its empty evs comes from the event dungeon not
    // running, not from a lack of drops.
    Bosses().EventMiracleTeeth = 5;
    FinishMiracleEventBoss("miracle_dungeon", {}, 1, {}, {});
    ExpectSent("event_dungeon_finish", R"({"evs": []})"_json);
    // Adds to the events already on: miracle_drop from the start of the test is still running and
    // is what limited_events names.
    RunEvents({miracle_dungeon});
    FinishMiracleEventBoss("miracle_dungeon", {}, 1, {}, {});
    ExpectSent("event_dungeon_finish", R"({"evs": [0, 5, 0], "limited_events": ["miracle_drop"]})"_json);
}

// The bar depends on the mode. In double mode, a best of 1000 sets it at 500, which passes while
// 499 does not. World mode earns nothing at any score tried, and in the mode the fixture starts
// with a single point is enough.
TEST_F(BattleRequestsTest, HalfTheBestScoreEarnsAPetPoster) {
    BossBattleData::DicBestScore["double"] = 1000;
    Bosses().BossIds = {"2019901"};
    EXPECT_TRUE(IsRewardableEventPetPaper(1));
    Bosses().CurBossMode = BossMode::double_mode;
    EXPECT_TRUE(IsRewardableEventPetPaper(500));
    EXPECT_FALSE(IsRewardableEventPetPaper(499));
    Bosses().CurBossMode = BossMode::world;
    EXPECT_FALSE(IsRewardableEventPetPaper(5000));

    // An elite fight that names no boss has no best to halve and earns nothing.
    Bosses().CurBossMode = BossMode::elite;
    // Tries a list with no ids and a list with one blank id. The count in the message, 0 or 1,
    // tells which of them failed.
    for (const std::vector<std::string>& ids : {std::vector<std::string>{}, std::vector<std::string>{""}}) {
        Bosses().BossIds = ids;
        EXPECT_FALSE(IsRewardableEventPetPaper(5000)) << Count(ids);
    }
}

TEST_F(BattleRequestsTest, DescribesItemsThatAreOwnedOrNot) {
    UseSmallTables();
    EXPECT_TRUE(IsLegendlyWeapon(*Own("sword", Sword, 5), 5));
    // The ring's grade of 6 is above the 5 asked for, so it is refused for not being a weapon.
    EXPECT_FALSE(IsLegendlyWeapon(*Own("ring", Ring, 6), 5));
    // An id that is not owned still takes its place, as 0, so the result lines up with the ids
    // passed in. Dropping it would shift the ring's number.
    EXPECT_EQ(GetItemPosNums({"sword", "lost", "ring"}), (Numbers{2, 0, 4}));
    EXPECT_EQ(GetItemRareGrade("lost"), 1);
}

// The keys of each form in the order in which it lists them; the envelope follows.
TEST_F(BattleRequestsTest, EveryModeSendsItsKeysInTheOrderOfItsForm) {
    using testing::ElementsAre, testing::ElementsAreArray;
    // These blocks recur unchanged in several forms. Where a form departs from a block, as the
    // dimension does by leaving out bcnt, its keys are written out instead.
    const std::vector<std::string> hero = {"hp", "maxhp", "fireperiod", "fireperiodmulti", "def", "cri", "cridamage"};
    const std::vector<std::string> quests = {"mcnt", "bcnt", "gsps", "gss", "ues"};
    const std::vector<std::string> events = {"efs", "evs", "limited_events", "skey"};
    // Joins the parts in the order given. The matcher keeps its own copy of the result, so passing
    // a temporary is fine.
    const auto keys = [](std::initializer_list<std::vector<std::string>> parts) {
        std::vector<std::string> all;
        for (const std::vector<std::string>& part : parts)
            all.insert(all.end(), part.begin(), part.end());
        return all;
    };

    GameFinishBonus({}, {}, {});
    EXPECT_THAT(Request.Keys(),
                ElementsAre("skip_stage", "gold", "sstone", "mps", "mts", "stone_1", "stone_2", "stone_3", "stone_4",
                            "stone_5", "gball", "pet_paper", "pass_ad", "el", "bingo", "skey"));

    Modes().StartInfinite();
    FinishInfiniteGame({}, {}, {});
    EXPECT_THAT(Request.Keys(), ElementsAreArray(keys({{"wave", "gold", "sstone", "mps", "mts", "record", "stone_1",
                                                        "stone_2", "stone_3", "stone_4", "stone_5", "el"},
                                                       hero,
                                                       {"is_proceed", "appver", "is_arcade", "uexp", "skill", "hid",
                                                        "used_equipments", "gold_multi", "is_subscribing", "pow", "day",
                                                        "is_event", "equipments", "dropped_equipments", "dropped_pets"},
                                                       quests,
                                                       events})));

    // No loadout change is waiting in this test, so the starts carry neither pets, costumes nor
    // equipped items. A ChangeLoadout() before this line would lengthen the list.
    StartAbyss(10, {}, {});
    EXPECT_THAT(Request.Keys(), ElementsAreArray(keys({{"energy", "use_energy"}, events})));
    // The stage is not cleared, and the equipments key is then missing altogether rather than sent
    // as an empty list.
    FinishAbyss(5000, 0, 0, 1, 100, 10, 1, {}, {});
    EXPECT_THAT(Request.Keys(), ElementsAreArray(keys({{"clear",
                                                        "stage",
                                                        "gold",
                                                        "record",
                                                        "sstone",
                                                        "st_1",
                                                        "st_2",
                                                        "st_3",
                                                        "st_4",
                                                        "st_5",
                                                        "mps",
                                                        "mts",
                                                        "power",
                                                        "uexp",
                                                        "skill",
                                                        "used_equipments",
                                                        "dropped_results",
                                                        "dropped_pets",
                                                        "is_subscribing",
                                                        "hid"},
                                                       quests,
                                                       events})));

    // The boss forms put a key of their own between the event block and skey, mode at the start
    // and is_dangerous at the finish, so the shared block cannot be used for either.
    StartBossBattle(10, 0, {}, {});
    EXPECT_THAT(Request.Keys(), ElementsAre("uid", "efs", "evs", "limited_events", "mode", "skey"));
    FinishBossBattle({}, {}, {}, {});
    EXPECT_THAT(
        Request.Keys(),
        ElementsAreArray(
            keys({{"uid",  "record", "damage",  "kill_count", "kill_counts", "mode",       "boss_ids", "reward_boss_id",
                   "gold", "sstone", "stone_1", "stone_2",    "stone_3",     "stone_4",    "stone_5",  "mc_1",
                   "mc_2", "mc_3",   "mc_4",    "mc_5",       "mps",         "gold_multi", "exp_multi"},
                  hero,
                  {"drop_bwp", "skill", "hid", "used_equipments", "is_subscribing", "power", "is_double_reward",
                   "equipments", "dropped_equipments", "dropped_pets", "dropped_resources"},
                  quests,
                  {"efs", "evs", "limited_events", "is_dangerous", "skey"}})));
    FinishWorldBoss({}, 1, 0, {}, {});
    EXPECT_THAT(
        Request.Keys(),
        ElementsAreArray(keys({{"uid", "record", "damage", "boss_lv", "boss_hp", "gold", "gold_multi", "exp_multi"},
                               hero,
                               {"is_hottime_event", "used_ops", "appver", "mode", "skill", "hid", "used_equipments",
                                "is_subscribing", "power"},
                               quests,
                               events})));
    FinishMiracleEventBoss("miracle_dungeon", {}, 1, {}, {});
    EXPECT_THAT(Request.Keys(), ElementsAreArray(keys({{"uid", "event_name", "record", "damage", "boss_lv", "gold",
                                                        "gold_multi", "exp_multi", "appver", "power", "skill", "hid",
                                                        "used_equipments", "is_subscribing"},
                                                       hero,
                                                       quests,
                                                       events})));

    FinishDimension({}, {}, {});
    EXPECT_THAT(Request.Keys(), ElementsAreArray(keys({{"score",
                                                        "record",
                                                        "gold",
                                                        "gold_multi",
                                                        "uexp",
                                                        "exp_multi",
                                                        "mps",
                                                        "stone_1",
                                                        "stone_2",
                                                        "stone_3",
                                                        "stone_4",
                                                        "stone_5",
                                                        "sstone",
                                                        "appver",
                                                        "equipments",
                                                        "dropped_equipments",
                                                        "dropped_pets",
                                                        "dropped_resources",
                                                        "skill",
                                                        "hid",
                                                        "used_equipments",
                                                        "is_subscribing",
                                                        "pow"},
                                                       hero,
                                                       {"mcnt", "gsps", "gss", "ues"},
                                                       events})));
}
