/*
 * Gathers a player's ranks, scores and board sizes with the day's rotation into the objects that
 * describe each ranked mode. Today supplies the common part for Infinite and Dimension, while
 * Bosses builds its own and merges in two sections of the profile. The season comes from
 * Seasons::OfPlayer, and the world boss also keeps the season it was met in.
 */
#include "server/world/Standings.h"

#include "server/world/Board.h"
#include "server/world/Seasons.h"

namespace Server::Standings {
namespace {

constexpr int WorldBossCount = 5;
constexpr int OptionResetHour = 16;

Value Today(const Profile& player) {
    const int64_t now = player.Call.Now;
    constexpr const char* Elements[] = {"fire", "ice", "light", "wind"};
    // The week number picks Friday's element, so it moves on by one each week and returns after
    // four.
    const char* friday = Elements[KoreaTime::WeekNumber(now) % Count(Elements)];
    const char* fromSunday[] = {"none", "fire", "ice", "light", "wind", friday, "none"};
    const int day = Seasons::Weekday(now);
    return Value::Object(
        {{"cur_season", Seasons::OfPlayer(player)}, {"day", day}, {"attr", fromSunday[day]}, {"fattr", friday}});
}

// The day turns at OptionResetHour, not at midnight, because it is counted from a Monday at that
// hour. From 0 it rises by one every 24 hours, and a seventh full day is held at 6.
int DayOfSeason(int64_t now) {
    const int64_t firstReset = KoreaTime::SeasonMonday(now, OptionResetHour) - KoreaTime::Week;
    return int(Min((now - firstReset) / KoreaTime::Day, 6));
}

// Each part has its working day; at the weekend any essence may drop.
int EssenceOfToday(int64_t now) {
    // Sunday (0) and Saturday (6) both give 0, and Monday to Friday give 1 to 5.
    return Seasons::Weekday(now) % 6;
}

} // namespace

int InfiniteTotalOfLastSeason(const Profile& player) {
    return Max(Board::Infinite(player, false, 1).Total(), Board::Infinite(player, true, 1).Total());
}

Value Infinite(const Profile& player) {
    const Board hardcore = Board::Infinite(player, false), arcade = Board::Infinite(player, true);
    return Today(player)
        .Set("total", hardcore.Total())
        .Set("rank", hardcore.Rank())
        .Set("total_a", arcade.Total())
        .Set("rank_a", arcade.Rank())
        .Set("total_l", InfiniteTotalOfLastSeason(player))
        .Set("rank_l", Board::Infinite(player, false, 1).UnclaimedRank())
        .Set("rank_al", Board::Infinite(player, true, 1).UnclaimedRank());
}

Value Dimension(const Profile& player) {
    const Board board = Board::Dimension(player), last = Board::Dimension(player, 1);
    return Today(player)
        .Set("total", board.Total())
        .Set("rank", board.Rank())
        .Set("total_l", last.Total())
        .Set("rank_l", last.UnclaimedRank());
}

// A player who isn't on a board has the score 0 there, so a new season also clears the copied best
// until a result comes in.
void NoteBests(Profile& player) {
    player.User.Set("miwr", Board::Infinite(player, false).Score());
    player.User.Set("miwra", Board::Infinite(player, true).Score());
    player.User.Set("dmmwr", Board::Dimension(player).Score());
}

int WorldBossElement(const Profile& player) {
    // Goes through WorldBoss, which first moves a stale boss on to the present season, so the
    // element fits the boss that is returned elsewhere.
    return WorldBossElementOf(WorldBoss(player)["wbseason"].AsInt());
}

int WorldBossElementOf(int season) {
    // Five seasons make a round: season 12 gives 2, and season 15 gives 0 again.
    return Remainder(season, WorldBossCount);
}

// A new season brings a new boss; a season before the one fought, as after a clock set back, brings none and keeps
// the boss as it was left.
Value WorldBoss(const Profile& player) {
    // Reading the boss can write to the profile, although the parameter is const. A player who
    // never met one has season 0 and so gets level 1 and a new seed here, while further calls in
    // that season change nothing.
    const Value boss = player.Section("world_boss");
    if (const int season = Seasons::OfPlayer(player); boss["wbseason"].Or(0).AsInt() < season) {
        boss.Set("wbseason", season).Set("boss_lv", 1).Set("boss_hp", 0);
        boss.Set("rcnt", 0).Set("wbridx", player.NewSeed());
    }
    return boss;
}

Value Bosses(const Profile& player) {
    const int64_t now = player.Call.Now;
    const Board board = Board::WorldBoss(player), last = Board::WorldBoss(player, 1);
    const Value bosses = Value::Object({
        {"today", EssenceOfToday(now)},
        {"is_recordable", 1},
        {"world", board.Score()},
        {"world_day", DayOfSeason(now)},
        {"world_attr", WorldBossElement(player)},
        {"world_rank", board.Rank()},
        {"world_total", board.Total()},
        {"world_rank_l", last.UnclaimedRank()},
        {"world_total_l", last.Total()},
    });
    // Both merges go into the new object, so the profile's sections stay as they are.
    Merge(bosses, WorldBoss(player));
    Merge(bosses, player.Section("boss_bests"));
    return bosses;
}

} // namespace Server::Standings
