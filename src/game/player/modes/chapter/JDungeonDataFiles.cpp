// What a run keeps on the device: the hero's hit points, and the banked loot.
#include "game/player/modes/chapter/JDungeonData.h"

#include "base/data/Bounds.h"
#include "base/data/Lists.h"
#include "base/data/Record.h"
#include "game/framework/data/JData.h"
#include "game/framework/data/Tables.h"
#include "rules/items/CurrencyKeys.h"
#include "rules/items/EquipmentRules.h"
#include "rules/modes/ChapterBounds.h"
#include "rules/tables/TableSet.h"

RECORD(DungeonNode, idx, pos, depth, ypos, neighbor, type, random, path_idxes)
RECORD(DungeonData, chapter, cleared, selected, lv, rcnt, exp, hp, srs, pr, nodes, skills, latestSelectedSkill,
       exceptsBossNormal, exceptsBossElite, exceptsNormalWaveInfoIdxes, exceptsEliteWaveInfoIdxes)
RECORD(DropData, selectedNodeIdx, gold, dia, skillStone, magicPowerStone, magicStone_1, magicStone_2, magicStone_3,
       magicStone_4, magicStone_5, mythicStone, elixir, exp, droppedEquipmentsEids, items, Pets, Event_petpaper,
       Event_ball, AnotherPiece, Event_ornament_ball, Event_ornament_sock, Event_ornament_star, Event_ornament_sapphire,
       Event_ornament_emerald, Event_ornament_ruby, EventMiracleBlood, EventMiracleTeeth, EventMiracleChain,
       Event_bingo)

using Common::JData;

