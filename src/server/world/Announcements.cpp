#include "server/world/Announcements.h"

#include "base/text/Parse.h"
#include "rules/modes/ModeRules.h"
#include "rules/tables/TableSet.h"
#include "server/player/Inventory.h"
#include "server/world/Board.h"

#include <algorithm>
#include <optional>

namespace Server::Announcements {
namespace {

// The places that the game names, which the chat translates.
constexpr std::string_view Chapter = "챕터", InfiniteDungeon = "무한던전", DimensionGate = "차원의 문",
                           Sanctuary = "성역";
constexpr std::string_view Places[] = {Chapter, InfiniteDungeon, DimensionGate, Sanctuary,
                                       "상점",  "보스전 상점",   "루멘 패스"};
constexpr int64_t LastAnnouncedRank = 10;

class Claim {
public:
    Claim(const Profile& player, const std::vector<std::string>& parts) : player(player), parts(parts) {}

    size_t Fields() const { return parts.size() - 3; }

    // The field after the code, the account and the nickname, as a number.
    std::optional<int64_t> Number(size_t field) const {
        return field < Fields() ? TryParseInt64(parts[3 + field]) : std::nullopt;
    }
    bool IsPlace(size_t field, std::string_view place) const { return field < Fields() && parts[3 + field] == place; }
    bool IsAnyPlace(size_t field) const {
        return field < Fields() && std::ranges::find(Places, std::string_view(parts[3 + field])) != std::end(Places);
    }

    // An item of the player's with the equipment id of one field and, under `key`, the number of another.
    bool HoldsItem(size_t idField, std::string_view key, size_t valueField) const {
        const std::optional<int64_t> eid = Number(idField), value = Number(valueField);
        if (!eid || !value) return false;
        for (const Value::Member& item : Inventory::AllItems(player).Members())
            if (item.Value["eid"].Or(0).AsInt64() == *eid && item.Value[key].Or(0).AsInt64() == *value) return true;
        return false;
    }

    // A pet of that rarity that the player holds, with at least that many pieces when the claim counts them.
    bool HoldsPet() const {
        const std::optional<int64_t> puid = Number(1), stars = Number(2);
        if (!puid || !stars || !IsAnyPlace(0) || Fields() > 4) return false;
        const TableRow pet = player.Call.Tables["pet"].Find(int(*puid));
        if (!pet || pet.Int("rare") != *stars) return false;
        const Value held = player.Section("pets")[ToText(*puid)];
        const int64_t pieces = held["exp"].Or(0).AsInt64();
        if (Fields() == 3) return pieces > 0 || held["grade"].Or(0).AsInt() > 0;
        const std::optional<int64_t> count = Number(3);
        return count && *count > 0 && *count <= pieces;
    }

    bool HoldsCostume() const {
        const std::optional<int64_t> cid = Number(0), level = Number(1);
        if (!cid || !level) return false;
        const Value held = player.Section("costumes")[ToText(*cid)];
        return held.IsObject() && held["lv"].Or(0).AsInt64() == *level;
    }

    // The player's own place on the board, among the first ten.
    bool IsRankOn(const Board& board, size_t field) const {
        const std::optional<int64_t> rank = Number(field);
        return rank && *rank >= 1 && *rank <= LastAnnouncedRank && board.Rank() == *rank;
    }

    // A place on either infinite board, with the floors of the best run there.
    bool IsInfiniteRank() const {
        const std::optional<int64_t> floors = Number(2);
        if (!floors || !IsPlace(0, InfiniteDungeon)) return false;
        return std::ranges::any_of(std::initializer_list<bool>{false, true}, [&](bool isArcade) {
            const Board board = Board::Infinite(player, isArcade);
            return IsRankOn(board, 1) && board.Score() / ModeRules::InfiniteScoreUnit == *floors;
        });
    }

private:
    const Profile& player;
    const std::vector<std::string>& parts;
};

} // namespace

bool Holds(const Profile& player, const std::vector<std::string>& parts) {
    if (parts.size() < 3) return false;
    const Claim claim(player, parts);
    const std::string& code = parts[0];
    const size_t fields = claim.Fields();
    if (code == "upgradell") return fields == 2 && claim.HoldsItem(0, "grade", 1);
    if (code == "awake") return fields == 2 && claim.HoldsItem(0, "ac", 1);
    if (code == "get_equip") return fields == 3 && claim.IsPlace(0, Chapter) && claim.HoldsItem(1, "grade", 2);
    if (code == "get_pet" || code == "get_pet_10") return claim.HoldsPet();
    if (code == "make_costume") return fields == 2 && claim.HoldsCostume();
    if (code == "infinite_ranking") return fields == 3 && claim.IsInfiniteRank();
    if (code == "dimension_ranking")
        return fields == 2 && claim.IsPlace(0, DimensionGate) && claim.IsRankOn(Board::Dimension(player), 1);
    if (code == "wboss_ranking")
        return fields == 2 && claim.IsPlace(0, Sanctuary) && claim.IsRankOn(Board::WorldBoss(player), 1);
    // No code else is posted by the game.
    return false;
}

} // namespace Server::Announcements
