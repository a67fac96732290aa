// The shop: gems and packages bought at a store, gold and wings bought with gems, and the
// equipment and lucky chests. Prices, contents, limits and rolls come from the tables and the stored account; what the
// game sends is only checked. The game rolls the equipment of the equipment chests and of the equipment packages, the
// server the lucky and pet chests.
//
// Choices of this server where the game leaves them open:
// - A store purchase is granted once, when the caller's ledger holds it for that product.
// - Chests are paid at the table's price per chest, except the repeat offer of a result: one special chest again
//   for 275 gems, as long as the shop's last chest or egg was a special chest (Chests::Repeat). Ten normal chests cost
//   ten times one.
// - A free chest is free once its cool-down since the last free one has passed on the server's clock: normal chests
//   8 hours, special chests 5 days, lucky chests 3 days.
// - A package's pet lines give 10 pieces of each pet drawn. The pet eggs are hatched in Gacha.cpp.
// - The monthly gem subscription (2101) is no longer sold. The premium subscription runs 30 days, pays its first day
//   at once and each later day by mail, and cannot be bought again while it runs.
// - A refund report names a store purchase of the caller's that the game closed without a grant. One that was never
//   granted is kept once, in the table "refunds" beside the ledger, where no change of the profile or the account
//   reaches it, for the staff to pay back, under the product that the store sold at its market id, and is never
//   granted after that; a granted one is owed nothing and is not kept.
// - A store purchase grants only the product whose "market_pid" is the market id that the store took money for.
// - A product with an end is sold when the store took the money, so that a grant retried after the end still comes.
#include "base/data/Lists.h"
#include "base/math/Random.h"
#include "base/text/Format.h"
#include "base/text/Parse.h"
#include "base/text/Strings.h"
#include "rules/KoreaTime.h"
#include "rules/RefillRules.h"
#include "rules/events/BeginnerQuests.h"
#include "rules/items/ChestRules.h"
#include "rules/items/CurrencyKeys.h"
#include "rules/items/EquipmentRules.h"
#include "rules/items/ShopIds.h"
#include "rules/tables/TableSet.h"
#include "server/core/PurchaseLedger.h"
#include "server/functions/shop/Chests.h"
#include "server/player/Inventory.h"
#include "server/player/Mailbox.h"
#include "server/player/Purchases.h"
#include "server/player/Quests.h"
#include "server/player/Wallet.h"

#include <algorithm>

