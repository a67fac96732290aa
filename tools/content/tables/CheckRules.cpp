// What the game takes for granted across rows and tables.
#include "base/text/Format.h"
#include "base/text/Strings.h"
#include "content/ContentBuild.h"
#include "content/tables/TableCheck.h"

#include <algorithm>
#include <pugixml.hpp>
#include <set>

namespace {

constexpr int LuckyChestTotal = 864;
constexpr int WornSlotCount = 4;
// An item reward is its id times this, plus a grade, a level or a number of pieces.
constexpr int RewardIdFactor = 100;

// Reports the cell when the key has no row in the target table. The column only says where the
// error is shown, and the key need not be read from it: several callers pass the row's own id and
// name the key column.
void Require(const TableCheck& check, const Table& from, const TableRow& row, std::string_view column,
             std::string_view target, int key) {
    if (!check.Tables[target].Find(key))
        check.Error(from.Name(), row, column, Format("{0} has no row {1}", target, key));
}

// The counts are exact, so a row too many fails as well as a row too few. The error names the
// table alone, because no single row is at fault.
void CheckRowCounts(const TableCheck& check) {
    constexpr std::pair<std::string_view, int> Counts[] = {
        {"abyss", 252},     {"bossbattle", 9}, {"chapter", 57},     {"equipment", 50},    {"hell_boss_affixes", 15},
        {"lab_smeltry", 4}, {"pet", 40},       {"rank_reward", 20}, {"skill_passive", 46}};
    for (const auto& [name, count] : Counts) {
        if (check.Tables[name].Count() != count) check.Error(name, Format("the game expects {0} rows", count));
    }
}

void CheckNumberedRows(const TableCheck& check) {
    for (const char* name :
         {"abyss", "badwords", "bossbattle", "hell_boss_affixes", "limited_event", "rank_reward", "shop_category"}) {
        for (const TableRow& row : check.Tables[name]) {
            // Index counts from 0, so the third row, with index 2, must have the key 3. A gap, a
            // repeated key or two swapped rows all break this.
            if (row.Id() != row.Index() + 1) check.Error(name, row, "(key)", "keys must count up from 1");
        }
    }
}

// An attack finds its power by position, so a gap would hand it another's.
void CheckEnemyAttacks(const TableCheck& check) {
    for (const TableRow& row : check.Tables["enemy"]) {
        // Slot 1 has none before it, so the loop starts at 2. A cell of "x" is an empty slot: "a,
        // x, b, x" is reported at slot 3, while "a, b, x, x" passes.
        for (int slot = 2; slot <= 4; ++slot) {
            const std::string column = Format("missile_res_{0}", slot);
            if (row[column] != "x" && row[Format("missile_res_{0}", slot - 1)] == "x")
                check.Error("enemy", row, column, "the attack before it is empty");
        }
    }
}

void CheckBossRewards(const TableCheck& check) {
    const Table &elite = check.Tables["bossbattle"], &doubles = check.Tables["boss_double_list"];
    for (const TableRow& row : elite) {
        for (const char* column : {"boss_ids", "boss_id"}) {
            // Either column may list several bosses, and each of them needs a reward row of its
            // own.
            for (int boss : row.Ints(column))
                Require(check, elite, row, column, "boss_reward", boss);
        }
        if (row.Ints("map_ids").size() != row.Ints("boss_ids").size())
            check.Error(elite.Name(), row, "map_ids", "there must be one arena for each boss");
    }
    for (const TableRow& row : doubles)
        Require(check, doubles, row, "eid", "boss_reward", row.Id());
}

void CheckEquipment(const TableCheck& check) {
    const Table& equipment = check.Tables["equipment"];
    for (const TableRow& row : equipment) {
        // The step of 2 gives the looks 1, 3, 5 and 7 when pos_num is below 4, and only look 1
        // otherwise. The look is the last digit of the key in parts: item 12 with pos_num 0 needs
        // the rows 121, 123, 125 and 127, and with pos_num 4 only 121.
        const int lastLook = row.Int("pos_num") < WornSlotCount ? 7 : 1;
        for (int look = 1; look <= lastLook; look += 2)
            Require(check, equipment, row, "eid", "parts", row.Id() * 10 + look);

        // One set serves all five columns of a row, so an option that stands in two different
        // columns is reported just like one repeated within a column. The next row starts with an
        // empty set.
        std::set<int> options;
        for (const char* column : {"ops_1", "ops_2", "ops_3", "ops_4", "ops_mythic"}) {
            for (int option : row.Ints(column)) {
                if (!options.insert(option).second)
                    check.Error(equipment.Name(), row, column, Format("option {0} is a candidate twice", option));
            }
        }
    }
}

void CheckCostumes(const TableCheck& check) {
    const Table& costumes = check.Tables["costume"];
    for (const TableRow& row : costumes) {
        // Special costumes are held to neither the material nor the list below.
        if (row["type"] == "special") continue;
        const bool isNormal = row["type"] == "normal";
        // The costume's type decides which table its material_eid points into, so the same number
        // can be right for one type and wrong for another.
        Require(check, costumes, row, "material_eid", isNormal ? "equipment" : "costume_materials",
                row.Int("material_eid"));
        const size_t levels = isNormal ? 4 : 3;
        // The scroll takes one entry on top of the levels, so a list merely as long as the levels
        // is too short. A normal costume needs at least 5 entries and the others at least 4; a
        // longer list passes.
        if (row.Ints("material_list").size() <= levels)
            check.Error(costumes.Name(), row, "material_list", "there must be a scroll and an entry for each level");
    }
}

void CheckSpecialSkills(const TableCheck& check) {
    const Table& skills = check.Tables["skill"];
    for (const TableRow& row : skills) {
        // The two tables share their keys, so the skill's own id is what must be found in
        // skill_special. Skills of other types are not looked up.
        if (row["type"] == "special") Require(check, skills, row, "sid", "skill_special", row.Id());
    }
}

void CheckQuestRewards(const TableCheck& check) {
    const Table& quests = check.Tables["quest"];
    for (const TableRow& row : quests) {
        for (int slot : {1, 2}) {
            const std::string& type = row[Format("reward_type_{0}", slot)];
            const std::string column = Format("reward_value_{0}", slot);
            // For these three types the type is also the name of the table to search. The integer
            // division drops what was added to the id: a value of 1203 gives 12, so row 12 must
            // exist. Rewards of other types are not looked up.
            if (type == "equipment" || type == "costume" || type == "pet")
                Require(check, quests, row, column, type, row.Int(column) / RewardIdFactor);
        }
    }
}

// Only the sum is checked, so a changed rate must be balanced by another row. An empty table adds
// up to 0 and fails too.
void CheckLuckyChest(const TableCheck& check) {
    int total = 0;
    for (const TableRow& row : check.Tables["lucky_chest"])
        total += row.Int("rate");
    if (total != LuckyChestTotal)
        check.Error("lucky_chest", Format("the rates add up to {0}, not {1}", total, LuckyChestTotal));
}

// An enemy's or pet's default attack sound is one of the sound manager's lists of clips, picked by position.
void CheckSoundIndexes(const TableCheck& check) {
    const std::string source = "templates/soundmgr.xml";
    pugi::xml_document document;
    // A file that does not parse is reported and ends this check alone, since without the lists
    // there is no limit to hold the indexes to.
    if (!document.load_string(check.Build.Read(source).c_str()))
        return check.Build.Error(source, 0, "is not well-formed XML");
    const pugi::xml_node manager = document.select_node("//JSoundMgr").node();
    // Starts at the largest value so that the first list always replaces it. An index has to fit
    // both lists, so the shorter one sets the limit: with 12 and 9 clips, 0 to 8 pass.
    size_t clips = SIZE_MAX;
    for (const char* list : {"FireMissile", "FireMissileMelee"})
        clips = std::min(clips, SplitNonEmpty(manager.attribute(list).value(), ',').size());
    for (const char* table : {"enemy", "pet"}) {
        for (const TableRow& row : check.Tables[table]) {
            const int index = row.Int("sound_idx");
            // The cast keeps the comparison signed. Against a size_t, -1 would turn into a huge
            // number and be reported, although it stands for no sound.
            if (index < -1 || index >= int(clips))
                check.Error(table, row, "sound_idx",
                            Format("there are {0} attack sounds, from 0, or -1 for none", clips));
        }
    }
}

} // namespace

// No check here relies on the result of another, so their order only sets the order in which
// errors appear.
void CheckRules(const TableCheck& check) {
    CheckRowCounts(check);
    CheckNumberedRows(check);
    CheckEnemyAttacks(check);
    CheckBossRewards(check);
    CheckEquipment(check);
    CheckCostumes(check);
    CheckSpecialSkills(check);
    CheckQuestRewards(check);
    CheckLuckyChest(check);
    CheckSoundIndexes(check);
}