namespace {

using namespace CurrencyKeys;

// Which of the bounds of ChapterBounds::Bank holds a counter.
using BankBound = int64_t ChapterBounds::Bank::*;
constexpr BankBound Loot = &ChapterBounds::Bank::OfOneKind, Drops = &ChapterBounds::Bank::Drops,
                    HeroExp = &ChapterBounds::Bank::HeroExp;

struct LootCounter {
    std::string_view Key;
    int DropData::* Counter;
    BankBound Bound;
};

constexpr LootCounter LootCounters[] = {
    {"gold", &DropData::gold, Loot},
    {"uexp", &DropData::exp, HeroExp},
    {"sstone", &DropData::skillStone, Loot},
    {"mps", &DropData::magicPowerStone, Loot},
    {ShownHeadStone, &DropData::magicStone_1, Loot},
    {ShownArmorStone, &DropData::magicStone_2, Loot},
    {ShownWeaponStone, &DropData::magicStone_3, Loot},
    {ShownWingStone, &DropData::magicStone_4, Loot},
    {ShownRingStone, &DropData::magicStone_5, Loot},
    {"mts", &DropData::mythicStone, Loot},
    {"el", &DropData::elixir, Loot},
    {"ohMyPet", &DropData::Event_petpaper, Drops},
    {"dropGball", &DropData::Event_ball, Drops},
    {"xmasDrop_1", &DropData::Event_ornament_ball, Drops},
    {"xmasDrop_2", &DropData::Event_ornament_sock, Drops},
    {"xmasDrop_3", &DropData::Event_ornament_star, Drops},
    {"jewel_1", &DropData::Event_ornament_sapphire, Drops},
    {"jewel_2", &DropData::Event_ornament_emerald, Drops},
    {"jewel_3", &DropData::Event_ornament_ruby, Drops},
    {"bingo", &DropData::Event_bingo, Drops},
};

// The run file holds the chapter and the hit points of the node being played, which are never 0 or less, and every
// other member as it starts.
bool IsSoundRunFile(const DungeonData& file) {
    DungeonData rest = file;
    rest.chapter = 0;
    rest.hp = 0;
    const DungeonData blank;
    return IsWithin(file.chapter, 1, ModeRules::LastChapter) && file.hp >= 1 && rest.cleared == blank.cleared &&
           rest.selected == blank.selected && rest.lv == blank.lv && rest.rcnt == blank.rcnt && rest.exp == blank.exp &&
           rest.srs == blank.srs && rest.pr == blank.pr && rest.nodes.empty() && rest.skills.empty() &&
           rest.latestSelectedSkill.empty() && rest.exceptsBossNormal.empty() && rest.exceptsBossElite.empty() &&
           rest.exceptsNormalWaveInfoIdxes.empty() && rest.exceptsEliteWaveInfoIdxes.empty();
}

bool IsRowOf(std::string_view table, int id) {
    return bool(Tables::Get(table, id));
}

bool AreOptions(const Value& options, int most, int highestRoll) {
    if (!options.IsObject() || options.Size() > most) return false;
    for (const auto& [oid, roll] : options.Members())
        if (!Tables::Get("option", oid) || !roll.IsNumber() || !IsWithin(roll.AsInt64(), int64_t{0}, highestRoll))
            return false;
    return true;
}

// A dropped item as the node's finish lists it (JNet::ItemToParam): a kind of the table, fresh from its roll.
bool IsDroppedItem(const Value& item, int eid) {
    using namespace EquipmentRules;
    constexpr const char* Keys[] = {"eid", "grade", "lv", "mv", "owner", "ops", "ops_m"};
    if (!item.IsObject() || item.Size() != int(std::size(Keys))) return false;
    for (const char* key : Keys)
        if (!item.Has(key) ||
            (key != std::string_view("ops") && key != std::string_view("ops_m") && !item[key].IsNumber()))
            return false;
    const TableRow kind = Tables::Get("equipment", item["eid"].AsInt64());
    if (!kind || item["eid"].AsInt64() != eid) return false;
    const int64_t grade = item["grade"].AsInt64();
    const int rare = kind.Int("rare");
    return IsWithin(grade, int64_t{1}, int64_t{MaxGrade}) &&
           IsWithin(item["lv"].AsInt64(), int64_t{0}, int64_t{GetMaxLevel(int(grade), 0)}) &&
           IsWithin(item["mv"].AsInt64(), int64_t{0}, int64_t{GetRollRange(rare, true).Max}) &&
           item["owner"].AsInt64() == 0 &&
           AreOptions(item["ops"], GetSubOptionCount(int(grade)), GetRollRange(rare, false).Max) &&
           AreOptions(item["ops_m"], 1, MythicOptionRoll);
}

// What the skip-stage flow banks: the counters that its finishes fill, none negative and none past what the floors
// that the run has played can drop (those cleared, and the one being played, whose loot is banked before the server
// hears of its clear), by the rule by which the server pays them, and so the lists of items, of their kinds and of pet
// pieces; those that it never fills at 0, and the node being played one of the run's. Each item and piece answers for
// itself (WithSoundDrops).
bool IsSoundBank(const DropData& bank, const JDungeonData& run) {
    const TableRow chapter = Tables::All().FindChapter(run.CurChapter(), run.CurDiff);
    if (!chapter) return false;
    const ChapterBounds::Bank most = ChapterBounds::MostBanked(Tables::All(), chapter, Count(run.Cleared) + 1);
    for (const auto& [name, counter, bound] : LootCounters)
        if (!IsWithin(int64_t(bank.*counter), int64_t{0}, most.*bound)) return false;
    for (int never :
         {bank.dia, bank.AnotherPiece, bank.EventMiracleBlood, bank.EventMiracleTeeth, bank.EventMiracleChain})
        if (never != 0) return false;
    if (bank.selectedNodeIdx != -1 && !run.FindNode(bank.selectedNodeIdx)) return false;
    const auto ofOnePet = [&bank, &most](int puid) {
        return std::ranges::count(bank.Pets, puid) > most.PiecesOfOnePet;
    };
    return Count(bank.droppedEquipmentsEids) <= most.Items && Count(bank.items) <= most.Items &&
           Count(bank.Pets) <= most.PetPieces && Count(bank.items) + Count(bank.Pets) <= most.ItemsAndPieces &&
           std::ranges::none_of(bank.Pets, ofOnePet);
}

// The bank as far as its items and pet pieces are the game's: it lists each item beside its kind, in the order of
// dropping, so an item that the game never writes, or one without its kind, costs only itself and its kind, and a pet
// piece of no pet only itself. The rest of the lists stays.
DropData WithSoundDrops(DropData bank) {
    std::vector<int> kinds;
    std::vector<Value> items;
    for (size_t i = 0; i < Min(bank.items.size(), bank.droppedEquipmentsEids.size()); ++i) {
        if (!IsDroppedItem(bank.items[i], bank.droppedEquipmentsEids[i])) continue;
        kinds.push_back(bank.droppedEquipmentsEids[i]);
        items.push_back(std::move(bank.items[i]));
    }
    bank.droppedEquipmentsEids = std::move(kinds);
    bank.items = std::move(items);
    std::erase_if(bank.Pets, [](int puid) { return !IsRowOf("pet", puid); });
    return bank;
}

Value CopyItem(const Value& item) {
    const Value copy = Value::Object();
    for (const auto& [key, value] : item.Members()) {
        const bool holdsOptions = key == "ops" || key == "ops_m";
        copy.Add(key, holdsOptions ? Value(value.AsMap<std::string, int>()) : Value(value.AsInt()));
    }
    return copy;
}

} // namespace

