/*
 * Loads the listed CSV files into a map of tables by name. LoadFolder walks TABLE_LIST, Parse
 * picks the CSV reader by table name, and Add stores the result under the name the table carries.
 * A file that is absent is skipped, so its lack shows only when Get is asked for that table.
 */
#include "rules/tables/TableSet.h"

#include "base/files/Files.h"
#include "base/text/Strings.h"
#include "rules/tables/Csv.h"

#include <algorithm>

namespace {

constexpr TableSource Plain(std::string_view name) {
    return {name, name, {}};
}

// Name and file can differ: "skill_action" reads the file of "skill" again, with its rows keyed by
// the column "action".
constexpr TableSource TABLE_LIST[] = {
    Plain("enemy"),
    Plain("hero"),
    Plain("skill"),
    {"skill_action", "skill", "action"},
    Plain("skill_special"),
    Plain("chapter"),
    Plain("equipment"),
    Plain("parts"),
    Plain("option"),
    Plain("shop"),
    Plain("package"),
    Plain("speech"),
    Plain("item_desc"),
    Plain("tutorial"),
    Plain("quest"),
    Plain("pet"),
    Plain("hell_boss_affixes"),
    Plain("rank_reward"),
    Plain("abyss"),
    Plain("costume"),
    Plain("guide"),
    Plain("shop_category"),
    Plain("limited_event"),
    Plain("event_gacha_reward"),
    Plain("season_quest"),
    Plain("bossbattle"),
    Plain("boss_double_list"),
    Plain("boss_reward"),
    Plain("costume_materials"),
    Plain("badwords"),
    Plain("lucky_chest"),
    Plain("stage"),
    Plain("lab_smeltry"),
    Plain("skill_passive"),
    Plain("boss_world_trait"),
    Plain("dimension_regen"),
    Plain("event"),
    Plain("event_recipe"),
};

// Every comma of these separates, so they can be read without looking for quotes.
constexpr std::string_view TableWithFasterLoading[] = {"abyss", "badwords", "parts", "quest"};

} // namespace

std::span<const TableSource> TableSet::Sources() {
    return TABLE_LIST;
}

Table TableSet::Parse(std::string_view name, std::string_view text, std::string_view keyColumn) {
    const auto read = std::ranges::count(TableWithFasterLoading, name) > 0 ? Csv::ReadFaster : Csv::ReadQuoted;
    return read(text, keyColumn, std::string(name));
}

TableSet TableSet::LoadFolder(const std::string& folder) {
    TableSet set;
    for (const TableSource& source : TABLE_LIST) {
        const auto text = Files::TryRead(Files::Join(folder, std::string(source.File) + ".csv"));
        // Without the trim, the empty line after a final line break would reach ReadQuoted, which
        // throws on a line without a key.
        if (text) set.Add(Parse(source.Name, TrimEnd(*text, "\r\n"), source.KeyColumn));
    }
    return set;
}

void TableSet::Add(Table table) {
    // The name is copied out first because the table it belongs to is moved in the same call
    // below.
    std::string name = table.Name();
    tables.insert_or_assign(std::move(name), std::move(table));
}

void TableSet::Remove(std::string_view name) {
    tables.erase(std::string(name));
}

// The pointer leads into the map. Removing the table ends it, while Add under the same name
// assigns in place, so the pointer then shows the new table.
const Table* TableSet::Find(std::string_view name) const {
    const auto entry = tables.find(name);
    return entry == tables.end() ? nullptr : &entry->second;
}

const Table& TableSet::Get(std::string_view name) const {
    const Table* table = Find(name);
    if (!table) throw TableError("there is no table " + std::string(name));
    return *table;
}

// Scans for the first row that matches both numbers. It throws if the "chapter" table is absent or
// a cell it reads is not a number.
TableRow TableSet::FindChapter(int chapter, int difficulty) const {
    for (const TableRow& row : Get("chapter")) {
        if (row.Int("chapter") == chapter && row.Int("diff") == difficulty) return row;
    }
    return {};
}
