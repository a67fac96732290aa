#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

struct TableContents;

// A table, row or column that is not there, or a cell that is not the number it was read as. The message says where.
class TableError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One row of a data table: a cheap handle that keeps its table alive. A row that was not found tests false, and
// reading a cell of it throws.
class TableRow {
public:
    TableRow() = default;

    explicit operator bool() const { return contents != nullptr; }
    bool operator==(const TableRow&) const = default;

    const std::string& Key() const;
    // The key as a number.
    int Id() const;
    // The row's place in the file, from 0.
    int Index() const { return index; }

    // An empty cell counts as present. Never throws.
    bool Has(std::string_view column) const;

    const std::string& Text(std::string_view column) const;
    const std::string& operator[](std::string_view column) const { return Text(column); }
    int Int(std::string_view column) const;
    int64_t Int64(std::string_view column) const;
    float Float(std::string_view column) const;
    // The numbers of a cell such as "3;5;8". An empty cell or "x" has none.
    std::vector<int> Ints(std::string_view column, char separator = ';') const;

private:
    friend class Table;
    TableRow(std::shared_ptr<const TableContents> contents, int index) : contents(std::move(contents)), index(index) {}

    const TableContents& Contents() const;
    const std::string* FindCell(std::string_view column) const;
    template <class Parser>
    auto ToNumber(Parser parse, std::string_view text, std::string_view column) const;
    [[noreturn]] void Refuse(std::string_view column, const std::string& problem) const;

    std::shared_ptr<const TableContents> contents;
    int index = 0;
};

// A data table: text cells, rows in the order of the file, found by key. It never changes, so copies share their
// contents and any thread may read it. `for (const TableRow& row : table)` walks it.
class Table {
public:
    struct Line {
        std::string Key;
        std::vector<std::string> Cells;
    };

    Table();
    // Throws TableError on a repeated key or a line with more cells than there are columns.
    Table(std::string name, std::vector<std::string> columns, std::vector<Line> lines);

    const std::string& Name() const;
    const std::vector<std::string>& Columns() const;
    int Count() const { return static_cast<int>(rows->size()); }

    // An absent key gives a row that tests false.
    TableRow Find(std::string_view key) const;
    TableRow Find(int key) const;
    // The first row whose cell in `column` is `text`.
    TableRow FindBy(std::string_view column, std::string_view text) const;

    // These throw when there is no such row.
    TableRow Row(std::string_view key) const;
    TableRow Row(int key) const;
    TableRow At(int index) const;

    const TableRow* begin() const { return rows->data(); }
    const TableRow* end() const { return rows->data() + rows->size(); }

private:
    std::shared_ptr<const TableContents> contents;
    std::shared_ptr<const std::vector<TableRow>> rows;
};
