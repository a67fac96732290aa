// The workshop: promotion, awakening, conversion, disassembly, level reset and the ring exchange of an exchange
// ticket. Every price, grade, level and option comes from the stored items and the tables; of a request only the ids
// are used, and the element of the ring wanted. A refused call changes nothing.
//
// Rules of this server that the game does not fix:
// - A promotion, a conversion and a disassembly give back the gold and stones spent on the levels of the items used
//   up, as the screens promise for the first two; a promoted item starts again at level 0.
// - An awakening uses its material up without such a refund: its level was not spent on the awakened item.
// - A conversion draws a kind of the same part other than the two used, when there is one, and rolls it afresh.
// - A ring exchange spends an unread exchange-ticket mail, which the game claims afterwards as any other mail.
#include "base/data/Lists.h"
#include "base/math/Random.h"
#include "base/text/Format.h"
#include "rules/items/CurrencyKeys.h"
#include "rules/items/EquipmentRules.h"
#include "rules/tables/TableSet.h"
#include "server/player/Inventory.h"
#include "server/player/Mailbox.h"
#include "server/player/Profile.h"
#include "server/player/Quests.h"
#include "server/player/Wallet.h"

#include <algorithm>
#include <set>

namespace Server {
namespace {

using namespace EquipmentRules;

constexpr int AncientGrade = 6, WeaponPart = 2, RingPart = 4, LegendaryGrade = 5;
constexpr int HighestDisassembleGrade = 4, HighestConvertGrade = 5, MostDisassembled = 6;
constexpr int FirstRing = 49001, LastRing = 49005, SharedRingOption = 52581;
constexpr int MythicAwakenFromCount = 4;

int PartOf(const Call& call, int eid) {
    return call.Tables["equipment"].Row(eid).Int("pos_num");
}

struct Item {
    std::string Id;
    Value Record;
    int Eid() const { return Record.At("eid").AsInt(); }
    int Grade() const { return Record.At("grade").AsInt(); }
    int Level() const { return Record["lv"].Or(0).AsInt(); }
    int Awakening() const { return Record["ac"].Or(0).AsInt(); }
};

Item Owned(Profile& player, const std::string& id) {
    const Value record = Inventory::FindItem(player, id);
    Require(record.IsObject(), JNetResult::NoItem, "no such item");
    return {id, record};
}

// Distinct ids, or refuses: one item cannot be used twice in a call.
void RequireDistinct(const std::vector<std::string>& ids) {
    const std::set<std::string> unique(ids.begin(), ids.end());
    Require(unique.size() == ids.size(), JNetResult::StrangeEquipment, "an item is named twice");
}

void RefundLevels(Profile& player, const Item& item) {
    const int part = PartOf(player.Call, item.Eid());
    Wallet::Grant(player, "gold", InitGold(item.Level(), item.Grade()));
    Wallet::Grant(player, CurrencyKeys::MagicStone(CurrencyKeys::PartOfSlot(part)),
                  InitStone(item.Level(), item.Grade()));
}

std::string Id(const Call& call, std::string_view key) {
    return call.Request.At(key).AsText();
}

std::vector<std::string> Ids(const Call& call, std::string_view key) {
    std::vector<std::string> ids;
    for (const Value& id : call.List(key))
        ids.push_back(id.AsText());
    return ids;
}

void CountLegendaryWeapon(Profile& player, const Item& before, const Value& after) {
    const bool isWeapon = PartOf(player.Call, before.Eid()) == WeaponPart;
    if (isWeapon && before.Grade() < LegendaryGrade && after.At("grade").AsInt() >= LegendaryGrade)
        Quests::Count(player, "lwc");
}

// The first option id of a column such as "ops_1".
int FirstOption(const TableRow& row, std::string_view column) {
    const std::vector<int> options = row.Ints(column);
    return options.empty() ? 0 : options.front();
}

// Marks an unread exchange ticket as spent, so that it pays for one exchange before the mail is claimed.
void SpendExchangeTicket(Profile& player) {
    for (const auto& [id, mail] : Mailbox::Mails(player).Members())
        if (mail["echange"].Or(0).AsInt() > 0 && mail["read"].Or(0).AsInt() == 0 && !mail["exchanged"].Or(0).AsInt()) {
            mail.Set("exchanged", 1);
            return;
        }
    Refuse(JNetResult::NoItem, "no exchange ticket");
}

// Promotes the item `orgId` one grade with its materials (one at grade 6, two below). A promotion to mythic takes
// the mythic option `moid` when the kind offers it.
void Promote(Profile& player, const std::string& orgId, const std::string& srcId1, const std::string& srcId2,
             int moid) {
    Item target = Owned(player, orgId);
    const int grade = target.Grade();
    Require(grade < MaxGrade, JNetResult::StrangeEquipment, "a mythic item is promoted no further");
    std::vector<std::string> materials = {srcId1};
    if (grade < AncientGrade) materials.push_back(srcId2);
    std::vector<std::string> all = materials;
    all.push_back(orgId);
    RequireDistinct(all);
    for (const std::string& id : materials) {
        const Item material = Owned(player, id);
        Require(material.Eid() == target.Eid() && material.Grade() == grade, JNetResult::StrangeEquipment,
                "a material is not the same item");
    }
    if (grade == AncientGrade) {
        const std::vector<int> offered = player.Call.Tables["equipment"].Row(target.Eid()).Ints("ops_mythic");
        Require(moid == 0 || Contains(offered, moid), JNetResult::StrangeEquipment, "the kind has no such option");
        Wallet::Spend(player, "mts", UpgradeMythicStone());
        Wallet::Spend(player, CurrencyKeys::Essence(CurrencyKeys::PartOfSlot(PartOf(player.Call, target.Eid()))),
                      UpgradeEssence());
    }
    RefundLevels(player, target);
    for (const std::string& id : materials) {
        RefundLevels(player, Owned(player, id));
        Inventory::RemoveItem(player, id);
    }
    const Value record = target.Record.Clone();
    record.Remove("owner");
    record.Set("grade", grade + 1).Set("lv", 0);
    Inventory::FillOptions(player, record, moid);
    CountLegendaryWeapon(player, target, record);
    Inventory::SaveItem(player, orgId, record);
}

} // namespace

PLAYER_FUNCTION(item_upgrade) {
    const std::string src1 = Id(call, "src_id_1");
    const std::string src2 = call.Request["src_id_2"].Or(src1).AsText();
    Promote(player, Id(call, "org_id"), src1, src2, call.Request["moid"].Or(0).AsInt());
}

PLAYER_FUNCTION(item_awaken) {
    const Item target = Owned(player, Id(call, "org_id"));
    const Item material = Owned(player, Id(call, "src_id"));
    RequireDistinct({target.Id, material.Id});
    const int count = target.Awakening();
    Require(target.Grade() == MaxGrade, JNetResult::StrangeEquipment, "only mythic items awaken");
    Require(count < MaxAwaken, JNetResult::MaxAwakenLevel);
    Require(target.Level() >= GetMaxLevel(MaxGrade, count), JNetResult::StrangeEquipment, "not at its highest level");
    const int materialGrade = count < MythicAwakenFromCount ? AncientGrade : MaxGrade;
    Require(material.Eid() == target.Eid() && material.Grade() == materialGrade, JNetResult::StrangeEquipment,
            "not the material of this awakening");
    Require(!Inventory::IsWorn(player, material.Id), JNetResult::StrangeEquipment, "a worn item is no material");
    Wallet::Spend(player, "mts", AwakenMythicStone(count));
    Wallet::Spend(player, CurrencyKeys::Essence(CurrencyKeys::PartOfSlot(PartOf(call, target.Eid()))),
                  AwakenEssence(count));
    Inventory::RemoveItem(player, material.Id);
    const Value record = target.Record.Clone();
    record.Remove("owner");
    Inventory::SaveItem(player, target.Id, record.Set("ac", count + 1));
}

PLAYER_FUNCTION(item_convert) {
    const Item first = Owned(player, Id(call, "src_id_1"));
    const Item second = Owned(player, Id(call, "src_id_2"));
    RequireDistinct({first.Id, second.Id});
    const int part = PartOf(call, first.Eid()), grade = first.Grade();
    Require(PartOf(call, second.Eid()) == part && second.Grade() == grade, JNetResult::StrangeEquipment,
            "not a pair of one part and grade");
    Require(grade <= HighestConvertGrade, JNetResult::StrangeEquipment, "this grade does not convert");
    Wallet::RefillPools(player);
    Wallet::Spend(player, "eust", 1);
    Wallet::Spend(player, "cash", ConvertDia(grade));
    std::vector<int> kinds, others;
    for (const TableRow& kind : call.Tables["equipment"])
        if (kind.Int("pos_num") == part) {
            kinds.push_back(kind.Id());
            if (kind.Id() != first.Eid() && kind.Id() != second.Eid()) others.push_back(kind.Id());
        }
    const std::vector<int>& pool = others.empty() ? kinds : others;
    const int eid = At(pool, call.Random.Range(0, Count(pool)));
    for (const Item& item : {first, second}) {
        RefundLevels(player, item);
        Inventory::RemoveItem(player, item.Id);
    }
    Inventory::AddItem(player, Inventory::RollItem(player, eid, grade));
}

PLAYER_FUNCTION(item_disassemble) {
    const std::vector<std::string> ids = Ids(call, "ids");
    Require(!ids.empty() && int(ids.size()) <= MostDisassembled, JNetResult::StrangeEquipment,
            "nothing or too much to disassemble");
    RequireDistinct(ids);
    for (const std::string& id : ids) {
        const Item item = Owned(player, id);
        Require(item.Grade() <= HighestDisassembleGrade, JNetResult::StrangeEquipment, "this grade does not break");
        Require(!Inventory::IsWorn(player, id), JNetResult::StrangeEquipment, "a worn item does not break");
        Wallet::Grant(player, "gold", DisassembleGold(item.Level(), item.Grade()));
        Wallet::Grant(player, CurrencyKeys::MagicStone(CurrencyKeys::PartOfSlot(PartOf(call, item.Eid()))),
                      DisassembleStone(item.Level(), item.Grade()));
        Inventory::RemoveItem(player, id);
    }
}

PLAYER_FUNCTION(item_init_free) {
    const std::vector<std::string> ids = Ids(call, "ids");
    Require(!ids.empty(), JNetResult::StrangeEquipment, "nothing to reset");
    RequireDistinct(ids);
    for (const std::string& id : ids) {
        const Item item = Owned(player, id);
        Require(item.Level() >= 1, JNetResult::StrangeEquipment, "the item has no level to reset");
        RefundLevels(player, item);
        const Value record = item.Record.Clone();
        record.Remove("owner");
        Inventory::SaveItem(player, id, record.Set("lv", 0));
    }
}

PLAYER_FUNCTION(item_exchange) {
    SpendExchangeTicket(player);
    const Item ring = Owned(player, Id(call, "origin_id"));
    const int from = ring.Eid();
    const int to = call.Request.At("target_data").At("eid").AsInt();
    Require(PartOf(call, from) == RingPart && from >= FirstRing && from <= LastRing, JNetResult::StrangeEquipment,
            "only the element rings exchange");
    Require(to >= FirstRing && to <= LastRing && to != from, JNetResult::StrangeEquipment, "no such element");
    const TableRow oldKind = call.Tables["equipment"].Row(from), newKind = call.Tables["equipment"].Row(to);
    const int own1 = FirstOption(oldKind, "ops_1"), own3 = FirstOption(oldKind, "ops_3");
    const Value options = Value::Object();
    for (const auto& [key, roll] : ring.Record["ops"].Or(Value::Object()).Members()) {
        const int option = std::stoi(key);
        int id = option;
        if (option == own1 || option == SharedRingOption)
            id = FirstOption(newKind, "ops_1");
        else if (option == own3)
            id = FirstOption(newKind, "ops_3");
        // Two options that would land on one id keep the first; the later one stays as it was.
        if (options.Has(ToText(id))) id = option;
        options.Set(ToText(id), roll);
    }
    const Value record = ring.Record.Clone();
    record.Remove("owner");
    Inventory::SaveItem(player, ring.Id, record.Set("eid", to).Set("ops", options));
}

} // namespace Server
