/*
 * Turns a reward's key and value into changes of the inventory or the wallet. Deliver picks the
 * branch by the key, and RollItem draws the equipment for the box tickets and for "equipment". The
 * object returned is only for show; the reward itself has been given by then.
 */
#include "server/player/Rewards.h"

#include "base/math/Numeric.h"
#include "base/math/Random.h"
#include "base/text/Format.h"
#include "rules/items/EquipmentRules.h"
#include "rules/items/RewardCodes.h"
#include "rules/tables/TableSet.h"
#include "server/player/Inventory.h"
#include "server/player/Wallet.h"

#include <map>

namespace Server::Rewards {
namespace {

constexpr int PetPiecesPerEgg = 1;
constexpr int WeaponPart = 2;
// The boxes whose item has one grade, and the part that a weapon box gives.
const std::map<std::string, int> FixedGrades = {{"gacha_hl", 4}, {"gacha_ll", 5}, {"gacha_lw", 5}, {"gacha_al", 6}};

// An item of a box ticket: a kind of the commonest rarity for a random part, with its options rolled for its grade.
Value RollItem(Profile& player, int grade, int part, int rare = 1) {
    RandomGenerator& random = player.Call.Random;
    std::vector<TableRow> kinds;
    // Kinds are drawn evenly from all rows that fit, so a part with more kinds comes up more
    // often. A negative part fits every row.
    for (const TableRow& row : player.Call.Tables["equipment"])
        if (row.Int("rare") == rare && (part < 0 || row.Int("pos_num") == part)) kinds.push_back(row);
    Require(!kinds.empty(), JNetResult::UnknownError, "no equipment to draw");
    const TableRow kind = kinds[random.Range(0, Count(kinds))];
    const auto roll = [&](bool isMain) {
        // The range depends on the rarity and on main or sub option; the grade sets only the
        // number of places. Range leaves out its upper end, hence the + 1.
        const EquipmentRules::RollRange range = EquipmentRules::GetRollRange(rare, isMain);
        return random.Range(range.Min, range.Max + 1);
    };
    const Value options = Value::Object();
    for (int place = 1; place <= EquipmentRules::GetSubOptionCount(grade); ++place) {
        const std::vector<int> candidates = kind.Ints(Format("ops_{0}", place));
        if (candidates.empty()) continue;
        const int oid = candidates[random.Range(0, Count(candidates))];
        // An id of 0 or one already drawn leaves its place empty, so an item can have fewer
        // options than its grade has places.
        if (oid != 0 && !options.Has(ToText(oid))) options.Set(ToText(oid), roll(false));
    }
    return Value::Object({{"eid", kind.Id()}, {"grade", grade}, {"lv", 0}, {"mv", roll(true)}, {"ops", options}});
}

} // namespace

Value Deliver(Profile& player, const std::string& type, int value) {
    Call& call = player.Call;
    RandomGenerator& random = call.Random;
    const Value shown = Value::Object();
    // For instance 1205 is id 12 with detail 5. Only the pet, costume and equipment branches use
    // these; elsewhere the value is a count or an amount.
    const int id = RewardCodes::IdOf(value), detail = RewardCodes::DetailOf(value);
    if (const auto fixed = FixedGrades.find(type);
        fixed != FixedGrades.end() || type == "gacha_n" || type == "gacha_l") {
        // The value is the number of boxes, and 0 or less still opens one.
        for (int i = 0; i < Max(value, 1); ++i) {
            const int grade = fixed != FixedGrades.end() ? fixed->second
                              : type == "gacha_l"        ? (random.Range(0, 5) < 4 ? 3 : 4)
                                                         : (random.Range(0, 4) < 3 ? 1 : 2);
            const Value item = RollItem(player, grade, type == "gacha_lw" ? WeaponPart : -1);
            // Each box overwrites this key, so of three boxes all the items are added but only the
            // last is shown.
            shown.Set("equipment_g", Inventory::AddItem(player, item));
        }
    } else if (type == "pet_n" || type == "pet_l") {
        for (int i = 0; i < Max(value, 1); ++i) {
            const int puid = Inventory::DrawPet(player, type == "pet_l");
            Inventory::AddPetPieces(player, puid, PetPiecesPerEgg);
            shown.Set("pet_g", RewardCodes::Pack(puid, PetPiecesPerEgg));
        }
    } else if (type == "pet") {
        Inventory::AddPetPieces(player, id, detail);
        shown.Set("pet", value);
    } else if (type == "costume") {
        Inventory::AddCostume(player, id, detail);
        shown.Set("costume", value);
    } else if (type == "equipment") {
        shown.Set("equipment", Inventory::AddItem(player, RollItem(player, detail, -1)));
    } else if (type != "x") {
        Wallet::Grant(player, type, value);
        shown.Set(type, value);
    }
    return shown;
}

} // namespace Server::Rewards
