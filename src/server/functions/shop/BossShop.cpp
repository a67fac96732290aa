// The boss shop: the "shop" rows priced in boss coins ("point_b"). The row's type says what the coins buy, its value
// how much, its limit how many a day, a week or a month. The server draws what a chest holds.
//
// Choices of this server where the game leaves them open:
// - An equipment chest holds one new item of the commonest kind, of a part drawn as the shop's normal chest draws it
//   (weapons and armour twice as likely as rings and necklaces), its options rolled for its grade: the normal chest
//   grade 1 or 2 (3 to 1), the special chest 3 or 4 (4 to 1), the heroic chest 4, the legendary chest 5, the
//   legendary weapon chest a grade-5 weapon and the ancient chest grade 6.
// - The pet egg is the shop's normal egg; the lucky chest one line of the shop's lucky chest.
#include "base/data/Lists.h"
#include "base/math/Random.h"
#include "base/text/Format.h"
#include "base/text/Strings.h"
#include "rules/items/CurrencyKeys.h"
#include "rules/items/PetGachaRules.h"
#include "rules/items/RewardCodes.h"
#include "rules/tables/TableSet.h"
#include "server/functions/shop/Chests.h"
#include "server/player/Inventory.h"
#include "server/player/Purchases.h"
#include "server/player/Wallet.h"

#include <array>

namespace Server {
namespace {

constexpr std::array<int, 6> PartWeights{20, 20, 20, 20, 10, 10};
constexpr int WeaponPart = 2;

struct EquipmentChest {
    const char* Type;
    int LowGrade, HighGrade;
    int LowWeight, HighWeight; // of the low and the high grade
    int Part;                  // -1 for any
};

constexpr EquipmentChest EquipmentChests[] = {
    {"gacha_n", 1, 2, 3, 1, -1},  {"gacha_l", 3, 4, 4, 1, -1},          {"gacha_hl", 4, 4, 1, 0, -1},
    {"gacha_ll", 5, 5, 1, 0, -1}, {"gacha_lw", 5, 5, 1, 0, WeaponPart}, {"gacha_al", 6, 6, 1, 0, -1},
};

int DrawPart(RandomGenerator& random) {
    int roll = random.Range(0, 100);
    for (int part = 0; part < int(PartWeights.size()); ++part)
        if ((roll -= PartWeights[part]) < 0) return part;
    return 0;
}

std::string OpenEquipmentChest(Profile& player, const EquipmentChest& chest) {
    RandomGenerator& random = player.Call.Random;
    const int weights = chest.LowWeight + chest.HighWeight;
    const int grade = random.Range(0, weights) < chest.LowWeight ? chest.LowGrade : chest.HighGrade;
    const int part = chest.Part >= 0 ? chest.Part : DrawPart(random);
    std::vector<int> kinds;
    for (const TableRow& row : player.Call.Tables["equipment"])
        if (row.Int("rare") == 1 && row.Int("pos_num") == part) kinds.push_back(row.Id());
    Require(!kinds.empty(), JNetResult::UnknownError, "no equipment to draw");
    return Inventory::AddItem(player, Inventory::RollItem(player, At(kinds, random.Range(0, Count(kinds))), grade));
}

// The name under which the reward popup counts a lucky chest's line: "stone_1_lg" for part 1's stones.
std::string LuckyKey(const std::string& type) {
    if (type.starts_with(CurrencyKeys::MagicStonePrefix))
        return Format("{0}{1}_lg", CurrencyKeys::ShownMagicStonePrefix,
                      type.substr(CurrencyKeys::MagicStonePrefix.size()));
    if (type == "ss") return "sstone_lg";
    return type + "_lg";
}

// Gives what the product holds and returns the reward popup's line for it.
Value Deliver(Profile& player, const TableRow& product) {
    const std::string& type = product["type"];
    const Value shown = Value::Object();
    for (const EquipmentChest& chest : EquipmentChests)
        if (type == chest.Type) return shown.Set("equipment_g", OpenEquipmentChest(player, chest));
    if (type == "luckybox") {
        const TableRow line = Chests::DrawLuckyLine(player.Call);
        Wallet::Grant(player, line["type"], line.Int("value"));
        return shown.Set(LuckyKey(line["type"]), line.Int("value"));
    }
    if (type == "pet_n") {
        const auto [puid, pieces] = Chests::DrawEgg(player, PetGachaRules::NormalWeights);
        Inventory::AddPetPieces(player, puid, pieces);
        return shown.Set("pet_g", RewardCodes::Pack(puid, pieces));
    }
    if (type == "exp") {
        Wallet::Grant(player, "exp", product.Int("value"));
        return shown.Set("exp", product.Int("value"));
    }
    Refuse(JNetResult::NoItem, "not sold in the boss shop");
}

} // namespace

// A boss-shop product for its price in boss coins, while its limit allows.
PLAYER_FUNCTION(buy_boss_point_item) {
    call.RequireOwnUid();
    const TableRow product = call.Tables["shop"].Find(call.Request.At("pid").AsInt());
    Require(bool(product) && product["price_type"] == "point_b", JNetResult::NoItem, "not sold for boss coins");
    Purchases::Roll(player);
    Require(Purchases::IsAllowed(player, product), JNetResult::AlreadyPurchased, "sold out");
    Wallet::Spend(player, "bwp", product.Int("price"));
    Purchases::Record(player, product.Id());
    call.Reply.Set("rewards", Value::Array({Deliver(player, product)}));
    call.Reply.Set("purchase", player.Section("purchase"));
}

} // namespace Server