namespace Server {
namespace {

using KoreaTime::Day;
using KoreaTime::Hour;

constexpr int RepeatSalePrice = 275;
constexpr int PetPieces = 10;
constexpr int FreeWingsADay = 2;
constexpr int WeaponPart = 2, LegendaryGrade = 5;
constexpr int64_t SubscriptionLength = ShopIds::SubscriptionDays * Day;

struct FreeChest {
    const char* OpenedAt; // the user key of the last free opening
    int64_t Cooldown;
};

constexpr FreeChest NormalFree{"bnat", 8 * Hour}, SpecialFree{"bsat", 5 * Day}, LuckyFree{"blat", 3 * Day};

TableRow Product(const Call& call, std::string_view table, int pid) {
    const TableRow row = call.Tables[table].Find(pid);
    Require(bool(row), JNetResult::NoItem, "no such product");
    return row;
}

// A free opening, or the chest's price in gems.
void PayChest(Profile& player, const FreeChest& free, bool isFree, int64_t price) {
    if (!isFree) return Wallet::Spend(player, "cash", price);
    const int64_t openedAt = player.Get64(free.OpenedAt);
    Require(player.Call.Now >= openedAt + free.Cooldown, JNetResult::NotFreeGachaBoxTime);
    player.User.Set(free.OpenedAt, player.Call.Now);
}

int FreeFlag(const Call& call) {
    return call.Number("is_free", 0, 2);
}

int PartOf(const Call& call, const Value& record) {
    return call.Tables["equipment"].Row(record.At("eid").AsInt()).Int("pos_num");
}

// The game's roll of a chest's items: as many as were paid for.
std::vector<Value> ChestItems(const Call& call, size_t count) {
    const std::vector<Value> items = call.List("equipments");
    Require(items.size() == count, JNetResult::StrangeEquipment, "not the chest's number of items");
    return items;
}

// Adds the items, each new as the chest's roll makes it, and counts the legendary weapons among them.
Value AddChestItems(Profile& player, const std::vector<Value>& items, const Inventory::NewItem& roll) {
    const Value added = Inventory::AddRolledItems(player, items, roll);
    int legendaryWeapons = 0;
    for (const Value& item : items)
        legendaryWeapons += PartOf(player.Call, item) == WeaponPart && item["grade"].AsInt() >= LegendaryGrade;
    if (legendaryWeapons > 0) Quests::Count(player, "lwc", legendaryWeapons);
    return added;
}

int DrawPetOfRarity(Profile& player, int lowest) {
    std::vector<int> candidates;
    for (const TableRow& pet : player.Call.Tables["pet"])
        if (pet.Int("rare") >= lowest) candidates.push_back(pet.Id());
    Require(!candidates.empty(), JNetResult::NoItem, "no such pet");
    return At(candidates, player.Call.Random.Range(0, Count(candidates)));
}

// Gives the pieces and returns the [pet id, pieces] lines of "gacha_result".
Value GivePets(Profile& player, const std::vector<int>& pets) {
    const Value lines = Value::Array();
    for (int puid : pets) {
        Inventory::AddPetPieces(player, puid, PetPieces);
        lines.Push(Value::Array({puid, PetPieces}));
    }
    return lines;
}

// --- store purchases ---

// A product that was on sale when it was paid for is granted, even where the grant comes after its end, as after a
// lost reply; its limits are those of now.
void RequireOnSale(Profile& player, const TableRow& product, int64_t paidAt) {
    Purchases::Roll(player);
    Require(Purchases::IsAllowed(player, product, paidAt), JNetResult::AlreadyPurchased, "sold out");
}

// When a package was paid for: now for a free one, when the store took the money for a new store purchase, and
// nothing for a store purchase granted before.
std::optional<int64_t> TakePayment(Profile& player, const TableRow& package) {
    if (package.Int("price") <= 0) return player.Call.Now;
    return Purchases::TakeStorePurchase(player, package.Id());
}

struct PackageGrant {
    Profile& Player;
    Value Reply;
    std::vector<Value> Items; // the game's roll of the package's equipment
    std::vector<int> Pets;

    void Add(std::string_view key, int64_t amount) { AddTo(Reply, Format("{0}_adder", key), amount); }

    void Amount(std::string_view reward, int64_t amount) {
        if (reward == "dia") {
            Wallet::Grant(Player, "pcash", amount);
            Add("dia", amount);
        } else if (reward == CurrencyKeys::SharedStones) {
            const int64_t each = CurrencyKeys::ShareOfEachPart(amount);
            for (int part = 1; part <= CurrencyKeys::Parts; ++part) {
                Wallet::Grant(Player, CurrencyKeys::MagicStone(part), each);
                Add(Format("ms{0}", part), each);
            }
        } else if (reward.starts_with(CurrencyKeys::EssencePrefix) ||
                   reward.starts_with(CurrencyKeys::MagicStonePrefix)) {
            Wallet::Grant(Player, reward, amount);
            Add(Format("{0}{1}", reward.substr(0, 2), reward.substr(3)), amount);
        } else {
            Wallet::Grant(Player, reward, amount);
            Add(reward, amount);
        }
    }

    // "weapon_4" 1 is one weapon of grade 4, "equipment_3" 3 three pieces of armour or wings of grade 3,
    // "fix_ring_5" and "fix_necklace_5" rings and necklaces. Returns false for a line of another kind.
    bool Equipment(std::string_view line, int count) {
        const std::vector<std::string> words = Split(std::string(line), '_');
        const std::string kind = words.size() == 3 ? words[1] : words[0];
        const std::vector<int> parts = kind == "weapon"      ? std::vector<int>{2}
                                       : kind == "equipment" ? std::vector<int>{0, 1, 3}
                                       : kind == "ring"      ? std::vector<int>{4}
                                       : kind == "necklace"  ? std::vector<int>{5}
                                                             : std::vector<int>{};
        if (parts.empty() || words.size() < 2) return false;
        const int grade = ParseInt(words.back());
        int found = 0;
        for (const Value& item : Items)
            found += item["grade"].AsInt() == grade && Contains(parts, PartOf(Player.Call, item));
        Require(found == count, JNetResult::StrangeEquipment, "not the package's items");
        return true;
    }

