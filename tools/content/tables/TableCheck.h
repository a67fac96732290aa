// The checks of the data tables, which run as one step of the content builder: first the shape of every cell, then the
// paths that cells name, then the rules that span rows and tables.
#pragma once

#include "rules/tables/TableSet.h"

class ContentBuild;

struct TableCheck {
    // A cell that names a picture or a template.
    struct PathUse {
        std::string TableName;
        TableRow Row;
        std::string Column;
        bool IsPicture = false;
    };

    ContentBuild& Build;
    TableSet Tables;
    std::vector<PathUse> Paths;

    void Error(std::string_view table, std::string_view message) const;
    void Error(std::string_view table, const TableRow& row, std::string_view column, std::string_view message) const;
    // The lines of a file in the tables' folder, without comments and blank lines.
    std::vector<std::string> ReadLines(std::string_view file) const;
};

// Holds the tables to columns.txt and collects their paths.
void CheckColumns(TableCheck& check);
void CheckPaths(const TableCheck& check);
// Needs tables whose columns are in order.
void CheckRules(const TableCheck& check);
