/*
 * Ranks players and made-up rivals together in the table of scores, where a board's name and a
 * season pick out one board. Constructing a board writes to the database when that season has no
 * rows yet: it fills in the rivals, whose results come from a formula for strength and luck.
 * Ranks, slices and entries are then queried afresh at each call, with nothing cached in the
 * object. A submission keeps a player's best score with the gear worn, checked against what the
 * player holds. Claims of a season's reward are remembered in the player's profile, not in the
 * table.
 */
#include "server/world/Board.h"

#include "base/math/Random.h"
#include "base/text/Parse.h"
#include "rules/modes/BossRules.h"
#include "rules/modes/ModeRules.h"
#include "rules/tables/TableSet.h"
#include "server/player/Inventory.h"
#include "server/storage/Database.h"
#include "server/world/Rivals.h"
#include "server/world/Seasons.h"
#include "server/world/Standings.h"

#include <cmath>

namespace Server {
namespace {

constexpr int MostGearCodes = 10;

// The boards show a boss level for everyone; the strongest rival has brought the world boss to the 41st.
constexpr int RivalBossLevels = 40;

// Strength 0.5 gives level 21, and strength 1 gives 41.
int RivalBossLevel(double strength) {
    return 1 + RoundToInt(strength * RivalBossLevels);
}

// Floors grow with the square of the strength, so few rivals come near the top: 3 at strength 0,
// 113 at strength 1. The second part grows with the floors, at 12,000 to 20,000 for each as luck
// goes from 0 to 1.
int64_t RivalFloors(double strength, double luck) {
    const int64_t floors = RoundToInt64(3 + 110 * strength * strength);
    return ModeRules::PackScore(floors, RoundToInt64(floors * (12'000 + 8'000 * luck)), ModeRules::InfiniteScoreUnit);
}

// Points grow exponentially, from 40 at strength 0 through about 1,265 at 0.5 to 40,000 at 1.
// Seconds at strength 0.5 and luck 0.5 are 45 + 300 + 15 = 360.
int64_t RivalSurvival(double strength, double luck) {
    const int64_t points = RoundToInt64(40 * std::pow(1000, strength));
    const int64_t seconds = RoundToInt64(45 + 600 * strength + 30 * luck);
    return ModeRules::PackScore(points, seconds, ModeRules::DimensionScoreUnit);
}

// A rival's points are those of the health that the season's boss lost from its first level to the one that the rival
// shows, as a player's are: every level below it, and some of that one.
Board::RivalResults RivalDamage(const Profile& player, int season) {
    const std::string boss = BossRules::WorldBossId(Standings::WorldBossElementOf(season));
    const int64_t baseHp = player.Call.Tables["enemy"].Row(boss).Int64("hp");
    // The health is captured by value because the function is called after this one has returned.
    return [baseHp](double strength, double luck) -> Board::RivalResult {
        const int level = RivalBossLevel(strength);
        const int64_t full = BossRules::Health(baseHp, level);
        // Luck is the share of the shown level's health already taken: of 1,000 at luck 0.25, 750
        // is left. At least 1 stays, so the boss still stands at the level shown.
        const BossRules::Standing reached{level, Max<int64_t>(full - RoundToInt64(double(full) * luck), 1)};
        return {BossRules::HealthLost(baseHp, false, {}, reached) / ModeRules::DamagePerPoint, level};
    };
}

// 0 means the player's current season, 1 the one before it.
int SeasonOf(const Profile& player, int seasonsAgo) {
    return Seasons::OfPlayer(player) - seasonsAgo;
}

int CountOf(Rows rows) {
    return rows.Next() ? rows.Int(0) : 0;
}

constexpr int64_t CodeIdUnit = 100'000, CodeLevelUnit = 1'000;

// A code of what the player wore, as the game reports it: an item's eid x 100000 + grade x 1000 + level, a costume's
// cid x 100000 + level x 1000 + step. The board shows it only when the player holds what it names, else an empty slot:
// the item of that grade, at a level no higher than the best of its part, which the presets lend; the costume at that
// level or above.
int64_t HeldCode(const Profile& player, const Value& items, int64_t code) {
    // For example, 4080307025 splits into id 40803, detail 7 and level 25. The detail is a grade
    // for an item and a level for a costume.
    const int id = int(code / CodeIdUnit), detail = int(code % CodeIdUnit / CodeLevelUnit),
              level = int(code % CodeLevelUnit);
    const TableSet& tables = player.Call.Tables;
    if (const TableRow kind = tables["equipment"].Find(id)) {
        bool isHeld = false;
        int bestOfPart = 0;
        for (const Value::Member& item : items.Members()) {
            const TableRow other = tables["equipment"].Find(item.Value["eid"].Or(0).AsInt());
            if (!other || other.Int("pos_num") != kind.Int("pos_num")) continue;
            // Every item of the same part counts here, whatever its id or grade, so a level 10
            // item passes with level 25 when another item of its part has reached 25.
            bestOfPart = Max(bestOfPart, item.Value["lv"].Or(0).AsInt());
            isHeld = isHeld || (other.Id() == id && item.Value["grade"].Or(0).AsInt() == detail);
        }
        return isHeld && level <= bestOfPart ? code : 0;
    }
    if (tables["costume"].Find(id)) {
        const Value held = player.Section("costumes")[ToText(id)];
        return held.IsObject() && held["lv"].Or(0).AsInt() >= detail ? code : 0;
    }
    return 0;
}

std::string GearOf(const Profile& player) {
    const std::vector<Value> codes = player.Call.List("used_equipments");
    const Value items = codes.empty() ? Value::Object() : Inventory::AllItems(player);
    std::string gear;
    // Codes past the tenth are dropped. The clamp keeps the id within an int when HeldCode
    // divides, and a refused code still fills its slot as 0, as in "|4080307025|0".
    for (int i = 0; i < Min(Count(codes), MostGearCodes); ++i)
        gear += "|" +
                std::to_string(HeldCode(player, items, Clamp<int64_t>(codes[i].AsInt64(), 0, INT32_MAX * CodeIdUnit)));
    return gear;
}

} // namespace

Board::Board(const Profile& player, std::string name, int season, RivalScore rivalScore)
    : Board(player, std::move(name), season, [rivalScore](double strength, double luck) {
          return RivalResult{rivalScore(strength, luck), RivalBossLevel(strength)};
      }) {}

Board::Board(const Profile& player, std::string name, int season, const RivalResults& rivalResults)
    : player(player), database(player.Call.Db), name(std::move(name)), season(season) {
    // Any row counts, a player's as well as a rival's, so a season is filled once. The parameter
    // has been moved from by now, hence the member's name.
    if (!database.Exists("SELECT 1 FROM scores WHERE board = ? AND season = ?", this->name, season))
        AddRivals(rivalResults);
}

// The board names are keys in the stored scores and in the players' claims, so changing one would
// cut it off from its records.
Board Board::Infinite(const Profile& player, bool isArcade, int seasonsAgo) {
    return {player, isArcade ? "arcade" : "hardcore", SeasonOf(player, seasonsAgo), RivalFloors};
}

Board Board::Dimension(const Profile& player, int seasonsAgo) {
    return {player, "dimension", SeasonOf(player, seasonsAgo), RivalSurvival};
}

Board Board::WorldBoss(const Profile& player, int seasonsAgo) {
    const int season = SeasonOf(player, seasonsAgo);
    return {player, "world_boss", season, RivalDamage(player, season)};
}

// A rival's form varies a little from board to board.
void Board::AddRivals(const RivalResults& rivalResults) {
    RandomGenerator& random = player.Call.Random;
    for (int rival = 0; rival < RivalCount; ++rival) {
        // The first draw scales the strength, the second is the luck: a strength of 0.8 with a
        // first draw of 0.5 becomes 0.8 x 0.925 = 0.74.
        const double strength = Rivals::Strength(rival) * (0.85 + 0.15 * random.NextDouble());
        const RivalResult result = rivalResults(strength, random.NextDouble());
        // The account stays null. SQLite treats nulls as distinct in a unique constraint, so many
        // rivals fit on one board and season.
        database.Execute("INSERT INTO scores (board, season, rival, score, boss_level) VALUES (?, ?, ?, ?, ?)", name,
                         season, rival, result.Score, result.BossLevel);
    }
}

int Board::Total() const {
    return CountOf(database.Query("SELECT COUNT(*) FROM scores WHERE board = ? AND season = ?", name, season));
}

int64_t Board::Score() const {
    Rows row = database.Query("SELECT score FROM scores WHERE account = ? AND board = ? AND season = ?",
                              player.Owner.Id, name, season);
    return row.Next() ? row.Int64(0) : 0;
}

// Gives each row a place of its own, in the same order as Slice: with two higher scores and one
// equal score of a lower rowid, the rank is 3 + 1 = 4. An account without a row gets 0.
int Board::RankOfAccount(const std::string& account) const {
    Rows row = database.Query("SELECT score, rowid FROM scores WHERE account = ? AND board = ? AND season = ?", account,
                              name, season);
    if (!row.Next()) return 0;
    const int64_t score = row.Int64(0);
    return RankOf(score) +
           CountOf(database.Query("SELECT COUNT(*) FROM scores WHERE board = ? AND season = ? AND score = ? AND "
                                  "rowid < ?",
                                  name, season, score, row.Int64(1)));
}

// Equal scores share this rank, and the score need not be on the board; on one without higher
// scores it is 1.
int Board::RankOf(int64_t score) const {
    return 1 + CountOf(database.Query("SELECT COUNT(*) FROM scores WHERE board = ? AND season = ? AND score > ?", name,
                                      season, score));
}

// `first` counts from 0, and a slice past the end is empty. Rivals are numbered from 0 too, so a
// rival is told by its empty account, not by its number.
std::vector<Board::Entry> Board::Slice(int first, int count) const {
    std::vector<Entry> entries;
    Rows rows = database.Query("SELECT IFNULL(account, ''), rival, score, gear, boss_level FROM scores "
                               "WHERE board = ? AND season = ? ORDER BY score DESC, rowid LIMIT ? OFFSET ?",
                               name, season, count, first);
    while (rows.Next())
        entries.push_back({rows.Text(0), rows.Int(1), rows.Int64(2), rows.Text(3), rows.Int(4)});
    return entries;
}

std::optional<Board::Entry> Board::EntryOf(const std::string& account) const {
    Rows row =
        database.Query("SELECT score, gear, boss_level FROM scores WHERE account = ? AND board = ? AND season = ?",
                       account, name, season);
    if (!row.Next()) return std::nullopt;
    return Entry{account, 0, row.Int64(0), row.Text(1), row.Int(2)};
}

// Takes the uid of an account or of a rival, which is the prefix followed by the rival's number. A
// removed rival is not replaced while the season has other rows.
bool Board::Remove(const std::string& uid) {
    const bool isThere =
        database.Exists("SELECT 1 FROM scores WHERE account = ? AND board = ? AND season = ?", uid, name, season);
    if (isThere) {
        database.Execute("DELETE FROM scores WHERE account = ? AND board = ? AND season = ?", uid, name, season);
        return true;
    }
    const std::optional<int> rival = uid.starts_with(Rivals::UidPrefix)
                                         ? TryParseInt(std::string_view(uid).substr(Rivals::UidPrefix.size()))
                                         : std::nullopt;
    if (!rival ||
        !database.Exists("SELECT 1 FROM scores WHERE rival = ? AND board = ? AND season = ?", *rival, name, season))
        return false;
    database.Execute("DELETE FROM scores WHERE rival = ? AND board = ? AND season = ?", *rival, name, season);
    return true;
}

bool Board::Submit(int64_t score, int bossLevel) {
    // A missing row scores 0, so a first score must be above 0 to enter. An equal score changes
    // neither the gear nor the boss level.
    if (score <= Score()) return false;
    // The unique account, board and season make this drop the player's old row. The new one gets a
    // new rowid, which puts it behind those who already had the same score.
    database.Execute("REPLACE INTO scores (board, season, account, score, gear, boss_level) VALUES (?, ?, ?, ?, ?, ?)",
                     name, season, player.Owner.Id, score, GearOf(player), bossLevel);
    return true;
}

// Only the latest claimed season is kept for each board, so a claim for season 12 closes season 11
// as well. Read the rank before MarkClaimed, after which this gives 0.
int Board::UnclaimedRank() const {
    return player.Section("claimed_seasons")[name].Or(0).AsInt() >= season ? 0 : Rank();
}

void Board::MarkClaimed() {
    player.Section("claimed_seasons").Set(name, season);
}

} // namespace Server
