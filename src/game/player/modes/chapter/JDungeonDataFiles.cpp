// What a run keeps on the device: the hero's hit points, and the banked loot.
#include "game/player/modes/chapter/JDungeonData.h"

#include "base/data/Lists.h"
#include "base/data/Record.h"
#include "game/framework/data/JData.h"
#include "rules/items/CurrencyKeys.h"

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
    return JData::TryLoadJsonFile<DungeonData>(GetSaveFilePath(), true);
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
    if (const auto saved = JData::TryLoadJsonFile<struct DropData>(GetDropDataSaveFilePath(), true))
        DropData = *saved;
    else
        JData::DeleteFile(GetDropDataSaveFilePath());
}

void JDungeonData::ClearDropData() {
    DropData = {};
    JData::DeleteFile(GetDropDataSaveFilePath());
}
