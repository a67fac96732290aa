// Making costumes from equipment, and combining costume scrolls. The costume table and the stored account decide the
// level made, the piece it takes, the prices and what a combination gives; the request only names the choices.
#include "base/data/Lists.h"
#include "base/math/Random.h"
#include "base/text/Format.h"
#include "rules/items/CostumeRules.h"
#include "rules/items/CurrencyKeys.h"
#include "rules/items/EquipmentRules.h"
#include "rules/modes/ModeRules.h"
#include "rules/tables/TableSet.h"
#include "server/player/Inventory.h"
#include "server/player/Wallet.h"
#include "server/runs/Runs.h"

#include <map>

namespace Server {
namespace {

using namespace CostumeRules;

constexpr int FirstTimedCostume = 80000, LastTimedCostume = 89999;
constexpr int CoinBase = 50000; // the coins of the parts are 50001 to 50004
constexpr int ShortestMaterialList = 1;

bool HasLevel(const TableRow& costume, int lv) {
    const std::string cell = costume.Has(Format("passive_op_{0}", lv)) ? costume[Format("passive_op_{0}", lv)] : "x";
    return !cell.empty() && cell != "x";
}

// The costume materials that a level takes, each once with the sum of its slots: the first material of the costume
// (for the costumes 80000 to 89999 the coin of its part), the first of its list and the list's entry at the level.
// `amountLevel` picks the amounts.
std::map<int, int> MaterialsFor(const TableSet& tables, const TableRow& costume, int lv, int amountLevel) {
    const std::vector<int> list = costume.Ints("material_list");
    Require(Count(list) > lv && Count(list) >= ShortestMaterialList, JNetResult::UnknownError,
            "the costume lists too few materials");
    int first = costume.Int("material_eid");
    if (costume.Id() >= FirstTimedCostume && costume.Id() <= LastTimedCostume) first = CoinBase + first % 10;
    std::map<int, int> needs;
    for (const int mid : {first, list[0], list[lv]}) {
        const TableRow material = tables["costume_materials"].Find(mid);
        Require(bool(material), JNetResult::UnknownError, "no such costume material");
        needs[mid] += UpgradeMaterialAmount(amountLevel, material["type"]);
    }
    return needs;
}

// The one piece of equipment that the request offers, which the player owns and the hero did not wear.
std::pair<std::string, Value> OfferedPiece(const Profile& player) {
    const std::vector<Value> eids = player.Call.List("eids");
    Require(eids.size() == 1, JNetResult::NoItem, "a costume takes one piece of equipment");
    const std::string id = eids.front().AsText();
    const Value item = Inventory::FindItem(player, id);
    Require(!item.IsNull(), JNetResult::NoItem, "no such item");
    Require(item["owner"].Or(0).AsInt() == 0, JNetResult::StrangeEquipment, "the hero wears that piece");
    return {id, item};
}

// The next level of a costume of the given type: one above the level owned.
void MakeCostume(Call& call, Profile& player, bool normal) {
    const int cid = call.Request.At("cid").AsInt();
    const TableRow costume = call.Tables["costume"].Find(cid);
    Require(bool(costume), JNetResult::NoItem, "no such costume");
    Require(costume["type"] == (normal ? "normal" : "material"), JNetResult::NoItem, "that costume is not made so");
    const int part = costume.Int("pos_num");
    Require(part >= 0 && part < SlotCount, JNetResult::NoItem, "that costume has no part to make");
    if (!normal) Runs::RequireChapters(player, "mstg_h", ModeRules::EliteOpensAt);

    const int owned = player.Section("costumes")[ToText(cid)]["lv"].Or(0).AsInt();
    const int lv = owned + 1;
    Require(lv <= (normal ? MaxLevel : MaxLevel - 1) && HasLevel(costume, lv), JNetResult::AlreadyDone,
            "the costume has no higher level");

    const auto [pieceId, piece] = OfferedPiece(player);
    const TableRow equipment = call.Tables["equipment"].Row(piece["eid"].AsInt());
    if (normal) {
        const int grade = GetTargetEquipGrade(lv, true) - (lv == MaxLevel ? 1 : 0);
        Require(piece["eid"].AsInt() == costume.Int("material_eid") && piece["grade"].AsInt() == grade,
                JNetResult::StrangeEquipment, "the piece is not of the costume's kind and grade");
    } else {
        Require(equipment.Int("pos_num") == part && piece["grade"].AsInt() == GetTargetEquipGrade(lv, false),
                JNetResult::StrangeEquipment, "the piece is not of the costume's part and grade");
    }

    Wallet::Spend(player, "gold", normal ? UpgradeGold(lv) : UpgradeMaterialGold(lv));
    Wallet::Spend(player, CurrencyKeys::MagicStone(part + 1), normal ? UpgradeStone(lv) : UpgradeMaterialStone(lv));
    if (!normal || lv == MaxLevel) {
        const Value held = player.Section("costumes")["res"];
        for (const auto& [mid, need] : MaterialsFor(call.Tables, costume, lv, normal ? lv - 1 : lv)) {
            Require(held[ToText(mid)].Or(0).AsInt64() >= need, JNetResult::ShortOfMythicRes,
                    "short of costume materials");
            Inventory::AddCostumeMaterial(player, mid, -need);
        }
    }
    Inventory::RemoveItem(player, pieceId);
    Inventory::SetCostume(player, cid, lv);
}

// Ten special scrolls of any kinds make one mythic scroll. The request names the scrolls spent and how many mythic
// scrolls it expects; the server draws their kinds itself, each equally likely, and answers them under "made".
void CombineScrolls(Call& call, Profile& player) {
    const std::vector<Value> useMids = call.List("use_mid"), useNums = call.List("use_num");
    Require(useMids.size() == useNums.size(), JNetResult::UnknownError, "the spent scrolls do not pair up");
    std::map<int, int64_t> spent;
    int64_t total = 0;
    for (size_t i = 0; i < useMids.size(); ++i) {
        const int mid = useMids[i].AsInt();
        const int64_t amount = useNums[i].AsInt64();
        Require(mid >= FirstSpecialScroll && mid < FirstSpecialScroll + SpecialScrollKinds, JNetResult::NoItem,
                "only special scrolls combine");
        Require(amount >= 0 && amount <= INT32_MAX, JNetResult::UnknownError, "a strange amount of scrolls");
        spent[mid] += amount;
        total += amount;
    }
    Require(total > 0 && total % ScrollsPerMythicScroll == 0, JNetResult::UnknownError,
            "scrolls combine ten at a time");
    const int64_t results = total / ScrollsPerMythicScroll;

    int64_t expected = 0;
    const std::vector<Value> addNums = call.List("add_num");
    for (const Value& amount : addNums) {
        Require(amount.AsInt64() >= 0 && amount.AsInt64() <= INT32_MAX, JNetResult::UnknownError,
                "a strange amount of scrolls");
        expected += amount.AsInt64();
    }
    Require(expected == results, JNetResult::SyncError, "the scrolls spent do not make that many");

    const Value held = player.Section("costumes")["res"];
    for (const auto& [mid, amount] : spent)
        Require(held[ToText(mid)].Or(0).AsInt64() >= amount, JNetResult::ShortOfMythicRes, "short of scrolls");
    for (const auto& [mid, amount] : spent)
        if (amount > 0) Inventory::AddCostumeMaterial(player, mid, int(-amount));

    std::map<int, int> made;
    for (int64_t i = 0; i < results; ++i)
        ++made[FirstMythicScroll + call.Random.Range(0, MythicScrollKinds)];
    const Value reply = Value::Object();
    for (const auto& [mid, count] : made) {
        Inventory::AddCostumeMaterial(player, mid, count);
        reply.Set(ToText(mid), count);
    }
    call.Reply.Set("made", reply);
}

} // namespace

PLAYER_FUNCTION(costume_upgrade) {
    MakeCostume(call, player, true);
}

PLAYER_FUNCTION(costume_upgrade_special) {
    MakeCostume(call, player, false);
}

PLAYER_FUNCTION(fusion_costume_res) {
    CombineScrolls(call, player);
}

} // namespace Server
