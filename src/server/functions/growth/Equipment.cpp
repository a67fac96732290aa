// The equipment screen's growth: enhancing an item by levels, re-rolling its sub options (kept aside until the player
// keeps the old ones or takes the new), exchanging its mythic option, and promoting many groups of three at once.
// Prices, caps and candidates come from the tables and the stored items; what the request says of them is only
// compared with those.
#include "base/data/Lists.h"
#include "base/math/Random.h"
#include "base/text/Format.h"
#include "base/text/Parse.h"
#include "rules/events/BeginnerQuests.h"
#include "rules/items/CurrencyKeys.h"
#include "rules/items/EquipmentRules.h"
#include "rules/tables/TableSet.h"
#include "server/player/Inventory.h"
#include "server/player/Quests.h"
#include "server/player/Wallet.h"

namespace Server {
namespace {

using namespace EquipmentRules;

// Re-rolling the sub options needs a grade of at least legendary; the mythic option, a mythic item.
constexpr int LowestRerollGrade = 5;
// The automatic promotion takes at most this many groups a call. Ancient items are promoted one at a time on the
// promotion page, where the player chooses the mythic option they get.
constexpr int MostGroupsPerCall = 20;
constexpr int HighestAutoUpgradeGrade = 5;
constexpr int WeaponPart = 2, LegendaryGrade = 5;
// The beginner quest that enhances an item once for nothing, and the quest that opens it.
// Where a re-roll waits for the player's decision.
constexpr std::string_view PendingSection = "option_change";

TableRow KindOf(const Call& call, const Value& item) {
    return call.Tables["equipment"].Row(item.At("eid").AsInt());
}

Value OwnedItem(const Profile& player, const std::string& id) {
    const Value item = Inventory::FindItem(player, id);
    Require(!item.IsNull(), JNetResult::NoItem, "no such item");
    return item;
}

std::vector<std::string> Ids(const Call& call, std::string_view key) {
    std::vector<std::string> ids;
    for (const Value& id : call.List(key))
        ids.push_back(id.AsText());
    return ids;
}

bool IsEnchantTutorialOpen(const Profile& player) {
    const Value claimed = Quests::Claimed(player);
    return Holds(claimed, BeginnerQuests::OpenChest) && !Holds(claimed, BeginnerQuests::Enchant) &&
           Quests::Counters(player)["ee"].Or(0).AsInt() < 1;
}

bool IsSameExceptOptions(const Value& stored, const Value& copy) {
    for (const char* key : {"eid", "grade", "mv"})
        if (copy.At(key).AsInt() != stored[key].Or(0).AsInt()) return false;
    return true;
}

// The new sub options must be as many as the old, each drawn from the candidates of its place and rolled in range.
void CheckRerolledOptions(const Call& call, const Value& stored, const Value& copy) {
    const TableRow kind = KindOf(call, stored);
    const Value ops = copy.At("ops");
    Require(ops.IsObject() && ops.Size() == stored["ops"].Size(), JNetResult::StrangeEquipment,
            "the re-roll changes the number of options");
    const RollRange range = GetRollRange(kind.Int("rare"), false);
    int slot = 1;
    for (const auto& [oid, roll] : ops.Members()) {
        const std::vector<int> candidates = kind.Ints(Format("ops_{0}", slot++));
        Require(Contains(candidates, ParseInt(oid)) && !stored["ops_m"].Has(oid), JNetResult::StrangeEquipment,
                "the option cannot come up in its place");
        Require(roll.AsInt() >= range.Min && roll.AsInt() <= range.Max, JNetResult::StrangeEquipment,
                "the option's roll is out of range");
    }
}

// The new mythic option is one of the kind's that the item does not have yet, at its fixed roll.
void CheckExchangedMythicOption(const Call& call, const Value& stored, const Value& copy) {
    const Value mythic = copy.At("ops_m");
    Require(mythic.IsObject() && mythic.Size() == 1, JNetResult::StrangeEquipment, "one mythic option is needed");
    const std::vector<Value::Member> members = mythic.Members();
    const auto& [oid, roll] = members.front();
    Require(Contains(KindOf(call, stored).Ints("ops_mythic"), ParseInt(oid)), JNetResult::StrangeEquipment,
            "the kind has no such mythic option");
    Require(!stored["ops_m"].Has(oid) && !stored["ops"].Has(oid), JNetResult::StrangeEquipment,
            "the item has that option already");
    Require(roll.AsInt() == MythicOptionRoll, JNetResult::StrangeEquipment, "a mythic option has a fixed roll");
}

// Fills the places that a higher grade opens with options that the item does not have yet.
void AddSubOptions(Call& call, const TableRow& kind, const Value& item) {
    const Value ops = item["ops"];
    const RollRange range = GetRollRange(kind.Int("rare"), false);
    while (ops.Size() < GetSubOptionCount(item["grade"].AsInt())) {
        const std::vector<int> free = Where(kind.Ints(Format("ops_{0}", ops.Size() + 1)), [&](int oid) {
            return oid != 0 && !ops.Has(ToText(oid)) && !item["ops_m"].Has(ToText(oid));
        });
        if (free.empty()) return;
        ops.Set(ToText(free[call.Random.Range(0, int(free.size()))]), call.Random.Range(range.Min, range.Max + 1));
    }
}

// One group of the automatic promotion: three items of one kind and grade become the first, a grade higher and at
// level 0. What went into the levels of all three comes back.
void Promote(Call& call, Profile& player, const std::string& keptId, const std::string& srcId_1,
             const std::string& srcId_2) {
    Require(keptId != srcId_1 && keptId != srcId_2 && srcId_1 != srcId_2, JNetResult::StrangeEquipment,
            "a group names one item twice");
    const Value kept = OwnedItem(player, keptId);
    const int grade = kept["grade"].AsInt();
    Require(grade <= HighestAutoUpgradeGrade, JNetResult::StrangeEquipment, "the grade is not promoted in groups");
    const TableRow kind = KindOf(call, kept);
    const std::string stones = CurrencyKeys::MagicStone(CurrencyKeys::PartOfSlot(kind.Int("pos_num")));
    for (const std::string& id : {keptId, srcId_1, srcId_2}) {
        const Value item = id == keptId ? kept : OwnedItem(player, id);
        Require(item["eid"].AsInt() == kept["eid"].AsInt() && item["grade"].AsInt() == grade,
                JNetResult::StrangeEquipment, "the group's items differ");
        const int lv = item["lv"].Or(0).AsInt();
        Wallet::Grant(player, "gold", InitGold(lv, grade));
        Wallet::Grant(player, stones, InitStone(lv, grade));
        if (id != keptId) Inventory::RemoveItem(player, id);
    }
    const Value promoted = kept.Clone().Set("grade", grade + 1).Set("lv", 0);
    promoted.Remove("owner");
    AddSubOptions(call, kind, promoted);
    Inventory::SaveItem(player, keptId, promoted);
    Quests::Count(player, "eu");
    if (kind.Int("pos_num") == WeaponPart && grade + 1 == LegendaryGrade) Quests::Count(player, "lwc");
}

} // namespace

// "inc" levels at once, paid level by level with gold and the stones of the item's part. During the beginner quest
// that teaches it, the one level asked for is free.
PLAYER_FUNCTION(item_levelup) {
    const std::string id = call.Request.At("_id").AsText();
    const Value item = OwnedItem(player, id);
    const int grade = item["grade"].AsInt(), lv = item["lv"].Or(0).AsInt();
    const int inc = call.Number("inc", 1, GetMaxLevel(grade, item["ac"].Or(0).AsInt()) - lv);
    const bool isFree = call.Flag("is_tutorial") && inc == 1 && IsEnchantTutorialOpen(player);
    if (!isFree) {
        int64_t gold = 0, stones = 0;
        for (int level = lv; level < lv + inc; ++level) {
            gold += EnchantGold(level, grade);
            stones += EnchantStone(level, grade);
        }
        Wallet::Spend(player, "gold", gold);
        Wallet::Spend(player, CurrencyKeys::MagicStone(CurrencyKeys::PartOfSlot(KindOf(call, item).Int("pos_num"))),
                      stones);
    }
    const Value changed = item.Clone().Set("lv", lv + inc);
    changed.Remove("owner");
    Inventory::SaveItem(player, id, changed);
    Quests::Count(player, "ee", inc);
}

// The sub options rolled anew ("is_mythic" 0) wait beside the item until "equipment_decide_option"; a mythic option
// exchanged ("is_mythic" 1) replaces the old one at once. A new re-roll replaces one that is still waiting.
PLAYER_FUNCTION(equipment_reset_option) {
    const std::string id = call.Request.At("equipment_id").AsText();
    const Value stored = OwnedItem(player, id);
    const Value copy = call.Request.At("equipment");
    Require(copy.IsObject() && IsSameExceptOptions(stored, copy), JNetResult::StrangeEquipment,
            "the copy is of another item");
    const int posNum = KindOf(call, stored).Int("pos_num");
    if (call.Flag("is_mythic")) {
        Require(stored["grade"].AsInt() >= MaxGrade, JNetResult::StrangeEquipment, "only mythic items have it");
        CheckExchangedMythicOption(call, stored, copy);
        Wallet::Spend(player, "mts", OptionChangeMythicStone());
        Wallet::Spend(player, CurrencyKeys::Essence(CurrencyKeys::PartOfSlot(posNum)), OptionChangeEssence());
        const Value changed = stored.Clone().Set("ops_m", copy.At("ops_m"));
        changed.Remove("owner");
        Inventory::SaveItem(player, id, changed);
        return;
    }
    Require(stored["grade"].AsInt() >= LowestRerollGrade, JNetResult::StrangeEquipment, "the grade is too low");
    CheckRerolledOptions(call, stored, copy);
    Wallet::Spend(player, "cash", OptionChangeDia());
    Wallet::Spend(player, CurrencyKeys::MagicStone(CurrencyKeys::PartOfSlot(posNum)), OptionChangeStone());
    const Value pending = stored.Clone().Set("ops", copy.At("ops").Clone()).Set("org_id", id);
    pending.Remove("owner");
    player.State.Set(PendingSection, pending);
    player.ChangedItems.Set("reset_option", pending);
}

// "idx" 1 takes the waiting options onto the item, 0 keeps the old ones; either way nothing waits any more.
PLAYER_FUNCTION(equipment_decide_option) {
    const bool takesNew = call.Number("idx", 0, 1) == 1;
    const Value pending = player.State[PendingSection];
    Require(pending.IsObject(), JNetResult::NoItem, "no re-roll is waiting");
    const std::string id = pending.At("org_id").AsText();
    if (takesNew) {
        const Value changed = OwnedItem(player, id).Clone().Set("ops", pending.At("ops"));
        changed.Remove("owner");
        Inventory::SaveItem(player, id, changed);
    } else if (const Value item = Inventory::FindItem(player, id); !item.IsNull()) {
        item.Remove("owner");
        player.ChangedItems.Set(id, item);
    }
    player.State.Remove(PendingSection);
}

// Lists paired by index: each kept item takes the two materials beside it.
PLAYER_FUNCTION(item_upgrade_all) {
    const std::vector<std::string> kept = Ids(call, "org_id"), src_1 = Ids(call, "src_id_1"),
                                   src_2 = Ids(call, "src_id_2");
    Require(!kept.empty() && kept.size() <= MostGroupsPerCall && src_1.size() == kept.size() &&
                src_2.size() == kept.size(),
            JNetResult::StrangeEquipment, "the groups are not complete");
    for (size_t i = 0; i < kept.size(); ++i)
        Promote(call, player, kept[i], src_1[i], src_2[i]);
}

} // namespace Server
