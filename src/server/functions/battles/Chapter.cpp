// The chapter run. The game makes the map, and the server keeps it with the hero's state between nodes, so that a
// run survives a restart. Wings are paid node by node, or for the whole chapter when node selection is skipped.
#include "base/data/Lists.h"
#include "base/text/Format.h"
#include "rules/KoreaTime.h"
#include "rules/RefillRules.h"
#include "rules/modes/ChapterBounds.h"
#include "rules/modes/ModeRules.h"
#include "rules/modes/NodeKinds.h"
#include "rules/modes/RunLoot.h"
#include "rules/tables/TableSet.h"
#include "server/player/Inventory.h"
#include "server/player/Quests.h"
#include "server/player/Wallet.h"
#include "server/runs/Chapters.h"
#include "server/runs/Runs.h"
#include "server/world/Board.h"
#include "server/world/LimitedEvents.h"

namespace Server {
namespace {

constexpr std::string_view Mode = "chapter";
constexpr int Lost = 0, NodeCleared = 1, ChapterCleared = 2;
constexpr int NoNode = -1;
constexpr int MostSkills = 1000;
// A skill of the run is a skill id of the table, as text.
constexpr size_t LongestSkill = 64;
constexpr int FirstClearRewards = 4;
constexpr int ChapterBonusBits = 0b1111110;
// On a chapter's board the floors cleared count first, and the points second.
constexpr int64_t FloorWeight = 1'000'000;
// The ad triples the loot, of which the finish has paid one part.
constexpr int AdBonusShares = 2;
// In the profile's state: the count of the map's nodes that were cleared when its last ad bonus was taken.
constexpr std::string_view AdBonusAtKey = "ad_bonus_at";

int64_t RivalRun(double strength, double luck) {
    const int64_t floors = Min(RoundToInt64(1 + 24 * strength), 20);
    return floors * FloorWeight + RoundToInt64(floors * (200 + 300 * luck));
}

TableRow ChapterOf(const Profile& player) {
    const Value dungeon = player.Section("dungeon");
    return player.Call.Tables.FindChapter(dungeon["chapter"].AsInt(), dungeon["diff"].AsInt());
}

// In the profile's state: the floors of the run, counted from the first, that its finishes have claimed loot for.
constexpr std::string_view ClaimedFloorsKey = "chapter_claimed_floors";

// The floors that a finish stands for: the node's own, and those before it since the last finish that claimed any
// loot. With the map screen that is one floor a node; without it the end of the run claims what the run banked on
// every floor. So a run claims no more than its floors drop, at the multiplier of the map's difficulty.
int UnclaimedFloors(const Profile& player) {
    const int played = player.Section("dungeon")["cleared"].Size() + 1;
    return played - player.State[ClaimedFloorsKey].Or(0).AsInt();
}

bool ClaimsLoot(const Call& call, const Value& loot, int64_t exp) {
    for (const auto& [key, amount] : loot.Members())
        if (amount.AsInt64() > 0) return true;
    for (const Value& amount : call.List("evs"))
        if (amount.AsInt64() > 0) return true;
    return exp > 0 || !call.Reply["drop_results"].IsEmpty() || !call.Reply["dropped_pets"].IsEmpty();
}

void RequireOpenChapter(const Profile& player, int chapter, int diff) {
    if (diff == Chapters::Hard) Runs::RequireChapters(player, "mstg", ModeRules::HardOpensAt);
    if (diff == Chapters::Hell) Runs::RequireChapters(player, "mstg_h", ModeRules::HellOpensAt);
    Runs::RequireChapters(player, Chapters::KeysOf(diff).Best, chapter - 1);
}

// What is stored comes back at every login, where a value of the wrong form would keep the player out. A node links
// to nodes of the next floor, and has a path's art for each link.
Value CheckedNode(const Value& node) {
    return Value::Object({
        {"idx", node.At("idx").AsInt()},
        {"pos", Value::Array({node.At("pos")[0].AsFloat(), node.At("pos")[1].AsFloat()})},
        {"depth", node.At("depth").AsInt()},
        {"ypos", node["ypos"].Or(0).AsInt()},
        {"random", node["random"].Or(0).AsInt()},
        {"type", EnumName(ParseEnum<DungeonType>(node.At("type").AsText()))},
        {"neighbor", node["neighbor"].AsList<int>()},
        {"path_idxes", node["path_idxes"].AsList<int>()},
    });
}

// The map is one that the game's maker makes of the chapter: every floor with a node or a few, and paths from each
// floor to the next.
void RequireMakersMap(const Value& nodes, const TableRow& chapter) {
    std::vector<ChapterBounds::MapNode> shape;
    for (const Value& node : nodes.Items())
        shape.push_back({node["idx"].AsInt(), node["depth"].AsInt(), node["neighbor"].AsList<int>(),
                         node["path_idxes"].AsList<int>()});
    const char* fault = ChapterBounds::MapFault(shape, chapter.Int("floors"));
    Require(!fault, JNetResult::UnknownError, fault ? fault : "");
}

// The hero's lists come back at every login as well, and hold no more than the game keeps of a run of the chapter.
void StoreHeroLists(const Call& call, const Value& dungeon, const TableRow& chapter) {
    const auto list = [&call](const char* key) { return Value(call.List(key)).AsList<int>(); };
    const ChapterBounds::RunLists lists{list("lskill"), list("lboss"), list("leboss"), list("enwavei"),
                                        list("eewavei")};
    const char* fault = ChapterBounds::RunListsFault(lists, call.Tables, chapter);
    Require(!fault, JNetResult::UnknownError, fault ? fault : "");
    dungeon.Set("lskill", lists.SkillCards).Set("lboss", lists.Bosses).Set("leboss", lists.EliteBosses);
    dungeon.Set("enwavei", lists.NormalWaves).Set("eewavei", lists.EliteWaves);
}

void StoreHero(const Call& call, const Value& dungeon, const TableRow& chapter) {
    for (const char* key : {"lv", "exp", "rc", "pr", "rs", "uex", "uex2", "dmc", "score"})
        if (call.Request.Has(key)) dungeon.Set(key, call.Request[key].AsInt());
    StoreHeroLists(call, dungeon, chapter);
    Require(call.Request["skill"].Size() <= MostSkills, JNetResult::UnknownError, "too many skills");
    const std::vector<std::string> skills = call.Request["skill"].AsList<std::string>();
    for (const std::string& skill : skills)
        Require(skill.size() <= LongestSkill, JNetResult::UnknownError, "a skill's id is too long");
    dungeon.Set("skill", skills);
    dungeon.Set("hp", Runs::Measured(call, "hp", INT64_MAX));
}

// Null unless the node is on the player's map and on the floor after those cleared: a run clears a node a floor, from
// the first up, so that its last node ends a run that played every floor of the chapter.
Value PlayableNode(const Profile& player, int idx) {
    const Value dungeon = player.Section("dungeon");
    const int cleared = dungeon["cleared"].Size();
    for (const Value& node : dungeon["nodes"].Items())
        if (node["idx"] == idx) return node["depth"] == cleared && !Holds(dungeon["cleared"], idx) ? node : Value();
    return {};
}

// Without node selection the game starts its nodes by itself, and the finish stands for the start too. A run that was
// begun the other way then still pays by the node, as its start would have: a node without the wings is not played.
void OpenUnannouncedNode(Profile& player, int idx) {
    const bool isPrepaid = player.State["is_chapter_prepaid"] == 1;
    if (player.Section("runs")[Mode]["node"] == idx || PlayableNode(player, idx).IsNull()) return;
    if (!isPrepaid && !player.Call.Flag("skip_stage")) return;
    if (!isPrepaid) Wallet::Spend(player, "st", ModeRules::NodeEnergy);
    player.Section("runs").Set(Mode, Value::Object({{"node", idx}}));
}

// The merchant's goods are in the loot already, so a price that can no longer be met takes what there is.
void PayMerchant(Profile& player) {
    const Call& call = player.Call;
    if (call.Request.Has("used_gold")) Wallet::SpendUpTo(player, "gold", call.Amount("used_gold"));
    if (call.Request.Has("used_cash")) Wallet::SpendUpTo(player, "cash", call.Amount("used_cash"));
    // The merchant sets the wait from the moment of the purchase, which came before the finish.
    RaiseTo(player.User, "lpat",
            Runs::Measured(call, "lpat", call.Now + ModeRules::LongestLegendaryWait * KoreaTime::Hour));
}

// The best floor of a difficulty, which the beginners' lantern event also counts on normal.
void ReachFloor(Profile& player, int diff, int code) {
    const char* counter = Chapters::KeysOf(diff).Counter;
    Quests::Reach(player, counter, code);
    if (diff == Chapters::Normal)
        LimitedEvents::Reach(player, "start_chapter_clear", Quests::Counters(player)[counter].AsInt64());
}

void MarkCleared(Profile& player, const Value& node) {
    const Value dungeon = player.Section("dungeon");
    ChildList(dungeon, "cleared").Push(node["idx"]);
    dungeon.Set("selected", player.Call.Flag("skip_stage") ? Value(NoNode) : node["idx"]);
    player.User.Set("fplay", 0);
    ReachFloor(player, dungeon["diff"].AsInt(),
               ModeRules::FloorCode(dungeon["chapter"].AsInt(), node["depth"].AsInt() + 1));
}

void GrantFirstClear(Profile& player, const TableRow& chapter) {
    const std::vector<Value> rolled = player.Call.List("equipment_first_clear");
    const Value itemIds = Value::Array();
    for (int slot = 1; slot <= FirstClearRewards; ++slot) {
        const std::string& reward = chapter[Format("1stclear_reward_{0}", slot)];
        if (reward == "gacha_l") {
            if (itemIds.Size() < Count(rolled))
                itemIds.Push(Inventory::AddRolledItem(player, rolled[itemIds.Size()], Inventory::SpecialChestItem));
        } else if (reward != "x") {
            Wallet::Grant(player, reward, chapter.Int(Format("1stclear_reward_value_{0}", slot)));
        }
    }
    player.Call.Reply.Set("chapter_clear_equipment_rewards", itemIds);

    const Chapters::Keys& keys = Chapters::KeysOf(chapter.Int("diff"));
    const int number = chapter.Int("chapter");
    player.User.Set(keys.Best, number).Set(keys.Latest, Min(number + 1, ModeRules::LastChapter));
    ReachFloor(player, chapter.Int("diff"), ModeRules::FloorCode(number, chapter.Int("floors")));
}

void EndRun(Profile& player, bool isSuccess, int64_t foughtExp) {
    Call& call = player.Call;
    const Value dungeon = player.Section("dungeon");
    const TableRow chapter = ChapterOf(player);
    const int floors = dungeon["cleared"].Size();
    const int64_t points = Clamp<int64_t>(dungeon["score"].Or(0).AsInt64(), 0, FloorWeight - 1);
    const int64_t result = floors * FloorWeight + points;
    const bool isFirstClear =
        isSuccess && chapter.Int("chapter") > player.Get(Chapters::KeysOf(chapter.Int("diff")).Best);

    Board board(player, "chapter_" + chapter.Key(), 0, RivalRun);
    const bool isBest = board.Submit(result);
    const int64_t exp = Runs::WithSubscriberBonus(player, floors * (1 + chapter.Float("gold_multi"))) + foughtExp;
    const Value clearData = Runs::GrantExp(player, exp, board.RankOf(result), board.Total());
    clearData.Set("score", points).Set("is_success", int(isSuccess)).Set("is_best", int(isBest));
    clearData.Set("is_upgrade", int(isFirstClear)).Set("has_chapter_reward", int(isFirstClear));
    call.Reply.Set("clear_data", clearData);
    if (isFirstClear) GrantFirstClear(player, chapter);

    player.User.Set("cbs", player.Get("cbs") | (call.Request["chapter_bonus_state"].Or(0).AsInt() & ChapterBonusBits));
    player.Section("runs").Remove(Mode);
    player.State.Remove("is_chapter_prepaid");
    player.State.Remove(ClaimedFloorsKey);
    dungeon.Clear();
}

void PayOutNode(Profile& player, const Value& run) {
    Call& call = player.Call;
    const int outcome = call.Number("clear", Lost, ChapterCleared);
    const Value node = PlayableNode(player, run["node"].AsInt());
    const bool isLast = node["neighbor"].IsEmpty() && node["depth"] == ChapterOf(player).Int("floors") - 1;
    Require(outcome != ChapterCleared || isLast, JNetResult::UnknownError, "not the last node");
    Runs::GiveBackUntakenAdRevival(player, run);
    // The battle's pause screen asks for the wings of a give-up before any node is cleared.
    if (outcome == Lost && call.Flag("is_giveup")) Wallet::SpendUpTo(player, "st", ModeRules::GiveUpEnergy);

    const int floors = UnclaimedFloors(player);
    const RunLoot::Reach reach = ChapterBounds::OfFloors(ChapterOf(player), floors);
    const Value loot = Runs::TakeCurrencies(player, reach);
    call.Reply.Set("drop_results", Runs::TakeItems(player, reach));
    Runs::TakePetsAndCounters(player, reach);
    PayMerchant(player);
    Quests::Count(player, "pns");

    const Value dungeon = player.Section("dungeon");
    StoreHero(call, dungeon, ChapterOf(player));
    AddTo(dungeon, "tgold", loot["gold"].Or(0).AsInt());
    if (outcome != Lost) {
        MarkCleared(player, node);
        // The event drops as far as the finish counted them.
        const Value counted = Value::Array();
        for (const Value& amount : call.List("evs"))
            counted.Push(Min<int64_t>(amount.AsInt(), RunLoot::MostCounted(reach)));
        player.State.Set("ad_bonus", Value::Object({{"loot", loot}, {"efs", call.List("efs")}, {"evs", counted}}));
    }
    const int64_t foughtExp = Runs::ReportedExp(call, reach);
    if (ClaimsLoot(call, loot, foughtExp)) AddTo(player.State, ClaimedFloorsKey, floors);
    if (outcome == NodeCleared)
        Wallet::Grant(player, "exp", foughtExp);
    else
        EndRun(player, outcome == ChapterCleared, foughtExp);
}

// The popup's amounts count only as far as the node really paid them.
void GrantAdBonus(Profile& player, const Value& earned) {
    const Call& call = player.Call;
    for (const auto& [key, amount] : earned["loot"].Members())
        if (call.Request.Has(key)) Wallet::Grant(player, key, AdBonusShares * Min(call.Amount(key), amount.AsInt()));

    const Value::Member eventDrops[] = {
        {"gball", "drop_gball"}, {"pet_paper", "oh_my_pet"}, {"bingo", "bingo_dungeon"}};
    for (const auto& [key, event] : eventDrops) {
        if (!call.Request.Has(key) || !LimitedEvents::IsRunning(player, event.AsText())) continue;
        const int reported = IndexOf(earned["efs"].Items(), LimitedEvents::Field(player, event.AsText(), 0));
        const int64_t dropped = reported < 0 ? 0 : earned["evs"][reported].AsInt();
        LimitedEvents::Advance(player, event.AsText(), AdBonusShares * Min(call.Amount(key), dropped));
    }
}

} // namespace

PLAYER_FUNCTION(make_dungeon) {
    const int diff = call.Number("diff", Chapters::Normal, Chapters::Hell);
    const int chapter = call.Number("chapter", 1, ModeRules::LastChapter);
    RequireOpenChapter(player, chapter, diff);

    const TableRow row = call.Tables.FindChapter(chapter, diff);
    Require(call.Request["nodes"].Size() <= row.Int("floors") * ChapterBounds::MostNodesOnAFloor,
            JNetResult::UnknownError, "the map has more nodes than its chapter's floors hold");
    const Value nodes = Value::Array();
    for (const Value& node : call.List("nodes"))
        nodes.Push(CheckedNode(node));
    RequireMakersMap(nodes, row);

    // The difficulty comes first, because it says whose chapter it is.
    const Value dungeon = Value::Object({{"diff", diff}, {"chapter", chapter}, {"selected", NoNode}, {"nodes", nodes}});
    dungeon.Set("drs", call.Request["drs"].Or(0).AsInt());
    StoreHero(call, dungeon, row);

    // The game makes its map again when the reply was lost. A prepaid chapter of which no node is cleared yet was not
    // played, and the new map takes over what it paid, with the wings that it reported to the events.
    const bool isPrepaid = call.Flag("skip_stage") && diff == Chapters::Normal;
    const bool isPaidAlready =
        isPrepaid && player.State["is_chapter_prepaid"] == 1 && player.Section("dungeon")["cleared"].Size() == 0;
    if (isPrepaid && !isPaidAlready) Wallet::Spend(player, "st", ModeRules::WholeChapterEnergy);
    if (!isPaidAlready) LimitedEvents::ApplyReport(player, isPrepaid ? ModeRules::WholeChapterEnergy : 1);
    player.State.Set("dungeon", dungeon).Set("is_chapter_prepaid", int(isPrepaid));
    player.State.Remove(AdBonusAtKey);
    player.State.Remove(ClaimedFloorsKey);
    player.State.Remove("revived_at");
    player.State.Remove(Runs::AdRevivalKey);
    player.Section("runs").Remove(Mode);
    player.User.Set("ldf", diff).Set(Chapters::KeysOf(diff).Latest, chapter);
}

PLAYER_FUNCTION(start_game) {
    const int idx = call.Request.At("selected").AsInt();
    Require(!PlayableNode(player, idx).IsNull(), JNetResult::SyncError, "no such node to play");
    // The game starts a node again when the reply was lost, or it was killed inside the node; and after a lost reply
    // the player may pick another node of the map. Either way the run that is still open was paid for and not played
    // out, since a finish closes it, so it moves to this node for nothing.
    const bool isRepeat = Runs::IsOpen(player, Mode);
    const Value paid = isRepeat ? Value() : Runs::PayStart(player, "st", ModeRules::NodeEnergy);
    Runs::Open(player, Mode, isRepeat, paid).Set("node", idx);
    player.Section("dungeon").Set("selected", idx);
    player.State.Remove("ad_bonus");
    player.State.Remove(AdBonusAtKey);
}

PLAYER_FUNCTION(finish_game) {
    if (call.Request.Has("selected")) OpenUnannouncedNode(player, call.Request["selected"].AsInt());
    Runs::Finish(player, Mode, PayOutNode);
}

// Without node selection the game triples a bonus box by itself, and only the use of the ad is counted. The game asks
// again when the reply was lost: an ad of the same node, by the count of nodes cleared, costs and pays nothing more.
PLAYER_FUNCTION(finish_game_bonus) {
    const int cleared = player.Section("dungeon")["cleared"].Size();
    if (player.State[AdBonusAtKey] == cleared) return;
    Require(player.Get("adbst") < RefillRules::MaxAdGameBonuses, JNetResult::OnCooltime);
    AddTo(player.User, "adbst", 1);
    player.State.Set(AdBonusAtKey, cleared);
    if (call.Flag("skip_stage")) return;

    const Value earned = player.State["ad_bonus"];
    Require(player.State.Remove("ad_bonus"), JNetResult::AlreadyDone);
    GrantAdBonus(player, earned);
}

// Giving up from the map. Before any node is cleared that costs the wings that the map shows, as a give-up from the
// battle does. The game asks again when the reply was lost, and the run that has ended then costs nothing more.
PLAYER_FUNCTION(clear) {
    const Value dungeon = player.Section("dungeon");
    if (!dungeon.Has("nodes")) {
        call.Reply.Set("clear_data", Runs::GrantExp(player, 0));
        return;
    }
    if (dungeon["cleared"].Size() == 0) Wallet::SpendUpTo(player, "st", ModeRules::GiveUpEnergy);
    EndRun(player, false, 0);
}

} // namespace Server