    void Line(const TableRow& package, int slot) {
        const std::string& reward = package[Format("type_{0}", slot)];
        const int value = package.Int(Format("value_{0}", slot));
        if (reward == "x" || Equipment(reward, value)) return;
        if (reward.starts_with("fix_pet_piece_") || reward.starts_with("over_pet_piece_")) {
            const int rarity = ParseInt(Split(reward, '_').back());
            for (int n = 0; n < value; ++n)
                Pets.push_back(DrawPetOfRarity(Player, rarity));
        } else if (reward.starts_with("costume_")) {
            const int set = ParseInt(Split(reward, '_').back());
            for (const TableRow& costume : Player.Call.Tables["costume"])
                if (costume.Int("set_num") == set) Inventory::AddCostume(Player, costume.Id(), value);
        } else if (reward.starts_with("choice_")) {
            // An equipment ticket, by mail, of the grade that the word names.
            const int grade = Split(reward, '_').back() == "h" ? LegendaryGrade - 1 : LegendaryGrade;
            Mailbox::Send(Player, Value::Object({{"cont_ko", package["t_name"]},
                                                 {"cont_en", package["t_name"]},
                                                 {"cat", Player.Call.Now},
                                                 {"exat", Player.Call.Now + 30 * Day},
                                                 {"eselect", grade}}));
            Reply.Set("mails", Mailbox::Mails(Player));
        } else {
            Amount(reward, value);
        }
    }
};

void GrantSubscription(Profile& player, int pid, const Value& reply) {
    Require(pid != ShopIds::GemSubscription, JNetResult::NoItem, "no longer sold");
    const Value purchase = player.Section("purchase");
    Require(player.Call.Now >= purchase["sub_end_at_p"].Or(0).AsInt64(), JNetResult::AlreadyPurchased);
    purchase.Set("sub_end_at_p", player.Call.Now + SubscriptionLength)
        .Set("sub_day_p", KoreaTime::DayNumber(player.Call.Now));
    const TableRow package = Product(player.Call, "package", pid);
    for (int slot = 1; slot <= 5; ++slot) {
        const std::string& reward = package[Format("type_{0}", slot)];
        const int value = package.Int(Format("value_{0}", slot));
        if (reward == "ddia") {
            Wallet::Grant(player, "pcash", value);
            AddTo(reply, "dia_adder", value);
        } else if (reward == "dss") {
            Wallet::Grant(player, "ss", value);
            AddTo(reply, "ss_adder", value);
        }
    }
}

void GrantPackage(Call& call, Profile& player) {
    const int pid = call.Request.At("pid").AsInt();
    const TableRow package = Product(call, "package", pid);
    Require(package["category"] != "lumenpass", JNetResult::NoItem, "the pass has its own function");
    // Before the limits: a package granted before is sold out by now.
    const std::optional<int64_t> paidAt = TakePayment(player, package);
    if (!paidAt) return Purchases::AnswerGrantedBefore(player);
    RequireOnSale(player, package, *paidAt);
    if (ShopIds::IsChapterPackage(package["category"]))
        Require(player.Get("mstg") >= ShopIds::ChapterOfPackage(pid), JNetResult::UnknownError,
                "the chapter is not cleared");
    Purchases::Record(player, pid);

    if (package["package_type"] == "monthly") {
        GrantSubscription(player, pid, call.Reply);
    } else {
        PackageGrant grant{player, call.Reply, call.List("equipments"), {}};
        for (int slot = 1; slot <= 5; ++slot)
            grant.Line(package, slot);
        if (!grant.Items.empty()) {
            // Every item was matched by a line; a surplus one is not the package's.
            int expected = 0;
            for (int slot = 1; slot <= 5; ++slot)
                if (std::string_view reward = package[Format("type_{0}", slot)];
                    reward.starts_with("weapon_") || reward.starts_with("equipment_") ||
                    reward.starts_with("fix_ring") || reward.starts_with("fix_necklace"))
                    expected += package.Int(Format("value_{0}", slot));
            Require(Count(grant.Items) == expected, JNetResult::StrangeEquipment, "not the package's items");
            AddChestItems(player, grant.Items, {1, EquipmentRules::MaxGrade, 1});
        }
        if (!grant.Pets.empty()) call.Reply.Set("gacha_result", GivePets(player, grant.Pets));
        // The pet and chapter results show the package's magic power stones as the bonus of their draw.
        if (package["package_type"] == "contain_pet" || package["package_type"] == "chapter")
            call.Reply.Set("bonus_mps", call.Reply["mps_adder"].Or(0));
    }
    call.Reply.Set("purchase", player.Section("purchase"));
}

} // namespace

// A draw from 1 to the sum of the weights; the first row whose running total reaches it.
TableRow Chests::DrawLuckyLine(Call& call) {
    const Table& chest = call.Tables["lucky_chest"];
    int sum = 0;
    for (const TableRow& row : chest)
        sum += row.Int("rate");
    Require(sum > 0, JNetResult::NoItem, "an empty chest");
    int draw = call.Random.Range(1, sum + 1);
    for (const TableRow& row : chest)
        if ((draw -= row.Int("rate")) <= 0) return row;
    return chest.At(chest.Count() - 1);
}

// Gems bought at a store: the "shop" row's amount, as bought gems.
PLAYER_FUNCTION(buy_cash) {
    const int pid = call.Request.At("pid").AsInt();
    const TableRow product = Product(call, "shop", pid);
    Require(product["price_type"] == "cash", JNetResult::NoItem, "not sold for money");
    const std::optional<int64_t> paidAt = Purchases::TakeStorePurchase(player, pid);
    if (!paidAt) return Purchases::AnswerGrantedBefore(player);
    RequireOnSale(player, product, *paidAt);
    Purchases::Record(player, pid);
    Wallet::Grant(player, "pcash", product.Int("value"));
    call.Reply.Set("purchase", player.Section("purchase"));
}

PLAYER_FUNCTION(buy_package) {
    GrantPackage(call, player);
}

PLAYER_FUNCTION(buy_subscribe) {
    const int pid = call.Request.At("pid").AsInt();
    Require(ShopIds::IsSubscription(pid), JNetResult::NoItem, "not a subscription");
    GrantPackage(call, player);
}

// Gold for gems: value x suffix, twenty times, or one time more for each level of the Smeltry's gold line.
PLAYER_FUNCTION(buy_gold) {
    const TableRow product = Product(call, "shop", call.Request.At("pid").AsInt());
    Require(product["type"] == "gold" && product["price_type"] == "dia", JNetResult::NoItem, "not gold for gems");
    const Value smeltry = player.User["arlv"];
    const int times = smeltry.Has("1001") ? 21 + smeltry["1001"].AsInt() : 20;
    Wallet::Spend(player, "cash", product.Int("price"));
    Wallet::Grant(player, "gold", int64_t(product.Int("value")) * times * ParseInt(product["suffix"]));
}

// Wings for gems, or the free refill, twice a day. Wings beyond the stack are not sold.
PLAYER_FUNCTION(buy_energy) {
    const int pid = call.Request.At("pid").AsInt();
    const TableRow product = Product(call, "shop", pid);
    Require(product["type"] == "energy" && product["price_type"] == "dia", JNetResult::NoItem, "not wings for gems");
    Require(player.Get("st") + product.Int("value") <= RefillRules::MaxStaminaStack, JNetResult::SyncError,
            "the wings would pass their stack");
    if (pid == ShopIds::FreeWings) {
        Require(player.Get("adest") < FreeWingsADay, JNetResult::OnCooltime);
        player.User.Set("adest", player.Get("adest") + 1);
    } else {
        Wallet::Spend(player, "cash", product.Int("price"));
    }
    Wallet::Grant(player, "st", product.Int("value"));
}

// One or ten normal chests, or the beginner's chest of the box quest, which holds one fixed item.
PLAYER_FUNCTION(gacha_normal_new) {
    const int isFree = FreeFlag(call);
    const size_t count = call.List("equipments").size() == 10 && isFree == 0 ? 10 : 1;
    std::vector<Value> items;
    if (isFree == 2) {
        const Value purchase = player.Section("purchase");
        Require(!purchase["tutorial_box"].Or(false).AsBool() &&
                    !Holds(Quests::Claimed(player), BeginnerQuests::OpenChest),
                JNetResult::AlreadyDone);
        purchase.Set("tutorial_box", true);
        items = ChestItems(call, 1);
        Require(items[0].At("eid").AsInt() == BeginnerQuests::FirstChestItem, JNetResult::StrangeEquipment,
                "not the beginner's item");
    } else {
        PayChest(player, NormalFree, isFree == 1,
                 int64_t(Product(call, "shop", ShopIds::NormalChest).Int("price")) * count);
        items = ChestItems(call, count);
    }
    Chests::NoteDraw(player, Chests::Repeat::None, count == 1);
    Quests::Count(player, "box", int(count));
    AddChestItems(player, items, isFree == 2 ? Inventory::NewItem{1, 1, 1} : Inventory::NormalChestItem);
}

// One special chest (free every five days, 275 gems as the repeat offer of a result), or ten plus one. A repeat that no
// result offers is refused, since the game showed it at the repeat price.
PLAYER_FUNCTION(gacha_special) {
    const size_t count = call.List("equipments").size() == 11 ? 11 : 1;
    std::vector<Value> items;
    if (count == 11) {
        Wallet::Spend(player, "cash", Product(call, "shop", ShopIds::SpecialChestEleven).Int("price"));
        items = ChestItems(call, ChestRules::ElevenDrawItems);
        std::vector<int> grades;
        for (const Value& item : items)
            grades.push_back(item.At("grade").AsInt());
        std::ranges::sort(grades);
        Require(std::ranges::any_of(ChestRules::ElevenDrawPatterns,
                                    [&](const auto& pattern) { return std::ranges::equal(pattern, grades); }),
                JNetResult::StrangeEquipment, "not the grades of a ten-plus-one chest");
        player.User.Set("smgc", player.Get("smgc") + 1);
    } else {
        const bool isFree = FreeFlag(call) == 1, isRepeat = call.Flag("again") && !isFree;
        if (isRepeat) Chests::RequireRepeatOffer(player, Chests::Repeat::SpecialChest);
        const int price = isRepeat ? RepeatSalePrice : Product(call, "shop", ShopIds::SpecialChest).Int("price");
        PayChest(player, SpecialFree, isFree, price);
        items = ChestItems(call, 1);
        player.User.Set("ssgc", player.Get("ssgc") + 1);
    }
    Chests::NoteDraw(player, Chests::Repeat::SpecialChest, count == 1);
    Quests::Count(player, "box", int(count));
    const Value added = AddChestItems(player, items, Inventory::SpecialChestItem);
    // The best item is revealed last.
    std::string best;
    for (const auto& [id, item] : added.Members())
        if (best.empty() || item["grade"].AsInt() > added[best]["grade"].AsInt()) best = id;
    if (count == 11) call.Reply.Set("special_one", best);
}

// One or ten lucky chests, drawn here from the table "lucky_chest".
PLAYER_FUNCTION(gacha_luckybox) {
    const int count = call.Number("count", 1, 10);
    Require(count == 1 || count == 10, JNetResult::UnknownError, "one or ten");
    const bool isFree = FreeFlag(call) == 1 && count == 1;
    PayChest(player, LuckyFree, isFree, int64_t(Product(call, "shop", ShopIds::LuckyChest).Int("price")) * count);
    const Value result = Value::Array();
    for (int n = 0; n < count; ++n) {
        const TableRow line = Chests::DrawLuckyLine(call);
        Wallet::Grant(player, line["type"], line.Int("value"));
        result.Push(Value::Array({line["type"], ToText(line.Int("value"))}));
    }
    Chests::NoteDraw(player, Chests::Repeat::None, count == 1);
    call.Reply.Set("gacha_result", result);
}

// The game's report of a store purchase that it completed without asking for its grant.
PLAYER_FUNCTION(refund) {
    const std::string tid = call.Request.At("tid").AsText();
    const std::optional<Purchase> purchase = PurchaseLedger(call.Db, call.Caller.Id).Find(tid);
    Require(purchase.has_value(), JNetResult::PurchaseVerifyError, "no such purchase");
    if (purchase->IsGranted) return;
    // The staff pay back what the store took money for, whatever product the purchase names.
    PurchaseLedger(call.Db, call.Caller.Id).OweRefund(tid, Purchases::PaidProduct(call, *purchase), call.Now);
}

} // namespace Server
