#include "server/world/Announcements.h"

#include "base/text/Parse.h"
#include "rules/modes/ModeRules.h"
#include "rules/tables/TableSet.h"
#include "server/player/Inventory.h"
#include "server/world/Board.h"

#include <algorithm>
#include <optional>
#include <span>

namespace Server::Announcements {
namespace {

// The places that the game names, which the chat translates: a battle's result names its mode when it tells of a pet
// of the top rarity, and the shop, the boss shop and the pass name themselves when they tell of five pieces or more of
// one.
constexpr std::string_view Chapter = "챕터", InfiniteDungeon = "무한던전", DimensionGate = "차원의 문",
                           Sanctuary = "성역";
constexpr std::string_view BattlePlaces[] = {Chapter, InfiniteDungeon, DimensionGate};
constexpr std::string_view ShopPlaces[] = {"상점", "보스전 상점", "루멘 패스"};
constexpr int64_t LastAnnouncedRank = 10;
// What the game tells of: a promotion to mythic and the awakening of a mythic item, a legendary item from a chapter,
// a pet of the top rarity, five pieces of it at once, a costume made to its last level.
constexpr int64_t MythicGrade = 7, AnnouncedDropGrade = 4, AnnouncedPetRarity = 5, FewestAnnouncedPieces = 5;
constexpr int64_t AnnouncedCostumeLevel = 4;

class Claim {
public:
    Claim(const Profile& player, const std::vector<std::string>& parts) : player(player), parts(parts) {}

    size_t Fields() const { return parts.size() - 3; }

    // The field after the code, the account and the nickname, as a number in the form in which the game writes one:
    // decimal digits without a sign, a leading zero or blanks.
    std::optional<int64_t> Number(size_t field) const {
        if (field >= Fields()) return std::nullopt;
        const std::optional<int64_t> number = TryParseInt64(parts[3 + field]);
        return number && ToText(*number) == parts[3 + field] ? number : std::nullopt;
    }
    bool IsNumber(size_t field, int64_t number) const { return Number(field) == number; }
    bool IsPlace(size_t field, std::string_view place) const { return field < Fields() && parts[3 + field] == place; }
    bool IsPlaceOf(size_t field, std::span<const std::string_view> places) const {
        return field < Fields() && std::ranges::find(places, std::string_view(parts[3 + field])) != places.end();
    }

    // An item of the player's with the equipment id of one field and the grade `grade`, of whose values `key` is
    // the number of another field.
    bool HoldsItem(size_t idField, int64_t grade, std::string_view key, size_t valueField) const {
        const std::optional<int64_t> eid = Number(idField), value = Number(valueField);
        if (!eid || !value) return false;
        for (const Value::Member& item : Inventory::AllItems(player).Members())
            if (item.Value["eid"].Or(0).AsInt64() == *eid && item.Value["grade"].Or(0).AsInt64() == grade &&
                item.Value[key].Or(0).AsInt64() == *value)
                return true;
        return false;
    }

    // A pet of the top rarity that the player holds: from a battle, as "/place/puid/5", or at least five pieces of it
    // from a shop or the pass, as "/place/puid/5/count", of which the player holds that many.
    bool HoldsPet(bool isPieces) const {
        const std::optional<int64_t> puid = Number(1);
        if (!puid || !IsNumber(2, AnnouncedPetRarity) || Fields() != (isPieces ? 4 : 3)) return false;
        if (!IsPlaceOf(0, isPieces ? std::span(ShopPlaces) : std::span(BattlePlaces))) return false;
        const TableRow pet = player.Call.Tables["pet"].Find(int(*puid));
        if (!pet || pet.Int("rare") != AnnouncedPetRarity) return false;
        const Value held = player.Section("pets")[ToText(*puid)];
        const int64_t pieces = held["exp"].Or(0).AsInt64();
        if (!isPieces) return pieces > 0 || held["grade"].Or(0).AsInt() > 0;
        const std::optional<int64_t> count = Number(3);
        return count && *count >= FewestAnnouncedPieces && *count <= pieces;
    }

    bool HoldsCostume() const {
        const std::optional<int64_t> cid = Number(0);
        if (!cid || !IsNumber(1, AnnouncedCostumeLevel)) return false;
        const Value held = player.Section("costumes")[ToText(*cid)];
        return held.IsObject() && held["lv"].Or(0).AsInt64() == AnnouncedCostumeLevel;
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
    if (code == "upgradell") return fields == 2 && claim.HoldsItem(0, MythicGrade, "grade", 1);
    if (code == "awake") return fields == 2 && claim.Number(1) >= 1 && claim.HoldsItem(0, MythicGrade, "ac", 1);
    if (code == "get_equip")
        return fields == 3 && claim.IsPlace(0, Chapter) && claim.HoldsItem(1, AnnouncedDropGrade, "grade", 2);
    if (code == "get_pet") return claim.HoldsPet(false);
    if (code == "get_pet_10") return claim.HoldsPet(true);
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
