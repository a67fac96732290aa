#pragma once

#include "rules/tables/Table.h"

#include <map>
#include <span>

// Where one of the game's tables comes from. An empty key column stands for the first.
struct TableSource {
    std::string_view Name;
    std::string_view File;
    std::string_view KeyColumn;
};

// Data tables by name. The client fills one from its assets, the server and the tools from the plain CSV files, and
// the rules take one as an argument. What each table holds is described in docs/content.md.
class TableSet {
public:
    // Every table of the game, in loading order.
    static std::span<const TableSource> Sources();

    // Reads a table's text with the reader that belongs to its name.
    static Table Parse(std::string_view name, std::string_view text, std::string_view keyColumn = {});

    // Reads "<folder>/<file>.csv" for each source whose file exists. The line break that ends a file makes no row.
    static TableSet LoadFolder(const std::string& folder);

    // Replaces a table of the same name; copies and rows of the old one stay valid.
    void Add(Table table);
    void Remove(std::string_view name);
    void Clear() { tables.clear(); }

    const Table* Find(std::string_view name) const;
    // These throw when there is no such table.
    const Table& Get(std::string_view name) const;
    const Table& operator[](std::string_view name) const { return Get(name); }

    // The "chapter" row of a chapter on a difficulty, which tests false when there is none.
    TableRow FindChapter(int chapter, int difficulty) const;

private:
    std::map<std::string, Table, std::less<>> tables;
};