std::string JDungeonData::GetSaveFilePath() {
    return JData::PathOf("/dg");
}

void JDungeonData::Save(int64_t hp) const {
    if (CurDungeonType == DungeonType::supporter || IsBonusStage() || IsEventStage() || IsTestMode) return;
    JData::_SaveJsonFile(GetSaveFilePath(), DungeonData{.chapter = CurChapter(), .hp = hp > 0 ? hp : Hp}, true);
}

std::optional<DungeonData> JDungeonData::Load() const {
    return JData::TryLoadJsonFile<DungeonData>(GetSaveFilePath(), true, false, IsSoundRunFile);
}

int64_t JDungeonData::GetCurHp() const {
    const std::optional<DungeonData> saved = Load();
    return saved ? saved->hp : -1;
}

void JDungeonData::ClearLocalSaveData() const {
    JData::DeleteFile(GetSaveFilePath());
}

std::string JDungeonData::GetDropDataSaveFilePath() {
    return JData::PathOf("/did");
}

void JDungeonData::AddDropData(std::string_view key, const Value& value) {
    for (const auto& [name, counter, bound] : LootCounters)
        if (name == key) DropData.*counter += value.AsInt();

    if (key == "dropped_equipments" || key == "dropped_equipments_all") {
        Append(DropData.droppedEquipmentsEids, value.AsList<int>());
    } else if (key == "dropped_pets") {
        Append(DropData.Pets, value.AsList<int>());
    } else if (key == "equipments") {
        for (const Value& item : value.Items())
            DropData.items.push_back(CopyItem(item));
    }
}

void JDungeonData::SaveDropData() const {
    JData::_SaveJsonFile(GetDropDataSaveFilePath(), DropData, true);
}

// A good file stays, so that quitting again before the next node loses nothing.
void JDungeonData::LoadDropData() {
    const auto isSound = [this](const struct DropData& bank) { return IsSoundBank(bank, *this); };
    if (const auto saved = JData::TryLoadJsonFile<struct DropData>(GetDropDataSaveFilePath(), true, false, isSound))
        DropData = WithSoundDrops(*saved);
    else
        JData::DeleteFile(GetDropDataSaveFilePath());
}

bool JDungeonData::HasBankedLoot() const {
    for (const auto& [name, counter, bound] : LootCounters)
        if (DropData.*counter != 0) return true;
    return !DropData.droppedEquipmentsEids.empty() || !DropData.items.empty() || !DropData.Pets.empty();
}

void JDungeonData::ClearDropData() {
    DropData = {};
    JData::DeleteFile(GetDropDataSaveFilePath());
}
