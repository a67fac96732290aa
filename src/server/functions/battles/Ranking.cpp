// Reading the seasonal boards, and claiming what last season's place has earned.
#include "base/math/Numeric.h"
#include "base/text/Format.h"
#include "rules/modes/RankRewards.h"
#include "rules/tables/TableSet.h"
#include "server/player/Wallet.h"
#include "server/storage/Database.h"
#include "server/world/Board.h"
#include "server/world/Rivals.h"
#include "server/world/Standings.h"

namespace Server {
namespace {

// Caps the requested window and the extra top list alike. Each player's row costs a profile query
// and two rank lookups in CardOf, so the cap also bounds the work of one request.
constexpr int LongestSlice = 200;
constexpr int LastSeason = 1;

enum class Layout { Plain, WithBossLevel };

// Builds the card from one stored profile and two rank lookups, hardcore and arcade, whichever
// board is being shown. Without a profile row the state stays empty, and the fallbacks give level
// 1 and zero counters.
PlayerCard CardOf(const Profile& viewer, const std::string& account) {
    Rows row = viewer.Call.Db.Query("SELECT state FROM profiles WHERE account = ?", account);
    const Value state = row.Next() ? row.Record(0) : Value();
    const auto counter = [&](std::string_view key) { return state["events"]["quests"][key].Or(0).AsInt(); };
    return {.Uid = account,
            .Level = state["user"]["ulv"].Or(1).AsInt(),
            .EncodedNickname = ToText(state["user"]["nick"]),
            .Monsters = counter("mcnt"),
            .Bosses = counter("bcnt"),
            .SkillLevels = counter("lsps"),
            .Logins = state["login_days"].Or(0).AsInt(),
            .HardcoreRank = Board::Infinite(viewer, false).RankOfAccount(account),
            .ArcadeRank = Board::Infinite(viewer, true).RankOfAccount(account)};
}

// Three lists in step: uid and score, how the hero looks, and the profile's statistics.
void ReplyWithRows(const Profile& player, const std::vector<Board::Entry>& entries, Layout layout,
                   const std::string& suffix) {
    const Call& call = player.Call;
    const Value ranking = Value::Array(), looks = Value::Array(), statistics = Value::Array();
    for (const Board::Entry& entry : entries) {
        // An entry without an account is a rival: its card and gear come from Rivals, and no
        // profile is queried for it.
        const bool isRival = entry.Account.empty();
        const PlayerCard card = isRival ? Rivals::Card(call, entry.Rival) : CardOf(player, entry.Account);
        // The boss level brings its own leading bar, so the plain layout drops the field
        // altogether. Level 12, nickname N and boss level 7 begin "12|N|7", and the gear follows
        // with no separator added here.
        const std::string bossLevel = layout == Layout::WithBossLevel ? Format("|{0}", entry.BossLevel) : "";
        // This list is flat, two elements an entry: entry i has its uid at 2i and its score at 2i
        // + 1, while the other two lists hold it at i.
        ranking.Push(card.Uid).Push(entry.Score);
        looks.Push(Format("{0}|{1}{2}{3}", card.Level, card.EncodedNickname, bossLevel,
                          isRival ? Rivals::Gear(call, entry.Rival) : entry.Gear));
        statistics.Push(Format("{0}|{1}|{2}|{3}|{4}|{5}|{6}|{7}|{8}", card.Uid, card.Level, card.EncodedNickname,
                               card.Monsters, card.Bosses, card.SkillLevels, card.Logins, card.HardcoreRank,
                               card.ArcadeRank));
    }
    // The suffix keeps the top rows from overwriting the requested window in the same reply.
    call.Reply.Set("ranking" + suffix, ranking).Set("user_info" + suffix, looks);
    call.Reply.Set("user_base_info" + suffix, statistics);
}

void ReplyWithSlice(const Profile& player, const Board& board, Layout layout) {
    const Call& call = player.Call;
    const int first = int(call.Amount("min"));
    // Both ends are inclusive: 0 to 49 gives 50 rows, 100 to 400 gives 301, cut to 200. An end
    // before the start gives none. The 1LL widens the sum so that a large "max" cannot overflow an
    // int.
    const int64_t count = Clamp<int64_t>(call.Request.At("max").AsInt() + 1LL - first, 0, LongestSlice);
    ReplyWithRows(player, board.Slice(first, int(count)), layout, "");
    // The one field is both the switch and the number of rows from the head of the board.
    if (call.Flag("include_top"))
        ReplyWithRows(player, board.Slice(0, int(call.Amount("include_top", LongestSlice))), layout, "_top");
    call.Reply.Set("my_rank", board.Rank());
    if (board.Score() > 0) call.Reply.Set("my_score", board.Score());
}

int SeasonsAgo(const Call& call) {
    return call.Flag("last_season") ? LastSeason : 0;
}

// The rank must be read before the claim is marked. A rank of zero or less is refused, before
// anything changes.
TableRow Claim(const Profile& player, Board board, int total) {
    const int rank = board.UnclaimedRank();
    Require(rank > 0, JNetResult::AlreadyDone, "no reward is waiting");
    board.MarkClaimed();
    return RankRewards::RowFor(player.Call.Tables["rank_reward"], rank, total);
}

// The reply tells of it as "added_gold", "added_cash" or "added_sstone". The arcade columns serve two boards: the
// dimension pays the kind that they name, the infinite arcade board always gold, as its ranking shows and reads it.
void GrantColumn(Profile& player, const TableRow& row, const std::string& board, const std::string& kind = {}) {
    // With board "arcade" and kind "gold", the amount comes from "arcade_reward_value",
    // "arcade_reward_type" is not read, and the reply gets "added_gold".
    const std::string reward = kind.empty() ? row[board + "_reward_type"] : kind;
    const int amount = row.Int(board + "_reward_value");
    Wallet::Grant(player, reward, amount);
    player.Call.Reply.Set("added_" + reward, amount);
}

} // namespace

PLAYER_FUNCTION(infinite_ranking) {
    ReplyWithSlice(player, Board::Infinite(player, call.Flag("is_arcade"), SeasonsAgo(call)), Layout::Plain);
}

PLAYER_FUNCTION(dimension_ranking) {
    ReplyWithSlice(player, Board::Dimension(player, SeasonsAgo(call)), Layout::WithBossLevel);
}

PLAYER_FUNCTION(boss_world_ranking) {
    ReplyWithSlice(player, Board::WorldBoss(player, SeasonsAgo(call)), Layout::WithBossLevel);
}

PLAYER_FUNCTION(infinite_take_reward) {
    const bool isArcade = call.Flag("is_arcade");
    // One total serves both the arcade and the hardcore claim, unlike the other boards, which
    // supply their own.
    const int total = Standings::InfiniteTotalOfLastSeason(player);
    const TableRow row = Claim(player, Board::Infinite(player, isArcade, LastSeason), total);
    if (isArcade)
        GrantColumn(player, row, "arcade", "gold");
    else
        GrantColumn(player, row, "hardcore");
}

PLAYER_FUNCTION(dimension_take_reward) {
    const Board board = Board::Dimension(player, LastSeason);
    // The total is an argument, so it is worked out before Claim marks anything.
    GrantColumn(player, Claim(player, board, board.Total()), "arcade");
}

PLAYER_FUNCTION(boss_world_take_reward) {
    const Board board = Board::WorldBoss(player, LastSeason);
    const int coins = Claim(player, board, board.Total()).Int("worldboss_reward_value");
    Wallet::Grant(player, "point_b", coins);
    call.Reply.Set("rewards", Value::Array({Value::Object({{"point_b", coins}})}));
    call.Reply.Set("bosses", Standings::Bosses(player));
}

} // namespace Server
