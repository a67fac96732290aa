// What a run keeps on the device: the hero's hit points, and the banked loot.
#include "game/player/modes/chapter/JDungeonData.h"

#include "base/data/Bounds.h"
#include "base/data/Lists.h"
#include "base/data/Record.h"
#include "game/framework/data/JData.h"
#include "game/framework/data/Tables.h"
#include "rules/items/CurrencyKeys.h"
#include "rules/items/EquipmentRules.h"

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

constexpr std::pair<std::string_view, int DropData::*> LootCounters[] = {
    {"gold", &DropData::gold},
    {"uexp", &DropData::exp},
    {"sstone", &DropData::skillStone},
    {"mps", &DropData::magicPowerStone},
    {ShownHeadStone, &DropData::magicStone_1},
    {ShownArmorStone, &DropData::magicStone_2},
    {ShownWeaponStone, &DropData::magicStone_3},
    {ShownWingStone, &DropData::magicStone_4},
    {ShownRingStone, &DropData::magicStone_5},
    {"mts", &DropData::mythicStone},
    {"el", &DropData::elixir},
    {"ohMyPet", &DropData::Event_petpaper},
    {"dropGball", &DropData::Event_ball},
    {"xmasDrop_1", &DropData::Event_ornament_ball},
    {"xmasDrop_2", &DropData::Event_ornament_sock},
    {"xmasDrop_3", &DropData::Event_ornament_star},
    {"jewel_1", &DropData::Event_ornament_sapphire},
    {"jewel_2", &DropData::Event_ornament_emerald},
    {"jewel_3", &DropData::Event_ornament_ruby},
    {"bingo", &DropData::Event_bingo},
};

// What a run can bank of one kind: well above what its floors pay (a chapter has at most 20 floors, whose enemies drop
// at most 300 gold apiece at a multiplier of at most 25.6), and far from the end of the counters.
constexpr int MostBanked = 100'000'000;
// The drops listed in one bank: no more than the server takes in one list.
constexpr int MostBankedDrops = 5000;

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

// What the skip-stage flow banks: the counters that its finishes fill, none negative and none past what a run can
// bank, those that it never fills at 0, kinds of drops that the tables have, each item with its kind in the list of
// kinds, and the node being played one of the run's.
bool IsSoundBank(const DropData& bank, const JDungeonData& run) {
    for (const auto& [name, counter] : LootCounters)
        if (!IsWithin(bank.*counter, 0, MostBanked)) return false;
    for (int never :
         {bank.dia, bank.AnotherPiece, bank.EventMiracleBlood, bank.EventMiracleTeeth, bank.EventMiracleChain})
        if (never != 0) return false;
    if (bank.selectedNodeIdx != -1 && !run.FindNode(bank.selectedNodeIdx)) return false;
    const std::vector<int>& kinds = bank.droppedEquipmentsEids;
    if (Count(kinds) > MostBankedDrops || Count(bank.Pets) > MostBankedDrops || Count(bank.items) != Count(kinds))
        return false;
    for (size_t i = 0; i < kinds.size(); ++i)
        if (!IsDroppedItem(bank.items[i], kinds[i])) return false;
    return FindIndex(bank.Pets, [](int puid) { return !IsRowOf("pet", puid); }) < 0;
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
    for (const auto& [name, counter] : LootCounters)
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
        DropData = *saved;
    else
        JData::DeleteFile(GetDropDataSaveFilePath());
}

void JDungeonData::ClearDropData() {
    DropData = {};
    JData::DeleteFile(GetDropDataSaveFilePath());
}
