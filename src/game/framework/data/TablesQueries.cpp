/*
 * Answers the questions that need more than one cell by key: a chapter on a difficulty, a skill at
 * a level, an abyss stage, a boss's full name, a time span. The Require helpers turn an absent row
 * into a TableError, and the typed getters read their cell from the row these return.
 * GetChapterInfo, GetAbyssStageInfo and FindCidByShopCategory instead leave the absent case to the
 * caller. The lookups read the store behind Tables::All, so the tables must be loaded first.
 */
#include "game/framework/data/Tables.h"

#include "base/math/Numeric.h"
#include "base/text/Strings.h"
#include "game/framework/text/OrvikTrans.h"
#include "rules/tables/TableSet.h"

namespace {

TableRow RequireChapter(int chapter, int diff) {
    const TableRow row = Tables::GetChapterInfo(chapter, diff);
    if (!row) throw TableError(Format("there is no chapter {0} on difficulty {1}", chapter, diff));
    return row;
}

TableRow RequireAbyssStage(int stage) {
    const TableRow row = Tables::GetAbyssStageInfo(stage);
    if (!row) throw TableError(Format("there is no abyss stage {0}", stage));
    return row;
}

TableRow RequireRow(std::string_view tableName, const RowKey& key) {
    return Tables::All()[tableName].Row(key.Text);
}

std::string LevelColumn(std::string_view field, int level) {
    // Only fields with "value_" in the name depend on the level; for any other field the level is
    // ignored and the name is used as it is.
    return Contains(field, "value_") ? Format("{0}_l{1}", field, level) : std::string(field);
}

// French and Spanish have feminine forms, which the table holds ready translated.
std::string AffixName(std::string_view affixesType, bool isMale) {
    const std::string& language = OrvikTrans::Language;
    for (const TableRow& row : Tables::All()["hell_boss_affixes"]) {
        // The row's type has to contain the requested text, not the reverse, and the first such
        // row decides. Asking for "fire" would thus match a type "fire_ice".
        if (!Contains(row["type"], affixesType)) continue;
        // The column follows from the language code, so "fr" reads "female_fr". That cell is
        // already in the target language and skips ConvertStr.
        if (!isMale && (language == "fr" || language == "es")) return row["female_" + language];
        return row["t_name"].empty() ? "" : OrvikTrans::ConvertStr(row["t_name"]);
    }
    return "";
}

} // namespace

TableRow Tables::GetChapterInfo(int chapter, int diff) {
    return All().FindChapter(chapter, diff);
}

std::string Tables::GetAsStringFromChapter(int chapter, int diff, std::string_view field) {
    return RequireChapter(chapter, diff).Text(field);
}

int Tables::GetAsIntFromChapter(int chapter, int diff, std::string_view field) {
    return RequireChapter(chapter, diff).Int(field);
}

float Tables::GetAsFloatFromChapter(int chapter, int diff, std::string_view field) {
    return RequireChapter(chapter, diff).Float(field);
}

std::vector<int> Tables::GetEquipmentDropRate(int chapter, int diff, int minRare, int multi) {
    const TableRow row = RequireChapter(chapter, diff);
    std::vector<int> weights;
    // The number of weights collected so far is the index of the current grade, since it is
    // counted before the push: normal is 0 and legend is 4. With minRare 2 and multi 3, cells of
    // 100, 50, 20, 10, 1 give 100, 50, 60, 30, 3. The default minRare of 99 lies beyond every
    // index, so nothing is multiplied.
    for (const char* grade : {"normal", "rare", "magic", "hero", "legend"})
        weights.push_back(row.Int(Format("drop_rate_{0}", grade)) * (Count(weights) >= minRare ? multi : 1));
    return weights;
}

std::string Tables::GetAsStringSkill(const RowKey& key, std::string_view field, int level) {
    return RequireRow("skill", key).Text(LevelColumn(field, level));
}

int Tables::GetAsIntSkill(const RowKey& key, std::string_view field, int level) {
    return RequireRow("skill", key).Int(LevelColumn(field, level));
}

float Tables::GetAsFloatSkill(const RowKey& key, std::string_view field, int level) {
    return RequireRow("skill", key).Float(LevelColumn(field, level));
}

std::string Tables::GetAsStringSkillAction(const RowKey& key, std::string_view field, int level) {
    return RequireRow("skill_action", key).Text(LevelColumn(field, level));
}

int Tables::GetAsIntSkillAction(const RowKey& key, std::string_view field, int level) {
    return RequireRow("skill_action", key).Int(LevelColumn(field, level));
}

float Tables::GetAsFloatSkillAction(const RowKey& key, std::string_view field, int level) {
    return RequireRow("skill_action", key).Float(LevelColumn(field, level));
}

TableRow Tables::GetAbyssStageInfo(int stage) {
    // The stage is matched against its own column, not the row key, and the first match wins.
    for (const TableRow& row : All()["abyss"])
        if (row.Int("stage") == stage) return row;
    return {};
}

std::string Tables::GetAbyssBossName(int stage) {
    const TableRow row = RequireAbyssStage(stage);
    return GetBossNameWithAffixes(row.Int("boss_id"), row["affixes"]);
}

std::string Tables::GetBossNameWithAffixes(int bossEid, std::string_view affixesType) {
    const TableRow boss = RequireRow("enemy", bossEid);
    const std::string name = OrvikTrans::ConvertStr(boss["t_name"]);
    const std::string affix = AffixName(affixesType, boss["gender"] == "male");
    // Without an affix the name goes out alone, so no stray space is joined to it.
    if (affix.empty()) return name;

    const std::string& language = OrvikTrans::Language;
    const bool nameComesFirst = language == "fr" || language == "de" || language == "es";
    return nameComesFirst ? name + " " + affix : affix + " " + name;
}

TableRow Tables::GetDimensionRegenInfo(float time) {
    const Table& spawns = All()["dimension_regen"];
    // Both ends of a span count. If one row covers 0 to 60 and the next 60 to 120, a time of 60
    // gets the earlier row. A time that no row covers, be it past the end or in a gap, falls
    // through to the last row.
    for (const TableRow& row : spawns)
        if (row.Float("time_1") <= time && time <= row.Float("time_2")) return row;
    return spawns.At(spawns.Count() - 1);
}

std::vector<int> Tables::GetDimensionRegenRate(float time) {
    const TableRow row = GetDimensionRegenInfo(time);
    // The position in the result stands for the column: index 0 is enemy_1 and index 4 is enemy_5.
    return {row.Int("enemy_1"), row.Int("enemy_2"), row.Int("enemy_3"), row.Int("enemy_4"), row.Int("enemy_5")};
}

float Tables::GetAsFloatFromAbyssStage(int stage, std::string_view field) {
    return RequireAbyssStage(stage).Float(field);
}

int Tables::FindCidByShopCategory(std::string_view category) {
    const TableRow row = All()["shop_category"].FindBy("category", category);
    return row ? row.Id() : -1;
}
