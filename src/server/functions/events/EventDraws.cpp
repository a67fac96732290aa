// The draw boards of the events. On the Smeltry board (drop_gball) and the wanted board (oh_my_pet) a draw pays the
// event's currency and wins one prize of the board that is not yet won; the draw that wins the last prize begins a
// fresh board, and so does a reset, five boards in all. On the bingo board a draw (bingo_dungeon's
// coins) marks a number, each line of five numbers pays its reward once, and a skip buys a fresh board.
//
// The server rolls every prize and number. Prices, prizes, limits and the boards come from the tables "event" and
// "event_gacha_reward", content/server/events.json and the stored values; the request only names the event, and on
// the wanted board the pet that the pet poster is to give.
#include "server/functions/events/EventDraws.h"

#include "base/data/Lists.h"
#include "base/math/Numeric.h"
#include "base/math/Random.h"
#include "base/text/Format.h"
#include "rules/events/EventBoardRules.h"
#include "rules/items/RewardCodes.h"
#include "rules/tables/TableSet.h"
#include "server/player/Rewards.h"
#include "server/player/Wallet.h"
#include "server/world/LimitedEvents.h"

#include <algorithm>

namespace Server {
namespace {

using namespace EventBoardRules;

// The places of a board's values among the event's fields.
enum BoardField { Currency = 0, WonField = 1, Price = 2, CountsField = 3, PetsWon = 4 };
constexpr const char* Resets = "init_count";
constexpr const char* PetPoster = "pet_f";

// The bingo board lives in bingo_quest's values; the coins and the draws are bingo_dungeon's.
constexpr const char* BingoBoardEvent = "bingo_quest";
constexpr const char* BingoCoinEvent = "bingo_dungeon";
enum BingoField { LineRewards = 2, BoardMap = 3 };

std::string Key(const Profile& player, const std::string& event, int field) {
    return LimitedEvents::Field(player, event, field).AsText();
}

void RequireRunning(const Profile& player, const std::string& event) {
    Require(LimitedEvents::IsRunning(player, event), JNetResult::SyncError, "the event is not running");
}

// The currency of an event, which battles fill.
void SpendCurrency(Profile& player, const std::string& event, int amount) {
    const Value values = player.Section("event_values");
    const std::string key = Key(player, event, Currency);
    Require(values[key].Or(0).AsInt64() >= amount, JNetResult::ShortOfEventEnergy, "too little of the currency");
    AddTo(values, key, -amount);
}

// ---- The prize boards -------------------------------------------------------------------------------------------

bool IsPrizeBoard(const std::string& event) {
    return event == "drop_gball" || event == "oh_my_pet";
}

struct PrizeBoard {
    std::string Event;
    std::vector<TableRow> Rows; // in table order
    Value Won, Counts;

