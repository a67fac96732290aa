// The shop's pet eggs. The server draws them: a pet by the weight of its rarity, then a number of its pieces, with the
// published weights of rules/items/PetGachaRules.h. Prices come from the shop table and the fixed repeat prices; a free
// egg is free only when the server's own clock for it has run out, whatever the device says.
#include "base/math/Random.h"
#include "base/text/Format.h"
#include "rules/items/EquipmentRules.h"
#include "rules/items/PetGachaRules.h"
#include "rules/items/ShopIds.h"
#include "rules/tables/TableSet.h"
#include "server/functions/shop/Chests.h"
#include "server/player/Inventory.h"
#include "server/player/Wallet.h"

namespace Server {
namespace {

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

int TablePrice(const Profile& player, int product) {
    return player.Call.Tables["shop"].Row(product).Int("price");
}

// Takes the egg's price, or starts the free egg's clock again.
void Pay(Profile& player, std::string_view freeKey, long long cooltime, int price) {
    Call& call = player.Call;
    if (call.Request["is_free"].Or(0).AsInt() == 1) {
        Require(call.Now >= player.Get64(freeKey) + cooltime, JNetResult::NotFreeGachaBoxTime,
                "the egg is not free yet");
        player.User.Set(freeKey, call.Now);
        return;
    }
    Wallet::Spend(player, "cash", price);
}

// Draws the eggs and lists them, a pair of pet id and pieces for each, as the result popup shows them.
void Hatch(Profile& player, int count, const std::array<int, 5>& weights) {
    const Value result = Value::Array();
    for (int i = 0; i < count; ++i) {
        const auto [puid, pieces] = Chests::DrawEgg(player, weights);
        Inventory::AddPetPieces(player, puid, pieces);
        result.Push(Value::Array({puid, pieces}));
    }
    player.Call.Reply.Set("gacha_result", result);
}

// The welcome gacha: ten draws of the normal chest every 15 minutes, 100 in all.
constexpr int WelcomeDraws = 100, WelcomeBatch = 10;
constexpr int64_t WelcomePeriod = 900'000;
// The normal chest's grades 1 and 2, and the weights of the six parts.
constexpr std::array<int, 2> WelcomeGradeWeights{945, 315};
constexpr std::array<int, 6> PartWeights{20, 20, 20, 20, 10, 10};

int Roll(RandomGenerator& random, int rare, bool isMain) {
    const EquipmentRules::RollRange range = EquipmentRules::GetRollRange(rare, isMain);
    return random.Range(range.Min, range.Max + 1);
}

// An item as the normal chest gives it: a kind of the commonest rarity for a part, and a sub option drawn for each
// place of its grade from that place's candidates, of which 0 leaves the place empty.
Value RollChestItem(Profile& player) {
    RandomGenerator& random = player.Call.Random;
    const int grade = 1 + DrawIndex(random, WelcomeGradeWeights);
    const int part = DrawIndex(random, PartWeights);
    std::vector<TableRow> kinds;
    for (const TableRow& row : player.Call.Tables["equipment"])
        if (row.Int("rare") == 1 && row.Int("pos_num") == part) kinds.push_back(row);
    Require(!kinds.empty(), JNetResult::UnknownError, "no equipment to draw");
    const TableRow kind = kinds[random.Range(0, int(kinds.size()))];
    const int rare = kind.Int("rare");
    const Value options = Value::Object();
    for (int place = 1; place <= EquipmentRules::GetSubOptionCount(grade); ++place) {
        const std::vector<int> candidates = kind.Ints(Format("ops_{0}", place));
        if (candidates.empty()) continue;
        const int oid = candidates[random.Range(0, int(candidates.size()))];
        if (oid != 0 && !options.Has(ToText(oid))) options.Set(ToText(oid), Roll(random, rare, false));
    }
    return Value::Object(
        {{"eid", kind.Id()}, {"grade", grade}, {"lv", 0}, {"mv", Roll(random, rare, true)}, {"ops", options}});
}

} // namespace

std::pair<int, int> Chests::DrawEgg(Profile& player, const std::array<int, 5>& weights) {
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

namespace {

// The profile's section "repeat_offer" holds under "of" the kind whose result offers its repeat, if any.
constexpr std::array<const char*, 3> RepeatNames{"", "special_chest", "special_egg"};

Value RepeatOffer(Profile& player) {
    return player.Section("repeat_offer");
}

} // namespace

void Chests::RequireRepeatOffer(Profile& player, Repeat chest) {
    Require(RepeatOffer(player)["of"].Or("").AsText() == RepeatNames[size_t(chest)], JNetResult::SyncError,
            "no result offers this repeat");
}

void Chests::NoteDraw(Profile& player, Repeat chest, bool isSingle) {
    const Value offer = RepeatOffer(player);
    if (isSingle && chest != Repeat::None)
        offer.Set("of", RepeatNames[size_t(chest)]);
    else if (offer["of"].Or("").AsText() != RepeatNames[size_t(chest)])
        offer.Remove("of");
}

// Ten items, once 15 minutes have passed since the last ten (or since the account was made): the server's clock says
// when, not the device's count of play time, which can only be shorter.
PLAYER_FUNCTION(welcome_gacha) {
    const Value events = player.Section("events");
    const int taken = events["wgc"].Or(0).AsInt();
    Require(taken < WelcomeDraws, JNetResult::AlreadyDone, "the welcome draws are used up");
    const Value welcome = player.Section("welcome_gacha");
    const int64_t last = welcome["at"].Or(player.Owner.CreatedAt).AsInt64();
    Require(call.Now - last >= WelcomePeriod, JNetResult::OnCooltime, "the next welcome draws are not ready");
    const Value rewards = Value::Array();
    for (int i = 0; i < WelcomeBatch; ++i)
        rewards.Push(Value::Object({{"equipment_g", Inventory::AddItem(player, RollChestItem(player))}}));
    events.Set("wgc", taken + WelcomeBatch);
    welcome.Set("at", call.Now);
    call.Reply.Set("rewards", rewards);
}

// "cnt" 1 at the table's price (or free), or 10 at the ten-egg price. Only a single egg can be free.
PLAYER_FUNCTION(pet_gacha_normal) {
    const int count = call.Number("cnt", 1, 10);
    Require(count == 1 || count == 10, JNetResult::SyncError, "eggs come one or ten at a time");
    Require(count == 1 || !call.Flag("is_free"), JNetResult::NotFreeGachaBoxTime, "only one egg is free");
    const int price = count == 1 ? TablePrice(player, ShopIds::NormalEgg) : PetGachaRules::NormalTenPrice;
    Pay(player, "pnat", PetGachaRules::NormalFreeCooltime, price);
    Hatch(player, count, PetGachaRules::NormalWeights);
    Chests::NoteDraw(player, Chests::Repeat::None, count == 1);
}

// "cnt" 1 at the table's price (or free), or 11 at the ten-plus-one price. One that a result popup's "again" repeats
// costs 275 gems.
PLAYER_FUNCTION(pet_gacha_special) {
    const int count = call.Number("cnt", 1, 11);
    Require(count == 1 || count == 11, JNetResult::SyncError, "eggs come one or eleven at a time");
    Require(count == 1 || !call.Flag("is_free"), JNetResult::NotFreeGachaBoxTime, "only one egg is free");
    const bool isRepeat = count == 1 && call.Flag("again") && !call.Flag("is_free");
    if (isRepeat) Chests::RequireRepeatOffer(player, Chests::Repeat::SpecialEgg);
    const int price = count == 11 ? TablePrice(player, ShopIds::SpecialEggEleven)
                      : isRepeat  ? PetGachaRules::SpecialAgainPrice
                                  : TablePrice(player, ShopIds::SpecialEgg);
    Pay(player, "psat", PetGachaRules::SpecialFreeCooltime, price);
    Hatch(player, count, PetGachaRules::SpecialWeights);
    Chests::NoteDraw(player, Chests::Repeat::SpecialEgg, count == 1);
}

} // namespace Server
