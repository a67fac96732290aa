/*
 * Keeps a player's items in the database table "items" and pets, costumes and what is worn in
 * sections of the profile. An item record passes CheckedItem before it is written, and again when
 * it is read back, where a failure means damage on the disk. Changes are also put into the
 * profile's ChangedItems, ChangedPets and ChangedCostumes, which feed the reply. An item's text id
 * is its row number plus FirstItemId, and functions that take an id undo that sum first. Who wears
 * an item is not part of its stored record: it is worked out from the "worn" section on reading.
 */
#include "server/player/Inventory.h"

#include "base/data/Lists.h"
#include "base/math/Random.h"
#include "base/text/Format.h"
#include "base/text/Parse.h"

#include "rules/items/CostumeRules.h"
#include "rules/items/EquipmentRules.h"
#include "rules/items/PetRules.h"
#include "rules/tables/TableSet.h"
#include "server/player/Quests.h"
#include "server/storage/Database.h"
#include <algorithm>

namespace Server::Inventory {
namespace {

// The game sorts ids as text, so they all have the same number of digits.
constexpr int HighestRoll = 200;
constexpr int WeaponPart = 2, LegendaryGrade = 5;

// Weights of the rarities from 1.
const std::vector<int> NormalPetOdds = {70, 30}, SpecialPetOdds = {0, 0, 80, 16, 4};

// Both bounds are allowed values, so equal bounds leave a single choice.
int Within(const Value& value, int low, int high) {
    const int number = value.AsInt();
    Require(number >= low && number <= high, JNetResult::StrangeEquipment, "an item's number is out of range");
    return number;
}

// Builds a new map instead of handing back the one it was given, with each roll stored as a
// checked number. The size is tested before any entry is looked up.
Value CheckedOptions(const TableSet& tables, const Value& options, int most) {
    Require(options.Size() <= most, JNetResult::StrangeEquipment, "an item has too many options");
    const Value checked = Value::Object();
    for (const auto& [oid, roll] : options.Members()) {
        Require(bool(tables["option"].Find(oid)), JNetResult::StrangeEquipment, "no such option");
        checked.Set(oid, Within(roll, 0, HighestRoll));
    }
    return checked;
}

// The game needs the grade and the awakening before the level and the options.
Value CheckedItem(const TableSet& tables, const Value& record) {
    using namespace EquipmentRules;
    const int eid = record.At("eid").AsInt();
    Require(bool(tables["equipment"].Find(eid)), JNetResult::StrangeEquipment, "no such equipment");
    const int grade = Within(record["grade"], 1, MaxGrade);
    // Below MaxGrade the range is 0 to 0, so a record with any awakening is refused there. The
    // result also sets the level limit below, which is why it is worked out first.
    const int awakenings = Within(record["ac"].Or(0), 0, grade == MaxGrade ? MaxAwaken : 0);
    // The record is built anew from these fields, so anything else in the input is dropped. That
    // lets a caller pass back what FindItem returned: its "owner" does not reach the table.
    return Value::Object({
        {"eid", eid},
        {"grade", grade},
        {"ac", awakenings},
        {"lv", Within(record["lv"].Or(0), 0, GetMaxLevel(grade, awakenings))},
        {"mv", Within(record["mv"].Or(100), 0, HighestRoll)},
        {"ops", CheckedOptions(tables, record["ops"], GetSubOptionCount(grade))},
        {"ops_m", CheckedOptions(tables, record["ops_m"], 1)},
    });
}

// Both ends of the range count as possible rolls, matching Roll, which can draw either.
bool IsRollOf(const Value& roll, const EquipmentRules::RollRange& range) {
    const int number = roll.AsInt();
    return number >= range.Min && number <= range.Max;
}

// As EquipData::Create makes an item: each place of the grade draws from its own candidates, of which 0 leaves it
// empty, and a mythic item draws one mythic option at its fixed roll.
void RequireRolled(const TableSet& tables, const Value& item, const NewItem& roll) {
    using namespace EquipmentRules;
    // Expects an item that CheckedItem has returned: the kind is known to exist, defaults are
    // filled in and the option counts are within their limits, so none of that is tested again
    // here.
    const TableRow kind = tables["equipment"].Row(item["eid"].AsInt());
    const int grade = item["grade"].AsInt(), rare = kind.Int("rare");
    Require(grade >= roll.LowGrade && grade <= roll.HighGrade, JNetResult::StrangeEquipment, "not a grade of the roll");
    Require(roll.Rarity == 0 || rare == roll.Rarity, JNetResult::StrangeEquipment, "not a kind of the roll");
    Require(roll.Part < 0 || kind.Int("pos_num") == roll.Part, JNetResult::StrangeEquipment, "not a part of the roll");
    Require(item["lv"].AsInt() == 0 && item["ac"].AsInt() == 0, JNetResult::StrangeEquipment,
            "a new item has no level");
    Require(IsRollOf(item["mv"], GetRollRange(rare, true)), JNetResult::StrangeEquipment,
            "the main roll is out of range");
    // The "ops" map holds option ids and rolls but not the place that drew them, so the candidates
    // of all places open to the grade are pooled. An option passes when it is in that pool.
    std::vector<int> candidates;
    for (int place = 1; place <= GetSubOptionCount(grade); ++place)
        for (int oid : kind.Ints(Format("ops_{0}", place)))
            if (oid != 0) candidates.push_back(oid);
    for (const auto& [oid, value] : item["ops"].Members())
        Require(Contains(candidates, ParseInt(oid)) && IsRollOf(value, GetRollRange(rare, false)),
                JNetResult::StrangeEquipment, "an option that the roll cannot make");
    const bool isMythic = grade == MaxGrade;
    // The mythic option may not repeat one of the sub options, just as FillOptions leaves out
    // options already held when it draws one.
    for (const auto& [oid, value] : item["ops_m"].Members())
        Require(isMythic && Contains(kind.Ints("ops_mythic"), ParseInt(oid)) && !item["ops"].Has(oid) &&
                    value.AsInt() == MythicOptionRoll,
                JNetResult::StrangeEquipment, "a mythic option that the roll cannot make");
}

// Every record of the items table passed CheckedItem on its way in, so one that no longer does was damaged on the disk,
// as one that no longer parses is: the game could not take it in.
Value StoredItem(const TableSet& tables, const Value& record) {
    // The check is run for its exceptions alone. Both kinds become a DatabaseError, so a damaged
    // row is not reported as the player's request being refused.
    try {
        (void)CheckedItem(tables, record);
    } catch (const Refusal&) {
        throw DatabaseError("a stored item is damaged", DatabaseError::Cause::Damaged);
    } catch (const std::runtime_error&) {
        throw DatabaseError("a stored item is damaged", DatabaseError::Cause::Damaged);
    }
    // The record goes back as it was read, not the checked copy, and callers add "owner" to it.
    return record;
}

// The id "100000000042" stands for row 42. Text that is no number counts as 0 and gives a negative
// row, which matches no item. The account is part of the query, so another player's item counts as
// not owned.
bool OwnsItem(const Profile& player, const std::string& id) {
    const int64_t row = TryParseInt64(id).value_or(0) - FirstItemId;
    return player.Call.Db.Exists("SELECT 1 FROM items WHERE id = ? AND account = ?", row, player.Owner.Id);
}

// A pet can be in the section at grade 0, when the player has pieces of it but not the pet itself.
bool IsAcquired(const Value& pet) {
    return pet["grade"].Or(0).AsInt() > 0;
}

// Draws a number below the total and takes weights off it until it fits. With {0, 0, 80, 16, 4} a
// draw of 85 passes the two zeros, becomes 5 after the 80, and is below 16, so the index is 3. A
// weight of 0 is never chosen, and the weights must add up to more than 0.
int DrawIndex(RandomGenerator& random, const std::vector<int>& weights) {
    int total = 0;
    for (int weight : weights)
        total += weight;
    int index = 0;
    for (int roll = random.Range(0, total); roll >= weights[index]; ++index)
        roll -= weights[index];
    return index;
}

// "equipped" is set on a clone, because setting it on the section itself would write it among the
// player's saved pets or costumes.
Value WithWorn(const Profile& player, std::string_view section) {
    return player.Section(section).Clone().Set("equipped", ChildList(player.Section("worn"), section));
}

// A request without this kind leaves the worn list as it was, while an empty list takes everything
// off. Entries not owned and repeats use up no slot: with 2 slots and a, a, b, c requested, all
// owned, the result is a, b.
template <class Test>
void Wear(Profile& player, std::string_view kind, int slots, Test isOwned) {
    if (!player.Call.Request.Has(kind)) return;
    const Value worn = Value::Array();
    for (const Value& entry : player.Call.List(kind))
        if (worn.Size() < slots && isOwned(entry)) AddOnce(worn, entry);
    player.Section("worn").Set(kind, worn);
}

// Option ids are the text keys of both maps, so the number is turned into text before the lookup.
// A missing map counts as empty.
bool HasOption(const Value& record, int oid) {
    const std::string key = ToText(oid);
    return record["ops"].Or(Value::Object()).Has(key) || record["ops_m"].Or(Value::Object()).Has(key);
}

// The candidates of a column that the item holds in neither map; the blank 0 never counts.
std::vector<int> FreeOptions(const Value& record, const std::vector<int>& candidates) {
    std::vector<int> free;
    for (int oid : candidates)
        if (oid != 0 && !HasOption(record, oid)) free.push_back(oid);
    return free;
}

// The upper bound of Range is not drawn itself, hence the + 1 that makes Max possible.
int Roll(RandomGenerator& random, int rare, bool isMain) {
    const EquipmentRules::RollRange range = EquipmentRules::GetRollRange(rare, isMain);
    return random.Range(range.Min, range.Max + 1);
}

} // namespace

// The row is inserted first because the id comes from it, and the inserted id is read at once,
// before the quest code below can run statements of its own.
std::string AddItem(Profile& player, const Value& record) {
    Call& call = player.Call;
    const Value item = CheckedItem(call.Tables, record);
    call.Db.Execute("INSERT INTO items (account, record) VALUES (?, ?)", player.Owner.Id, item.ToJson());
    const std::string id = std::to_string(FirstItemId + call.Db.LastInsertedId());
    player.ChangedItems.Set(id, item);

    // Weapons of LegendaryGrade or above advance the "lwc" quest count. This happens when an item
    // is added, not when SaveItem changes one.
    const bool isWeapon = call.Tables["equipment"].Row(item["eid"].AsInt()).Int("pos_num") == WeaponPart;
    if (isWeapon && item["grade"].AsInt() >= LegendaryGrade) Quests::Count(player, "lwc");
    return id;
}

Value AddItems(Profile& player, const std::vector<Value>& records) {
    const Value added = Value::Object();
    for (const Value& record : records) {
        const std::string id = AddItem(player, record);
        added.Set(id, player.ChangedItems[id]);
    }
    return added;
}

// The roll is judged on the checked copy, in which absent fields have their defaults: a record
// without "mv" is tested as if it had rolled 100.
std::string AddRolledItem(Profile& player, const Value& record, const NewItem& roll) {
    RequireRolled(player.Call.Tables, CheckedItem(player.Call.Tables, record), roll);
    return AddItem(player, record);
}

// The whole batch is checked before the first insert, so one impossible record means that none of
// them is added.
Value AddRolledItems(Profile& player, const std::vector<Value>& records, const NewItem& roll) {
    for (const Value& record : records)
        RequireRolled(player.Call.Tables, CheckedItem(player.Call.Tables, record), roll);
    return AddItems(player, records);
}

// One damaged row makes the whole call throw, rather than leaving that item out.
Value AllItems(const Profile& player) {
    const Value items = Value::Object();
    const Value worn = player.Section("worn")["equipped"];
    Rows rows = player.Call.Db.Query("SELECT id, record FROM items WHERE account = ? ORDER BY id", player.Owner.Id);
    while (rows.Next()) {
        const std::string id = std::to_string(FirstItemId + rows.Int64(0));
        items.Set(id,
                  StoredItem(player.Call.Tables, rows.Record(1)).Set("owner", Holds(worn, id) ? Profile::HeroId : 0));
    }
    // A re-roll that waits for the player's decision comes back with the inventory, until it is decided.
    if (const Value pending = player.State["option_change"]; pending.IsObject()) items.Set("reset_option", pending);
    return items;
}

// The changed items are cleared as well, or the reply would still list items that are gone.
void RemoveAllItems(Profile& player) {
    player.Call.Db.Execute("DELETE FROM items WHERE account = ?", player.Owner.Id);
    player.Section("worn").Remove("equipped");
    player.ChangedItems.Clear();
}

// An id that is not a number ends as null too, since its row is negative and the query finds
// nothing.
Value FindItem(const Profile& player, const std::string& id) {
    const int64_t row = TryParseInt64(id).value_or(0) - FirstItemId;
    Rows rows = player.Call.Db.Query("SELECT record FROM items WHERE id = ? AND account = ?", row, player.Owner.Id);
    if (!rows.Next()) return Value();
    const bool isWorn = Holds(player.Section("worn")["equipped"], id);
    return StoredItem(player.Call.Tables, rows.Record(0)).Set("owner", isWorn ? Profile::HeroId : 0);
}

// Looks at the worn list alone and does not ask the table whether the item exists.
bool IsWorn(const Profile& player, const std::string& id) {
    return Holds(player.Section("worn")["equipped"], Value(id));
}

// Ownership is tested before the record, so an id not owned is refused as NoItem whatever the
// record holds.
void SaveItem(Profile& player, const std::string& id, const Value& record) {
    Require(OwnsItem(player, id), JNetResult::NoItem, "no such item");
    const Value item = CheckedItem(player.Call.Tables, record);
    const int64_t row = TryParseInt64(id).value_or(0) - FirstItemId;
    player.Call.Db.Execute("UPDATE items SET record = ? WHERE id = ? AND account = ?", item.ToJson(), row,
                           player.Owner.Id);
    // Without "owner": the game decides what is worn, and a reply must not take off what it put on since the last
    // battle.
    player.ChangedItems.Set(id, item);
}

void RemoveItem(Profile& player, const std::string& id) {
    Require(OwnsItem(player, id), JNetResult::NoItem, "no such item");
    const int64_t row = TryParseInt64(id).value_or(0) - FirstItemId;
    player.Call.Db.Execute("DELETE FROM items WHERE id = ? AND account = ?", row, player.Owner.Id);
    const Value worn = player.Section("worn")["equipped"];
    // Runs from the end because RemoveAt moves the later entries down, and a forward loop would
    // skip the one after each removal.
    if (worn.IsArray())
        for (int i = worn.Size() - 1; i >= 0; --i)
            if (worn[i].IsText() && worn[i].AsText() == id) worn.RemoveAt(i);
    player.ChangedItems.Remove(id);
    // A re-roll still waiting for a decision goes with its item, or AllItems would keep offering a
    // choice about an item that no longer exists.
    if (player.State["option_change"]["org_id"] == id) player.State.Remove("option_change");
}

// Nothing is stored here: the caller has to pass the record on to AddItem. FillOptions completes
// the same record in place, so the two maps start out empty.
Value RollItem(Profile& player, int eid, int grade) {
    const TableRow kind = player.Call.Tables["equipment"].Find(eid);
    Require(bool(kind), JNetResult::StrangeEquipment, "no such equipment");
    Require(grade >= 1 && grade <= EquipmentRules::MaxGrade, JNetResult::StrangeEquipment, "no such grade");
    const Value record = Value::Object({{"eid", eid},
                                        {"grade", grade},
                                        {"ac", 0},
                                        {"lv", 0},
                                        {"mv", Roll(player.Call.Random, kind.Int("rare"), true)},
                                        {"ops", Value::Object()},
                                        {"ops_m", Value::Object()}});
    FillOptions(player, record);
    return record;
}

void FillOptions(Profile& player, const Value& record, int moid) {
    RandomGenerator& random = player.Call.Random;
    const TableRow kind = player.Call.Tables["equipment"].Row(record.At("eid").AsInt());
    const int grade = record.At("grade").AsInt();
    const Value ops = ChildObject(record, "ops");
    const Value mythic = ChildObject(record, "ops_m");
    // The next place follows from how many options are held, so an item that keeps two goes on
    // with "ops_3". The free candidates are worked out again each time, so no option is drawn
    // twice. Without the break, a place with nothing free would be tried forever, as the size
    // would not grow.
    while (ops.Size() < EquipmentRules::GetSubOptionCount(grade)) {
        const std::vector<int> free = FreeOptions(record, kind.Ints(Format("ops_{0}", ops.Size() + 1)));
        if (free.empty()) break;
        ops.Set(ToText(At(free, random.Range(0, Count(free)))), Roll(random, kind.Int("rare"), false));
    }
    if (grade < EquipmentRules::MaxGrade || mythic.Size() > 0) return;
    const std::vector<int> free = FreeOptions(record, kind.Ints("ops_mythic"));
    if (free.empty()) return;
    // A `moid` of 0 is never among the free options, so the default leads to a draw. So does an
    // option that the item already holds as a sub option.
    const bool chosen = std::find(free.begin(), free.end(), moid) != free.end();
    const int oid = chosen ? moid : At(free, random.Range(0, Count(free)));
    mythic.Set(ToText(oid), EquipmentRules::MythicOptionRoll);
}

// Replaces the pet's whole record, so callers pass on the values that should stay.
void SetPet(Profile& player, int puid, int grade, int lv, int pieces) {
    Require(bool(player.Call.Tables["pet"].Find(puid)), JNetResult::NoItem, "no such pet");
    const Value pets = player.Section("pets");
    const Value pet = Value::Object({{"puid", puid}, {"grade", grade}, {"lv", lv}, {"exp", pieces}});
    pets.Set(ToText(puid), pet);
    player.ChangedPets.Set(ToText(puid), pet);
    if (grade == 0) return;

    // Counted after the pet was set, so that it is included. The quest is given the total of
    // acquired pets, not a step of one.
    int acquired = 0;
    for (const auto& [id, held] : pets.Members())
        acquired += IsAcquired(held);
    Quests::Reach(player, "pet", acquired);
}

// For a pet not held yet the record starts at grade 0 and level 1: adding 10 pieces stores 10
// without acquiring it. A held pet keeps its grade and level.
void AddPetPieces(Profile& player, int puid, int pieces) {
    const Value pet = player.Section("pets")[ToText(puid)].Or(Value::Object());
    SetPet(player, puid, pet["grade"].Or(0).AsInt(), pet["lv"].Or(1).AsInt(), int(AddTo(pet, "exp", pieces)));
}

// The rarity is drawn first, then a pet evenly among those of that rarity. In a normal chest,
// rarity 2 has 30 of 100, so with three such pets each would come up 10 times in 100.
int DrawPet(Profile& player, bool isSpecial) {
    RandomGenerator& random = player.Call.Random;
    const int rarity = 1 + DrawIndex(random, isSpecial ? SpecialPetOdds : NormalPetOdds);
    std::vector<int> candidates;
    for (const TableRow& pet : player.Call.Tables["pet"])
        if (pet.Int("rare") == rarity) candidates.push_back(pet.Id());
    return At(candidates, random.Range(0, Count(candidates)));
}

// Sets the level even when it is lower than the one held; AddCostume is the way to keep the
// higher. Levels outside 1 to MaxLevel are moved to the nearer end, not refused.
void SetCostume(Profile& player, int cid, int lv) {
    Require(bool(player.Call.Tables["costume"].Find(cid)), JNetResult::NoItem, "no such costume");
    const Value costume = Value::Object({{"cid", cid}, {"lv", Clamp(lv, 1, CostumeRules::MaxLevel)}});
    player.Section("costumes").Set(ToText(cid), costume);
    player.ChangedCostumes.Set(ToText(cid), costume);
}

// A costume not held counts as level 0, so the new level wins.
void AddCostume(Profile& player, int cid, int lv) {
    SetCostume(player, cid, Max(lv, player.Section("costumes")[ToText(cid)]["lv"].Or(0).AsInt()));
}

// Materials lie under "res" in the same section as the costumes, and so come along in AllCostumes.
// The reply gets the new total, not the amount added.
void AddCostumeMaterial(Profile& player, int mid, int amount) {
    Require(bool(player.Call.Tables["costume_materials"].Find(mid)), JNetResult::NoItem, "no such material");
    const int64_t held = AddTo(ChildObject(player.Section("costumes"), "res"), ToText(mid), amount);
    ChildObject(player.ChangedCostumes, "res").Set(ToText(mid), held);
}

Value AllPets(const Profile& player) {
    return WithWorn(player, "pets");
}

Value AllCostumes(const Profile& player) {
    return WithWorn(player, "costumes");
}

// Equipment is listed by text id, pets by number and costumes by code. Ownership of a code is
// tested on the costume it belongs to, but the list keeps the code itself.
void ApplyLoadout(Profile& player) {
    Wear(player, "equipped", EquipmentRules::PartCount,
         [&](const Value& id) { return id.IsText() && OwnsItem(player, id.AsText()); });
    Wear(player, "pets", PetRules::MaxEquipped,
         [&](const Value& puid) { return IsAcquired(player.Section("pets")[ToText(puid.AsInt())]); });
    Wear(player, "costumes", EquipmentRules::PartCount, [&](const Value& code) {
        return player.Section("costumes").Has(ToText(CostumeRules::CostumeOf(code.AsInt())));
    });
    // Uses the list as it stands now, even when the request did not carry "equipped". With nothing
    // worn the quest is not touched.
    if (const int worn = player.Section("worn")["equipped"].Size()) Quests::Reach(player, "pge", worn);
}

} // namespace Server::Inventory