    static PrizeBoard Of(Profile& player, const std::string& event) {
        RequireRunning(player, event);
        PrizeBoard board{event, {}, {}, {}};
        for (const TableRow& row : player.Call.Tables["event_gacha_reward"])
            if (row["eventtype"] == event) board.Rows.push_back(row);
        Require(!board.Rows.empty(), JNetResult::NoItem, "the board has no prizes");
        const Value values = player.Section("event_values");
        board.Won = ChildList(values, Key(player, event, WonField));
        board.Counts = ChildObject(values, Key(player, event, CountsField));
        return board;
    }
    int ResetsDone() const { return Counts[Resets].Or(0).AsInt(); }
    bool IsWon(const TableRow& row) const { return Holds(Won, row.Id()); }
    bool IsFull() const { return Won.Size() >= Count(Rows); }
    // A fresh board, which counts as a reset.
    void Renew() const {
        Require(ResetsDone() < MaxResets, JNetResult::AlreadyDone, "every board is used");
        Counts.Set(Resets, ResetsDone() + 1);
        Won.Clear();
    }
};

// The pet that the pet poster is to give: one of the table that the event has not given yet.
int ChosenPet(const Profile& player, const PrizeBoard& board) {
    const int pet = player.Call.Request["adder_id"].Or(0).AsInt();
    const TableRow row = player.Call.Tables["pet"].Find(pet);
    Require(bool(row) && WantedPetPieces(row.Int("rare")) > 0, JNetResult::SyncError, "no pet is chosen");
    const Value petsWon = player.Section("event_values")[Key(player, board.Event, PetsWon)];
    Require(!Holds(petsWon, pet), JNetResult::SyncError, "the pet was won already");
    return pet;
}

Value PayPrize(Profile& player, const PrizeBoard& board, const TableRow& row, int pet) {
    if (row["rtype"] == PetPoster) {
        const int rare = player.Call.Tables["pet"].Find(pet).Int("rare");
        AddOnce(ChildList(player.Section("event_values"), Key(player, board.Event, PetsWon)), pet);
        return Rewards::Deliver(player, "pet", RewardCodes::Pack(pet, row.Int("rvalue") * WantedPetPieces(rare)));
    }
    // A prize with a limit over the whole event gives its substitute once the limit is reached.
    const int limit = row.Int("limit"), taken = board.Counts[row.Key()].Or(0).AsInt();
    const bool atLimit = limit > 0 && taken > limit;
    return Rewards::Deliver(player, atLimit ? row["sub_reward"] : row["rtype"],
                            atLimit ? row.Int("svalue") : row.Int("rvalue"));
}

void DrawPrize(Profile& player, const std::string& event) {
    const PrizeBoard board = PrizeBoard::Of(player, event);
    Require(!board.IsFull(), JNetResult::AlreadyDone, "every prize of the last board is won");
    std::vector<TableRow> free;
    for (const TableRow& row : board.Rows)
        if (!board.IsWon(row)) free.push_back(row);
    const bool posterOnBoard = std::ranges::any_of(free, [](const TableRow& row) { return row["rtype"] == PetPoster; });
    const int pet = posterOnBoard ? ChosenPet(player, board) : 0;
    SpendCurrency(player, event, LimitedEvents::Field(player, event, Price).AsInt());

    const TableRow prize = free[player.Call.Random.Range(0, Count(free))];
    AddTo(board.Counts, prize.Key(), 1);
    std::vector<int> won = board.Won.AsList<int>();
    won.push_back(prize.Id());
    std::ranges::sort(won);
    board.Won.Clear();
    for (int id : won)
        board.Won.Push(id);
    player.Call.Reply.Set("idx", prize.Id());
    player.Call.Reply.Set("rewards", Value::Array({PayPrize(player, board, prize, pet)}));
    // The last prize of a board begins the next one, up to the fifth.
    if (board.IsFull() && board.ResetsDone() < MaxResets) board.Renew();
}

// ---- The bingo board --------------------------------------------------------------------------------------------

Value BingoBoard(Profile& player) {
    RequireRunning(player, BingoBoardEvent);
    const Value board = ChildObject(player.Section("event_values"), Key(player, BingoBoardEvent, BoardMap));
    ChildList(board, "bb");
    ChildList(board, "line");
    ChildList(board, "lrw");
    if (!board.Has("bgc")) board.Set("bgc", 1);
    return board;
}

// Line k's rewards row, from the board's list of line rewards, or the k + 1-th row.
Value LineReward(const Profile& player, const Value& board, int k) {
    const Value rows = LimitedEvents::Field(player, BingoBoardEvent, LineRewards);
    const std::string id = board["lrw"].Size() > k ? board["lrw"][k].AsText() : ToText(k + 1);
    const Value row = rows[id];
    Require(row.IsArray() && row.Size() >= 2, JNetResult::NoItem, "the line has no reward");
    return row;
}

void StartBingoBoard(const Profile& player, const Value& board, int number) {
    board.Set("bgc", number).Set("bb", Value::Array()).Set("line", Value::Array()).Set("lrw", Value::Array());
    const Value rows = LimitedEvents::Field(player, BingoBoardEvent, LineRewards);
    for (int k = 0; k < BingoLines; ++k) {
        board["line"].Push(0);
        board["lrw"].Push(rows.Has(ToText(k + 1)) ? k + 1 : 1);
    }
}

int LineState(const Value& board, int k) {
    return board["line"].Size() > k ? board["line"][k].AsInt() : 0;
}

void DrawBingoNumber(Profile& player) {
    RequireRunning(player, BingoCoinEvent);
    const Value board = BingoBoard(player);
    if (board["line"].Size() < BingoLines) StartBingoBoard(player, board, board["bgc"].AsInt());
    std::vector<int> drawn = board["bb"].AsList<int>();
    Require(Count(drawn) < BingoSlots, JNetResult::AlreadyDone, "every number is drawn");
    std::vector<TableRow> prizes;
    for (const TableRow& row : player.Call.Tables["event_gacha_reward"])
        if (row["eventtype"] == BingoCoinEvent) prizes.push_back(row);
    Require(Count(prizes) >= BingoSlots, JNetResult::NoItem, "the board has no prizes");
    SpendCurrency(player, BingoCoinEvent, LimitedEvents::Field(player, BingoCoinEvent, Price).AsInt());

    std::vector<int> free;
    for (int n = 1; n <= BingoSlots; ++n)
        if (!Contains(drawn, n)) free.push_back(n);
    const int number = free[player.Call.Random.Range(0, Count(free))];
    drawn.push_back(number);
    std::ranges::sort(drawn);
    board["bb"].Clear();
    for (int n : drawn)
        board["bb"].Push(n);
    for (int k = 0; k < BingoLines; ++k) {
        const auto slots = BingoLineSlots(k);
        if (std::ranges::find(slots, number - 1) != slots.end() && LineState(board, k) < BingoLineClaimed)
            board["line"].SetAt(k, LineState(board, k) + 1);
    }
    const TableRow prize = prizes[number - 1];
    player.Call.Reply.Set("idx", number);
    player.Call.Reply.Set("rewards", Value::Array({Rewards::Deliver(player, prize["rtype"], prize.Int("rvalue"))}));
}

void SkipBingoBoard(Profile& player) {
    const Value board = BingoBoard(player);
    Require(board["bgc"].AsInt() <= MaxResets, JNetResult::AlreadyDone, "this is the last board");
    SpendCurrency(player, BingoCoinEvent, BingoSkipPrice);
    StartBingoBoard(player, board, board["bgc"].AsInt() + 1);
}

} // namespace

// A line pays once all five of its numbers are drawn. Once all twelve are paid the next board begins by itself,
// until the fifth.
bool EventDraws::ClaimBingoLine(Profile& player, const std::string& event, int idx) {
    if (event != BingoBoardEvent) return false;
    const Value board = BingoBoard(player);
    Require(idx >= 0 && idx < BingoLines, JNetResult::NoItem, "no such line");
    Require(LineState(board, idx) < BingoLineClaimed, JNetResult::AlreadyDone, "the line is claimed");
    const std::vector<int> drawn = board["bb"].AsList<int>();
    for (int slot : BingoLineSlots(idx))
        Require(Contains(drawn, slot + 1), JNetResult::SyncError, "the line is not complete");
    const Value reward = LineReward(player, board, idx);
    board["line"].SetAt(idx, BingoLineClaimed);
    player.Call.Reply.Set("rewards", Value::Array({Rewards::Deliver(player, reward[0].AsText(), reward[1].AsInt())}));

    const bool allClaimed = std::ranges::all_of(board["line"].Items(),
                                                [](const Value& state) { return state.AsInt() >= BingoLineClaimed; });
    if (allClaimed && board["bgc"].AsInt() <= MaxResets) StartBingoBoard(player, board, board["bgc"].AsInt() + 1);
    return true;
}

PLAYER_FUNCTION(event_gacha) {
    const std::string event = call.Request.At("event_name").AsText();
    if (event == BingoCoinEvent)
        DrawBingoNumber(player);
    else if (IsPrizeBoard(event))
        DrawPrize(player, event);
    else
        Refuse(JNetResult::NoItem, "the event has no draws");
}

PLAYER_FUNCTION(init_event_gacha) {
    const std::string event = call.Request.At("event_name").AsText();
    if (event == BingoBoardEvent)
        SkipBingoBoard(player);
    else if (IsPrizeBoard(event))
        PrizeBoard::Of(player, event).Renew();
    else
        Refuse(JNetResult::NoItem, "the event has no board");
}

} // namespace Server
