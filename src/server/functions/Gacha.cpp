// The shop's pet eggs. The server draws them: a pet by the weight of its rarity, then a number of its pieces, with the
// published weights of rules/PetGachaRules.h. Prices come from the shop table and the fixed repeat prices; a free egg
// is free only when the server's own clock for it has run out, whatever the device says.
#include "base/Format.h"
#include "base/Random.h"
#include "rules/PetGachaRules.h"
#include "rules/TableSet.h"
#include "server/player/Inventory.h"
#include "server/player/Wallet.h"

namespace Server {
namespace {

constexpr int NormalEgg = 1601, SpecialEgg = 1602, SpecialEleven = 1603;

template <size_t N>
int DrawIndex(RandomGenerator& random, const std::array<int, N>& weights, const std::vector<int>& times = {}) {
    std::vector<int> scaled;
    int total = 0;
    for (size_t i = 0; i < N; ++i)
        total += scaled.emplace_back(weights[i] * (times.empty() ? 1 : times[i]));
    int roll = random.Range(0, total);
    size_t index = 0;
    while (roll >= scaled[index])
        roll -= scaled[index++];
    return int(index);
}

// One egg: a pet of the table, each of rarity r weighing weights[r - 1], and its pieces.
std::pair<int, int> DrawEgg(Profile& player, const std::array<int, 5>& weights) {
    RandomGenerator& random = player.Call.Random;
    std::vector<int> petsOfRarity(5);
    for (const TableRow& pet : player.Call.Tables["pet"])
        if (const int rare = pet.Int("rare"); rare >= 1 && rare <= 5) ++petsOfRarity[rare - 1];
    const int rare = 1 + DrawIndex(random, weights, petsOfRarity);
    std::vector<int> candidates;
    for (const TableRow& pet : player.Call.Tables["pet"])
        if (pet.Int("rare") == rare) candidates.push_back(pet.Id());
    const int puid = candidates[random.Range(0, int(candidates.size()))];
    return {puid, PetGachaRules::PieceCounts[DrawIndex(random, PetGachaRules::PieceWeights)]};
}

int TablePrice(const Profile& player, int product) {
    return player.Call.Tables["shop"].Row(product).Int("price");
}

// Takes the egg's price, or starts the free egg's clock again.
void Pay(Profile& player, std::string_view freeKey, long long cooltime, int price) {
    Call& call = player.Call;
    if (call.Request["is_free"].Or(0).AsInt() == 1) {
        Require(call.Now >= player.Get64(freeKey) + cooltime, JNetResult::NotFreeGachaBoxTime, "the egg is not free yet");
        player.User.Set(freeKey, call.Now);
        return;
    }
    Wallet::Spend(player, "cash", price);
}

// Draws the eggs and lists them, a pair of pet id and pieces for each, as the result popup shows them.
void Hatch(Profile& player, int count, const std::array<int, 5>& weights) {
    const Value result = Value::Array();
    for (int i = 0; i < count; ++i) {
        const auto [puid, pieces] = DrawEgg(player, weights);
        Inventory::AddPetPieces(player, puid, pieces);
        result.Push(Value::Array({puid, pieces}));
    }
    player.Call.Reply.Set("gacha_result", result);
}

} // namespace

// "cnt" 1 at the table's price (or free), or 10 at the ten-egg price. Only a single egg can be free.
PLAYER_FUNCTION(pet_gacha_normal) {
    const int count = call.Number("cnt", 1, 10);
    Require(count == 1 || count == 10, JNetResult::SyncError, "eggs come one or ten at a time");
    Require(count == 1 || !call.Flag("is_free"), JNetResult::NotFreeGachaBoxTime, "only one egg is free");
    const int price = count == 1 ? TablePrice(player, NormalEgg) : PetGachaRules::NormalTenPrice;
    Pay(player, "pnat", PetGachaRules::NormalFreeCooltime, price);
    Hatch(player, count, PetGachaRules::NormalWeights);
}

// "cnt" 1 at the table's price (275 gems as a result popup's "again", or free), or 11 at the ten-plus-one price.
PLAYER_FUNCTION(pet_gacha_special) {
    const int count = call.Number("cnt", 1, 11);
    Require(count == 1 || count == 11, JNetResult::SyncError, "eggs come one or eleven at a time");
    Require(count == 1 || !call.Flag("is_free"), JNetResult::NotFreeGachaBoxTime, "only one egg is free");
    const int price = count == 11          ? TablePrice(player, SpecialEleven)
                      : call.Flag("again") ? PetGachaRules::SpecialAgainPrice
                                           : TablePrice(player, SpecialEgg);
    Pay(player, "psat", PetGachaRules::SpecialFreeCooltime, price);
    Hatch(player, count, PetGachaRules::SpecialWeights);
}

} // namespace Server
