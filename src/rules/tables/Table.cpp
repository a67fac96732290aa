/*
 * Holds immutable text tables behind shared pointers. The Table constructor fills one
 * TableContents, indexes its columns and row keys by hash, and makes a row handle for each line.
 * Lookups go through those indexes, except FindBy, which scans. Number readers pass their text
 * through ToNumber, whose failures end in Refuse with the table, row and column named.
 */
#include "rules/tables/Table.h"

#include "base/text/Format.h"
#include "base/text/Parse.h"
#include "base/text/Strings.h"

#include <unordered_map>

namespace {

// Together with std::equal_to<> this lets find() take a string_view without building a std::string
// for each lookup.
struct TextHash {
    using is_transparent = void;
    size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
};

using Places = std::unordered_map<std::string, size_t, TextHash, std::equal_to<>>;

std::string Where(const std::string& table, std::string_view key) {
    return "table " + table + ", row " + std::string(key);
}

} // namespace

struct TableContents {
    std::string Name;
    std::vector<std::string> Columns;
    std::vector<Table::Line> Lines;
    Places ColumnPlaces;
    Places RowPlaces;
};

const TableContents& TableRow::Contents() const {
    if (!contents) throw TableError("read of a table row that does not exist");
    return *contents;
}

// Contents() has to run first, because it throws for a row that was not found and the next line
// uses the pointer unchecked. A row may be shorter than the header: with 5 columns and 3 cells,
// the column at place 4 gives null just as an unknown name does.
const std::string* TableRow::FindCell(std::string_view column) const {
    const auto place = Contents().ColumnPlaces.find(column);
    const std::vector<std::string>& cells = contents->Lines[index].Cells;
    return place != contents->ColumnPlaces.end() && place->second < cells.size() ? &cells[place->second] : nullptr;
}

void TableRow::Refuse(std::string_view column, const std::string& problem) const {
    throw TableError(Where(Contents().Name, Key()) + ", column " + std::string(column) + ": " + problem);
}

template <class Parser>
auto TableRow::ToNumber(Parser parse, std::string_view text, std::string_view column) const {
    const auto number = parse(text);
    // Refuse never returns, so the dereference below is reached only with a number.
    if (!number) Refuse(column, Format("\"{0}\" is not a number of the right kind", text));
    return *number;
}

const std::string& TableRow::Key() const {
    return Contents().Lines[index].Key;
}

int TableRow::Id() const {
    return ToNumber(TryParseInt, Key(), "(key)");
}

bool TableRow::Has(std::string_view column) const {
    // The pointer is tested first because FindCell throws on an absent row.
    return contents && FindCell(column);
}

const std::string& TableRow::Text(std::string_view column) const {
    const std::string* cell = FindCell(column);
    if (!cell) Refuse(column, "no such column");
    return *cell;
}

int TableRow::Int(std::string_view column) const {
    return ToNumber(TryParseInt, Text(column), column);
}

int64_t TableRow::Int64(std::string_view column) const {
    return ToNumber(TryParseInt64, Text(column), column);
}

float TableRow::Float(std::string_view column) const {
    return ToNumber(TryParseFloat, Text(column), column);
}

std::vector<int> TableRow::Ints(std::string_view column, char separator) const {
    std::vector<int> numbers;
    const std::string& text = Text(column);
    if (text.empty() || text == "x") return numbers;
    // One piece that does not parse refuses the whole cell; no partial list is returned.
    for (const std::string& piece : Split(text, separator))
        numbers.push_back(ToNumber(TryParseInt, piece, column));
    return numbers;
}

// Even an empty table gets real contents and rows, so the accessors need no null check.
Table::Table() : Table({}, {}, {}) {}

Table::Table(std::string name, std::vector<std::string> columns, std::vector<Line> lines) {
    auto made = std::make_shared<TableContents>();
    made->Name = std::move(name);
    made->Columns = std::move(columns);
    made->Lines = std::move(lines);
    // emplace keeps the first of two equal column names, so a lookup by that name reads the
    // leftmost one.
    for (size_t i = 0; i < made->Columns.size(); ++i)
        made->ColumnPlaces.emplace(made->Columns[i], i);

    auto handles = std::make_shared<std::vector<TableRow>>();
    for (size_t i = 0; i < made->Lines.size(); ++i) {
        const Line& line = made->Lines[i];
        if (line.Cells.size() > made->Columns.size())
            throw TableError(Where(made->Name, line.Key) + ": more cells than columns");
        if (!made->RowPlaces.emplace(line.Key, i).second)
            throw TableError(Where(made->Name, line.Key) + ": the key is repeated");
        // Each handle owns a share of the contents. The handles are kept in a separate vector
        // because storing them inside TableContents would make an ownership cycle that is never
        // freed.
        handles->push_back(TableRow(made, static_cast<int>(i)));
    }
    contents = std::move(made);
    rows = std::move(handles);
}

const std::string& Table::Name() const {
    return contents->Name;
}

const std::vector<std::string>& Table::Columns() const {
    return contents->Columns;
}

TableRow Table::Find(std::string_view key) const {
    const auto place = contents->RowPlaces.find(key);
    return place == contents->RowPlaces.end() ? TableRow() : (*rows)[place->second];
}

TableRow Table::Find(int key) const {
    // The number is matched as decimal text: 7 finds the key "7" but not "07".
    return Find(std::to_string(key));
}

// Scans in file order. Reading the cell throws if a row reached before the match lacks the column,
// so an unknown column gives an absent row only in an empty table.
TableRow Table::FindBy(std::string_view column, std::string_view text) const {
    for (const TableRow& row : *this) {
        if (row[column] == text) return row;
    }
    return {};
}

TableRow Table::Row(std::string_view key) const {
    TableRow row = Find(key);
    if (!row) throw TableError(Where(Name(), key) + ": no such row");
    return row;
}

TableRow Table::Row(int key) const {
    return Row(std::to_string(key));
}

TableRow Table::At(int index) const {
    if (index < 0 || index >= Count())
        throw TableError("table " + Name() + " has no row at position " + std::to_string(index));
    return (*rows)[index];
}
